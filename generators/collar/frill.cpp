#include "generators/collar/frill.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "app/modes.h"
#include "app/piece_placing.h"
#include "app/tool_state.h"
#include "commands/placing.h"
#include "core/basic/basic.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "garment/sub_line_table.h"
#include "generators/toolkit/piece_registration.h"
#include "render/font.h"
#include "render/spline_curve.h"

namespace {

constexpr float Cm = 10000.0f;
constexpr float Pi_Single = 3.1415927f;
constexpr double Pi_Double = 3.1415927;
constexpr std::int16_t White = 15;
constexpr int Colour_Slot = 0;
constexpr int Curve_Slot = 3;
constexpr int Slot_Count = 7;
const char* const Blank_Name = "        ";
constexpr float Band_Height = 50000;  // the unfrilled band shown at activation: 5 cm
constexpr float Length_Min = 1, Length_Max = 500, Height_Min = 1, Height_Max = 50;

// The leading number of a text; a number past the Double range reads as no number at all.
float Read(const std::string& text) {
    return float(basic::Val_Or(text, std::numeric_limits<double>::quiet_NaN()));
}

// A value read from `text`, kept within lo..hi; a corrected value is written back.
float Bounded(std::string& text, float lo, float hi) {
    float value = Read(text);
    if (value < lo) {
        value = lo;
        text = basic::CStr(lo);
    }
    if (value > hi) {
        value = hi;
        text = basic::CStr(hi);
    }
    return value;
}

// A length in centimetres rounded half up to two decimals, as the labels show it.
std::string Two_Decimals(double cm_times_100_plus_half) {
    return basic::Str(float(std::floor(cm_times_100_plus_half) / 100));
}

void Clear_Slots(Piece_Registration& reg) {
    for (auto& slot : reg.Gen_Attr) slot = 0;
}

void Set_Working_Line(int k, float x1, float y1, float x2, float y2) {
    Sub_Npts[k] = 2;
    Sub_X[k][1] = x1, Sub_Y[k][1] = y1;
    Sub_X[k][2] = x2, Sub_Y[k][2] = y2;
}

// Point k (1..33) of the 32-step circle of radius `radius` cm, in model units.
void Circle_Point(float radius, int k, float& x, float& y) {
    const float angle = float(k - 1) / 32 * 6.2831855f;
    x = radius * std::cos(angle) * Cm;
    y = radius * std::sin(angle) * Cm;
}

// The circle points each angle's arcs take, in order.
struct Arc_Selection {
    const char* name;
    float factor;  // inner radius = factor x top / pi
    int count;
    int points[32];
};

constexpr Arc_Selection Arcs[] = {
    {"90度", 2, 9, {5, 6, 7, 8, 9, 10, 11, 12, 13}},
    {"180度", 1, 17, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}},
    {"270度", 0.6666f, 25, {29, 30, 31, 32, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}},
    {"360度", 0.5f, 32, {25, 26, 27, 28, 29, 30, 31, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16,
                         17, 18, 19, 20, 21, 22, 23, 24, 25}},
};

}  // namespace

bool Frill_Fan_Overlaps(const Frill_Texts& texts) {
    const float top = Read(texts.top), bottom = Read(texts.bottom), height = Read(texts.height);
    // The fan turns through T / r radians, r = T x H / (B - T), as the draft computes it.
    const float r = top * height / (bottom - top);
    return std::fabs(top * 180 / (r * Pi_Single)) > 360;
}

void Frill_Bottom_Step(Frill_Texts& texts, float amount) {
    texts.bottom = basic::Str(float(Read(texts.bottom) + amount));
}

void Working_Copy_From_Piece(int count) {
    for (int k = 1; k <= count && k <= Sub_Line_Capacity; ++k) {
        const int n = std::min<int>(Aux_Count[k], Point_Capacity);
        Sub_Npts[k] = std::int16_t(n);
        for (int j = 1; j <= n; ++j) {
            Sub_X[k][j] = Piece_X[k][j];
            Sub_Y[k][j] = Piece_Y[k][j];
        }
        for (int s = 0; s < Slot_Count; ++s) Sub_Attr[k][s] = Piece_Attr[k][s];
    }
}

