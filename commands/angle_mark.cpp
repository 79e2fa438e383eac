// The angle annotation. Both lines are taken as their clicked segments extended far beyond
// both ends; the four half-lines from their crossing V are the arms between which the arc
// can run. The arc is stored as a polyline of about 10-degree steps (15 above a right angle),
// drawn as a curve with arrowheads at both ends.
#include "commands/angle_mark.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/messages.h"
#include "app/numeric_entry.h"
#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "commands/canvas_registers.h"
#include "commands/line_append.h"
#include "commands/preview_registers.h"
#include "commands/shapes.h"
#include "core/basic/basic.h"
#include "core/basic/shared_state.h"
#include "core/geometry/angles.h"
#include "core/geometry/kernel_math.h"
#include "core/geometry/picking.h"
#include "core/geometry/points.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "render/canvas.h"
#include "render/caption.h"
#include "render/draw_state.h"
#include "render/font.h"
#include "render/line_render.h"
#include "render/text_elements.h"

std::int16_t Dst_Line;
float Val_D;

namespace {

void Reset_Angle_Mark() {
    Dst_Line = 0;
    Val_D = 0;
}
const basic::Shared_State_Reset angle_mark_reset{&Reset_Angle_Mark};

constexpr float Reach = 900000;
constexpr double Min_Angle_Degrees = 2;
constexpr double Small_Step = 0.17444445;  // about 10 degrees
constexpr double Large_Step = 0.26166668;  // about 15 degrees
constexpr float Arrow_Min_Span = 10000;
constexpr std::int16_t Highlight_Colour = 12;
constexpr int Msg_Same_Line = 12;
constexpr int Msg_Too_Close = 13;
constexpr const char* Same_Line_Text = "同じ線をヒットしました";
constexpr const char* Other_Line_Text = "2線は違う線です";
constexpr const char* Angle_Ok_Text = "角度記入の範囲内の角度です。";

// The points `reach` units beyond each end of segment Cur_Seg of trace 0: the one beyond
// point Cur_Seg into (x1, y1), the one beyond point Cur_Seg + 1 into (x2, y2).
void Segment_Ends_Beyond(float& x1, float& y1, float& x2, float& y2) {
    const int s = Cur_Seg;
    auto beyond = [](float fx, float fy, float ax, float ay, float& x, float& y) {
        Geo_X1 = fx;
        Geo_Y1 = fy;
        Geo_X2 = ax;
        Geo_Y2 = ay;
        Dist_Arg = Reach;
        Pt_Extend_Back();
        x = Geo_RX;
        y = Geo_RY;
    };
    beyond(Off_X[0][s], Off_Y[0][s], Off_X[0][s + 1], Off_Y[0][s + 1], x1, y1);
    beyond(Off_X[0][s + 1], Off_Y[0][s + 1], Off_X[0][s], Off_Y[0][s], x2, y2);
}

// The direction of (x, y) in degrees as Vec_Angle gives it, folded into 0..180.
double Folded_Direction(float x, float y) {
    Geo_X0 = x;
    Geo_Y0 = y;
    Vec_Angle();
    return Angle_Arg > 180 ? Angle_Arg - 180 : Angle_Arg;
}

// The canvas angle (radians, (0, 2 pi], counter-clockwise on the screen: 2 pi minus the
// model angle) of (x, y): the frame in which the arc is drawn and the mouse's side is chosen.
double Canvas_Angle(double x, double y) {
    Geo_X0 = static_cast<float>(x);
    Geo_Y0 = static_cast<float>(y);
    Vec_Angle();
    return Seg_Angle;
}

// The ray (1..4) nearest to the point.
int Nearest_Ray(float x, float y) {
    int best = 1;
    double best_d = kernel::Far;
    for (int r = 1; r <= 4; ++r) {
        const kernel::Foot foot = kernel::Segment_Foot(Piece_X[r][1], Piece_Y[r][1], Piece_X[r][2], Piece_Y[r][2], x, y);
        const double d = kernel::Dist(foot.x, foot.y, x, y);
        if (d < best_d) {
            best_d = d;
            best = r;
        }
    }
    return best;
}

// The canvas angles of the ray's direction from V, once through the point 900,000 units
// along it and once through its far end.
void Ray_Angles(int ray, double& near_angle, double& far_angle) {
    Geo_X1 = Pt_X0;
    Geo_Y1 = Pt_Y0;
    Geo_X2 = Piece_X[ray][1];
    Geo_Y2 = Piece_Y[ray][1];
    Dist_Arg = Reach;
    Pt_Along_Seg();
    near_angle = Canvas_Angle(static_cast<double>(Geo_RX) - Pt_X0, static_cast<double>(Geo_RY) - Pt_Y0);
    far_angle = Canvas_Angle(static_cast<double>(Piece_X[ray][1]) - Pt_X0, static_cast<double>(Piece_Y[ray][1]) - Pt_Y0);
}

// The first line drawn again without its highlight, current once more.
void Unhighlight_First_Line() {
    std::int16_t& width = Line_Attr[Cur_Layer][Dst_Line][5];
    if (width < 2) width = 1;
    Cur_Line = Dst_Line;
    Draw_Line();
}

// A refused second line: the first line loses its highlight and the user starts again.
void Refuse(const std::string& text) {
    Msg_Text = text;
    Info_Msg();
    Unhighlight_First_Line();
    Click_Step = 9999;
}

}  // namespace

