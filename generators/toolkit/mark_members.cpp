#include "generators/toolkit/mark_members.h"

#include <cmath>

#include "app/tool_state.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "core/geometry/points.h"
#include "core/geometry/spline.h"
#include "garment/marks.h"
#include "garment/notch.h"
#include "generators/toolkit/piece_registration.h"
#include "output/out_line.h"

namespace {

constexpr double Pi = 3.1415927;

struct Pt {
    double x, y;
};

// The notch ring along -Y (points 3..13 of the notch).
constexpr Pt Notch_Ring[] = {
    {0, -0.3000062},         {0.0352125, -0.3114063},  {0.0570125, -0.3414063},  {0.0570125, -0.3785062},
    {0.0352125, -0.4085062}, {0, -0.4200062},          {-0.03529375, -0.4085062}, {-0.0570875, -0.3785062},
    {-0.0570875, -0.3414063}, {-0.03529375, -0.3114063}, {0, -0.3000062},
};
constexpr int Notch_Points = 13;
constexpr double Ring_Behind = 0.5;  // cm the placed notch's ring sits further out

// The 15 mm notch along +X: a stroke to (-1.5, 0) and a ring 0.24 cm across from (1, 0).
constexpr Pt Notch_15mm[] = {
    {0, 0},           {-1.5, 0},          {1, 0},        {1.022919, 0.07053438}, {1.082919, 0.1141281},
    {1.157081, 0.1141281}, {1.217081, 0.07053438}, {1.24, 0}, {1.217081, -0.07053438}, {1.157081, -0.1141281},
    {1.082919, -0.1141281}, {1.022919, -0.07053438}, {1, 0},
};

constexpr double Button_Radius = 0.5;
constexpr int Button_Circle_Points = 29;  // once around in 28 steps
constexpr Pt Button_Hole[] = {{0, 0},      {0.2, 0},   {0.2, -0.1}, {-1.2, -0.1}, {-1.2, 0.1}, {0.2, 0.1},
                              {0.2, 0},    {-1.2, 0},  {0, 0},      {0, -0.3},    {0, 0.3},    {0, 0}};

// Degrees as the marks take them: (A - 360) pi / 180, the same direction as A.
double Radians(double degrees) { return (degrees - 360) * Pi / 180; }

// Point k of the Ctrl buffer = p turned by t and moved by (dx, dy).
void Put_Turned(int k, Pt p, double t, double dx, double dy) {
    Ctrl_X[k] = static_cast<float>(p.x * std::cos(t) - p.y * std::sin(t) + dx);
    Ctrl_Y[k] = static_cast<float>(p.y * std::cos(t) + p.x * std::sin(t) + dy);
}

void Attributes(Piece_Registration& r, std::int16_t colour, std::int16_t kind, std::int16_t slot6) {
    for (auto& slot : r.Gen_Attr) slot = 0;
    r.Gen_Attr[0] = colour;
    r.Gen_Attr[2] = kind;
    r.Gen_Attr[4] = 2;
    r.Gen_Attr[6] = slot6;
}

void Notch_Attributes(Piece_Registration& r) { Attributes(r, 11, 0, 3); }
void Button_Attributes(Piece_Registration& r) { Attributes(r, 8, 10, 0); }

// The 13-point notch along +Y with its ring `behind` cm further out, turned by Angle_Arg
// (degrees, left in radians) and moved by (Delta_X, Delta_Y), registered.
void Placed_Notch(Piece_Registration& r, double behind) {
    Angle_Arg = Radians(Angle_Arg);
    const double t = Angle_Arg;
    Put_Turned(1, {0, 0}, t, Delta_X, Delta_Y);
    Put_Turned(2, {0, 1}, t, Delta_X, Delta_Y);
    for (int k = 3; k <= Notch_Points; ++k) {
        const Pt& p = Notch_Ring[k - 3];
        Put_Turned(k, {p.x, p.y - behind}, t, Delta_X, Delta_Y);
    }
    Ctrl_Count = Notch_Points;
    Notch_Attributes(r);
    r.線登録();
}

// Shape points 1..n moved to the notch point (x0, y0) and turned about it by Angle_Work + pi
// (left in Angle_Arg) into Ctrl 1..n.
void Notch_At(const Pt* shape, int n, double x0, double y0) {
    Angle_Arg = Angle_Work + Pi;
    for (int k = 1; k <= n; ++k) Put_Turned(k, shape[k - 1], Angle_Arg, x0, y0);
}

// The 10 mm notch along +X: a stroke to (-1, 0), the ring (x and y of the ring along -Y
// exchanged, y negated) `out` cm further along +X.
void Notch_10mm(Pt (&shape)[Notch_Points], double out) {
    shape[0] = {0, 0};
    shape[1] = {-1, 0};
    for (int k = 3; k <= Notch_Points; ++k) {
        const Pt& p = Notch_Ring[k - 3];
        shape[k - 1] = {-p.y + out, p.x};
    }
}

}  // namespace