void Frill_Band(float length, float height) {
    Set_Working_Line(1, 0, 0, 0, height);
    Set_Working_Line(2, 0, height, length, height);
    Set_Working_Line(3, length, height, length, 0);
    Set_Working_Line(4, length, 0, 0, 0);
}

bool フリル実行_寸法(Collar_Values& v, Piece_Registration& reg, Frill_Texts& texts) {
    const float top = Bounded(texts.top, Length_Min, Length_Max);
    const float bottom = Bounded(texts.bottom, Length_Min, Length_Max);
    const float height = Bounded(texts.height, Height_Min, Height_Max);
    const float ratio = bottom / top;
    int n = 8;
    if (ratio > 1.3f) n = 17;
    if (ratio > 1.8f) n = 25;
    if (ratio > 2.2f) n = 32;
    if (bottom == top || Frill_Fan_Overlaps(texts)) return false;
    const float r = top * height / (bottom - top);
    const float sweep = top * 180 / (r * Pi_Single);
    const double step = -(Pi_Double / 180) * sweep / (n - 1);
    if (!std::isfinite(r) || !std::isfinite(sweep) || !std::isfinite(step)) return false;

    // Every point first, so that a failure leaves everything as it was.
    float outer_x[32], outer_y[32], inner_x[32], inner_y[32];
    const float outer = r + height;
    for (int j = 0; j < n; ++j) {
        outer_x[j] = float(-outer * std::sin(j * step));
        outer_y[j] = float(outer * std::cos(j * step));
        const double back = (n - 1 - j) * step;
        inner_x[j] = float(-r * std::sin(back));
        inner_y[j] = float(r * std::cos(back));
        if (!std::isfinite(outer_x[j]) || !std::isfinite(outer_y[j]) || !std::isfinite(inner_x[j]) ||
            !std::isfinite(inner_y[j]))
            return false;
    }

    v.Col_Frill_Height = height;
    v.Col_Frill_Radius = r;
    reg.Gen_Piece_Count = 0;
    Clear_Slots(reg);
    reg.Gen_Attr[Colour_Slot] = White;
    Str_Buf = Blank_Name;
    // Line 1: the first radial edge, inner end to outer end.
    Work_Count = 2;
    Work_X[1] = 0, Work_Y[1] = r;
    Work_X[2] = 0, Work_Y[2] = outer;
    reg.Out_Add_Poly();
    // Line 2: the outer arc.
    Clear_Slots(reg);
    reg.Gen_Attr[Curve_Slot] = 1;
    for (int j = 0; j < n; ++j) Ctrl_X[j] = outer_x[j], Ctrl_Y[j] = outer_y[j];
    Ctrl_Count = std::int16_t(n - 1);
    reg.Out_Add_Curve();
    texts.amount = Two_Decimals((double(bottom * Cm) - double(top * Cm)) / 100 + 0.5);
    // Line 3: the inner arc, back from the end of the sweep to its start.
    Clear_Slots(reg);
    reg.Gen_Attr[Curve_Slot] = 1;
    for (int j = 0; j < n; ++j) Ctrl_X[j] = inner_x[j], Ctrl_Y[j] = inner_y[j];
    Ctrl_Count = std::int16_t(n - 1);
    reg.Out_Add_Curve();
    // Line 4: the second radial edge, outer end to inner end.
    Clear_Slots(reg);
    reg.Gen_Attr[Colour_Slot] = White;
    Work_Count = 2;
    Work_X[1] = outer_x[n - 1], Work_Y[1] = outer_y[n - 1];
    Work_X[2] = inner_x[0], Work_Y[2] = inner_y[0];
    reg.Out_Add_Poly();

    Working_Copy_From_Piece(reg.Gen_Piece_Count);
    v.Col_Line_Count = reg.Gen_Piece_Count;
    return true;
}

