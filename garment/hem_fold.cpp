/*
 * Draws three kinds of garment marks as new lines: a folded-hem symbol, a flared hem arc and
 * parallel interfacing lines. Each tool checks for room first, takes one undo snapshot before it
 * changes the tables and another after, and gives the new line a group from the registers. The
 * geometry routines take their input from shared registers and answer in them, so results are
 * copied to locals before the next call can overwrite them. Hem_Fold_Shape supplies the symbol
 * that Hem_Fold_Tool rotates and places.
 */
#include "garment/hem_fold.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "app/numeric_entry.h"
#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "commands/groups.h"
#include "commands/line_append.h"
#include "commands/line_edit.h"
#include "commands/preview_registers.h"
#include "commands/shapes.h"
#include "core/basic/shared_state.h"
#include "core/geometry/angles.h"
#include "core/geometry/kernel_math.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "render/draw_state.h"
#include "render/line_render.h"

float Hem_W1, Hem_W2;

namespace {

void Reset_Hem_Fold() { Hem_W1 = Hem_W2 = 0; }
const basic::Shared_State_Reset hem_fold_reset{&Reset_Hem_Fold};

struct Pt {
    float x, y;
};

// Cross-sections with the turning point (the anchor) at the origin, model units.
constexpr Pt Double_Fold[] = {
    {-999.5f, -5000}, {1000, -5000}, {1000, -1000}, {966, -741}, {866.25f, -500}, {707.25f, -293},
    {500, -134}, {242.0586f, -48}, {0, 0}, {-242.0586f, -48}, {-500, -134}, {-707.25f, -293},
    {-866.25f, -500}, {-966, -741}, {-1000, -1000}, {-1000, -20000}};
// Hem_Fold_Shape moves parts of this outline by point number, counted from 1, so adding, removing
// or reordering points here means changing its ranges too. Points 2 to 4 run out along the
// crossbar and back, which lets one polyline draw the whole symbol.
constexpr Pt Triple_Fold[] = {
    {-2000, -20000}, {-2000, -5000}, {1000, -5000}, {-2000, -5000}, {-2000, -2000}, {-1932, -1482},
    {-1732, -1000}, {-1414, -586}, {-1000, -268}, {-517, -68}, {0, 0}, {517, -68}, {1000, -268},
    {1414, -586}, {1732, -1000}, {1932, -1482}, {2000, -2000}, {2000, -4000}, {1966, -4259},
    {1866, -4500}, {1707, -4707}, {1500, -4866}, {1000, -5000}, {500, -4866}, {292, -4707},
    {134, -4500}, {34, -4259}, {0, -4000}, {0, -2000}, {-2000, -2000}};
// The depth the shapes are drawn at when no width is typed.
constexpr float Built_In_Width = 5000;
constexpr std::int16_t Mark_Colour = 8, No_Point_Marks = 2, Mark_Role = 3;
constexpr std::int16_t Arc_Colour = 15;
constexpr int Arc_Spans = 5;
constexpr float Interfacing_Gap = 2500;

template <std::size_t N>
void Work_From(const Pt (&shape)[N]) {
    // The work buffer counts from 1, so shape[0] becomes point 1.
    Work_Count = static_cast<std::int16_t>(N);
    for (std::size_t k = 0; k < N; ++k) {
        Work_X[k + 1] = shape[k].x;
        Work_Y[k + 1] = shape[k].y;
    }
}

void Work_Raise(int from, int to, float by) {
    for (int k = from; k <= to; ++k) Work_Y[k] += by;
}

// The line just appended (Cur_Line of Cur_Layer) gets a fresh line's attributes in `group`;
// the callers set its colour and marks next.
void Fresh_Line_In_Group(float group) {
    Line_Attr_Reset_Current();
    Line_Group[Cur_Layer][Cur_Line] = group;
}

// The clockwise direction (2 pi minus the direction) from O to (x, y), radians.
double Clockwise_From(float ox, float oy, float x, float y) {
    Geo_X0 = x - ox;
    Geo_Y0 = y - oy;
    Vec_Angle();
    return kernel::Two_Pi - Angle_Work;
}

}  // namespace

