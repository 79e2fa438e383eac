// Branches of the canvas for the tools that work on whole parts (the lines of a layer sharing
// one group value): the box starts of the range selection (18), the manual part (19) and the
// import choice (32), which the release completes; moving or copying a part, a colour, a
// mirrored part or imported parts (21); the fabric-marking drag (22); deleting (45), colour
// pick (46), flipping (50), folding (51) and the line type (55) of a part.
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
#include "commands/line_pick.h"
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
#include "finishing/F裏.h"
#include "output/out_line.h"
#include "pleats/pleat_window_link.h"
#include "platform/color.h"
#include "render/draw_state.h"
#include "render/line_render.h"

namespace {

constexpr int Msg_Move_Keys = 36;
constexpr int Msg_Line_Type = 145;
constexpr int Msg_Part_Box = 322;
constexpr int Colour_Slot = 0;
constexpr int Kind_Slot = 2;
constexpr int Kind_Vector_Text = 98;
constexpr int Kind_Text = 99;
constexpr int Import_Layer = 2;
constexpr std::int16_t Sel_Touching = 2;
constexpr std::int16_t Line_Type_Colour = 15;

void Box_Start(float X, float Y) {
    Box_X1 = Box_X2 = X;
    Box_Y1 = Box_Y2 = Y;
}

// The part of the line Pick_Line2 hit becomes the selection; false when no line was hit.
bool Pick_Part() {
    Pick_Line2();
    if (Cur_Line < 1) return false;
    Group_Value = Line_Group[Cur_Layer][Cur_Line];
    Group_Select();
    return true;
}

// The lines of `layer` with this group and colour become the selection, drawn highlighted.
void Select_Group_Colour(int layer, float group, std::int16_t colour) {
    Sel_Count = 0;
    Cur_Layer = static_cast<std::int16_t>(layer);
    for (int line = 1; line <= Line_Count[layer]; ++line) {
        if (Line_Group[layer][line] != group || Line_Attr[layer][line][Colour_Slot] != colour) continue;
        Sel_List[++Sel_Count] = static_cast<std::int16_t>(line);
        Cur_Line = static_cast<std::int16_t>(line);
        Draw_Line_Hilite();
    }
}

// The mirrored moving copy: X about the grip, text frames traced the other way round.
void Mirror_Moving_Copy(int layer) {
    for (int i = 1; i <= Sel_Count; ++i) {
        const int n = Aux_Count[i];
        for (int k = 1; k <= n; ++k) Piece_X[i][k] = 2 * Grip_X - Piece_X[i][k];
        const int kind = Line_Attr[layer][Sel_List[i]][Kind_Slot];
        if ((kind == Kind_Vector_Text || kind == Kind_Text) && n >= 5) {
            float xs[6], ys[6];
            for (int k = 1; k <= 5; ++k) {
                xs[k] = Piece_X[i][k];
                ys[k] = Piece_Y[i][k];
            }
            for (int k = 1; k <= 5; ++k) {
                Piece_X[i][k] = xs[Text_Frame_Order[k]];
                Piece_Y[i][k] = ys[Text_Frame_Order[k]];
            }
        }
        for (int k = 1; k <= n; ++k) {
            Aux_X[i][k] = Piece_X[i][k];
            Aux_Y[i][k] = Piece_Y[i][k];
        }
    }
}

bool Group_Move_Typed() {
    if (Cmd_Name == "Grup移動" && !Pick_Part()) return false;
    if (Sel_Count == 0) return false;
    const std::int16_t layer = Cur_Layer, line = Cur_Line;
    Snap_Point();
    Src_Layer = Dst_Layer = Cur_Layer;
    Cur_Layer = layer;
    Cur_Line = line;
    Line_By_Len_Angle();
    Parts_Paste();
    return true;
}

bool Group_Move_Grip(class Form2& form) {
    Pick_Line2();
    const int picked = Cur_Line;
    if (picked >= 1) {
        Capture_Keeping_Line();
        Grip_X = Box_X1;
        Grip_Y = Box_Y1;
        Src_Layer = Cur_Layer;
    }
    if (Cmd_Name == "色移動" || Cmd_Name == "Grup移動") {
        // A click beside every line has no part to take.
        if (picked < 1) return false;
        if (Cmd_Name == "色移動") {
            Select_Group_Colour(Cur_Layer, Line_Group[Cur_Layer][picked], Line_Attr[Cur_Layer][picked][Colour_Slot]);
        } else {
            Group_Value = Line_Group[Cur_Layer][picked];
            Group_Select();
        }
        Cur_Line = static_cast<std::int16_t>(picked);
    }
    if (Sel_Count == 0 || picked < 1) return false;
    Click_Step = 1;
    Placing = -1;
    Move_Angle = 0;
    form.info.Text(Msg_Table[Msg_Move_Keys]);
    const int layer = Mode_Name == "他図取り込み" ? Import_Layer : Src_Layer;
    Load_Moving_Copy(layer);
    if (Mode_Name == "パーツ反転コピー") Mirror_Moving_Copy(layer);
    return true;
}

bool Group_Move_Drop(int Shift) {
    Snap_Point();
    Group_Value = Line_Group[Cur_Layer][Cur_Line];
    Dst_Layer = Mode_Name == "他図取り込み" ? 1 : Cur_Layer;
    Erase_Moving_Copy();
    float tx = Box_X1, ty = Box_Y1;
    if (tx == Grip_X && ty == Grip_Y) {
        tx = Mouse_X;
        ty = Mouse_Y;
    }
    Grip_Delta(tx, ty, Shift);
    Parts_Paste();
    Placing = 0;
    Click_Step = 0;
    return true;
}

}  // namespace

