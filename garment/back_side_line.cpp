/*
 * Draws a side line and a second curve that meet at one top point, and labels the difference of
 * their lengths. Back_Dart_Tool scales a fixed shape between two clicked points, chooses a second
 * shape from a table and has Aux_Poly_Fit fit it between the third click and the top. Data travels
 * through global registers: clicks arrive in Grip and Pan, points pass through the Ctrl, Aux and
 * Work arrays, and finished polylines are appended to layer 1. The registers are reused from stage
 * to stage, so the steps depend on their order. Point arrays count from 1.
 */
#include "garment/back_side_line.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "app/drafting_link.h"
#include "app/layout_table.h"
#include "app/menu_registers.h"
#include "app/options.h"
#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "commands/canvas_registers.h"
#include "commands/line_append.h"
#include "core/files/text_exchange.h"
#include "core/geometry/angles.h"
#include "core/geometry/kernel_math.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "garment/std_curve.h"
#include "render/canvas.h"
#include "render/draw_state.h"
#include "render/line_render.h"
#include "render/number_format.h"
#include "render/text_stamp.h"

namespace {

// Entry 5 holds the full span of the shape and divides the clicked distance in Back_Dart_Tool, so
// it must not be zero.
constexpr float Side_X[6] = {0, 0, 2500, 22500, 43000, 60573};
constexpr float Side_Y[6] = {0, 0, -33948, -140000, -203215, -247815};
constexpr float Second_Y[6] = {0, 0, -60000, -120000, -210000, -240000};

// x2..x5 of the second curve by W = Grip_X2 - Pan_X: row 0 below -30,000, then rows of 10,000
// from -30,000 up; the last row (90,000 to below 100,000) also serves every larger W.
constexpr float Second_X[14][4] = {
    {-6882, -21734, -34658, -31849}, {-4383, -16714, -25916, -21849}, {-3274, -12728, -16916, -11849},
    {-2166, -8742, -7916, -1849},    {-1057, -4756, 1083, 8150},      {-949, -770, 10083, 18150},
    {2659, 5715, 19083, 28150},      {1267, 7201, 28083, 38150},      {2375, 11187, 37083, 48150},
    {3427, 15173, 46083, 58150},     {4556, 19159, 54543, 68150},     {6637, 23145, 62820, 78150},
    {6720, 27131, 71356, 88150},     {7805, 31464, 80008, 98150},
};

// The last bound that w reaches wins: 5000 passes the bounds of rows 1 to 4 (-30,000 to 0) but not
// the 10,000 of row 5, so row 4 is used.
int Second_Row(float w) {
    int row = 0;
    for (int r = 1; r < 14; ++r) {
        if (w >= -40000.0f + 10000.0f * static_cast<float>(r)) row = r;
    }
    return row;
}

constexpr double Two_Pi = 6.2831855;
constexpr int Guide_Colour = 8;
constexpr float Label_Offset = 8000;

// Direction of (dx, dy), 0 .. 2 pi from +X towards +Y.
double Direction(float dx, float dy) {
    Geo_X0 = dx;
    Geo_Y0 = dy;
    Vec_Angle_Deg();
    return Angle_Work;
}

float Chord_Length(int line) {
    return static_cast<float>(kernel::Chain_Length(Line_X[1][line], Line_Y[1][line], Line_Npts[1][line]));
}

// Appends a line of layer 1 with fresh attributes and the given points; it becomes Cur_Line.
int Append_Fresh(const float* xs, const float* ys, int n) {
    Line_Append(1, xs, ys, n);
    const int line = Cur_Line;
    Line_Attr_Reset();
    Line_Group[1][line] = Group_Value;
    return line;
}

}  // namespace

void Aux_Poly_Fit() {
    const int n = Ctrl_Count;
    if (n < 2) return;
    const float t1x = Aux_X[1][1], t1y = Aux_Y[1][1];
    Len_A = std::hypot(t1x - Aux_X[1][n], t1y - Aux_Y[1][n]);
    if (Len_A == 0) Len_A = 0.000001f;
    // Both directions run from last point to first, so alpha - beta is the target's direction less
    // the shape's. A shape from (0, 0) to (0, -100) fitted to (0, 0) and (200, 0) has directions
    // pi/2 and pi; it turns by pi/2 and doubles, which carries (0, -100) to (200, 0).
    const double alpha = Two_Pi - Direction(t1x - Aux_X[1][n], t1y - Aux_Y[1][n]);
    const float sx = Aux_X[2][1], sy = Aux_Y[2][1], ex = Aux_X[2][n], ey = Aux_Y[2][n];
    Len_B = std::hypot(sx - ex, sy - ey);
    const double beta = Two_Pi - Direction(sx - ex, sy - ey);
    const double scale = static_cast<double>(Len_B) / Len_A;
    const double c = std::cos(alpha - beta), s = std::sin(alpha - beta);
    for (int i = 1; i <= n; ++i) {
        const double dx = (Aux_X[1][i] - t1x) * scale, dy = (Aux_Y[1][i] - t1y) * scale;
        Ctrl_X[i] = static_cast<float>(sx + dx * c - dy * s);
        Ctrl_Y[i] = static_cast<float>(sy + dy * c + dx * s);
        Aux_X[1][i] = Ctrl_X[i];
        Aux_Y[1][i] = Ctrl_Y[i];
    }
    // Rounding in the turn could leave the ends slightly off, so they are set to the target
    // points; Ctrl_X/Y keep the computed values.
    Aux_X[1][1] = sx; Aux_Y[1][1] = sy;
    Aux_X[1][n] = ex; Aux_Y[1][n] = ey;
}