void Hem_Fold_Shape(const std::string& kind) {
    Work_Count = 0;
    const float raise = Built_In_Width - Hem_W1;
    if (kind == "二つ折り") {
        Work_From(Double_Fold);
        if (Hem_W1 > 0) {
            // Shifts the lower edge and the end of the long leg together while the bend at the
            // origin stays put. A width of 3000 gives a raise of 2000, so the edge goes from -5000
            // to -3000 and the leg's end from -20000 to -18000.
            Work_Raise(1, 2, raise);
            Work_Raise(16, 16, raise);
        }
    } else if (kind == "三つ折り") {
        Work_From(Triple_Fold);
        if (Hem_W1 > 0) {
            // Points 1..4 are the leg's end and the crossbar, 18..28 the lower bend; both move by
            // the same amount, so the bend still touches the crossbar's depth.
            Work_Raise(1, 4, raise);
            Work_Raise(18, 28, raise);
            if (Hem_W2 > 0) Work_Raise(29, 30, Hem_W2 - Hem_W1);
        }
    }
}

void Hem_Fold_Tool() {
    Group_Of_Current();
    // The fold always goes to layer 1, whatever layer the picked line is on.
    if (!Layer_Has_Room(1, 1) || Cur_Line == 0) return;
    const float rx = Geo_RX, ry = Geo_RY;
    Base_X = rx;
    Base_Y = ry;
    Geo_X0 = Mouse_X - rx;
    Geo_Y0 = Mouse_Y - ry;
    Vec_Angle_Deg();
    Hem_Fold_Shape(Tool_Name);
    const int n = Work_Count;
    // An unknown tool name leaves here, before the snapshot, so no empty undo step is made.
    if (n == 0) return;
    // The symbol's legs point to negative y, and the quarter turn brings them onto the direction
    // of the mouse. With the mouse at angle 0, phi is pi / 2 and the point (0, -5000) lands at
    // (5000, 0) from the foot point.
    const double phi = Angle_Work + kernel::Pi / 2;
    const double c = std::cos(phi), s = std::sin(phi);
    Aux_Count[0] = static_cast<std::int16_t>(n);
    for (int k = 1; k <= n; ++k) {
        const double x = Work_X[k], y = Work_Y[k];
        Aux_X[0][k] = static_cast<float>(rx + x * c - y * s);
        Aux_Y[0][k] = static_cast<float>(ry + y * c + x * s);
    }
    Undo_Push();
    if (!Line_Append(1, Aux_X[0], Aux_Y[0], n)) return;
    Fresh_Line_In_Group(Group_Value);
    auto& attr = Line_Attr[1][Cur_Line];
    attr[0] = Mark_Colour;
    attr[4] = No_Point_Marks;
    attr[6] = Mark_Role;
    Undo_Push();
    Draw_Line();
}