bool Press_Box_Select(class Form2&, int, float X, float Y) {
    Box_Start(X, Y);
    Box_Drag = 1;
    Pack_Drag = 1;
    return true;
}

bool Press_Part_Box(class Form2& form, int, float X, float Y) {
    Box_Start(X, Y);
    Box_Drag2 = 1;
    // The box takes the lines it touches, whichever road armed the tool (the menu row or the
    // automatic pass): without this the box took nothing after a fresh start.
    Sel_Method = 2;
    form.info.BackColor(platform::QBColor(0));
    form.info.Text(Msg_Table[Msg_Part_Box]);
    Menu_State = "ボタン_pack";
    Pack_Drag = 1;
    return true;
}

bool Press_Import_Place(class Form2&, int, float X, float Y) {
    Box_Start(X, Y);
    Box_Drag = 1;
    Mode_Name = "他図取り込み";
    Menu_State = "ボタン_pack";
    Sel_Method = Sel_Touching;
    Copy_Mode = 0;
    Pack_Drag = 1;
    Geo_X1 = X;
    Geo_Y1 = Y;
    return true;
}

bool Press_Group_Move(class Form2& form, int Shift, float, float) {
    if (Strip_Value("Text1") > 0) return Group_Move_Typed();
    if (Click_Step == 0) return Group_Move_Grip(form);
    return Group_Move_Drop(Shift);
}

bool Press_Marking_Move(class Form2& form, int, float, float) {
    Pick_Line2();
    if (Cur_Line < 1) return false;
    Capture_Keeping_Line();
    Grip_X = Box_X1;
    Grip_Y = Box_Y1;
    Src_Layer = Cur_Layer;
    Cmd_Name = "Grup移動";
    Marking_Drag = -1;
    Group_Value = Line_Group[Cur_Layer][Cur_Line];
    Group_Select();
    Click_Step = 1;
    Placing = -1;
    Move_Angle = 0;
    form.info.Text(Msg_Table[Msg_Move_Keys]);
    Load_Moving_Copy(Src_Layer);
    return true;
}

bool Press_Part_Delete(class Form2&, int, float, float) {
    if (!Pick_Part() || Sel_Count == 0) return false;
    Undo_Push();
    Sel_Delete();
    Undo_Push();
    return true;
}

bool Press_Colour_Pick(class Form2& form, int, float, float) {
    Pick_Nearest_Line();
    Sel_Count = 0;
    if (Cur_Layer < 1 || Cur_Line < 1) return false;
    Select_Group_Colour(1, Line_Group[Cur_Layer][Cur_Line], Line_Attr[Cur_Layer][Cur_Line][Colour_Slot]);
    if (Sel_Count > 0) form.Menu_After_Release = -1;
    return true;
}

bool Press_Part_Flip(class Form2&, int, float, float) {
    if (!Pick_Part()) return false;
    Flip_Axis();
    if (Sel_Count > 0) Parts_Flip();
    return true;
}

bool Press_Part_Fold(class Form2&, int, float, float) {
    Pick_Line2();
    if (Cur_Line < 1) return false;
    Group_Value = Line_Group[Cur_Layer][Cur_Line];
    Group_Select_Others();
    if (Sel_Count == 0) return false;
    Copy_Mode = 1;
    Parts_Flip();
    Redraw_All();
    return true;
}

// The part under the mouse goes to the tool window the mode name asks for: the pleat window
// ("プリーツ") or the finishing window, which takes the selection as its working copy; the
// drafting window stays disabled until the finishing window gives it back. Only a part of the
// drawing (layer 1) is handed over: the windows copy its lines from there.
bool Press_Part_For_Finish(class Form2& form, int, float, float) {
    if (Line_Count[1] == 0) return false;
    Pick_Line4();
    if (Cur_Line < 1 || Cur_Layer != 1) return false;
    Group_Select();
    if (Mode_Name == "プリーツ") {
        Show_Pleat_Window();
        return true;
    }
    // A part the graded tables cannot hold is refused here, where the message stays in view.
    int copied = 0;
    for (int i = 1; i <= Sel_Count; ++i) copied += Is_Seam_Line(Sel_List[i]) ? 0 : 1;
    if (copied > GR_Line_Capacity) {
        Too_Many_Lines(Mode_Name);
        return true;
    }
    form.Enabled(false);
    F裏().Show();
    return true;
}

bool Press_Group_Line_Type(class Form2& form, int, float, float) {
    if (Line_Count[1] == 0) return false;
    Pick_Line4();
    // No line the picker takes: no part (not the group of an older pick).
    if (Cur_Line < 1) return false;
    Group_Select();
    Cmd_Name = "Grup線種変更";
    form.info.Text(Msg_Table[Msg_Line_Type]);
    Line_Colour = Line_Type_Colour;
    return true;
}
