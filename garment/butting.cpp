// Butting of parts and similar lines.
#include "garment/butting.h"

#include <cstdint>

#include "app/drafting_link.h"
#include "app/messages.h"
#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "commands/groups.h"
#include "commands/parts_fixes.h"
#include "core/basic/shared_state.h"
#include "core/geometry/angles.h"
#include "core/geometry/kernel_math.h"
#include "core/geometry/picking.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "output/out_line.h"
#include "render/canvas.h"
#include "render/draw_state.h"
#include "render/line_render.h"

// Two pi less the direction of the first picked line, kept from the first click to the second.
double Angle_C;

namespace {

void Reset_Butting() {
    Angle_C = 0;
    Gen_Factor = 0;
}
const basic::Shared_State_Reset butting_reset{&Reset_Butting};

constexpr int Msg_Butt_Next = 166;
constexpr std::int16_t Band_Clear_Colour = 8;
constexpr int Scratch_Layer = 0;
constexpr int Scratch_Line = 1;

// Direction (radians, 0 .. 2 pi) of the vector from (x2, y2) to (x1, y1).
double Direction(float x1, float y1, float x2, float y2) {
    Geo_X0 = x1 - x2;
    Geo_Y0 = y1 - y2;
    Vec_Angle_Deg();
    return Angle_Work;
}

// The work polyline drawn in the background colour takes the rubber band away.
void Rubber_Band_End() {
    Rubber_On = 0;
    Draw_Colour = Band_Clear_Colour;
    Draw_Work_Poly();
    Canvas_Copy_Pen();
}

}  // namespace

// Prepares what Trace_End reads: the traced points in row 1 of Off_X/Off_Y, filled from row 0 when
// empty, and the mouse's distances to the first and last of them. On false these may be stale or
// empty, so the tools below must not run.
bool Butt_Pick() {
    Pick_Line_Swap();
    // An outline item is not a line of the table the tools edit.
    if (Cur_Line < 1 || Hit_Kind == "外周線") return false;
    if (Off_Count[1] == 0) {
        Off_Count[1] = Off_Count[0];
        for (int k = 1; k <= Off_Count[0]; ++k) {
            Off_X[1][k] = Off_X[0][k];
            Off_Y[1][k] = Off_Y[0][k];
        }
    }
    const int n = Off_Count[1];
    if (n < 1) return false;
    Len_A = kernel::Dist(Mouse_X, Mouse_Y, Off_X[1][1], Off_Y[1][1]);
    Len_B = kernel::Dist(Mouse_X, Mouse_Y, Off_X[1][n], Off_Y[1][n]);
    return true;
}

// Returns the end nearer the mouse, the last point on a tie, and a reference point: its neighbour,
// or the opposite end when other_end is set. With five points and a click near the fifth, the
// reference is point 4 or point 1. A single point serves as both. Needs at least one traced point.
void Trace_End(bool other_end, float& end_x, float& end_y, float& ref_x, float& ref_y) {
    const int n = Off_Count[1];
    const bool last = Len_A >= Len_B;
    const int end = last ? n : 1;
    int ref = other_end ? (last ? 1 : n) : (last ? n - 1 : 2);
    if (ref < 1 || ref > n) ref = end;
    end_x = Off_X[1][end];
    end_y = Off_Y[1][end];
    ref_x = Off_X[1][ref];
    ref_y = Off_Y[1][ref];
}

void Butt_Group_Tool() {
    Src_Layer = Cur_Layer;
    Trace_End(false, Pt_X1, Pt_Y1, Pt_X2, Pt_Y2);
    Angle_C = kernel::Two_Pi - Direction(Pt_X1, Pt_Y1, Pt_X2, Pt_Y2);
    Drafting().Set_Text("info", Msg_Table[Msg_Butt_Next]);
    Click_Step = 1;
    // The test must come before Cmd_Name changes below. Under the group command the whole group of
    // the picked line is selected; under another name the existing selection stays.
    if (Cmd_Name == "Grup突き合せ") {
        Group_Value = Line_Group[Cur_Layer][Cur_Line];
        Group_Select();
    }
    Cmd_Name = "突き合せ";
    Rubber_On = -1;
}