Mark_Members::Mark_Members(Piece_Registration& registration, bool button_by_mark_angle)
    : registration_(registration), button_by_mark_angle_(button_by_mark_angle) {}

void Mark_Members::記号_合印() { Placed_Notch(registration_, 0); }

void Mark_Members::合印_角度と移動先を指定() { Placed_Notch(registration_, Tool_Name == "合印_5mm" ? 0 : Ring_Behind); }

void Mark_Members::Auto_ノッチ作成() {
    Gen_Notch_X = Off_X[0][2];
    Gen_Notch_Y = Off_Y[0][2];
    Notch_Shape_At(Gen_Notch_X, Gen_Notch_Y);
}

void Notch_Shape_At(float x, float y) {
    Pt shape[Point_Capacity] = {};
    if (Tool_Name == "合印_15mm") {
        Mark_Npts = Notch_Points;
        for (int k = 0; k < Notch_Points; ++k) shape[k] = Notch_15mm[k];
    } else if (Tool_Name == "合印_10mm") {
        Mark_Npts = Notch_Points;
        Pt ten[Notch_Points];
        Notch_10mm(ten, 0);
        for (int k = 0; k < Notch_Points; ++k) shape[k] = ten[k];
    }
    const int n = Mark_Npts < 0 ? 0 : (Mark_Npts > Point_Capacity ? Point_Capacity : Mark_Npts);
    Notch_At(shape, n, x, y);
}

void Mark_Members::合印_2線の接続点へ合印() {
    Mark_Npts = Notch_Points;
    Pt shape[Notch_Points];
    Notch_10mm(shape, Tool_Name == "合印_10mm" ? Ring_Behind : 0);
    Notch_At(shape, Notch_Points, Off_X[0][2], Off_Y[0][2]);
}

void Mark_Members::記号_ボタン() {
    const double t = Radians(button_by_mark_angle_ ? Gen_Mark_Angle : Gen_Button_Angle);
    for (int k = 1; k <= Button_Circle_Points; ++k) {
        const double a = 2 * Pi * (k - 1) / (Button_Circle_Points - 1);
        // The circle's points to four decimals.
        const Pt p{std::round(Button_Radius * std::cos(a) * 10000) / 10000,
                   std::round(Button_Radius * std::sin(a) * 10000) / 10000};
        Put_Turned(k, p, t, Gen_Mark_X, Gen_Mark_Y);
    }
    const Pt diameters[] = {{-Button_Radius, 0}, {0, 0}, {0, -Button_Radius}, {0, Button_Radius}};
    for (int k = 0; k < 4; ++k) Put_Turned(Button_Circle_Points + 1 + k, diameters[k], t, Gen_Mark_X, Gen_Mark_Y);
    Ctrl_Count = Button_Circle_Points + 4;
    Button_Attributes(registration_);
    registration_.線登録();
}

void Mark_Members::記号_ネムリ穴() {
    const double t = Radians(Gen_Mark_Angle);
    constexpr int n = sizeof Button_Hole / sizeof Button_Hole[0];
    for (int k = 1; k <= n; ++k) Put_Turned(k, Button_Hole[k - 1], t, Gen_Mark_X, Gen_Mark_Y);
    Ctrl_Count = n;
    Button_Attributes(registration_);
    registration_.線登録();
}

void Mark_Members::記号_羽衿() {
    Angle_Arg = Radians(Gen_Wing_Angle);
    Geo_RX = static_cast<float>(Gen_Notch_X + Gen_Wing_Len * std::sin(Angle_Arg));
    Geo_RY = static_cast<float>(Gen_Notch_Y - Gen_Wing_Len * std::cos(Angle_Arg));
}

namespace {

// The curve through Ctrl 0..Ctrl_Count evaluated (and measured) without drawing into the curve
// buffer, Len_Result its length.
void Measured_Curve() {
    const std::int16_t request = Curve_Len_Req;
    Curve_Len_Req = 1;
    Spline_Evaluate();
    Curve_Len_Req = request;
}

// The curve buffer as auxiliary polyline 0.
void Curve_To_Aux0() {
    Aux_Count[0] = Curve_Count;
    for (int k = 1; k <= Curve_Count; ++k) {
        Aux_X[0][k] = Curve_X[k];
        Aux_Y[0][k] = Curve_Y[k];
    }
}

// The stand curve, evaluated into auxiliary polyline 0 and measured.
void Stand_Curve(const float* xs, const float* ys, int last) {
    Ctrl_Count = static_cast<std::int16_t>(last);
    for (int k = 0; k <= last; ++k) {
        Ctrl_X[k] = xs[k];
        Ctrl_Y[k] = ys[k];
    }
    Measured_Curve();
    Curve_To_Aux0();
}

// Control point k = the point at `length` along auxiliary polyline 0, which measures `total`;
// a length past its end gives its last point.
void Ctrl_At_Length(int k, float length, float total) {
    if (length >= total && Aux_Count[0] >= 1) {
        Ctrl_X[k] = Aux_X[0][Aux_Count[0]];
        Ctrl_Y[k] = Aux_Y[0][Aux_Count[0]];
        return;
    }
    Path_Len = length;
    Pt_At_Length();
    Ctrl_X[k] = Geo_RX;
    Ctrl_Y[k] = Geo_RY;
}

}  // namespace