bool フリル実行_角度(Collar_Values& v, Frill_Texts& texts) {
    const float top = Bounded(texts.top, Length_Min, Length_Max);
    const float height = Bounded(texts.height, Height_Min, Height_Max);
    const Arc_Selection* arc = nullptr;
    for (const Arc_Selection& a : Arcs)
        if (Cmd_Name == a.name) arc = &a;
    if (arc == nullptr) return false;
    v.Col_Frill_Height = height;
    const float inner = arc->factor * top / Pi_Single;

    // Piece lines 4 (inner arc) and 2 (outer arc), curves, white.
    const auto write_arc = [&](int line, float radius) {
        for (int i = 0; i < arc->count; ++i) Circle_Point(radius, arc->points[i], Piece_X[line][i + 1], Piece_Y[line][i + 1]);
        Aux_Count[line] = std::int16_t(arc->count);
    };
    write_arc(4, inner);
    write_arc(2, inner + height);
    const int m = arc->count;
    const auto write_edge = [&](int line, int point) {
        Aux_Count[line] = 2;
        Piece_X[line][1] = Piece_X[2][point], Piece_Y[line][1] = Piece_Y[2][point];
        Piece_X[line][2] = Piece_X[4][point], Piece_Y[line][2] = Piece_Y[4][point];
    };
    write_edge(1, 1);
    write_edge(3, m);
    for (int line = 1; line <= 4; ++line) {
        for (int s = 0; s < Slot_Count; ++s) Piece_Attr[line][s] = 0;
        Piece_Attr[line][Colour_Slot] = White;
        Piece_Attr[line][Curve_Slot] = line % 2 == 0 ? 1 : 0;
        Piece_Group[line] = 0;
        Piece_Name[line] = Blank_Name;
    }

    // The bottom length: the outer arc's curve length.
    for (int j = 0; j < m; ++j) Ctrl_X[j] = Piece_X[2][j + 1], Ctrl_Y[j] = Piece_Y[2][j + 1];
    Ctrl_Count = std::int16_t(m - 1);
    const std::int16_t request = Curve_Len_Req;
    Curve_Len_Req = 1;
    Spline_Curve();
    Curve_Len_Req = request;
    const double length = Len_Result;
    texts.bottom = Two_Decimals(length / 100 + 0.5);
    texts.amount = Two_Decimals((length - double(top * Cm)) / 100 + 0.5);

    v.Col_Line_Count = 4;
    Working_Copy_From_Piece(4);
    return true;
}

void Frill_Band_Preview(Frill_Texts& texts) {
    texts.bottom = texts.top;
    Frill_Band(Read(texts.top) * Cm, Read(texts.height) * Cm);
}

void Frill_Hand_Over(Collar_Values& v, Piece_Registration& reg, bool drafted, const std::function<void()>& hide) {
    if (!drafted) {
        reg.Gen_Piece_Count = 0;
        Str_Buf = Blank_Name;
        for (int k = 1; k <= 4; ++k) {
            Clear_Slots(reg);
            reg.Gen_Attr[Colour_Slot] = White;
            Work_Count = 2;
            for (int j = 1; j <= 2; ++j) Work_X[j] = Sub_X[k][j] / Cm, Work_Y[j] = Sub_Y[k][j] / Cm;
            reg.Out_Add_Poly();
        }
        Clear_Slots(reg);
        v.Col_Line_Count = 4;
    }
    Sel_Count = v.Col_Line_Count;
    for (int i = 1; i <= Sel_Count && i <= Line_Capacity; ++i) Sel_List[i] = std::int16_t(Line_Count[1] + i);
    if (hide) hide();
    // Every frill is the four lines of its band or fan, edge, arc, arc, edge, end to end.
    Collar_Piece_Arm({{1, 2, 3, 4}});
}

void Collar_Piece_Arm(Named_Outlines outlines) {
    Grip_X = Piece_X[1][1];
    Grip_Y = Piece_Y[1][1];
    Drag_Count = 0;
    Cmd_Name = "Grup移動";
    Placing = -1;
    Piece_Placing_Start(Mode_Place_Piece, Piece_Origin::Drafted, std::move(outlines));
}
