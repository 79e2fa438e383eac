// Branches of the canvas for the point moves: "点移動 1" and "点移動 2" (mode 113), by the
// mouse (a pick, the lines follow the mouse, a drop) or by a typed length and angle in one
// click, and the batch menu's "複数点移動" (mode 115).
#include <cmath>
#include <string>

#include "app/messages.h"
#include "app/numeric_entry.h"
#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "commands/canvas_registers.h"
#include "commands/line_edit.h"
#include "commands/line_length_angle.h"
#include "commands/point_edit.h"
#include "commands/point_move.h"
#include "commands/preview_registers.h"
#include "core/basic/basic.h"
#include "core/geometry/capture.h"
#include "core/geometry/kernel_math.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/canvas/branches.h"
#include "drafting/canvas/preview_draw.h"
#include "output/out_line.h"
#include "render/canvas.h"
#include "render/draw_state.h"
#include "render/line_render.h"

namespace {

constexpr int Shift_Key = 1;
constexpr int Kind_Mouse_Gather = 4;
constexpr int Kind_Batch_Move = 7;
// A drop captured this close to a point of a moving line takes the raw click instead.
constexpr float Own_Point_Reach = 50;
// The preview of the moving lines is first drawn at this move after the press.
constexpr int Preview_First_Move = 4;
constexpr int Msg_Place_Point = 83;
constexpr int Msg_Moved_2 = 81;
constexpr int Msg_Click_Point = 85;

void Pick_Point(class Form2& form) {
    Colour_Vertex_Snap();
    if (!Picked_Point_Movable()) return;
    Grip_X = Box_X1 = Geo_RX;
    Grip_Y = Box_Y1 = Geo_RY;
    const bool end_point = Mode_Name == "端点の処理";
    Sel_Count = 1;
    Sel_List[1] = Cur_Line;
    if (end_point && Cmd_Name == "点移動 2") Gather_Joined_Ends(Kind_Mouse_Gather);
    Selection_BBox();
    if (end_point) {
        PtMove_Prep();
        PtMove_End = 1;
        PtMove_Mid = 0;
    } else {
        PtMove_Copy();
        PtMove_Mid = 1;
        PtMove_End = 0;
    }
    Click_Step = 1;
    PtMove_Shown = 0;
    Canvas_Xor_Pen();
    if (Cmd_Name == "点移動 2") {
        // The copy follows from the first move on (nothing drawn yet to take away).
        Drag_Count = Preview_First_Move - 1;
        return;
    }
    Info_Hilite();
    form.info.Text(Msg_Table[Msg_Place_Point]);
}

// The captured drop point, or the raw click when the capture landed on (or next to) a point of
// a moving line, which would fold the line onto itself.
void Drop_Point() {
    Snap_Point2();
    for (int j = 1; j <= Sel_Count; ++j) {
        const int line = Sel_List[j];
        for (int k = 1; k <= Line_Npts[Ref_Layer][line]; ++k) {
            if (kernel::Dist(Line_X[Ref_Layer][line][k], Line_Y[Ref_Layer][line][k], Box_X1, Box_Y1) < Own_Point_Reach) {
                Box_X1 = Mouse_X;
                Box_Y1 = Mouse_Y;
                return;
            }
        }
    }
}

void Drop(class Form2& form, int Shift) {
    Canvas_Copy_Pen();
    PtMove_Mid = 0;
    PtMove_End = 0;
    Drop_Point();
    Cur_Layer = Ref_Layer;
    Undo_Push();
    // The preview goes the way it came: drawn once more with the XOR pen.
    if (PtMove_Shown == 1) {
        Canvas_Xor_Pen();
        Draw_Colour = Preview_Shape_Colour;
        Disp_Work_Lines();
        Canvas_Copy_Pen();
        PtMove_Shown = 0;
    }
    Geo_X0 = Box_X1 - Grip_X;
    Geo_Y0 = Box_Y1 - Grip_Y;
    if ((Shift & Shift_Key) != 0) {
        if (std::fabs(Grip_Y - Box_Y1) >= std::fabs(Grip_X - Box_X1)) {
            Geo_X0 = 0;
            Geo_Y0 = Mouse_Y - Grip_Y;
        } else {
            Geo_X0 = Mouse_X - Grip_X;
            Geo_Y0 = 0;
        }
    }
    Erase_Sel();
    // The moved lines come from the traces the pick prepared, not from the preview's copy, so
    // a refused move leaves them exactly as they were.
    if (Mode_Name == "端点の処理") {
        if (Sel_Count > Point_Move_Limit) Sel_Count = Point_Move_Limit;
        PtMove_Dist();
    } else {
        PtMove_Apply();
    }
    Sel_Drop_Close_Pts();
    Redraw_Region_Lines();
    Disp_Sel();
    Undo_Push();
    Sel_Count = 0;
    Click_Step = 0;
    Input_Clear();
    Info_Hilite();
    if (Cmd_Name == "点移動 1")
        form.info.Text("        <" + Cmd_Name + ">" + Msg_Table[Msg_Click_Point]);
    else
        form.info.Text(Msg_Table[Msg_Moved_2]);
}

}  // namespace

bool Press_Point_Move(class Form2& form, int Shift, float, float) {
    const double v = Strip_Value("Text1");
    if (v == 0 && Click_Step == 0) {
        Pick_Point(form);
    } else if (v == 0) {
        Drop(form, Shift);
    } else if (v > 0) {
        PtMove_Typed();
        if (Cmd_Name == "点移動 1") {
            Info_Hilite();
            form.info.Text("    <" + Cmd_Name + ">" + Msg_Table[Msg_Click_Point]);
        }
    }
    Draw_Colour = 15;
    return true;
}

bool Press_Multi_Point_Move(class Form2&, int, float, float) {
    if (Cmd_Name != "複数点移動") return true;
    Undo_Push();
    // Without a typed angle the move runs along the axis nearest the direction from the middle
    // of the box to the click; the box stays as it is.
    const float box_x = Box_X1, box_y = Box_Y1;
    Box_X1 = (Geo_X1 + Geo_X2) / 2;
    Box_Y1 = (Geo_Y1 + Geo_Y2) / 2;
    Line_By_Len_Angle();
    Box_X1 = box_x;
    Box_Y1 = box_y;
    Cur_Layer = 1;
    for (int s = 1; s <= Sel_Count; ++s) {
        const int line = Sel_List[s];
        if (Line_Attr[1][line][2] >= Kind_Batch_Move) continue;
        for (int k = 1; k <= Line_Npts[1][line]; ++k) {
            float& x = Line_X[1][line][k];
            float& y = Line_Y[1][line][k];
            if (x >= Geo_X1 && x <= Geo_X2 && y >= Geo_Y1 && y <= Geo_Y2) {
                x += Delta_X;
                y += Delta_Y;
            }
        }
    }
    Redraw_All();
    Undo_Push();
    return true;
}
