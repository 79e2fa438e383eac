#include "garment/std_curve.h"

#include <cmath>
#include <cstdint>

#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "commands/canvas_registers.h"
#include "commands/line_append.h"
#include "core/basic/shared_state.h"
#include "core/geometry/angles.h"
#include "core/geometry/curve_templates.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "render/line_render.h"

std::string Std_Curve_Name;

namespace {

void Reset_Std_Curve() { Std_Curve_Name.clear(); }
const basic::Shared_State_Reset std_curve_reset{&Reset_Std_Curve};

constexpr int Curve_Colour = 15;
// Samples of the first group kept for the resampled copy, then of each further group.
constexpr int Resample_Index[29] = {1,  6,  11, 16, 21, 26, 31, 37, 42, 47, 52, 58, 63, 68, 73,
                                    79, 84, 89, 94, 100, 105, 110, 115, 121, 126, 131, 136, 142, 147};

// Appends a line of layer 1 through xs[1..n], ys[1..n] and makes it Cur_Line; the current
// layer stays as it was. The caller has made sure of the room.
int Append_Curve_Line(const float* xs, const float* ys, int n) {
    const std::int16_t layer_was = Cur_Layer;
    Line_Append(1, xs, ys, n);
    Cur_Layer = layer_was;
    return Cur_Line;
}

// Appends a curve line of the given curve samples to layer 1 and makes it Cur_Line.
void Append_Armhole(const int (&samples)[7]) {
    float xs[8], ys[8];
    for (int k = 1; k <= 7; ++k) {
        xs[k] = Curve_X[samples[k - 1]];
        ys[k] = Curve_Y[samples[k - 1]];
    }
    const int line = Append_Curve_Line(xs, ys, 7);
    Line_Attr_Reset();
    Line_Attr[1][line][0] = Curve_Colour;
    Line_Attr[1][line][3] = 1;
    Line_Group[1][line] = Group_Value;
    Undo_Push();
}

struct Armhole_Shape {
    float f, p, q, o;
};

// The points both armholes are built from: P the shoulder point (end of Ref_Line of larger Y,
// the first on a tie), Q its other end, A the underarm point (end of Cur_Line of smaller Y, the
// last on a tie), and M (Armhole_Cross).
struct Armhole_Frame {
    float px, py, qx, qy, ax, ay, mx, my;
};

Armhole_Frame Armhole_Points() {
    Armhole_Frame a{};
    const int r = Ref_Line, c = Cur_Line;
    const int rn = Line_Npts[1][r], cn = Line_Npts[1][c];
    const bool first_is_p = Line_Y[1][r][1] >= Line_Y[1][r][rn];
    a.px = first_is_p ? Line_X[1][r][1] : Line_X[1][r][rn];
    a.py = first_is_p ? Line_Y[1][r][1] : Line_Y[1][r][rn];
    a.qx = first_is_p ? Line_X[1][r][rn] : Line_X[1][r][1];
    a.qy = first_is_p ? Line_Y[1][r][rn] : Line_Y[1][r][1];
    const bool first_is_a = Line_Y[1][c][1] < Line_Y[1][c][cn];
    a.ax = first_is_a ? Line_X[1][c][1] : Line_X[1][c][cn];
    a.ay = first_is_a ? Line_Y[1][c][1] : Line_Y[1][c][cn];
    return a;
}

// M: where the line from P towards R (distance |d| from P square to the shoulder line, moved
// f·d along X) crosses Y = P.y + p·|P.y - A.y|.
void Armhole_Cross(Armhole_Frame& a, const Armhole_Shape& s, float d) {
    Dist_Arg = d;
    const double dx = a.px - a.qx, dy = a.py - a.qy;
    double u = 0, v = -d;
    if (dy != 0) {
        const double k = dx / dy;
        u = d / std::sqrt(k * k + 1);
        v = k * u;
    }
    Val_A = static_cast<float>(a.px - u);
    Val_B = static_cast<float>(a.py + v);
    const float h = a.py + s.p * std::fabs(a.py - a.ay);
    Geo_X1 = a.px; Geo_Y1 = a.py;
    Geo_X2 = Val_A + s.f * d; Geo_Y2 = Val_B;
    Geo_X3 = 0; Geo_Y3 = h;
    Geo_X4 = 1000000; Geo_Y4 = h;
    Line_Intersect();
    a.mx = Cross_X;
    a.my = Cross_Y;
}

Armhole_Shape Shape_Of(bool back, float py, float ay) {
    const float rise = py - ay;
    if (back) return {0.05f, 0.37f, 1.0f, (Std_Curve_Name == "平付けBAH" ? 0.09f : 0.01f) * rise};
    return {0.05f, 0.4f, 1.15f, Std_Curve_Name == "平付けFAH" ? 0.07f * rise : 0.0f};
}

}  // namespace

