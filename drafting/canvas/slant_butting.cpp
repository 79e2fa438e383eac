// Branches of the canvas for the tools of this family: group slant (20), similar lines (71),
// butting (3035) and the connection fix (3040).
#include "app/messages.h"
#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "commands/groups.h"
#include "commands/parts_fixes.h"
#include "core/geometry/angles.h"
#include "core/geometry/kernel_math.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/canvas/branches.h"
#include "garment/butting.h"
#include "output/out_line.h"
#include "render/canvas.h"
#include "render/draw_state.h"
#include "render/line_render.h"

namespace {

constexpr int Msg_Link_Full = 171;
constexpr int Msg_Butt_Next = 166;
constexpr int Msg_Link_Done = 170;
constexpr std::int16_t End_Segment_Colour = 13;

// Keeps what the second click needs: the end point in Pt_X1/Pt_Y1 and the direction in Angle_C.
// Both must stay untouched until then, because the shift and the turn are differences against
// them.
void Join_First_Click(class Form2& form) {
    Src_Layer = Cur_Layer;
    form.Chec直交.Value(0);
    if (Cmd_Name == "Grup繋がり修正") {
        Group_Value = Line_Group[Cur_Layer][Cur_Line];
        Group_Select();
    }
    Trace_End(false, Pt_X1, Pt_Y1, Pt_X2, Pt_Y2);
    Geo_X0 = Pt_X1 - Pt_X2;
    Geo_Y0 = Pt_Y1 - Pt_Y2;
    Vec_Angle_Deg();
    Angle_C = kernel::Two_Pi - Angle_Work;
    form.info.Text(Msg_Table[Msg_Butt_Next]);
    Click_Step = 1;
    Work_Count = 2;
    Work_X[1] = Pt_X1;
    Work_Y[1] = Pt_Y1;
    Work_X[2] = Pt_X2;
    Work_Y[2] = Pt_Y2;
    Draw_Colour = End_Segment_Colour;
    Draw_Work_Poly();
    // The band starts with zero length at the picked end. This has to follow the copy into Work_X
    // and Work_Y, since it overwrites the segment's other point.
    Pt_X2 = Pt_X1;
    Pt_Y2 = Pt_Y1;
    Rubber_On = -1;
}

void Join_Second_Click(class Form2& form) {
    form.Chec直交.Value(1);
    Info_Hilite();
    form.info.Text(Msg_Table[Msg_Link_Done]);
    Rubber_On = 0;
    Canvas_Copy_Pen();
    Trace_End(false, Pt_X3, Pt_Y3, Pt_X4, Pt_Y4);
    // The shift runs from the first picked end to the second: ends at (100, 50) and (300, 80) give
    // 200 and 30.
    Delta_X = Pt_X3 - Pt_X1;
    Delta_Y = Pt_Y3 - Pt_Y1;
    Geo_X0 = Pt_X3 - Pt_X4;
    Geo_Y0 = Pt_Y3 - Pt_Y4;
    Vec_Angle_Deg();
    const double target = kernel::Two_Pi - Angle_Work;
    // The two full turns cancel, leaving the second direction minus the first: with Angle_Work 1.0
    // at the first click and 1.5 now, the result is 0.5.
    Angle_Arg = Angle_C - target;
    Undo_Push();
    Draw_Colour = Line_Colour;
    // Link entries count from 1. Press_Join_Fix has already checked for a free one, so the raised
    // count stays within Link_Capacity.
    ++Link_Count;
    Link_Angle[Link_Count] = Angle_Arg;
    Link_X[Link_Count] = Pt_X3;
    Link_Y[Link_Count] = Pt_Y3;
    Link_DX[Link_Count] = Delta_X;
    Link_DY[Link_Count] = Delta_Y;
    Group_Join_Fix();
    form.Frm突合せ.Visible(true);
    form.Com繋がり解除.Visible(true);
    form.Com線入替.Visible(true);
    form.Com現状復帰.Visible(false);
    Undo_Push();
    if (Cmd_Name == "突き合せ") Call_Botton_2();
    else Click_Step = 0;
    Redraw_All();
}

}  // namespace

bool Press_Butt(class Form2&, int, float, float) {
    if (!Butt_Pick()) return false;
    if (Click_Step == 0) Butt_Group_Tool();
    else Butt_Group_Rotate();
    return true;
}

bool Press_Join_Fix(class Form2& form, int, float, float) {
    // Tested at both clicks and before picking, so a full table leaves the pick and Click_Step
    // unchanged.
    if (Link_Count >= Link_Capacity) {
        Msg_Text = Msg_Table[Msg_Link_Full];
        Info_Msg();
        return false;
    }
    if (!Butt_Pick()) return false;
    if (Click_Step == 0) Join_First_Click(form);
    else Join_Second_Click(form);
    return true;
}

bool Press_Group_Slant(class Form2&, int, float, float) {
    Group_Slant_Tool();
    return true;
}

bool Press_Similar_Line(class Form2&, int, float, float) {
    // A failed pick keeps Click_Step, so the same step can be clicked again.
    if (!Butt_Pick()) return false;
    if (Click_Step == 0) Similar_Line_Pick();
    else Similar_Line_Fit();
    return true;
}