void Butt_Group_Rotate() {
    Rubber_Band_End();
    Trace_End(false, Pt_X3, Pt_Y3, Pt_X4, Pt_Y4);
    // The shift brings the first picked end onto the second, and the turn about that point then
    // keeps the two together.
    Delta_X = Pt_X3 - Pt_X1;
    Delta_Y = Pt_Y3 - Pt_Y1;
    Undo_Push();
    Erase_Sel();
    Cur_Layer = 1;
    Lines_Shift(1, Sel_List, Sel_Count, Delta_X, Delta_Y);
    // The two pi terms cancel, leaving the second direction less the first: 0.5 and 2.0 give a
    // turn of 1.5.
    Angle_Arg = Angle_C - (kernel::Two_Pi - Direction(Pt_X3, Pt_Y3, Pt_X4, Pt_Y4));
    Base_X = Pt_X3;
    Base_Y = Pt_Y3;
    Lines_Turn(1, Sel_List, Sel_Count, Angle_Arg, Pt_X3, Pt_Y3);
    Disp_Sel();
    Undo_Push();
    Click_Step = 0;
    Cmd_Name = "Grup突き合せ";
}

void Similar_Line_Pick() {
    Sel_Count = 1;
    Sel_List[1] = Cur_Line;
    Draw_Line_Hilite();
    Trace_End(true, Pt_X1, Pt_Y1, Pt_X2, Pt_Y2);
    // Sel_Xmin/Sel_Ymin carry the template's anchor here, not a bound. Similar_Line_Fit reads them
    // at the second click, so nothing may overwrite them in between.
    Sel_Xmin = Pt_X1;
    Sel_Ymin = Pt_Y1;
    Len_C[0] = kernel::Dist(Pt_X1, Pt_Y1, Pt_X2, Pt_Y2);
    Angle_C = kernel::Two_Pi - Direction(Pt_X1, Pt_Y1, Pt_X2, Pt_Y2);
    Click_Step = 1;
    Cmd_Name = "突き合せ";
    Rubber_On = -1;
}

// Replaces the points of the line picked second with a copy of the template, moved, scaled and
// turned so that its chord matches the target's. Click_Step is cleared before the checks, so a
// refused fit also ends the pair of clicks, with no snapshot taken.
void Similar_Line_Fit() {
    Src_Line = Cur_Line;
    const int target = Cur_Line;
    Rubber_Band_End();
    Trace_End(true, Pt_X3, Pt_Y3, Pt_X4, Pt_Y4);
    Sel_Xmax = Pt_X3;
    Sel_Ymax = Pt_Y3;
    const float chord = kernel::Dist(Pt_X3, Pt_Y3, Pt_X4, Pt_Y4);
    Click_Step = 0;
    // A closed template or target has no chord to scale by.
    if (Len_C[0] == 0 || chord == 0 || Sel_Count < 1) return;
    const int tmpl = Sel_List[1];
    Undo_Push();
    Erase_Sel();
    Cur_Layer = 1;
    const int n = Line_Npts[1][tmpl];
    // A template chord of 20,000 and a target chord of 30,000 give 1.5, so a point 4000 from the
    // anchor lands 6000 from Pt_X3/Y3.
    Gen_Factor = chord / Len_C[0];
    if (Line_Count[Scratch_Layer] < Scratch_Line) Line_Count[Scratch_Layer] = Scratch_Line;
    Line_Npts[Scratch_Layer][Scratch_Line] = static_cast<std::int16_t>(n);
    for (int k = 1; k <= n; ++k) {
        const double x = Line_X[1][tmpl][k] + (Pt_X3 - Sel_Xmin), y = Line_Y[1][tmpl][k] + (Pt_Y3 - Sel_Ymin);
        Line_X[Scratch_Layer][Scratch_Line][k] = static_cast<float>(Pt_X3 + Gen_Factor * (x - Pt_X3));
        Line_Y[Scratch_Layer][Scratch_Line][k] = static_cast<float>(Pt_Y3 + Gen_Factor * (y - Pt_Y3));
    }
    // The template's chord direction is 2 pi - Angle_C (its reference point may have followed
    // the rubber band since).
    Angle_Arg = Direction(Pt_X3, Pt_Y3, Pt_X4, Pt_Y4) - (kernel::Two_Pi - Angle_C);
    // The target takes the template's point count and attribute slots 0 to 6, but its group and
    // name are not touched here.
    Line_Npts[1][target] = static_cast<std::int16_t>(n);
    for (int slot = 0; slot < 7; ++slot) Line_Attr[1][target][slot] = Line_Attr[1][tmpl][slot];
    for (int k = 1; k <= n; ++k) {
        Line_X[1][target][k] = Line_X[Scratch_Layer][Scratch_Line][k];
        Line_Y[1][target][k] = Line_Y[Scratch_Layer][Scratch_Line][k];
    }
    // Lists of lines count from 1, so entry 0 is filler. A list of its own turns the target alone,
    // while Sel_List still holds the template.
    const std::int16_t lines[2] = {0, static_cast<std::int16_t>(target)};
    Lines_Turn(1, lines, 1, Angle_Arg, Pt_X3, Pt_Y3);
    Undo_Push();
    Redraw_All();
}