void Angle_Mark_Pick() {
    Pick_Line4();
    if (Cur_Line < 1) return;
    Geo_RX = Geo_RY = 0;
    Prev_Radius = 1;
    Val_C = Val_D = 0;
    for (int k = 1; k <= 5; ++k) Curve_X[k] = Curve_Y[k] = 0;
    Dst_Line = Cur_Line;
    Dist_Arg = Reach;
    Work_Count = 2;
    for (int k = 1; k <= 2; ++k) {
        Work_X[k] = Off_X[0][Cur_Seg + k - 1];
        Work_Y[k] = Off_Y[0][Cur_Seg + k - 1];
    }
    Draw_Colour = Highlight_Colour;
    Draw_Work_Poly();
    Sel_Count = 1;
    Sel_List[1] = Cur_Line;
    Segment_Ends_Beyond(Piece_X[0][1], Piece_Y[0][1], Piece_X[0][2], Piece_Y[0][2]);
    Info_Hilite();
    Click_Step = 1;
    Str_Slots[0] = "";
}

void Angle_Mark_Tool() {
    const float a1x = Piece_X[0][1], a1y = Piece_Y[0][1], a2x = Piece_X[0][2], a2y = Piece_Y[0][2];
    // The second segment's directions: from point Cur_Seg + 1 to point Cur_Seg.
    const double second = Folded_Direction(Off_X[0][Cur_Seg] - Off_X[0][Cur_Seg + 1], Off_Y[0][Cur_Seg] - Off_Y[0][Cur_Seg + 1]);
    float b1x, b1y, b2x, b2y;
    Segment_Ends_Beyond(b1x, b1y, b2x, b2y);
    const bool same = a1x == b1x && a1y == b1y && a2x == b2x && a2y == b2y;
    Str_Slots[0] = same ? Same_Line_Text : Other_Line_Text;
    const double first = Folded_Direction(a2x - a1x, a2y - a1y);
    // Directions are compared modulo 180: two parallel lines, one folded near 0 and the other
    // near 180, are as close as they look and have no crossing.
    double difference = std::fabs(first - second);
    difference = std::min(difference, 180 - difference);
    const bool acceptable = difference > Min_Angle_Degrees;
    if (acceptable) Str_Slots[1] = Angle_Ok_Text;
    if (same) return Refuse("        < 角度記入 >" + Msg_Table[Msg_Same_Line]);
    if (!acceptable) return Refuse("      < 角度記入 >" + Msg_Table[Msg_Too_Close]);

    Geo_X1 = a1x;
    Geo_Y1 = a1y;
    Geo_X2 = a2x;
    Geo_Y2 = a2y;
    Geo_X3 = b1x;
    Geo_Y3 = b1y;
    Geo_X4 = b2x;
    Geo_Y4 = b2y;
    Line_Intersect();
    Pt_X0 = Cross_X;
    Pt_Y0 = Cross_Y;
    const float ends_x[5] = {0, a1x, a2x, b1x, b2x}, ends_y[5] = {0, a1y, a2y, b1y, b2y};
    for (int r = 1; r <= 4; ++r) {
        Piece_X[r][1] = ends_x[r];
        Piece_Y[r][1] = ends_y[r];
        Piece_X[r][2] = Pt_X0;
        Piece_Y[r][2] = Pt_Y0;
    }
    const int r1 = Nearest_Ray(Grip_X, Grip_Y);
    const int r2 = Nearest_Ray(Grip_X2, Grip_Y2);
    Ray_Angles(r2, Arc_Rec[1], Arc_Rec[2]);
    Ray_Angles(r1, Arc_Rec[3], Arc_Rec[4]);
    std::sort(Arc_Rec + 1, Arc_Rec + 5);
    Arc_Track = 1;
    Click_Step = 2;
    Unhighlight_First_Line();
    Info_Hilite();
}

