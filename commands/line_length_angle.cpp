/*
 * Works out two-point lines from a typed length, a direction or a click near an existing line.
 * Line_By_Len_Angle only leaves an offset in Delta_X and Delta_Y, while the three tools pick a
 * line, find its foot point and append a segment between undo snapshots. Results pass through
 * shared registers such as Geo_RX, Cur_Line and Cur_Layer, which later calls overwrite, so the
 * tools copy what they still need into locals first. Attributes are set after the append, because
 * they go to the line Cur_Line then names.
 */
#include "commands/line_length_angle.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "app/drafting_link.h"
#include "app/numeric_entry.h"
#include "app/options.h"
#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "commands/line_append.h"
#include "commands/line_edit.h"
#include "core/basic/basic.h"
#include "core/geometry/angles.h"
#include "core/geometry/kernel_math.h"
#include "core/geometry/pick_radius.h"
#include "core/geometry/picking.h"
#include "core/geometry/points.h"
#include "core/geometry/spline.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "garment/notch.h"
#include "output/out_line.h"
#include "render/draw_state.h"
#include "render/line_render.h"
#include "render/view.h"

namespace {

constexpr double Degrees_Per_Radian = 57.295776;
constexpr float Default_Perp_Length = 100000;  // 10 cm
constexpr int Construction_Colour = 8;

// The picked line can take a perpendicular or a barb: a line was hit, it has a nearest point,
// it is not a mark, symbol or text, and its layer has room for one more line.
bool Picked_Line_Usable() {
    if (Cur_Line < 1 || Cur_Point < 1) return false;
    if (Line_Attr[Cur_Layer][Cur_Line][2] > 9) return false;
    return Layer_Has_Room(Cur_Layer, 1);
}

// Entry 0 is a filler, as line points count from 1. On failure New_Line keeps its value and the
// caller must not go on to set attributes, since Cur_Line would not be a new line.
bool Append_Segment(int layer, float x1, float y1, float x2, float y2) {
    const float xs[3] = {0, x1, x2};
    const float ys[3] = {0, y1, y2};
    if (!Line_Append(layer, xs, ys, 2)) return false;
    New_Line = Cur_Line;
    return true;
}

}  // namespace

void Line_By_Len_Angle() {
    Focus_Canvas();
    const double length = Strip_Length("Text1");
    if (!Drafting().Text("Text2").empty()) {
        Angle_Arg = Strip_Value("Text2");
        const double a = Angle_Arg / Degrees_Per_Radian;
        Delta_X = static_cast<float>(length * std::cos(a));
        // Y grows downwards on the canvas, hence the minus: length 1000 at 90 degrees gives
        // Delta_Y = -1000, which points up.
        Delta_Y = static_cast<float>(-length * std::sin(a));
        return;
    }
    // Without a typed angle, the direction from (Box_X1, Box_Y1) to the mouse is rounded to the
    // nearest axis.
    Geo_X0 = Mouse_X - Box_X1;
    Geo_Y0 = Mouse_Y - Box_Y1;
    Vec_Angle();
    // A mouse exactly on the start point has no direction; the line then goes to the right.
    if (Geo_X0 == 0.0f && Geo_Y0 == 0.0f) Angle_Arg = 0;
    // Angle_Arg is counter-clockwise on the screen; an exact diagonal goes horizontally.
    if (Angle_Arg >= 315 || Angle_Arg <= 45) Angle_Arg = 0;
    // The ranges do not overlap and each result stays within its own, so the order of the tests
    // does not matter: 100 becomes 90, 45 becomes 0 and 135 becomes 180.
    if (Angle_Arg > 45 && Angle_Arg < 135) Angle_Arg = 90;
    if (Angle_Arg >= 135 && Angle_Arg <= 225) Angle_Arg = 180;
    if (Angle_Arg > 225 && Angle_Arg < 315) Angle_Arg = 270;
    const float l = static_cast<float>(length);
    // The axis offsets are set directly instead of by sine and cosine, so the other component is
    // exactly 0.
    Delta_X = 0;
    Delta_Y = 0;
    if (Angle_Arg == 90) Delta_Y = -l;
    if (Angle_Arg == 180) Delta_X = -l;
    if (Angle_Arg == 270) Delta_Y = l;
    if (Angle_Arg == 0) Delta_X = l;
}

