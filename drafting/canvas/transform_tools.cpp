// Branches of the canvas that move, scale, turn and mirror lines: moving or copying one line
// (mode 2, by mouse or by a typed distance), scaling the selection (13), turning the
// selection or a part (23), mirroring the selection about a clicked line (24) and turning one
// line (39). A turn by mouse copies the lines into the auxiliary polylines, which the canvas
// moves turn (Stamp_Track); the second click writes them back.
#include <cmath>
#include <string>

#include "app/messages.h"
#include "app/numeric_entry.h"
#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "commands/canvas_registers.h"
#include "commands/flips.h"
#include "commands/groups.h"
#include "commands/line_edit.h"
#include "commands/line_length_angle.h"
#include "commands/placing.h"
#include "core/basic/basic.h"
#include "core/geometry/capture.h"
#include "core/geometry/kernel_math.h"
#include "core/geometry/picking.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/canvas/branches.h"
#include "drafting/canvas/moving_copy.h"
#include "output/out_line.h"
#include "render/canvas.h"
#include "render/draw_state.h"
#include "render/line_render.h"

namespace {

constexpr int Msg_Move_Keys = 36;
constexpr int Msg_Scale_Range = 53;
constexpr int Msg_Rotate_Ways = 60;
constexpr int Msg_Rotate_Mouse = 62;
constexpr double Min_Factor = 0.1, Max_Factor = 10;
// A target captured this close to the grip (model units) gives way to the click itself.
constexpr float Near_Grip = 100;
constexpr int Kind_Slot = 2;
constexpr int Curve_Slot = 3;
constexpr int Kind_Vector_Text = 98;
constexpr int Kind_Text = 99;
// Degrees to radians with pi as a single.
constexpr double Radians_Per_Degree = 3.1415927 / 180;


bool Is_Text(int layer, int line) {
    const int kind = Line_Attr[layer][line][Kind_Slot];
    return kind == Kind_Vector_Text || kind == Kind_Text;
}

void Select_Only(int line) {
    Sel_Count = 1;
    Sel_List[1] = static_cast<std::int16_t>(line);
}

// Each selected line of Cur_Layer into auxiliary polyline i (points, count, curve flag).
void Selection_To_Aux() {
    for (int i = 1; i <= Sel_Count; ++i) {
        const int line = Sel_List[i];
        Aux_Count[i] = Line_Npts[Cur_Layer][line];
        Piece_Attr[i][Curve_Slot] = Line_Attr[Cur_Layer][line][Curve_Slot];
        for (int k = 1; k <= Line_Npts[Cur_Layer][line]; ++k) {
            Aux_X[i][k] = Line_X[Cur_Layer][line][k];
            Aux_Y[i][k] = Line_Y[Cur_Layer][line][k];
        }
    }
}

// The turned copy replaces the points of the selected lines.
void Aux_To_Selection() {
    for (int i = 1; i <= Sel_Count; ++i) {
        const int line = Sel_List[i];
        for (int k = 1; k <= Line_Npts[Cur_Layer][line]; ++k) {
            Line_X[Cur_Layer][line][k] = Aux_X[i][k];
            Line_Y[Cur_Layer][line][k] = Aux_Y[i][k];
        }
    }
}

// A typed turn about the point captured near the click: the caller has the selection and
// its clip rectangle. Writes Grip_X/Y and Box_X3/Y3 (the centre), Angle_Arg.
void Typed_Turn(double degrees) {
    Capture_Keeping_Line();
    Grip_X = Box_X3 = Box_X1;
    Grip_Y = Box_Y3 = Box_Y1;
    Angle_Arg = -Radians_Per_Degree * degrees;
    Sel_Rotate();
    Redraw_Region_Lines();
    Disp_Sel();
}

// Arms a turn by mouse about the point captured near the click (P1).
void Arm_Mouse_Turn(class Form2& form, const char* command) {
    Capture_Keeping_Line();
    Pt_X1 = Box_X1;
    Pt_Y1 = Box_Y1;
    Click_Step = 1;
    Stamp_Track = -1;
    Cmd_Name = command;
    form.Pic2.SetFocus();
    Info_Hilite();
    form.info.Text(Msg_Table[Msg_Rotate_Mouse]);
}

bool Move_Copy_Typed() {
    Pick_Line3();
    if (Hit_Kind != "内部線" || Cur_Line < 1) return false;
    Src_Layer = Cur_Layer;
    Group_Value = Line_Group[Cur_Layer][Cur_Line];
    Box_X1 = Circle_CX;
    Box_Y1 = Circle_CY;
    Select_Only(Cur_Line);
    Line_By_Len_Angle();
    Dst_Layer = Cur_Layer;
    Parts_Paste();
    return true;
}

bool Move_Copy_Grip(class Form2& form) {
    Pick_Line3();
    if (Hit_Kind != "内部線" || Cur_Line < 1) return false;
    Group_Value = Line_Group[Cur_Layer][Cur_Line];
    Capture_Keeping_Line();
    Grip_X = Box_X1;
    Grip_Y = Box_Y1;
    Draw_Line_Hilite();
    Cmd_Name = "移動";
    Src_Layer = Cur_Layer;
    Select_Only(Cur_Line);
    form.info.Text(Msg_Table[Msg_Move_Keys]);
    Click_Step = 1;
    Placing = -1;
    Canvas_Xor_Pen();
    Load_Moving_Copy(Cur_Layer);
    Piece_Attr[1][Curve_Slot] = Line_Attr[Cur_Layer][Cur_Line][Curve_Slot];
    return true;
}

bool Move_Copy_Drop(int Shift) {
    Snap_Point();
    Group_Value = Line_Group[Cur_Layer][Cur_Line];
    Dst_Layer = Cur_Layer;
    Placing = 0;
    Canvas_Copy_Pen();
    float tx = Box_X1, ty = Box_Y1;
    if (kernel::Dist(tx, ty, Grip_X, Grip_Y) < Near_Grip) {
        tx = Mouse_X;
        ty = Mouse_Y;
    }
    Erase_Moving_Copy();
    if (Sel_Count >= 1 && Is_Text(Src_Layer, Sel_List[1])) {
        tx = Mouse_X;
        ty = Mouse_Y;
    }
    Grip_Delta(tx, ty, Shift);
    Parts_Paste();
    Click_Step = 0;
    return true;
}

}  // namespace

