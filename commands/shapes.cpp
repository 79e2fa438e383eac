/*
 * Turns points and sizes already held in shared registers into new lines, and switches the end
 * marks of an existing line. Arc3_Tool reduces three points to a centre, a radius and two angles,
 * which Arc3_Compute samples into a polyline. The commands that add lines take a snapshot, append,
 * reset the attributes, set their own and draw, then take a second snapshot. Attributes are
 * written through Cur_Line, so they must follow a successful Line_Append.
 */
#include "commands/shapes.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "commands/line_append.h"
#include "core/basic/basic.h"
#include "core/basic/shared_state.h"
#include "core/geometry/angles.h"
#include "core/geometry/kernel_math.h"
#include "core/geometry/picking.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "render/canvas.h"
#include "render/caption.h"
#include "render/draw_state.h"
#include "render/line_render.h"

namespace {

void Reset_Shapes() {
    Div_Count = 0;
}
const basic::Shared_State_Reset shapes_reset{&Reset_Shapes};

constexpr int Construction_Colour = 8;
constexpr float Small_Step = 0.17444445f;   // about 10 degrees
constexpr float Large_Step = 0.261666675f;  // about 15 degrees

// Direction of (dx, dy), radians 0 .. 2 pi.
double Direction(float dx, float dy) {
    // Overwrites Geo_X0, Geo_Y0 and Angle_Work, so a caller must not keep values of its own there
    // across this call.
    Geo_X0 = dx;
    Geo_Y0 = dy;
    Vec_Angle_Deg();
    return Angle_Work;
}

// Angle of a point about the centre, measured clockwise (2 pi minus its direction).
float Clockwise_Angle(float x, float y) {
    return static_cast<float>(kernel::Two_Pi - Direction(x - Pt_X0, y - Pt_Y0));
}

void Arc_Centre(float x1, float y1, float x2, float y2, float x3, float y3) {
    const double X1 = x1, Y1 = y1, X2 = x2, Y2 = y2, X3 = x3, Y3 = y3;
    double cx = 0, cy = 0;
    // Intersects the perpendicular bisectors of 1-2 and 2-3, each written as y = a - x * dx/dy.
    // That form divides by the Y difference, so a level pair is handled separately below: (0,0),
    // (2,0), (2,2) gives cx = 1 and cy = 1.
    if (Y1 != Y2 && Y2 != Y3) {
        const double a = (X2 * X2 - X1 * X1) / (Y2 - Y1) / 2 + (Y1 + Y2) / 2;
        const double b = (X3 * X3 - X2 * X2) / (Y3 - Y2) / 2 + (Y3 + Y2) / 2;
        const double k = (X3 - X2) / (Y3 - Y2) - (X2 - X1) / (Y2 - Y1);
        cx = (b - a) / k;
        cy = -(X2 - X1) * cx / (Y2 - Y1) + a;
    }
    if (Y1 == Y2) {
        cx = (X1 + X2) / 2;
        cy = X2 == X3 ? (Y3 + Y2) / 2 : ((X3 + X2 - 2 * cx) * (X3 - X2) / (Y3 - Y2) + Y3 + Y2) / 2;
    }
    if (Y2 == Y3) {
        cx = (X3 + X2) / 2;
        cy = X1 == X2 ? (Y1 + Y3) / 2 : ((X2 + X1 - 2 * cx) * (X1 - X2) / (Y1 - Y2) + Y1 + Y2) / 2;
    }
    Pt_X0 = static_cast<float>(cx);
    Pt_Y0 = static_cast<float>(cy);
}

}  // namespace

