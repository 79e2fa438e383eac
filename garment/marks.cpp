// Mark templates, in the local frame of a mark: x along the mark axis, positive towards the
// notch end (the side of the click), y across it, the vertex at (0, 0). L, the protrusion on
// the far side of the line, is the typed value; the template's point 2 stands for (-L, 0).
#include "garment/marks.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/drafting_link.h"
#include "app/numeric_entry.h"
#include "app/options.h"
#include "app/tool_state.h"
#include "commands/line_append.h"
#include "commands/line_edit.h"
#include "core/basic/shared_state.h"
#include "core/geometry/kernel_math.h"
#include "core/geometry/offset.h"
#include "core/geometry/spline.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "garment/notch.h"
#include "render/clip.h"
#include "render/line_render.h"

float Input_Len;
std::int16_t Mark_Npts;

namespace {

void Reset_Marks() {
    Input_Len = 0;
    Mark_Npts = 0;
}
const basic::Shared_State_Reset marks_reset{&Reset_Marks};

constexpr double Pi = 3.14159265358979;
constexpr float L = 1e30f;  // stands for (-L, 0) in a template: replaced by the protrusion
constexpr float No_Default = -1;

struct Template_Point {
    float x, y;
};

// Match marks start with a stroke from L beyond the line to the inner end of their figure.
constexpr Template_Point Round_Mark[] = {
    {0, 0}, {L, 0}, {10000, 0}, {10229.19f, 705.3438f}, {10829.19f, 1141.281f}, {11570.81f, 1141.281f},
    {12170.81f, 705.3438f}, {12400, 0}, {12170.81f, -705.3438f}, {11570.81f, -1141.281f},
    {10829.19f, -1141.281f}, {10229.19f, -705.3438f}, {10000, 0}};
constexpr Template_Point Small_Round_Mark[] = {
    {0, 0}, {L, 0}, {5000, 0}, {5114, 352}, {5414, 570}, {5785, 570}, {6085, 352}, {6200, 0},
    {6085, -353}, {5785, -571}, {5414, -571}, {5114, -353}, {5000, 0}};
constexpr Template_Point Star_Mark[] = {
    {0, 0}, {L, 0}, {10000, 0}, {9122.69f, -1207.438f}, {10542.19f, -746.3125f}, {11419.44f, -1953.75f},
    {11419.44f, -461.1875f}, {12838.94f, 0}, {11419.44f, 461.1875f}, {11419.44f, 1953.688f},
    {10542.13f, 746.25f}, {9122.69f, 1207.438f}, {10000, 0}};
constexpr Template_Point Large_Round_Mark[] = {
    {0, 0}, {L, 0}, {24000, 0}, {24550, -1692}, {25990, -2739}, {27770, -2739}, {29210, -1692},
    {29760, 0}, {29210, 1692}, {27770, 2739}, {25990, 2739}, {24550, 1692}, {24000, 0}};
constexpr Template_Point Zip_Stop[] = {{0, 0}, {L, 0}, {20000, 0}, {26200, -2500}, {26200, 2500}, {20000, 0}};
constexpr Template_Point Cross_5mm[] = {{0, 0}, {-5000, 0}, {5000, 0}};
constexpr Template_Point Cross_1cm[] = {{0, 0}, {-12000, 0}, {12000, 0}};
constexpr Template_Point Loop[] = {
    {0, 0}, {0, 2000}, {6000, 2000}, {6517, 1931}, {7000, 1732}, {7414, 1414}, {7732, 1000}, {7931, 517},
    {8000, 0}, {7931, -517}, {7732, -1000}, {7414, -1414}, {7000, -1732}, {6517, -1931}, {6000, -2000},
    {0, -2000}, {0, 0}, {6000, 0}};
constexpr Template_Point Turned_Finish[] = {
    {0, 0}, {0, -4000}, {45000, -3999.998f}, {48846.88f, -3870.682f}, {52442.30f, -3366.303f},
    {54545.29f, -2816.075f}, {56501.11f, -2036.578f}, {58241.75f, -1165.381f}, {60000, 0},
    {58241.75f, 1165.381f}, {56501.11f, 2036.578f}, {54545.29f, 2816.075f}, {52442.30f, 3366.303f},
    {48846.88f, 3870.682f}, {45000, 3999.998f}, {0, 4000}, {0, 0}, {60000, 0}};

struct Mark_Template {
    std::string_view kind;
    std::span<const Template_Point> points;
    float protrusion;  // the palette's default for the upper box (display unit); < 0: none
};

const Mark_Template Templates[] = {
    {"合印_0mm", Round_Mark, 0},
    {"合印_10mm", Round_Mark, 1.0f},
    {"合印_15mm", Round_Mark, 1.5f},
    {"合印_7.5mm", Small_Round_Mark, 0.75f},
    {"合印星", Star_Mark, 1.5f},
    {"合印大丸", Large_Round_Mark, 1.5f},
    {"ファスナー止まり", Zip_Stop, 1.5f},
    {"5mmのクロス線", Cross_5mm, No_Default},
    {"1Cmのクロス線", Cross_1cm, No_Default},
    {"ループ1", Loop, No_Default},
    {"行って来い始末", Turned_Finish, No_Default},
};

constexpr int Default_Mark_Npts = 13;
constexpr int Mark_Colour = 11;
constexpr int Mark_Point_Display = 2;
constexpr int Mark_Role = 3;
// Two line ends meet when their X and their Y each differ by less than this (model units).
constexpr float Joint_Window = 100;

const Mark_Template* Find_Template(std::string_view kind) {
    for (const auto& t : Templates) {
        if (t.kind == kind) return &t;
    }
    return nullptr;
}

// Reverses trace `path` in place.
void Reverse_Trace(int path) {
    Work_Idx = static_cast<std::int16_t>(path);
    Offset_To_Curve();
}

// The first line of kind 0 of Cur_Layer other than the picked one with an end at the joint
// (Base_X, Base_Y), copied into trace 2 with its joint end first; Arg_Line2 is the line (0:
// none). The picked line is excluded only when the pick hit a line: an outline item's index
// says nothing about the line table.
void Find_Joined_Line() {
    const int layer = Cur_Layer;
    const bool picked_line = Hit_Kind == "内部線";
    for (int c = 1; c <= Line_Count[layer]; ++c) {
        const int n = Line_Npts[layer][c];
        if (Line_Attr[layer][c][2] != 0 || (picked_line && c == Arg_Line1) || n < 2) continue;
        const float* xs = Line_X[layer][c];
        const float* ys = Line_Y[layer][c];
        const bool first = Ends_Meet(xs[1], ys[1], Base_X, Base_Y);
        const bool last = Ends_Meet(xs[n], ys[n], Base_X, Base_Y);
        if (!first && !last) continue;
        Off_Count[2] = static_cast<std::int16_t>(n);
        for (int k = 1; k <= n; ++k) {
            Off_X[2][k] = xs[k];
            Off_Y[2][k] = ys[k];
        }
        Arg_Line2 = static_cast<std::int16_t>(c);
        // The end that met comes first; a line closed at the joint turns its end nearer the
        // mouse first (the first end on a tie).
        bool reverse = !first;
        if (first && last) {
            reverse = kernel::Dist(Mouse_X, Mouse_Y, xs[1], ys[1]) > kernel::Dist(Mouse_X, Mouse_Y, xs[n], ys[n]);
        }
        if (reverse) Reverse_Trace(2);
        return;
    }
}

}  // namespace