bool Press_Move_Copy(class Form2& form, int Shift, float, float) {
    if (Strip_Value("Text1") != 0) return Move_Copy_Typed();
    if (Click_Step == 0) return Move_Copy_Grip(form);
    return Move_Copy_Drop(Shift);
}

bool Press_Scale_Sel(class Form2& form, int, float, float) {
    const double factor = Strip_Value("Text1");
    if (factor < Min_Factor || factor > Max_Factor) {
        Msg_Text = Msg_Table[Msg_Scale_Range];
        Info_Msg();
        return false;
    }
    if (Sel_Count > 0) {
        Capture_Keeping_Line();
        Mouse_X = Box_X1;
        Mouse_Y = Box_Y1;
        Sel_Scale();
    }
    Call_Botton_2();
    return true;
}

bool Press_Group_Rotate(class Form2& form, int, float, float) {
    if (Cmd_Name == "Grup回転" && Click_Step == 0) {
        Pick_Line3();
        // A click beside every line turns nothing (not the part of an older pick).
        if (Cur_Line < 1) return false;
        Group_Value = Line_Group[Cur_Layer][Cur_Line];
        Group_Select();
    }
    if (Sel_Count == 0) return false;
    Selection_BBox();
    const double degrees = Strip_Value("Text2");
    if (degrees != 0) {
        Cursor_Wait();
        Typed_Turn(degrees);
        Cursor_Default();
        Call_Botton_2();
        return true;
    }
    if (Click_Step == 0) {
        Arm_Mouse_Turn(form, "パック回転");
        Selection_To_Aux();
        return true;
    }
    Cursor_Wait();
    Stamp_Track = 0;
    Canvas_Copy_Pen();
    Erase_Sel();
    Undo_Push();
    Aux_To_Selection();
    Undo_Push();
    Erase_Moving_Copy();
    Redraw_Region_Lines();
    Disp_Sel();
    Sel_Count = 0;
    Cmd_Name = "";
    Cursor_Default();
    Call_Botton_2();
    return true;
}

bool Press_Mirror(class Form2&, int, float, float) {
    if (Sel_Count == 0) return false;
    Pick_Line_Swap();
    if (Cur_Layer < 1 || Cur_Line < 1 || Cur_Point < 1) return false;
    Cursor_Wait();
    Parts_Flip();
    Cursor_Default();
    return true;
}

bool Press_Rotate(class Form2& form, int, float, float) {
    const double degrees = Strip_Value("Text2");
    if (Click_Step != 0 && degrees == 0) {
        const bool curve = Sel_Count >= 1 && Line_Attr[Cur_Layer][Sel_List[1]][Curve_Slot] == 1;
        if (curve) Cursor_Wait();
        Stamp_Track = 0;
        Canvas_Copy_Pen();
        Undo_Push();
        Erase_Sel();
        Aux_To_Selection();
        Erase_Moving_Copy();
        Redraw_Region_Lines();
        Disp_Sel();
        Undo_Push();
        Click_Step = 0;
        if (Cmd_Name != "ベクトル文字") {
            form.info.Text(Msg_Table[Msg_Rotate_Ways]);
        } else {
            Call_Botton_2();
        }
        Cmd_Name = "";
        Sel_Count = 0;
        Cursor_Default();
        return true;
    }
    Pick_Line3();
    // A click beside every line leaves the tool as it was.
    if (Hit_Kind != "内部線" || Cur_Line < 1) {
        Cursor_Default();
        return false;
    }
    const bool curve = Line_Attr[Cur_Layer][Cur_Line][Curve_Slot] == 1;
    if (degrees != 0) {
        if (curve) Cursor_Wait();
        Draw_Line_Hilite();
        Select_Only(Cur_Line);
        Selection_BBox();
        Typed_Turn(degrees);
        Call_Botton_2();
        Cursor_Default();
        return true;
    }
    Info_Hilite();
    form.info.Text(Msg_Table[Msg_Rotate_Mouse]);
    Draw_Line_Hilite();
    Select_Only(Cur_Line);
    Selection_BBox();
    Selection_To_Aux();
    Arm_Mouse_Turn(form, "回転");
    Cursor_Default();
    return true;
}