void Arc3_Tool() {
    // The points are copied out first because Arc3_Compute writes its result into the same buffer.
    Geo_X1 = OffSeg_X1[1]; Geo_Y1 = OffSeg_Y1[1];
    Geo_X2 = OffSeg_X1[2]; Geo_Y2 = OffSeg_Y1[2];
    Geo_X3 = OffSeg_X1[3]; Geo_Y3 = OffSeg_Y1[3];
    const float x1 = Geo_X1, y1 = Geo_Y1, x2 = Geo_X2, y2 = Geo_Y2, x3 = Geo_X3, y3 = Geo_Y3;
    if (Cmd_Name == "三点円弧") {
        Draw_Colour = 0;
        Draw_Work_Segment(x1, y1, x2, y2);
        Draw_Work_Segment(Pt_X1, Pt_Y1, Pt_X2, Pt_Y2);
    }
    auto refuse = [] {
        Msg_Text = std::string(Arc_Collinear_Text) + "    （ 中断 = 右クリック ）";
        Info_Msg();
    };
    // Directions are cut to whole hundredths of a radian before comparing: 1.002 and 1.158 become
    // 100 and 115, differ by 15 and are refused.
    const double d12 = basic::Fix(Direction(x1 - x2, y1 - y2) * 100);
    const double d23 = basic::Fix(Direction(x2 - x3, y2 - y3) * 100);
    if (std::fabs(d12 - d23) <= 15) return refuse();
    Arc_Centre(x1, y1, x2, y2, x3, y3);
    // Three points on one line with the middle one outside pass the direction test but have
    // no centre; they are refused the same way rather than stored as a line of endless points.
    if (!std::isfinite(Pt_X0) || !std::isfinite(Pt_Y0)) return refuse();
    Val_A = Clockwise_Angle(x1, y1);
    Val_B = Clockwise_Angle(x3, y3);
    Tmp_C = Clockwise_Angle(x2, y2);
    const double turn = static_cast<double>(y3 - y1) * (x2 - x1) - static_cast<double>(y2 - y1) * (x3 - x1);
    // The sign tells which way the points run. For (1,0), (0,1), (-1,0) `turn` is 2, so the angles
    // are swapped; without that the arc would pass through (0,-1) instead of point 2.
    if (turn >= 0) std::swap(Val_A, Val_B);
    Radius = kernel::Dist(Pt_X0, Pt_Y0, x1, y1);
    Len_Result = Radius;
    if (Cmd_Name != "わ記号") Radius_Caption();
    Arc3_Compute();
}

void Arc3_Compute() {
    // Keeps the sweep from being negative: from 5.5 to 1.0 the end becomes about 7.283 and the
    // sweep 1.783.
    if (Val_A > Val_B) Val_B = static_cast<float>(Val_B + kernel::Two_Pi);
    const float sweep = Val_B - Val_A;
    Work_Val = sweep < kernel::Half_Pi ? Small_Step : Large_Step;
    // The count is cut down and the step then stretched to end exactly on Val_B: a sweep of 1.783
    // gives 6 steps of about 0.297, not 0.262.
    Div_Count = static_cast<std::int16_t>(basic::Fix(sweep / Work_Val));
    // A sweep shorter than one step would give 0 and a division by zero below; it becomes a line
    // of two points.
    if (Div_Count < 1) Div_Count = 1;
    Dist_Arg = sweep / Div_Count;
    for (int i = 0; i <= Div_Count; ++i) {
        // The angles are measured clockwise, so they are negated for cos and sin.
        const double angle = -static_cast<double>(Val_A) - i * static_cast<double>(Dist_Arg);
        OffSeg_X1[i] = static_cast<float>(Radius * std::cos(angle) + Pt_X0);
        OffSeg_Y1[i] = static_cast<float>(Radius * std::sin(angle) + Pt_Y0);
    }
    const float group = Src_Line >= 1 ? Line_Group[Src_Layer][Src_Line] : 0.0f;
    // The buffer starts at entry 0, the line's points at 1.
    float xs[Point_Capacity + 1], ys[Point_Capacity + 1];
    for (int i = 0; i <= Div_Count; ++i) {
        xs[i + 1] = OffSeg_X1[i];
        ys[i + 1] = OffSeg_Y1[i];
    }
    Undo_Push();
    if (!Line_Append(Cur_Layer, xs, ys, Div_Count + 1)) return;
    Line_Attr_Reset_Current();
    auto& attr = Line_Attr[Cur_Layer][Cur_Line];
    attr[0] = Construction_Colour;
    attr[3] = Div_Count + 1 < 3 ? 0 : 1;
    attr[4] = 3;
    Line_Group[Cur_Layer][Cur_Line] = group;
    Draw_Line();
    Undo_Push();
}