void Angle_Mark_Draw() {
    // A label size the size box refuses stores nothing; the press shows the refusal.
    Label_Size(static_cast<int>(Str_Slots[1].size()));
    Canvas_Copy_Pen();
    Val_A = static_cast<float>(Angle_A);
    Val_B = static_cast<float>(Angle_B);
    Marker_X = Pt_X0;
    Marker_Y = Pt_Y0;
    Radius = Radius2;
    Draw_Colour = Base_Colour;
    Draw_Arc();
    Click_Step = 9999;

    if (Angle_A > Angle_B) Angle_B += kernel::Two_Pi;
    const double sweep = Angle_B - Angle_A;
    Div_Count = static_cast<std::int16_t>(std::max(1.0, std::floor(sweep / (sweep < kernel::Half_Pi ? Small_Step : Large_Step))));
    Rot_Angle = sweep / Div_Count;
    const int n = Div_Count;
    for (int k = 0; k <= n; ++k) {
        OffSeg_X1[k] = static_cast<float>(Pt_X0 + Radius2 * std::cos(-Angle_A - k * Rot_Angle));
        OffSeg_Y1[k] = static_cast<float>(Pt_Y0 + Radius2 * std::sin(-Angle_A - k * Rot_Angle));
    }
    Undo_Push();

    const std::string text = basic::Str(basic::Int(sweep * 180 / kernel::Pi * 100 + 0.005) / 100) + "．";
    const float box_x[7] = {0, Curve_X[1], Curve_X[2], Curve_X[3], Curve_X[4], Curve_X[5], Curve_X[1]};
    const float box_y[7] = {0, Curve_Y[1], Curve_Y[2], Curve_Y[3], Curve_Y[4], Curve_Y[5], Curve_Y[1]};
    if (Line_Append_Note(box_x, box_y, 6, 15, 99, 0, text)) {
        Ref_Line = Cur_Line;
        Erase_Line();
        Draw_Colour = 15;
        Draw_Text_Elem();
    }
    const bool arrows = std::hypot(OffSeg_X1[n] - OffSeg_X1[0], OffSeg_Y1[n] - OffSeg_Y1[0]) >= Arrow_Min_Span;
    float arc_x[Point_Capacity + 1], arc_y[Point_Capacity + 1];
    for (int k = 0; k <= n; ++k) {
        arc_x[k + 1] = OffSeg_X1[k];
        arc_y[k + 1] = OffSeg_Y1[k];
    }
    if (Line_Append_Note(arc_x, arc_y, n + 1, 8, arrows ? 2 : 0, 2, "")) {
        Line_Attr[Cur_Layer][Cur_Line][3] = n + 1 >= 3 ? 1 : 0;
        Draw_Line();
    }
    Undo_Push();
    Arc_Track = 0;
}
