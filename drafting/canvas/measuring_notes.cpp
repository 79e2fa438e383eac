// Branches of the canvas for the tools of this family: measuring, perpendiculars, leaders,
// notes, text stamps and pick. A branch without its tool's body yet does nothing: the press
// only leaves the registers of the frame.
#include "drafting/canvas/branches.h"

#include <cmath>
#include <string>

#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "commands/angle_mark.h"
#include "commands/leader_dims.h"
#include "commands/line_append.h"
#include "core/geometry/capture.h"
#include "core/geometry/picking.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/canvas/canvas_registers.h"
#include "render/canvas.h"
#include "render/line_render.h"

namespace {

// A leader line of mode 1960 is made only beyond this length (model units); from the arrow
// length on it gets arrowheads.
constexpr float Leader2_Min = 1000;
constexpr float Leader2_Arrow_Length = 9999;
constexpr float Leader1_Min = 100;
constexpr std::int16_t Leader2_Colour = 9;
constexpr int Leader2_Layer = 1;

// Leader line 2, step 3: the dimension line of the last preview, appended to layer 1 between
// two undo snapshots. A full layer 1 takes nothing.
void Leader2_Make() {
    const float xs[3] = {0, Sel_Xmin, Sel_Xmax};
    const float ys[3] = {0, Sel_Ymin, Sel_Ymax};
    Cur_Layer = Leader2_Layer;
    Undo_Push();
    if (!Line_Append_Note(xs, ys, 2, Leader2_Colour, Dist_Arg > Leader2_Arrow_Length ? 2 : 0, 2, "")) return;
    Undo_Push();
}

}  // namespace

// The three steps are tested in turn within one click; a step that finished or refused marks
// 9999, so that no second step runs in the same click.
bool Press_Angle_Note(class Form2&, int, float, float) {
    if (Click_Step == 2) Angle_Mark_Draw();
    if (Click_Step == 1) {
        Pick_Line4();
        if (Cur_Line > 0) {
            Grip_X2 = Mouse_X;
            Grip_Y2 = Mouse_Y;
            Angle_Mark_Tool();
        }
    }
    if (Click_Step == 0 && Layer_Has_Room(Cur_Layer, 2)) {
        Grip_X = Mouse_X;
        Grip_Y = Mouse_Y;
        Angle_Mark_Pick();
    }
    if (Click_Step == 9999) Click_Step = 0;
    return true;
}
bool Press_Perpendicular2(class Form2&, int, float, float) { return false; }
bool Press_Leader2(class Form2&, int, float, float) {
    ++Click_Step;
    if (Click_Step == 1) {
        Snap_Point();
        Pt_X1 = Pt_X2 = Box_X1;
        Pt_Y1 = Pt_Y2 = Box_Y1;
        Rubber_On = -1;
        Cmd_Name = "直 線";
        Info_Hilite();
        return true;
    }
    Rubber_On = 0;
    Cmd_Name = "";
    Snap_Point();
    Pt_X2 = Box_X1;
    Pt_Y2 = Box_Y1;
    // The scratch line 0 of layer 1 carries the two points; the ends are read from layer 1.
    Line_Npts[Leader2_Layer][0] = 2;
    Line_X[Leader2_Layer][0][1] = Pt_X1;
    Line_Y[Leader2_Layer][0][1] = Pt_Y1;
    Line_X[Leader2_Layer][0][2] = Pt_X2;
    Line_Y[Leader2_Layer][0][2] = Pt_Y2;
    Line_Attr[Leader2_Layer][0][3] = 0;
    Cur_Layer = Leader2_Layer;
    Cur_Line = 0;
    Cur_Seg = 1;
    LineEnd_Track = 1;
    Line_Pick_Ends();
    if (Click_Step < 3) return true;
    Dist_Arg = std::hypot(Sel_Xmax - Sel_Xmin, Sel_Ymax - Sel_Ymin);
    LineEnd_Track = 0;
    Canvas_Copy_Pen();
    if (Dist_Arg > Leader2_Min) Leader2_Make();
    Move_Kind = "END";
    Click_Step = 0;
    Redraw_All();
    return true;
}

bool Press_Leader1(class Form2&, int, float, float) {
    if (Click_Step == 0) {
        Pick_Line4();
        if (Hit_Kind != "内部線" || Cur_Line <= 0) return false;
        if (!Layer_Has_Room(Cur_Layer, 4)) return false;
        Click_Step = 1;
        LineEnd_Track = 1;
        Canvas_Xor_Pen();
        Line_Pick_Ends();
        return true;
    }
    LineEnd_Track = 0;
    Canvas_Copy_Pen();
    // The dimension line of the current placement decides, not the last box drawn.
    Val_E = std::hypot(Leader_X[3] - Leader_X[2], Leader_Y[3] - Leader_Y[2]);
    if (Val_E > Leader1_Min) Leader_Dim_Make();
    Move_Kind = "END";
    Click_Step = 0;
    return true;
}
bool Press_Perpendicular1(class Form2&, int, float, float) { return false; }
bool Press_Length_Note(class Form2&, int, float, float) { return false; }
bool Press_Pick(class Form2&, int, float, float) { return false; }
bool Press_Real_Size(class Form2&, int, float, float) { return false; }
bool Press_Text_Stamp(class Form2&, int, float, float) { return false; }
bool Press_Vector_Text(class Form2&, int, float, float) { return false; }
bool Press_Vector_Text_End(class Form2&, int, float, float) { return false; }
bool Press_Rotate_Sel2(class Form2&, int, float, float) { return false; }