void Back_Dart_Tool() {
    if (!Layer_Has_Room(1, 4)) return;
    Std_Curve_Name = "背ダーツ";
    Ctrl_Count = 5;
    if (Grip_Y < Grip_Y2) {
        std::swap(Grip_X, Grip_X2);
        std::swap(Grip_Y, Grip_Y2);
    }
    // Clicks at (100,000, 400,000) and (160,573, 152,185) give both scales 1 and put point 3 on
    // (122,500, 260,000). A top point to the left makes Scale_H negative, which mirrors the shape.
    Scale_H = (Grip_X2 - Grip_X) / Side_X[5];
    Scale_V = (Grip_Y2 - Grip_Y) / Side_Y[5];
    for (int i = 1; i <= 5; ++i) {
        Ctrl_X[i] = Grip_X + Side_X[i] * Scale_H;
        Ctrl_Y[i] = Grip_Y + Side_Y[i] * Scale_V;
    }
    Ctrl_X[5] = Grip_X2;
    Ctrl_Y[5] = Grip_Y2;
    Base_X = 0;
    Base_Y = 0;
    Cur_Layer = 1;
    Undo_Push();
    // The side line must be stored before Aux_Poly_Fit runs, because the fit overwrites Ctrl_X/Y.
    const int side = Append_Fresh(Ctrl_X, Ctrl_Y, 5);
    Line_Attr[1][side][3] = 1;

    const int row = Second_Row(Grip_X2 - Pan_X);
    Aux_Count[1] = 5;
    Aux_X[1][1] = 0;
    Aux_Y[1][1] = 0;
    for (int i = 2; i <= 5; ++i) {
        Aux_X[1][i] = Second_X[row][i - 2];
        Aux_Y[1][i] = Second_Y[i];
    }
    // Points 2 to 4 of polyline 2 stay unset, since the fit reads only its two ends.
    Aux_Count[2] = 5;
    Aux_X[2][1] = Pan_X; Aux_Y[2][1] = Pan_Y;
    Aux_X[2][5] = Grip_X2; Aux_Y[2][5] = Grip_Y2;
    Aux_Poly_Fit();
    const int second = Append_Fresh(Aux_X[1], Aux_Y[1], 5);
    Line_Attr[1][second][3] = 1;

    Len_Result = (Chord_Length(side) - Chord_Length(second)) / Unit_Factor / Units_Per_Cm;
    Format_Measure();
    const std::string ease = Str_Slots[1] + "イセ";
    Drafting().Set_Text("Text5", "5");
    Drafting().Set_Text("Text1", " " + ease);
    Drafting().Set_Text("Text送る", ease);

    Ctrl_X[2] = Line_X[1][side][3] - Label_Offset; Ctrl_Y[2] = Line_Y[1][side][3];
    Ctrl_X[3] = Line_X[1][side][4] - Label_Offset; Ctrl_Y[3] = Line_Y[1][side][4];
    Length_Label_Place();
    for (int k = 1; k <= 5; ++k) {
        Work_X[k] = Curve_X[k];
        Work_Y[k] = Curve_Y[k];
    }
    const int label = Append_Fresh(Work_X, Work_Y, 5);
    Line_Attr[1][label][0] = Guide_Colour;
    Line_Attr[1][label][2] = 98;
    Line_Attr[1][label][3] = 0;
    Line_Name[1][label] = Line_Name_Fit(ease);

    const float cx = ((Work_X[1] + 2000) + (Work_X[2] + 2000)) / 2, cy = (Work_Y[1] + Work_Y[2]) / 2;
    const float x0 = cx - 22000;
    // One unbroken stroke that returns to the vertex of each fork. With cx = 100,000 the shaft
    // runs from 78,000 to 118,000 and the forks open outwards to 74,000 and 122,000.
    float sx[10] = {0, x0, x0 - 4000, x0, x0 - 4000, x0, x0 + 40000, x0 + 44000, x0 + 40000, x0 + 44000};
    float sy[10] = {0, cy, cy - 1200, cy, cy + 1200, cy, cy, cy - 1200, cy, cy + 1200};
    // Half a turn less than the direction from point 2 to point 1 is the direction from 1 to 2, so
    // the symbol lies along that label edge; an edge running in +X gives 0.
    Angle_Arg = Direction(Work_X[1] - Work_X[2], Work_Y[1] - Work_Y[2]) - 3.1415927;
    const double c = std::cos(Angle_Arg), s = std::sin(Angle_Arg);
    for (int k = 1; k <= 9; ++k) {
        const double dx = sx[k] - cx, dy = sy[k] - cy;
        sx[k] = static_cast<float>(cx + dx * c - dy * s);
        sy[k] = static_cast<float>(cy + dy * c + dx * s);
    }
    const int symbol = Append_Fresh(sx, sy, 9);
    Line_Attr[1][symbol][0] = Guide_Colour;
    Line_Attr[1][symbol][4] = 2;
    Line_Name[1][symbol].clear();
    // The snapshot after the symbol keeps label and symbol in a step back and forward.
    Undo_Push();

    Drafting().Set_Left("Frm_Auto作図", layout::Off_Screen);
    Click_Step = 0;
    Canvas_Copy_Pen();
    Rubber_On = 0;
    Redraw_All();
}
