// The window's canvas: the part store fitted into Pic1 with the guide lines, or the linings alone.
#include <cmath>

#include "core/geometry/spline.h"
#include "core/model/registers.h"
#include "app/tool_state.h"
#include "core/geometry/crossing.h"
#include "generators/sleeve2/F二枚袖.h"
#include "render/canvas.h"
#include "render/draw_state.h"


namespace {

// The box starts inside out, so the first stored point replaces all four sides. With no point at
// all x2 - x1 stays negative, and the test before the scaling catches that.
constexpr float Box_Start = 100000000;
constexpr float Top_Margin = 300;  // canvas units above the draft's box
constexpr float Raise_Divisor = 15;
constexpr std::int16_t Guide_Colour = 9;

}  // namespace

void F二枚袖::Disp_全図形_Auto() { Draw_Store(1, 51, true); }

void F二枚袖::Disp_裏地_Auto() { Draw_Store(49, 51, false); }

// Two passes over the same sections: the first finds the box, the second draws with the scale and
// offsets derived from it. Guide lines do not count towards the box, so they may run past the
// fitted area.
void F二枚袖::Draw_Store(int first, int last, bool whole_draft) {
    Pic1.Cls();
    float x1 = Box_Start, y1 = Box_Start, x2 = -Box_Start, y2 = -Box_Start;
    for (int s = first; s <= last; ++s)
        for (int e = 1; e <= Store2_Count[s]; ++e)
            for (int k = 1; k <= Store2_Npts[s][e]; ++k) {
                const float x = Store2_X[s][e][k], y = Store2_Y[s][e][k];
                if (x < x1) x1 = x;
                if (x > x2) x2 = x;
                if (y < y1) y1 = y;
                if (y > y2) y2 = y;
            }
    const float margin = whole_draft ? Zoom_Margin : 0;
    x1 -= margin;
    y1 -= margin;
    x2 += margin;
    y2 += margin;
    // The small addend keeps a level line, whose box has no height, from dividing by zero; its
    // ratio is then huge but finite and the width branch takes it.
    const float ratio = (x2 - x1) / (y2 - y1 + 0.00001f);
    float fill;
    // The shorter side is widened about its middle to make a square. A box of x 0..200 and y
    // 0..100 becomes y -50..150 with a fill of 0.8.
    if (ratio >= 1) {
        const float side = x2 - x1;
        y1 = (y1 + y2) / 2 - side / 2;
        y2 = y1 + side;
        fill = 0.8f;
    } else {
        const float side = y2 - y1;
        x1 = (x1 + x2) / 2 - side / 2;
        x2 = x1 + side;
        fill = 0.9f;
    }
    // A box of no side (an empty store, or one point) cannot be fitted: the redraw ends.
    const float w = Pic1.ScaleWidth();
    if (!(x2 - x1 > 0) || !std::isfinite(ratio)) {
        Draw_Colour = 15;
        return;
    }
    Preview_Scale = w / (x2 - x1) * fill;
    // Offsets are in draft units because px and py add them before scaling. For w = 1000 and x
    // 0..200 the scale is 4 and the offset 125 - 0 - 100 = 25, so the middle, 100, lands on 500.
    Preview_OffX = (w / 2) / Preview_Scale - x1 - (x2 - x1) / 2;
    Preview_OffY = Top_Margin / Preview_Scale - y1 - (y2 - y1) / Raise_Divisor;
    if (whole_draft) {
        Preview_OffX += View_Shift_X;
        Preview_OffY += View_Shift_Y;
    }
    const auto px = [this](float x) { return (x + Preview_OffX) * Preview_Scale; };
    const auto py = [this](float y) { return (y + Preview_OffY) * Preview_Scale; };
    const auto segment = [&](float ax, float ay, float bx, float by, long colour) {
        Geo_X1 = ax, Geo_Y1 = ay, Geo_X2 = bx, Geo_Y2 = by;
        Pic1.Line(px(ax), py(ay), px(bx), py(by), colour);
    };

    const long guide_colour = Palette_Colour(Guide_Colour);
    for (int g = 1; whole_draft && g <= Guide_Count && g <= Guide_Lines; ++g)
        for (int k = 1; k < Guide_Npts[g] && k < Guide_Points; ++k)
            segment(Guide_X[g][k], Guide_Y[g][k], Guide_X[g][k + 1], Guide_Y[g][k + 1], guide_colour);

    for (int s = first; s <= last; ++s)
        for (int e = 1; e <= Store2_Count[s]; ++e) {
            const int n = Store2_Npts[s][e];
            const long colour = Palette_Colour(Store2_Attr[s][e][0]);
            if (Store2_Attr[s][e][3] != 0) {
                if (n < 3) continue;
                // The control registers count from 0 and Ctrl_Count is the last index, not the
                // number of points: five stored points fill 0..4 with a count of 4.
                Ctrl_Count = static_cast<std::int16_t>(n - 1);
                for (int k = 1; k <= n; ++k) Ctrl_X[k - 1] = Store2_X[s][e][k], Ctrl_Y[k - 1] = Store2_Y[s][e][k];
                Draw_Target = "プリンター";
                const Spline_Outcome outcome = Spline_Evaluate();
                // Cleared before the outcome is looked at, so the early return below cannot leave
                // the target set.
                Draw_Target = "";
                // A curve the kernel refuses ends the redraw; what was drawn stays.
                if (outcome != Spline_Outcome::Curve && outcome != Spline_Outcome::Length) {
                    Draw_Colour = 15;
                    return;
                }
                for (int k = 2; k <= Curve_Count; ++k)
                    segment(Curve_X[k - 1], Curve_Y[k - 1], Curve_X[k], Curve_Y[k], colour);
                continue;
            }
            for (int k = 2; k <= n; ++k)
                segment(Store2_X[s][e][k - 1], Store2_Y[s][e][k - 1], Store2_X[s][e][k], Store2_Y[s][e][k], colour);
        }
    Draw_Colour = 15;
}
