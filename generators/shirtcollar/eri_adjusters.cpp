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
#include "core/model/registers.h"
#include "generators/shirtcollar/Eri.h"
#include "generators/shirtcollar/Eri_adjusters_table.h"

namespace {

constexpr std::int16_t Message_Style = 70;  // information icon, Cancel / Try Again / Continue
const char* const Limit_Text = "< 調整の限界点を超えました。調整を戻してください。>";
const char* const Limit_Title = "     <  >";

constexpr int Kept_Piece_Lines = Eri::Conv_Lines;

bool Finite_Line(const float* xs, const float* ys, int first, int last) {
    for (int p = first; p <= last; ++p)
        if (!std::isfinite(xs[p]) || !std::isfinite(ys[p])) return false;
    return true;
}

}  // namespace

void Eri::Adjuster_MouseDown(const Eri_Adjuster& row) {
    (this->*row.image).BorderStyle(1);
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
    ++Adjuster_Redrafts;
    Keep_Finite_Drafting([this, &row] { (this->*row.redraft)(); });
}

void Eri::Adjuster_MouseUp(const Eri_Adjuster& row) { (this->*row.image).BorderStyle(0); }

void Eri::Keep_Finite_Drafting(const std::function<void()>& redraft) {
    // What the last drafting left: the converted collar and the first piece lines.
    struct Piece_Line {
        std::int16_t npts;
        float x[Point_Capacity + 1], y[Point_Capacity + 1];
    };
    const std::int16_t conv_count = Conv_Count, piece_count = Eri_Store_Count[2];
    std::vector<std::int16_t> conv_npts(std::begin(Conv_Npts), std::end(Conv_Npts));
    std::vector<float> conv_x(&Conv_X[0][0], &Conv_X[0][0] + sizeof Conv_X / sizeof(float));
    std::vector<float> conv_y(&Conv_Y[0][0], &Conv_Y[0][0] + sizeof Conv_Y / sizeof(float));
    std::vector<Piece_Line> pieces(Kept_Piece_Lines + 1);
    for (int i = 1; i <= Kept_Piece_Lines; ++i) {
        pieces[i].npts = Aux_Count[i];
        std::copy(&Piece_X[i][0], &Piece_X[i][0] + Point_Capacity + 1, pieces[i].x);
        std::copy(&Piece_Y[i][0], &Piece_Y[i][0] + Point_Capacity + 1, pieces[i].y);
    }

    redraft();

    bool finite = true;
    for (int i = 1; i <= Conv_Count && i <= Conv_Lines && finite; ++i)
        finite = Finite_Line(Conv_X[i], Conv_Y[i], 1, std::min<int>(Conv_Npts[i], Conv_Points));
    for (int i = 1; i <= Eri_Store_Count[2] && i <= Line_Capacity && finite; ++i)
        finite = Finite_Line(Piece_X[i], Piece_Y[i], 1, std::min<int>(Aux_Count[i], Point_Capacity));
    if (finite) return;

    Conv_Count = conv_count;
    std::copy(conv_npts.begin(), conv_npts.end(), Conv_Npts);
    std::copy(conv_x.begin(), conv_x.end(), &Conv_X[0][0]);
    std::copy(conv_y.begin(), conv_y.end(), &Conv_Y[0][0]);
    for (int i = 1; i <= Kept_Piece_Lines; ++i) {
        Aux_Count[i] = pieces[i].npts;
        std::copy(pieces[i].x, pieces[i].x + Point_Capacity + 1, &Piece_X[i][0]);
        std::copy(pieces[i].y, pieces[i].y + Point_Capacity + 1, &Piece_Y[i][0]);
    }
    Eri_Store_Count[2] = piece_count;
    Work_Int = static_cast<std::int16_t>(platform::MsgBox(Limit_Text, Message_Style, Limit_Title));
    Disp_全図形_Auto();
}