void Perp_Length_Tool() {
    Pick_Line4();
    if (!Picked_Line_Usable()) return;
    Offset_W = Strip_Length("Text1");
    if (Offset_W <= 0) Offset_W = Default_Perp_Length;
    const int layer = Cur_Layer;
    // Copied now because Pt_On_Work_Seg below puts its own result into Geo_RX and Geo_RY.
    const float foot_x = Geo_RX, foot_y = Geo_RY;
    Undo_Push();
    const float reach = kernel::Dist(Mouse_X, Mouse_Y, Off_X[0][Arg_Point], Off_Y[0][Arg_Point]);
    float x1, y1, x2, y2;
    // A click close to the stored point Arg_Point of trace 0 is handled as a joint, and
    // Notch_At_Joint supplies both ends in auxiliary polyline 0.
    if (reach < Pick_Radius(20.0f)) {
        Offset_Mode = 2;
        Arrow_Angle = 90;
        Notch_At_Joint();
        x1 = Aux_X[0][1]; y1 = Aux_Y[0][1];
        x2 = Aux_X[0][2]; y2 = Aux_Y[0][2];
    } else {
        // Elsewhere the line runs from the foot towards the click, so the click chooses the side:
        // foot (0, 0), click (0, 300) and a length of 100,000 put the far end at (0, 100000).
        Aux_Count[0] = 2;
        Aux_X[0][1] = foot_x; Aux_Y[0][1] = foot_y;
        Aux_X[0][2] = Mouse_X; Aux_Y[0][2] = Mouse_Y;
        Seg_Start = 1;
        Dist_Arg = Offset_W;
        Pt_On_Work_Seg();
        x1 = Geo_RX; y1 = Geo_RY;
        x2 = foot_x; y2 = foot_y;
    }
    if (!Append_Segment(layer, x1, y1, x2, y2)) return;
    Line_Colour_Apply();
    Draw_Line();
    Undo_Push();
}

void Perp_From_Point_Tool() {
    Min_Dist = kernel::Far;
    Click_Step = 0;
    Rubber_On = 0;
    Cmd_Name = "";
    Pick_Any_Line();
    // The hit line is read on its own layer, which Pick_Any_Line leaves in Cur_Layer.
    const int layer = Cur_Layer, line = Cur_Line;
    // With no line hit, n stays 0: the search and the append are both skipped, and only the redraw
    // and the tool state remain.
    int n = 0;
    const float* xs = nullptr;
    const float* ys = nullptr;
    if (line >= 1) {
        if (Line_Attr[layer][line][3] == 1) {
            // A curved line is searched along its computed curve, so the foot lies on the curve
            // and not on the straight links between its points.
            Spline_Of_Points(Line_X[layer][line], Line_Y[layer][line], Line_Npts[layer][line]);
            n = Curve_Count;
            xs = Curve_X;
            ys = Curve_Y;
        } else {
            n = Line_Npts[layer][line];
            xs = Line_X[layer][line];
            ys = Line_Y[layer][line];
        }
    }
    for (int i = 1; i <= n - 1; ++i) {
        const float ax = xs[i], ay = ys[i], bx = xs[i + 1], by = ys[i + 1];
        const double l2 = static_cast<double>(bx - ax) * (bx - ax) + static_cast<double>(by - ay) * (by - ay);
        // t is the place of the projection along the segment, 0 at a and 1 at b. For a = (0, 0), b
        // = (100, 0) and the point (30, 40), t is 0.3, the foot (30, 0) and the distance 40. A
        // segment of zero length gets 2.0, which avoids the division and picks b, the same point
        // as a.
        const double t = l2 == 0 ? 2.0
                                 : (static_cast<double>(bx - ax) * (Pt_X1 - ax) +
                                    static_cast<double>(by - ay) * (Pt_Y1 - ay)) / l2;
        float cx = ax, cy = ay;
        if (t > 1) {
            cx = bx;
            cy = by;
        } else if (t >= 0) {
            cx = static_cast<float>(ax + t * (bx - ax));
            cy = static_cast<float>(ay + t * (by - ay));
        }
        const float d = kernel::Dist(cx, cy, Pt_X1, Pt_Y1);
        // At equal distances the later segment wins.
        if (d <= Min_Dist) {
            Min_Dist = d;
            Geo_X0 = cx;
            Geo_Y0 = cy;
        }
    }
    if (n >= 2 && Layer_Has_Room(1, 1)) {
        const float group = Line_Group[layer][line];
        // The snapshots cover layer 1, which receives the line.
        Cur_Layer = 1;
        Undo_Push();
        Append_Segment(1, Pt_X1, Pt_Y1, Geo_X0, Geo_Y0);
        Line_Attr_Reset();
        // Colour and group are written after the reset so that they are the values that stay; the
        // group comes from the picked line, whatever its layer.
        Line_Attr[1][Cur_Line][0] = Construction_Colour;
        Line_Group[1][Cur_Line] = group;
        Undo_Push();
    }
    Redraw_All();
    Click_Step = 0;
    Cmd_Name = "直 線";
}