bool Ends_Meet(float x, float y, float jx, float jy) {
    return std::fabs(x - jx) < Joint_Window && std::fabs(y - jy) < Joint_Window;
}

std::optional<float> Mark_Default_Protrusion(std::string_view kind) {
    const Mark_Template* shape = Find_Template(kind);
    if (shape == nullptr || shape->protrusion < 0) return std::nullopt;
    return shape->protrusion;
}

void Mark_Shape() {
    Input_Len = Strip_Length("Text1");
    Box_X1 = Off_X[0][Cur_Point];
    Box_Y1 = Off_Y[0][Cur_Point];
    Mark_Shape_Of(Tool_Name, Input_Len, Default_Mark_Npts);
}

void Mark_Shape_Of(std::string_view kind, float protrusion, int unknown_npts) {
    const Mark_Template* shape = Find_Template(kind);
    Mark_Npts = static_cast<std::int16_t>(shape != nullptr ? shape->points.size() : unknown_npts);
    const double a = Angle_Work + Pi;
    Angle_Arg = a;
    const double c = std::cos(a);
    const double s = std::sin(a);
    for (int k = 1; k <= Mark_Npts && k <= Ctrl_Capacity; ++k) {
        // An unknown kind leaves the vertex in every point.
        Template_Point p{0, 0};
        if (shape != nullptr) p = shape->points[k - 1];
        if (p.x == L) p.x = -protrusion;
        Geo_X0 = p.x;
        Geo_Y0 = p.y;
        Ctrl_X[k] = static_cast<float>(p.x * c - p.y * s + Box_X1);
        Ctrl_Y[k] = static_cast<float>(p.x * s + p.y * c + Box_Y1);
    }
}