void Ellipse3_Tool() {
    Div_Count = 28;
    const int layer = Cur_Layer, axis = Cur_Line;
    const int m = Line_Npts[layer][axis];
    // Val_A is a divisor below, so zero leaves here, before any snapshot. The axis index is held
    // in a local because Line_Append changes Cur_Line.
    if (m < 1 || Val_A == 0) return;
    const float u = (Line_X[layer][axis][1] + Line_X[layer][axis][m]) / 2;
    const float v = (Line_Y[layer][axis][1] + Line_Y[layer][axis][m]) / 2;
    float xs[30], ys[30];
    const double a = Val_A / 2.0;
    Scale_V = Val_B / Val_A;
    for (int i = 0; i <= 28; ++i) {
        const double t = i / 28.0 * kernel::Two_Pi;
        // The products are single precision before Int floors them, as the stored ellipses were.
        const double along = basic::Int(static_cast<float>(a * std::cos(t)));
        const double across = basic::Int(static_cast<float>(a * std::sin(t)));
        double x, y;
        // Puts the larger length on the local X axis in both cases: 100 and 60 give half-axes 50
        // and 50 * 60/100 = 30, while 60 and 100 give 30 * 100/60 = 50 and 30.
        if (Val_A > Val_B) {
            x = u + along;
            y = v + across * Val_B / Val_A;
        } else {
            x = u + along * Val_B / Val_A;
            y = v + across;
        }
        const double c = std::cos(Angle_Work), s = std::sin(Angle_Work);
        xs[i + 1] = static_cast<float>(u + (x - u) * c - (y - v) * s);
        ys[i + 1] = static_cast<float>(v + (y - v) * c + (x - u) * s);
    }
    Tmp_A = static_cast<float>(a);
    Work_Val = static_cast<float>(Angle_Work);
    Undo_Push();
    if (!Line_Append(layer, xs, ys, 29)) return;
    Line_Attr_Reset_Current();
    // Closes the outline exactly: the sine of a full turn can come out just below zero, which Int
    // floors to -1.
    Line_X[layer][Cur_Line][29] = Line_X[layer][Cur_Line][1];
    Line_Y[layer][Cur_Line][29] = Line_Y[layer][Cur_Line][1];
    auto& attr = Line_Attr[layer][Cur_Line];
    attr[0] = Construction_Colour;
    attr[3] = 1;
    attr[4] = 1;
    Line_Group[layer][Cur_Line] = Group_Value;
    Redraw_All();
    Undo_Push();
}

void Rect_Tool() {
    const int layer = Cur_Layer;
    Undo_Push();
    Canvas_Copy_Pen();
    const float x1 = Box_X1, y1 = Box_Y1, x2 = Box_X2, y2 = Box_Y2;
    const float sides[4][4] = {{x1, y1, x1, y2}, {x1, y2, x2, y2}, {x2, y2, x2, y1}, {x2, y1, x1, y1}};
    for (const auto& side : sides) {
        const float xs[3] = {0, side[0], side[2]};
        const float ys[3] = {0, side[1], side[3]};
        // When a side cannot be appended, the sides already added stay and the second snapshot is
        // still taken.
        if (!Line_Append(layer, xs, ys, 2)) break;
        Line_Attr_Reset_Current();
        Line_Group[layer][Cur_Line] = Group_Value;
        Draw_Line();
    }
    Undo_Push();
}

void Arrow_Tool() {
    Hit_End_Mode = "";
    Pick_Line3();
    if (Cur_Line < 1) return;
    std::int16_t& kind = Line_Attr[Cur_Layer][Cur_Line][2];
    if (kind >= 10) return;
    const bool arrow = Cmd_Name == "矢印";
    if (arrow && kind > 3) return;
    int next;
    if (!arrow) {
        next = kind <= 3 ? 4 : 0;
    } else if (Len_A < Len_B) {
        // Indexed by the old kind, which the test above limits to 0..3. Each table pairs the
        // kinds, here 0 with 1 and 2 with 3, so a second click at the same end restores the first
        // state.
        static constexpr int at_first[4] = {1, 0, 3, 2};
        next = at_first[kind];
    } else {
        static constexpr int at_last[4] = {3, 2, 1, 0};
        next = at_last[kind];
    }
    // Erased while the old kind is still stored; `kind` refers straight into the table, so
    // assigning it changes the line.
    Erase_Line();
    Undo_Push();
    Work_Int = static_cast<std::int16_t>(next);
    kind = Work_Int;
    Draw_Line();
    Undo_Push();
}