void Hem_Flare_Tool() {
    constexpr int layer = 1;
    int centre = Sel_List[1], side = Sel_List[2];
    if (Line_X[layer][side][1] == Line_X[layer][side][2]) std::swap(centre, side);
    const int nc = Line_Npts[layer][centre], ns = Line_Npts[layer][side];
    if (nc < 2 || ns < 2 || !Layer_Has_Room(layer, 1)) return;
    // Both lines' ends in locals: the crossing routine may exchange its operands.
    const float c1x = Line_X[layer][centre][1], c1y = Line_Y[layer][centre][1];
    const float cnx = Line_X[layer][centre][nc], cny = Line_Y[layer][centre][nc];
    float s1x = Line_X[layer][side][1], s1y = Line_Y[layer][side][1];
    float snx = Line_X[layer][side][ns], sny = Line_Y[layer][side][ns];
    Geo_X1 = c1x; Geo_Y1 = c1y; Geo_X2 = cnx; Geo_Y2 = cny;
    Geo_X3 = s1x; Geo_Y3 = s1y; Geo_X4 = snx; Geo_Y4 = sny;
    // Line_Intersect reports parallel lines by leaving a text in this slot, so an old text would
    // be taken for that answer.
    Str_Slots[0].clear();
    Line_Intersect();
    if (!Str_Slots[0].empty()) {
        Msg_Text = Hem_Parallel_Text;
        Info_Msg();
        return;
    }
    const float ox = Cross_X, oy = Cross_Y;
    Len_A = kernel::Dist(ox, oy, c1x, c1y);
    Len_B = kernel::Dist(ox, oy, cnx, cny);
    Len_C[0] = kernel::Dist(ox, oy, s1x, s1y);
    Len_C[1] = kernel::Dist(ox, oy, snx, sny);
    Radius = Len_A > Len_B ? Len_A : Len_B;
    // Despite its name, Min_Dist ends up as the larger distance from O to the side line's ends,
    // that of its far end.
    Min_Dist = Len_C[1];
    const bool reverse = Len_C[0] > Len_C[1];
    if (reverse) {
        Min_Dist = Len_C[0];
        // Only the local ends are exchanged here; the table line is turned round after the
        // snapshot, so that undo restores the original order.
        std::swap(s1x, snx);
        std::swap(s1y, sny);
    }
    // The far end moves along the chord, away from the near end, onto the arc.
    const float chord = kernel::Dist(s1x, s1y, snx, sny);
    // O lies on the line through the side's ends, so a move along the chord changes the far end's
    // distance by exactly this amount. Ends at 3000 and 9000 from O on one side of it and a radius
    // of 10000 give +1000; a radius of 8000 gives -1000 and shortens the line. A chord of length 0
    // has no direction and leaves the end in place.
    const float shift = Radius - Min_Dist;
    const float ex = chord > 0 ? snx + (snx - s1x) / chord * shift : snx;
    const float ey = chord > 0 ? sny + (sny - s1y) / chord * shift : sny;

    Arc_Rec[1] = Clockwise_From(ox, oy, cnx, cny);
    Arc_Rec[2] = Clockwise_From(ox, oy, snx, sny);
    Angle_A = Arc_Rec[1];
    Angle_B = Arc_Rec[2];
    if (Angle_A > Angle_B) {
        const float larger = static_cast<float>(Angle_A);
        Angle_A = Angle_B;
        Angle_B = larger;
    }
    if (Angle_A > Angle_B) Angle_B += kernel::Two_Pi;
    Div_Count = Arc_Spans;
    Rot_Angle = (Angle_B - Angle_A) / Arc_Spans;

    Undo_Push();
    if (reverse) {
        // The points go through the control buffer because reversing straight into the same row
        // would overwrite points not yet copied. Afterwards point ns is the far end, the one moved
        // onto the arc.
        for (int k = 1; k <= ns; ++k) {
            Ctrl_X[k] = Line_X[layer][side][ns + 1 - k];
            Ctrl_Y[k] = Line_Y[layer][side][ns + 1 - k];
        }
        for (int k = 1; k <= ns; ++k) {
            Line_X[layer][side][k] = Ctrl_X[k];
            Line_Y[layer][side][k] = Ctrl_Y[k];
        }
    }
    Line_X[layer][side][ns] = ex;
    Line_Y[layer][side][ns] = ey;
    float xs[Arc_Spans + 2], ys[Arc_Spans + 2];
    for (int i = 0; i <= Arc_Spans; ++i) {
        // The angles are measured clockwise, hence the minus sign. Angles 1.0 and 1.5 give steps
        // of 0.1: i = 0 lies on the first direction, i = 5 on the second, six points in all.
        const double a = -Angle_A - i * Rot_Angle;
        xs[i + 1] = static_cast<float>(ox + Radius * std::cos(a));
        ys[i + 1] = static_cast<float>(oy + Radius * std::sin(a));
    }
    Line_Append(layer, xs, ys, Arc_Spans + 1);
    Fresh_Line_In_Group(Group_Value);
    Line_Attr[layer][Cur_Line][0] = Arc_Colour;
    Line_Attr[layer][Cur_Line][3] = 1;
    Undo_Push();
    Sel_Count = 2;
    // Stores the roles as settled above, so the entries are exchanged if the two lines were.
    Sel_List[1] = static_cast<std::int16_t>(centre);
    Sel_List[2] = static_cast<std::int16_t>(side);
    Cur_Layer = layer;
    Selection_BBox();
    Redraw_Region_Lines();
    Disp_Sel();
}

void Stitch_Lines_Tool() {
    const int layer = Cur_Layer;
    if (!Layer_Has_Room(layer, 3)) return;
    const float group = Line_Group[Src_Layer][Src_Line];
    const bool across_x = Mode_Name == "横向き";
    Undo_Push();
    for (int i = 1; i <= Ctrl_Count && i <= 3; ++i) {
        // Gives -2500, 0 and +2500 for i = 1, 2, 3; with a Ctrl_Count of 2 the +2500 line is left
        // out.
        const float b = Interfacing_Gap * static_cast<float>(i - 2);
        const float dx = across_x ? b : 0, dy = across_x ? 0 : b;
        // Element 0 is a filler, as the points handed to Line_Append count from 1.
        const float xs[] = {0, Pt_X1 + dx, Pt_X2 + dx};
        const float ys[] = {0, Pt_Y1 + dy, Pt_Y2 + dy};
        // Leaves the loop but not the function, so the closing snapshot still records the lines
        // already added.
        if (!Line_Append(layer, xs, ys, 2)) break;
        Fresh_Line_In_Group(group);
        Line_Attr[layer][Cur_Line][0] = Mark_Colour;
        Line_Attr[layer][Cur_Line][4] = No_Point_Marks;
        Draw_Colour = Mark_Colour;
        Draw_Line_Core();
    }
    Undo_Push();
}
