// The flare page's run: the panel of a flared skirt, a ring sector of two straight sides, the
// hem and the waist curve, registered as the panel's piece and handed to the drafting window,
// where it follows the mouse until a click places it.
#include <cmath>
#include <numbers>

#include "core/basic/basic.h"
#include "core/model/registers.h"
#include "generators/autopanel/Form袖.h"
#include "generators/autopanel/panel_pieces.h"
#include "platform/dialogs.h"
#include "render/font.h"

namespace {

constexpr float Box_Min = 1, Box_Max = 500;  // cm, for top, bottom and length
constexpr std::int16_t Flare_Colour = 15;
constexpr int Curve_Slot = 3;
const char* const Eight_Blanks = "        ";
const char* const Flare_Refused = "     この値では作図できません。（ 上と下は異なる値、点数は 0～18 ） ";
const char* const Flare_Overlaps_Refused =
    "     この値ではフレアーが一周を超えて重なるため、作図できません。（ 上と下の差は丈の 6.28 倍まで ） ";

// The number the box's text starts with (0 for none), kept within 1..500; the box shows the
// bound it was moved to.
float Clamped_Box(platform::TextBox& box) {
    float value = static_cast<float>(basic::Val_Or(box.Text(), 0));
    if (value < Box_Min) {
        value = Box_Min;
        box.Text("1");
    } else if (value > Box_Max) {
        value = Box_Max;
        box.Text("500");
    }
    return value;
}

// The page's values: the arc points are the typed count plus the two ends, rounded half to
// even; a count that cannot make 2..20 points reads as 0 points, which no flare can take.
Flare_Values Flare_Page(class Form袖& panel) {
    Flare_Values v;
    const double points = basic::Val_Or(panel.c点数.Text(), 0) + 2;
    v.points = points >= Flare_Points_Min - 0.5 && points <= Flare_Points_Max + 0.5 ? basic::CInt(points) : 0;
    v.top = Clamped_Box(panel.Text上);
    v.bottom = Clamped_Box(panel.Text下);
    v.length = Clamped_Box(panel.Text丈);
    return v;
}

Panel_Line Flare_Line(std::int16_t curve) {
    Panel_Line line;
    line.attr[0] = Flare_Colour;
    line.attr[Curve_Slot] = curve;
    return line;
}

// The waist radius R0 = L T / (B - T).
float Waist_Radius(const Flare_Values& v) { return v.length * v.top / (v.bottom - v.top); }

// The angle the sector turns through about its apex, in degrees (T / R0 radians).
double Sector_Degrees(const Flare_Values& v) {
    return v.top * 180.0 / (static_cast<double>(Waist_Radius(v)) * std::numbers::pi);
}

}  // namespace

bool Flare_Overlaps(const Flare_Values& v) { return std::fabs(Sector_Degrees(v)) > 360; }

bool Flare_Drawable(const Flare_Values& v) {
    return v.bottom != v.top && v.points >= Flare_Points_Min && v.points <= Flare_Points_Max && !Flare_Overlaps(v);
}

std::vector<Panel_Line> Flare_Lines(const Flare_Values& v) {
    const float r0 = Waist_Radius(v);
    const float r1 = r0 + v.length;
    constexpr double pi = std::numbers::pi;
    const double degrees = Sector_Degrees(v);
    const double step = degrees * (-pi / 180) / (v.points - 1);

    Panel_Line side1 = Flare_Line(0), hem = Flare_Line(1), waist = Flare_Line(1), side2 = Flare_Line(0);
    side1.x = {0, 0};
    side1.y = {r0, r1};
    for (int k = 0; k < v.points; ++k) {
        const double a = k * step;
        hem.x.push_back(static_cast<float>(-r1 * std::sin(a)));
        hem.y.push_back(static_cast<float>(r1 * std::cos(a)));
    }
    for (int k = v.points - 1; k >= 0; --k) {
        const double a = k * step;
        waist.x.push_back(static_cast<float>(-r0 * std::sin(a)));
        waist.y.push_back(static_cast<float>(r0 * std::cos(a)));
    }
    side2.x = {hem.x.back(), waist.x.front()};
    side2.y = {hem.y.back(), waist.y.front()};
    return {side1, hem, waist, side2};
}

// Draws the sector from the page's values and hands it over; values no sector can take are
// refused with a message and the panel stays.
void Form袖::Img_フレアー実行_MouseDown(int, int, float, float) {
    Img_フレアー実行.BorderStyle(1);
    const Flare_Values v = Flare_Page(*this);
    if (!Flare_Drawable(v)) {
        Msg_Text = v.bottom != v.top && Flare_Overlaps(v) ? Flare_Overlaps_Refused : Flare_Refused;
        platform::MsgBox(Msg_Text, platform::vbInformation | platform::vbOKOnly, "");
        return;
    }
    Gen_Piece_Count = 0;
    Str_Buf = Eight_Blanks;
    Register_Panel_Lines(*this, Flare_Lines(v));
    // The sector's four lines, side, hem, waist and side, close end to end.
    PackとOUT処理(Piece_Origin::Drafted, {{1, 2, 3, 4}});
}

void Form袖::Img_フレアー実行_MouseUp(int, int, float, float) { Img_フレアー実行.BorderStyle(0); }