bool Std_Curve_Known() { return Curve_Template_Known(Std_Curve_Name); }

void Bezier_Cubic() {
    const float last_t = Bezier_Groups();
    if (Work_Count > 0) Work_Val = last_t;
    if (Cur_Line < 0 || Cur_Line > Line_Capacity) return;
    if (Ctrl_Count >= 4 && Ctrl_Count <= 22 && (Ctrl_Count - 1) % 3 == 0) {
        Piece_Npts[Cur_Line] = static_cast<std::int16_t>(1 + 4 * ((Ctrl_Count - 1) / 3));
    }
    for (int k = 1; k <= 29; ++k) {
        Piece_X[Cur_Line][k] = Curve_X[Resample_Index[k - 1]];
        Piece_Y[Cur_Line][k] = Curve_Y[Resample_Index[k - 1]];
    }
}

void Std_Curve_Tool() {
    // A name left by another tool has no shape to fit.
    if (!Std_Curve_Known() || Line_Count[1] >= Line_Capacity) return;
    double sx, sy;
    const int n = Curve_Template_Fit(Std_Curve_Name, Grip_X, Grip_Y, Grip_X2, Grip_Y2, sx, sy);
    Ctrl_Count = static_cast<std::int16_t>(n);
    Geo_X0 = static_cast<float>(sx);
    Geo_Y0 = static_cast<float>(sy);
    Base_X = 0;
    Base_Y = 0;
    Undo_Push();
    const int line = Append_Curve_Line(Ctrl_X, Ctrl_Y, n);
    Line_Attr[1][line][0] = Curve_Colour;
    Line_Attr[1][line][1] = Cur_Style;
    Line_Attr[1][line][2] = 0;
    Line_Attr[1][line][3] = 1;
    Line_Attr[1][line][4] = Point_Disp;
    Line_Attr[1][line][5] = 0;
    Line_Attr[1][line][6] = 0;
    const bool source_ok = Src_Layer >= 0 && Src_Layer < Layer_Capacity && Src_Line >= 0 && Src_Line <= Line_Capacity;
    Line_Group[1][line] = source_ok ? Line_Group[Src_Layer][Src_Line] : 0.0f;
    Line_Name[1][line] = std::string(Line_Name_Width, ' ');
    Undo_Push();
    Draw_Line();
}

namespace {

// Returns whether the line was added (not on a full layer 1).
bool Armhole(bool back) {
    if (Line_Count[1] >= Line_Capacity) return false;
    Armhole_Frame a = Armhole_Points();
    const Armhole_Shape s = Shape_Of(back, a.py, a.ay);
    if (back && a.ax < a.qx) Cmd_Name = "メンズ";
    Armhole_Cross(a, s, back ? a.ay - a.py : 100000.0f);
    const float d = a.ax - a.mx;
    float x3;
    if (back) {
        x3 = d <= 0 ? a.ax + (1 - s.q) * d : a.ax - s.q * d;
    } else {
        x3 = d >= 0 ? a.ax + (1 - s.q) * d : a.ax - s.q * d;
    }
    const float y3 = a.ay + s.o;
    const float shift = back ? 0.0f : 5000.0f;
    Undo_Push();
    Ctrl_Count = 4;
    Ctrl_X[1] = a.px; Ctrl_Y[1] = a.py;
    Ctrl_X[2] = a.mx + shift; Ctrl_Y[2] = a.my;
    Ctrl_X[3] = x3 + shift; Ctrl_Y[3] = y3;
    Ctrl_X[4] = a.ax; Ctrl_Y[4] = a.ay;
    Bezier_Cubic();
    static constexpr int Front_Samples[7] = {1, 5, 8, 13, 16, 19, 21};
    static constexpr int Back_Samples[7] = {1, 5, 8, 12, 16, 19, 21};
    Append_Armhole(back ? Back_Samples : Front_Samples);
    return true;
}

}  // namespace

void Armhole_Front() {
    if (Armhole(false)) Redraw_All();
}

void Armhole_Back() { (void)Armhole(true); }
