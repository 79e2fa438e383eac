// The arrow and preset images of the automatic collar window: a press puts the pressed look
// on, changes its value by one step (the small step for a neck measure below 28 cm) or picks
// the next point-angle preset, shows an angle in its box and redrafts at once; the release
// takes the look off. A redrafting that would leave points that are not finite numbers is
// refused and the last drafting stays.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "core/basic/basic.h"
#include "core/geometry/outline_crossing.h"
#include "core/model/registers.h"
#include "generators/shirtcollar/Eri.h"
#include "generators/shirtcollar/Eri_adjusters_table.h"

namespace {

constexpr std::int16_t Message_Style = 70;  // information icon, Cancel / Try Again / Continue
const char* const Limit_Text = "< 調整の限界点を超えました。調整を戻してください。>";
const char* const Limit_Title = "     <  >";

// Row 0 is kept as well, so the piece arrays are copied as this many rows plus one.
constexpr int Kept_Piece_Lines = Eri::Conv_Lines;

// Both ends are included. A line with no points (last below first) counts as finite.
bool Finite_Line(const float* xs, const float* ys, int first, int last) {
    for (int p = first; p <= last; ++p)
        if (!std::isfinite(xs[p]) || !std::isfinite(ys[p])) return false;
    return true;
}

}  // namespace

// The value, angle or preset changes before the redraft and is not part of what Keep_Conversion
// saves. After a refusal the old drafting is back but the changed setting stands, which is why the
// message asks for the adjustment to be turned back.
void Eri::Adjuster_MouseDown(const Eri_Adjuster& row) {
    (this->*row.image).BorderStyle(1);
    // A small_step of 0 means the row has none and takes its full step for every neck; a neck
    // exactly at Eri_Small_Neck takes the full step too.
    const float step = row.small_step != 0 && Neck_Girth_Cm < Eri_Small_Neck ? row.small_step : row.step;
    switch (row.kind) {
        case Eri_Adjuster::Offset:
            this->*row.value += step;
            break;
        case Eri_Adjuster::Angle:
            this->*row.angle += step;
            (this->*row.box).Text(basic::CStr(this->*row.angle));
            break;
        case Eri_Adjuster::Preset: {
            Tip_Preset = Eri_Next_Tip_Preset(Tip_Preset);
            const Eri_Tip_Preset& preset = Eri_Tip_Preset_Of(Tip_Preset);
            c衿先角度.Text(preset.point_angle);
            c付け根角度.Text(preset.root_angle);
            break;
        }
    }
    // Counts refused redraftings too, as it runs before the outcome is known.
    ++Adjuster_Redrafts;
    Keep_Finite_Drafting([this, &row] { (this->*row.redraft)(); });
}

void Eri::Adjuster_MouseUp(const Eri_Adjuster& row) { (this->*row.image).BorderStyle(0); }

// The initialiser goes by member order: two counts, eight vectors filled below, then the text.
// Whole arrays are copied, not just the lines in use, so Put_Back can restore them whatever the
// redraft overwrote.
Eri::Kept_Conversion Eri::Keep_Conversion() const {
    Kept_Conversion k{Conv_Count, Eri_Store_Count[2], {}, {}, {}, {}, {}, {}, {}, {}, Text1.Text()};
    k.conv_npts.assign(std::begin(Conv_Npts), std::end(Conv_Npts));
    k.conv_attr.assign(&Conv_Attr[0][0], &Conv_Attr[0][0] + sizeof Conv_Attr / sizeof(std::int16_t));
    k.conv_x.assign(&Conv_X[0][0], &Conv_X[0][0] + sizeof Conv_X / sizeof(float));
    k.conv_y.assign(&Conv_Y[0][0], &Conv_Y[0][0] + sizeof Conv_Y / sizeof(float));
    k.conv_name.assign(std::begin(Conv_Name), std::end(Conv_Name));
    k.piece_npts.assign(&Aux_Count[0], &Aux_Count[0] + Kept_Piece_Lines + 1);
    k.piece_x.assign(&Piece_X[0][0], &Piece_X[0][0] + (Kept_Piece_Lines + 1) * (Point_Capacity + 1));
    k.piece_y.assign(&Piece_Y[0][0], &Piece_Y[0][0] + (Kept_Piece_Lines + 1) * (Point_Capacity + 1));
    return k;
}

// Expects a copy made by Keep_Conversion, since the lengths come from the vectors and are not
// checked against the arrays.
void Eri::Put_Back(const Kept_Conversion& k) {
    Conv_Count = k.conv_count;
    std::copy(k.conv_npts.begin(), k.conv_npts.end(), Conv_Npts);
    std::copy(k.conv_attr.begin(), k.conv_attr.end(), &Conv_Attr[0][0]);
    std::copy(k.conv_x.begin(), k.conv_x.end(), &Conv_X[0][0]);
    std::copy(k.conv_y.begin(), k.conv_y.end(), &Conv_Y[0][0]);
    std::copy(k.conv_name.begin(), k.conv_name.end(), Conv_Name);
    std::copy(k.piece_npts.begin(), k.piece_npts.end(), &Aux_Count[0]);
    std::copy(k.piece_x.begin(), k.piece_x.end(), &Piece_X[0][0]);
    std::copy(k.piece_y.begin(), k.piece_y.end(), &Piece_Y[0][0]);
    Eri_Store_Count[2] = k.piece_count;
    Text1.Text(k.text1);
}

bool Eri::Conversion_Sound(const std::vector<std::vector<int>>& outlines) const {
    std::vector<Piece_Line_Points> lines;
    // Lines count from 1, and both counts are capped to stay inside the arrays. Attribute slot 3
    // is non-zero for a curve.
    for (int i = 1; i <= Conv_Count && i <= Conv_Lines; ++i)
        lines.push_back({Conv_X[i], Conv_Y[i], std::min<int>(Conv_Npts[i], Conv_Points), Conv_Attr[i][3] != 0});
    return Piece_Sound(lines, outlines);
}

void Eri::Keep_Finite_Drafting(const std::function<void()>& redraft) {
    const Kept_Conversion kept = Keep_Conversion();

    redraft();

    bool finite = Conversion_Sound({});
    // Skipped once the conversion has failed, and ends at the first bad piece line.
    for (int i = 1; i <= Eri_Store_Count[2] && i <= Line_Capacity && finite; ++i)
        finite = Finite_Line(Piece_X[i], Piece_Y[i], 1, std::min<int>(Aux_Count[i], Point_Capacity));
    if (finite) return;

    // The kept lines must be back before the display call below. The answer to the message changes
    // nothing here: every button leads to the same redisplay.
    Put_Back(kept);
    Work_Int = static_cast<std::int16_t>(platform::MsgBox(Limit_Text, Message_Style, Limit_Title));
    Disp_全図形_Auto();
}
