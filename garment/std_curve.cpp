#include "garment/std_curve.h"

#include <cmath>
#include <cstdint>
#include <string_view>
#include <utility>

#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "commands/line_append.h"
#include "core/basic/shared_state.h"
#include "core/geometry/angles.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/canvas/canvas_registers.h"
#include "render/line_render.h"

std::string Std_Curve_Name;

namespace {

void Reset_Std_Curve() { Std_Curve_Name.clear(); }
const basic::Shared_State_Reset std_curve_reset{&Reset_Std_Curve};

struct Template_Point {
    float x, y;
};

// Only the shape counts: a template is scaled to the two picked points. Order A starts at the
// lower picked point (larger Y), order B at the higher one.
struct Curve_Template {
    std::string_view name;
    bool order_a;
    int count;
    Template_Point points[11];
};

const Curve_Template Templates[] = {
    {"後衿ぐり", true, 6, {{0, 0}, {3.007175f, -0.1037172f}, {4.416438f, -0.2867016f}, {5.803662f, -0.6503391f},
                           {7.114175f, -1.38197f}, {8.2001f, -2.5f}}},
    {"シャツ用後衿ぐり", true, 7, {{0, 0}, {1.5f, 0}, {3, 0}, {4.416438f, -0.06f}, {5.803662f, -0.4f},
                                   {7.114175f, -1.23f}, {8.2001f, -2.5f}}},
    {"前衿ぐり", false, 5, {{0, 0}, {2967.102f, 21903.88f}, {18357.78f, 50877.47f}, {40991.14f, 69287.77f},
                            {65000, 75000}}},
    {"シャツ用前衿ぐり", false, 8, {{0, 0}, {0.1638f, 1.49055f}, {1.1656f, 4.026f}, {2.39635f, 5.4453f},
                                    {4.10615f, 6.427f}, {5.59165f, 6.99145f}, {6.994975f, 7.441875f},
                                    {8.3983f, 7.8235f}}},
    {"BAH", false, 11, {{0, 0}, {-7525.969f, 38825.63f}, {-10902.69f, 78431.5f}, {-10387.94f, 103703.6f},
                        {-7140.531f, 128704.4f}, {3941.5f, 162219.6f}, {14547.88f, 178977.3f},
                        {29715.69f, 194031.9f}, {40089.81f, 200683.5f}, {51415.59f, 205456.2f},
                        {63504.19f, 207980.8f}}},
    {"FAH", false, 10, {{0, 0}, {12562.28f, 25110.5f}, {22978.19f, 52194.5f}, {31310.91f, 80171.5f},
                        {36353.34f, 117978.3f}, {35604.34f, 127901.6f}, {31257.44f, 143362.1f},
                        {17654.41f, 158918.3f}, {1321.281f, 166838.9f}, {-11569.66f, 168661.4f}}},
    {"舟底カーブ", true, 8, {{0, 0}, {5.64245f, -0.02f}, {10.21814f, -0.2f}, {16.73355f, -1.0478562f},
                             {21.44775f, -3.000036f}, {26.49634f, -6.982138f}, {28.43152f, -7.896438f},
                             {30.3415f, -8.511475f}}},
    {"ウエストカーブ", true, 5, {{0, 0}, {3.5f, 0}, {7.5f, -0.05f}, {19.8f, -0.835f}, {25, -1.5f}}},
};

const Curve_Template* Find_Template() {
    for (const auto& t : Templates) {
        if (t.name == Std_Curve_Name) return &t;
    }
    return nullptr;
}

constexpr int Curve_Colour = 15;
constexpr int Samples_Per_Group = 21;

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

bool Std_Curve_Known() { return Find_Template() != nullptr; }

void Bezier_Cubic() {
    Work_Count = 0;
    for (int i = 1; i <= Ctrl_Count - 3; i += 3) {
        float t = 0;
        for (int k = 0; k < Samples_Per_Group; ++k, t += 0.05f) {
            const float s = 1 - t;
            const float b0 = s * s * s, b1 = 3 * t * s * s, b2 = 3 * t * t * s, b3 = t * t * t;
            ++Work_Count;
            Curve_X[Work_Count] = b0 * Ctrl_X[i] + b1 * Ctrl_X[i + 1] + b2 * Ctrl_X[i + 2] + b3 * Ctrl_X[i + 3];
            Curve_Y[Work_Count] = b0 * Ctrl_Y[i] + b1 * Ctrl_Y[i + 1] + b2 * Ctrl_Y[i + 2] + b3 * Ctrl_Y[i + 3];
            Work_Val = t;
        }
    }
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
    const Curve_Template* shape = Find_Template();
    // A name left by another tool has no shape to fit.
    if (shape == nullptr || Line_Count[1] >= Line_Capacity) return;
    const int n = shape->count;
    Ctrl_Count = static_cast<std::int16_t>(n);
    for (int i = 1; i <= n; ++i) {
        Ctrl_X[i] = shape->points[i - 1].x;
        Ctrl_Y[i] = shape->points[i - 1].y;
    }
    const bool exchange = shape->order_a ? Grip_Y < Grip_Y2 : Grip_Y > Grip_Y2;
    if (exchange) {
        std::swap(Grip_X, Grip_X2);
        std::swap(Grip_Y, Grip_Y2);
    }
    const double sx = (static_cast<double>(Grip_X2) - Grip_X) / (Ctrl_X[n] - Ctrl_X[1]);
    const double sy = (static_cast<double>(Grip_Y2) - Grip_Y) / (Ctrl_Y[n] - Ctrl_Y[1]);
    Geo_X0 = static_cast<float>(sx);
    Geo_Y0 = static_cast<float>(sy);
    for (int i = 1; i <= n; ++i) {
        Ctrl_X[i] = static_cast<float>(Grip_X + sx * Ctrl_X[i]);
        Ctrl_Y[i] = static_cast<float>(Grip_Y + sy * Ctrl_Y[i]);
    }
    Ctrl_X[n] = Grip_X2;
    Ctrl_Y[n] = Grip_Y2;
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
