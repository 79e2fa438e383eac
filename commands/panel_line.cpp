// The front panel line from four straight lines.
#include "commands/panel_line.h"

#include "app/undo_steps.h"
#include "core/geometry/kernel_math.h"
#include "core/geometry/points.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "commands/line_edit.h"
#include "garment/corners.h"
#include "render/line_render.h"
#include "render/spline_curve.h"

// Rebuilds two pairs of straight lines as two panel lines, each a curve flowing into a straight
// lower part. Panel_Line_Tool copies the ends into piece lines and shifts the joints there, then
// Bend_Pair computes each pair and writes it back into the picked slots. The geometry helpers take
// arguments and return points through shared registers such as Geo_RX and Geo_RY, so each result
// is saved in a local before the next call.
std::int16_t Arg_Line3, Arg_Line4;
std::int16_t SA_Line;

namespace {

constexpr float Joint_Shift_1 = 0.0145f;
constexpr float Joint_Shift_2 = 0.0075f;
constexpr float Bulge = 0.036f;
constexpr float Corner_Leg = 0.4f;

// Piece line k, points 1 (upper end, smaller Y) and 2 (lower end) of picked line `line`.
void Take_Ends(int k, int line) {
    const float* xs = Line_X[1][line];
    const float* ys = Line_Y[1][line];
    // The drawing direction does not matter; at equal Y, point 2 counts as the upper end.
    const bool first_is_upper = ys[1] < ys[2];
    const int upper = first_is_upper ? 1 : 2, lower = first_is_upper ? 2 : 1;
    Piece_X[k][1] = xs[upper];
    Piece_Y[k][1] = ys[upper];
    Piece_X[k][2] = xs[lower];
    Piece_Y[k][2] = ys[lower];
    Piece_Npts[k] = 2;
}

// One panel line from upper piece line `up` and lower piece line `up` + 1 into the picked lines.
void Bend_Pair(int up, int upper_line, int lower_line, float t, bool five_points) {
    const float u1x = Piece_X[up][1], u1y = Piece_Y[up][1], u2x = Piece_X[up][2], u2y = Piece_Y[up][2];
    const float w1x = Piece_X[up + 1][1], w1y = Piece_Y[up + 1][1];
    const float w2x = Piece_X[up + 1][2], w2y = Piece_Y[up + 1][2];
    // The bulge point Q, off the middle of the upper line towards greater X.
    Geo_X1 = (u1x + u2x) / 2;
    Geo_Y1 = (u1y + u2y) / 2;
    Geo_X2 = u1x;
    Geo_Y2 = u1y;
    // With t = 200,000 (20 cm) the bulge is 7,200 units, or 7.2 mm.
    Dist_Arg = Bulge * t;
    Work_Flag = 1;
    Pt_Quadrant();
    const float qx = Geo_RX, qy = Geo_RY;
    // The curve U2, Q, U1 evaluated without drawing.
    Ctrl_Count = 2;
    // Control points count from 0, so Ctrl_Count = 2 means three points. Starting at U2 puts the
    // joint end first.
    Ctrl_X[0] = u2x;
    Ctrl_Y[0] = u2y;
    Ctrl_X[1] = qx;
    Ctrl_Y[1] = qy;
    Ctrl_X[2] = u1x;
    Ctrl_Y[2] = u1y;
    Draw_Target = "プリンター";
    Spline_Curve();
    Draw_Target = "";
    Aux_Count[0] = Curve_Count;
    for (int k = 1; k <= Curve_Count; ++k) {
        Aux_X[0][k] = Curve_X[k];
        Aux_Y[0][k] = Curve_Y[k];
    }
    Path_Len = Corner_Leg * t;
    Pt_At_Length();
    const float p1x = Geo_RX, p1y = Geo_RY;
    // Reuses the start of polyline 0 for the lower line; P1 was taken from the curve there, so
    // this must come after it.
    Aux_X[0][1] = w1x;
    Aux_Y[0][1] = w1y;
    Aux_X[0][2] = w2x;
    Aux_Y[0][2] = w2y;
    Seg_Start = 1;
    Dist_Arg = Corner_Leg * t;
    Pt_On_Work_Seg();
    const float p2x = Geo_RX, p2y = Geo_RY;
    // The corner to round is W1, between P2 on the lower line and P1 on the curve.
    Geo_X1 = p2x;
    Geo_Y1 = p2y;
    Geo_X2 = w1x;
    Geo_Y2 = w1y;
    Geo_X3 = p1x;
    Geo_Y3 = p1y;
    Round_Corner_Arc();
    Aux_Count[1] = 0;
    const auto add = [](float x, float y) {
        const int k = ++Aux_Count[1];
        Aux_X[1][k] = x;
        Aux_Y[1][k] = y;
    };
    add(p2x, p2y);
    // Points 3 and 7 of polyline 0 are read after Round_Corner_Arc, so nothing may overwrite that
    // polyline in between.
    if (five_points) add(Aux_X[0][3], Aux_Y[0][3]);
    add(Aux_X[0][7], Aux_Y[0][7]);
    add(qx, qy);
    add(u1x, u1y);
    for (int k = 1; k <= Aux_Count[1]; ++k) {
        Line_X[1][upper_line][k] = Aux_X[1][k];
        Line_Y[1][upper_line][k] = Aux_Y[1][k];
    }
    Line_Npts[1][upper_line] = Aux_Count[1];
    // A nonzero slot 3 marks the line as a curve.
    Line_Attr[1][upper_line][3] = 1;
    // Both lines now start at P2, which keeps them joined; the lower one runs downwards however it
    // was drawn.
    Line_X[1][lower_line][1] = p2x;
    Line_Y[1][lower_line][1] = p2y;
    Line_X[1][lower_line][2] = w2x;
    Line_Y[1][lower_line][2] = w2y;
}

}  // namespace

void Panel_Line_Tool() {
    const int lines[5] = {0, Arg_Line1, Arg_Line2, Arg_Line3, Arg_Line4};
    for (int k = 1; k <= 4; ++k) Take_Ends(k, lines[k]);
    // Measured before the joints move, and used for both pairs so that they scale alike.
    const float t = kernel::Dist(Piece_X[1][1], Piece_Y[1][1], Piece_X[1][2], Piece_Y[1][2]);
    // The facing ends of a pair shift by the same amount, so they stay together: for t = 200,000,
    // 2,900 units in pair 1 and 1,500 the other way in pair 2.
    Piece_X[1][2] += Joint_Shift_1 * t;
    Piece_X[2][1] += Joint_Shift_1 * t;
    Piece_X[3][2] -= Joint_Shift_2 * t;
    Piece_X[4][1] -= Joint_Shift_2 * t;
    Cur_Layer = 1;
    Undo_Push();
    Bend_Pair(1, lines[1], lines[2], t, true);
    Bend_Pair(3, lines[3], lines[4], t, false);
    Cur_Line = static_cast<std::int16_t>(lines[4]);
    Undo_Push();
    Redraw_All();
}