void Mark_Append() {
    const int layer = Cur_Layer;
    if (!Line_Append(layer, Ctrl_X, Ctrl_Y, Mark_Npts)) return;
    const int line = Cur_Line;
    Line_Attr_Reset_Current();
    Line_Attr[layer][line][0] = Mark_Colour;
    Line_Attr[layer][line][4] = Mark_Point_Display;
    Line_Attr[layer][line][6] = Mark_Role;
    Line_Group[layer][line] = Group_Value;
    Plot_Line();
}

void Cross_Line_1cm() {
    const int layer = Cur_Layer;
    Spline_Of_Points(Line_X[layer][Prev_Line], Line_Y[layer][Prev_Line], Line_Npts[layer][Prev_Line]);
    const int count = Curve_Count;
    Aux_Count[0] = static_cast<std::int16_t>(count);
    int c = 0;
    double nearest = 0;
    for (int k = 1; k <= count; ++k) {
        Aux_X[0][k] = Curve_X[k];
        Aux_Y[0][k] = Curve_Y[k];
        const double d = std::hypot(static_cast<double>(Curve_X[k]) - Geo_RX, static_cast<double>(Curve_Y[k]) - Geo_RY);
        if (c == 0 || d < nearest) {
            c = k;
            nearest = d;
        }
    }
    // The direction needs a curve point on each side of the target.
    if (c <= 1 || c >= count) return;
    const int before = c > 2 ? c - 2 : c - 1;
    const int after = c + 2 <= count ? c + 2 : c + 1;
    const int picked[4] = {0, before, c, after};
    for (int k = 1; k <= 3; ++k) {
        Off_X[0][k] = Aux_X[0][picked[k]];
        Off_Y[0][k] = Aux_Y[0][picked[k]];
    }
    Off_Count[0] = 3;
    Cur_Point = 2;
    Notch_Make();
    Mark_Shape();
    Mark_Append();
    Redraw_All();
}

void Mark_At_End() {
    Off_Count[2] = 0;
    Arg_Line2 = 0;
    if (Off_Count[0] < 2) return;
    if (Cur_Point != 1) {
        Reverse_Trace(0);
        Reverse_Trace(1);
    }
    Base_X = Off_X[0][1];
    Base_Y = Off_Y[0][1];
    Find_Joined_Line();
    if (Arg_Line2 == 0) return;
    if (Line_Attr[Cur_Layer][Arg_Line2][3] > 0) Trace_To_Curve(2, 2);
    const bool curve = Off_Count[1] > 0;
    const float x3 = curve ? Off_X[1][2] : Off_X[0][2];
    const float y3 = curve ? Off_Y[1][2] : Off_Y[0][2];
    Off_X[0][1] = Off_X[2][2];
    Off_Y[0][1] = Off_Y[2][2];
    Off_X[0][2] = Base_X;
    Off_Y[0][2] = Base_Y;
    Off_X[0][3] = x3;
    Off_Y[0][3] = y3;
    Off_Count[0] = 3;
    Cur_Point = 2;
    Notch_Make();
    Mark_Shape();
    Mark_Append();
}