void Mark_Members::Stand_Notches_Add() { Stand_Notches_Add(Stand2_Last, &Mark_Members::合印_2線の接続点へ合印); }

Mark_Members::Stand_Joint Mark_Members::Stand_Split(const float (&front_at)[3], float end_x, float end_y,
                                                    const std::function<void()>& between) {
    Piece_Registration& r = registration_;
    const int last = Stand_Last < Stand_Capacity ? Stand_Last : Stand_Capacity;
    Stand_Curve(Stand_X, Stand_Y, last);
    const float total = static_cast<float>(Len_Result);

    // First stand piece, from the stand's start to the split.
    Ctrl_X[0] = Ctrl_Y[0] = 0;
    const float first_at[] = {0.25f, 0.6f, 0.85f, 1.0f};
    for (int k = 1; k <= 4; ++k) Ctrl_At_Length(k, first_at[k - 1] * Stand_Split_Len, total);
    Stand_Split_X = Ctrl_X[4];
    Stand_Split_Y = Ctrl_Y[4];
    Ctrl_Count = 4;
    Measured_Curve();
    const int before_end = Curve_Count >= 3 ? Curve_Count - 2 : 1;
    Stand_Joint joint{};
    joint.before_x = Curve_X[before_end];
    joint.before_y = Curve_Y[before_end];
    joint.at_x = Curve_X[Curve_Count];
    joint.at_y = Curve_Y[Curve_Count];
    r.Gen_Attr[3] = 1;
    r.線登録();
    if (between) between();

    // Second stand piece, from the split to the stand's end.
    Stand_Curve(Stand_X, Stand_Y, last);
    const float rest = static_cast<float>(Len_Result) - Stand_Split_Len;
    Ctrl_X[0] = Stand_Split_X;
    Ctrl_Y[0] = Stand_Split_Y;
    for (int k = 1; k <= 3; ++k) Ctrl_At_Length(k, Stand_Split_Len + front_at[k - 1] * rest, total);
    Ctrl_X[4] = end_x;
    Ctrl_Y[4] = end_y;
    Ctrl_Count = 4;
    Measured_Curve();
    const int second = Curve_Count >= 2 ? 2 : 1;
    joint.after_x = Curve_X[second];
    joint.after_y = Curve_Y[second];
    r.Gen_Attr[3] = 1;
    r.線登録();
    return joint;
}

void Mark_Members::Stand_Notches_Add(int outer_last, void (Mark_Members::*notch)()) {
    Piece_Registration& r = registration_;
    const int last = Stand_Last < Stand_Capacity ? Stand_Last : Stand_Capacity;
    const float front_at[] = {0.15f, 0.5f, 0.85f};
    const Stand_Joint joint = Stand_Split(front_at, Stand_X[last], Stand_Y[last], nullptr);
    const Pt a{joint.before_x, joint.before_y}, split{joint.at_x, joint.at_y}, c{joint.after_x, joint.after_y};

    // The second stand line.
    const int last2 = outer_last < Stand_Capacity ? outer_last : Stand_Capacity;
    Ctrl_Count = static_cast<std::int16_t>(last2);
    for (int k = 0; k <= last2; ++k) {
        Ctrl_X[k] = Stand2_X[k];
        Ctrl_Y[k] = Stand2_Y[k];
    }
    r.Gen_Attr[3] = 1;
    r.線登録();

    // The notch across the joint of the two pieces.
    r.Gen_Part_Name = "SNPの合印";
    Off_Count[0] = 3;
    const Pt trace[] = {a, split, c};
    for (int k = 1; k <= 3; ++k) {
        Off_X[0][k] = static_cast<float>(trace[k - 1].x);
        Off_Y[0][k] = static_cast<float>(trace[k - 1].y);
    }
    Mouse_X = static_cast<float>(split.x);
    Mouse_Y = static_cast<float>(split.y - 1);
    Cur_Point = 2;
    Notch_Make();
    Tool_Name = "合印_10mm";
    (this->*notch)();
    Ctrl_Count = Mark_Npts;
    Notch_Attributes(r);
    r.線登録();
}