float Barb_Length(float chord) {
    struct Row {
        float up_to, length;
    };
    // The first row takes a chord of exactly 20,000 too; the 1,000 for 20,000..40,000 is kept.
    static constexpr Row rows[] = {{20000, 5000},   {40000, 1000},   {100000, 15000}, {200000, 20000},
                                   {400000, 25000}, {500000, 30000}, {600000, 35000}, {700000, 40000},
                                   {800000, 45000}, {900000, 50000}};
    // The first row whose bound is not exceeded decides, so the rows must stay in ascending order:
    // a chord of 150,000 gives 20,000, and anything above 900,000 gives 60,000.
    for (const Row& row : rows)
        if (chord <= row.up_to) return row.length;
    return 60000;
}

void Point_Branch_Tool() {
    Pick_Line4();
    if (!Picked_Line_Usable()) return;
    const int layer = Cur_Layer, line = Cur_Line;
    const int n = Line_Npts[layer][line];
    const float fx = Line_X[layer][line][1], fy = Line_Y[layer][line][1];
    const float lx = Line_X[layer][line][n], ly = Line_Y[layer][line][n];
    // The chord is the straight distance between the end points, not the length along the line, so
    // a closed line gets the shortest chord row.
    Arrow_Len = Barb_Length(kernel::Dist(fx, fy, lx, ly));
    Val_A = kernel::Dist(Mouse_X, Mouse_Y, fx, fy);
    Val_B = kernel::Dist(Mouse_X, Mouse_Y, lx, ly);
    Dir_Count[0] = 2;
    Draw_Colour = 0;
    // The arrow segment joins the foot to the end farther from the click, on a tie the last point.
    // The foot is the start of the segment in one case and its end in the other, hence the two
    // arrow routines.
    if (Val_A > Val_B) {
        Dir_X[0][1] = Geo_RX; Dir_Y[0][1] = Geo_RY;
        Dir_X[0][2] = fx; Dir_Y[0][2] = fy;
        Disp_Arrow_Start();
    } else {
        Dir_X[0][1] = lx; Dir_Y[0][1] = ly;
        Dir_X[0][2] = Geo_RX; Dir_Y[0][2] = Geo_RY;
        Disp_Arrow_End();
        // The end arrow is read from entries 4..7; moving it to 0..3 lets the wing choice below
        // serve both cases.
        for (int i = 0; i < 4; ++i) Arrow_Pts[i] = Arrow_Pts[4 + i];
    }
    // The wing tip nearer to the click becomes the far end of the barb; on a tie it is the second
    // one.
    const bool first_wing = kernel::Dist(Mouse_X, Mouse_Y, Arrow_Pts[0], Arrow_Pts[1]) <
                            kernel::Dist(Mouse_X, Mouse_Y, Arrow_Pts[2], Arrow_Pts[3]);
    Box_X2 = first_wing ? Arrow_Pts[0] : Arrow_Pts[2];
    Box_Y2 = first_wing ? Arrow_Pts[1] : Arrow_Pts[3];
    const float group = Line_Group[layer][line];
    const float foot_x = Geo_RX, foot_y = Geo_RY;
    Undo_Push();
    if (!Append_Segment(layer, foot_x, foot_y, Box_X2, Box_Y2)) return;
    Line_Attr_Reset_Current();
    Line_Attr[layer][Cur_Line][0] = Construction_Colour;
    Line_Attr[layer][Cur_Line][4] = 2;
    Line_Group[layer][Cur_Line] = group;
    Undo_Push();
    Draw_Line();
}
