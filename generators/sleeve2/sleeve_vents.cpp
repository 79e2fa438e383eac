// Steps 5 and 6: each back seam shortened by the vent, measured from the cuff along the seam
// curve, and the vent strip outlined on the seam's outer side.
#include <cmath>

#include "core/geometry/spline.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "generators/sleeve2/F二枚袖.h"
#include "generators/sleeve2/sleeve2_steps.h"
#include "render/draw_state.h"

using sleeve2::Require;

namespace {

constexpr std::int16_t Fold = 8;


}  // namespace

void F二枚袖::Vent_Of(bool top_sleeve) {
    float* sx = top_sleeve ? Outer_BSeam_X : Inner_BSeam_X;
    float* sy = top_sleeve ? Outer_BSeam_Y : Inner_BSeam_Y;
    const int sec = top_sleeve ? 46 : 47;
    const std::int16_t colour = top_sleeve ? 15 : 13;

    Val_E = Vent_Len;
    BCuff_X = sx[4], BCuff_Y = sy[4];
    const float cx = BCuff_X, cy = BCuff_Y;
    // The seam curve from the cuff up, in line 1 of the piece buffer.
    Ctrl_Count = 3;
    for (int k = 0; k <= 3; ++k) Ctrl_X[k] = sx[4 - k], Ctrl_Y[k] = sy[4 - k];
    const Spline_Outcome outcome = Spline_Evaluate();
    Require(outcome == Spline_Outcome::Curve || outcome == Spline_Outcome::Length, "the seam curve could not be evaluated");
    Require(Curve_Count <= Point_Capacity, "subscript out of range: seam curve");
    Aux_Count[1] = Curve_Count;
    double length = 0;
    for (int k = 1; k <= Curve_Count; ++k) {
        Piece_X[1][k] = Curve_X[k], Piece_Y[1][k] = Curve_Y[k];
        if (k > 1) length += std::hypot(Curve_X[k] - Curve_X[k - 1], Curve_Y[k] - Curve_Y[k - 1]);
    }
    Require(Vent_Len < length, "the vent is longer than the seam");
    指定長で切断();
    const float vx = Geo_RX, vy = Geo_RY;

    sx[4] = vx, sy[4] = vy;
    Register_Coloured(sec, top_sleeve ? "基と外袖・外袖_Bent有り_B縫合線&裏地_外袖" : "内袖・内袖_Bent有り_B縫合線&裏地_内袖",
                      colour, sx, sy, 4);
    const float fold_x[3] = {0, vx, cx}, fold_y[3] = {0, vy, cy};
    Register_Coloured(sec, top_sleeve ? "基と外袖・Bent折り返り線&裏地_外袖" : "内袖・Bent開きの部分&裏地_内袖", Fold, fold_x,
                      fold_y, 2);

    // The offset of one vent width, square to the chord from the vent top to the cuff end,
    // towards smaller X.
    Require(vy != cy, "division by zero: a horizontal vent chord");
    Geo_X1 = vx, Geo_Y1 = vy, Geo_X2 = cx, Geo_Y2 = cy;
    Dist_Arg = Vent_Width;
    Work_Flag = 2;
    Auto_垂線を立てる();
    const float dx = Geo_RX - vx, dy = Geo_RY - vy;

    const auto strip = [&](float k, const char* top, const char* side, const char* bottom, std::int16_t c) {
        const float ax[3] = {0, vx, vx + k * dx}, ay[3] = {0, vy, vy + k * dy};
        Register_Coloured(sec, top, c, ax, ay, 2);
        const float bx[3] = {0, vx + k * dx, cx + k * dx}, by[3] = {0, vy + k * dy, cy + k * dy};
        Register_Coloured(sec, side, c, bx, by, 2);
        const float ex[3] = {0, cx + k * dx, cx}, ey[3] = {0, cy + k * dy, cy};
        Register_Coloured(sec, bottom, c, ex, ey, 2);
    };
    if (top_sleeve) {
        strip(1, "基と外袖・Bent上辺", "基と外袖・Bent上辺と底辺を結ぶ", "基と外袖・Bent底辺", colour);
    } else if (Opening_Type == "本開き") {
        strip(2, "内袖・Bent上辺", "内袖・Bent上辺と底辺を結ぶ", "内袖・Bent底辺", colour);
        const float lx[3] = {0, vx + dx, cx + dx}, ly[3] = {0, vy + dy, cy + dy};
        Register_Coloured(sec, "内袖・Bent底辺", Fold, lx, ly, 2);
    } else {
        const char* name = "内袖・Bent開きの部分&裏地_内袖";
        strip(1, name, name, name, colour);
    }
}

void F二枚袖::順路5_Sode01_外袖用B縫合線とBentの作成() { Vent_Of(true); }

void F二枚袖::順路6_Sode01_内袖用B縫合線とBentの作成() { Vent_Of(false); }
