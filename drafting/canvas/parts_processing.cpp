// Branches of the canvas for the parts processing of the batch and parts menus: scaling the
// selection to a typed size (78), the part capture for the batch menu (84), the capture frame
// (85), the height alignment of the selection (88) or of a clicked part (89) and the slant
// (116).
#include <cmath>

#include "app/messages.h"
#include "app/numeric_entry.h"
#include "app/options.h"
#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "commands/canvas_registers.h"
#include "commands/line_append.h"
#include "commands/groups.h"
#include "commands/placing.h"
#include "commands/preview_registers.h"
#include "core/basic/basic.h"
#include "core/geometry/capture.h"
#include "core/geometry/kernel_math.h"
#include "core/geometry/picking.h"
#include "core/model/extents.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/canvas/branches.h"
#include "drafting/canvas/moving_copy.h"
#include "drafting/canvas/preview_draw.h"
#include "render/canvas.h"
#include "render/draw_state.h"
#include "render/line_render.h"

namespace {

constexpr int Msg_Size_Below_1 = 67;
constexpr int Colour_Slot = 0;
constexpr int Kind_Slot = 2;
constexpr int Curve_Slot = 3;
constexpr int Kind_Button = 10;
constexpr int Kind_Text = 98;
constexpr std::int16_t Cutter_Colour = 14;
constexpr std::int16_t Grey = 8;
constexpr double Radians_Per_Degree = 3.1415927 / 180;

// The layer of the lines being aligned, kept from the first click: the captures of the
// later clicks leave the layer of whatever point they found.
std::int16_t Align_Layer = 1;

// The rough cut's allowance when the upper box holds no positive length: 3 cm.
constexpr float Rough_Cut_Default = 30000;

// The rough cut's allowance, in model units: the upper box in the display unit, or 3 cm when
// it is empty, not a number, or not above 0. Writes Input_Raw, Input_Model.
float Rough_Cut_Allowance(class Form2& form) {
    const float typed = Strip_Length("Text1");
    return typed > 0 ? typed : Rough_Cut_Default;
}

// Length of the picked line: its evaluated curve (the picker left it in Len_Result) or its
// stored points.
void Picked_Line_Length() {
    if (Line_Attr[1][Cur_Line][Curve_Slot] != 0 && Cur_Layer == 1) return;
    double length = 0;
    for (int k = 2; k <= Line_Npts[Cur_Layer][Cur_Line]; ++k)
        length += kernel::Dist(Line_X[Cur_Layer][Cur_Line][k - 1], Line_Y[Cur_Layer][Cur_Line][k - 1],
                               Line_X[Cur_Layer][Cur_Line][k], Line_Y[Cur_Layer][Cur_Line][k]);
    Len_Result = length;
}

// Click 3 of the height alignment: the copy as the preview placed it replaces the lines.
void Drop_Aligned() {
    Cur_Layer = Align_Layer;
    Undo_Push();
    for (int i = 1; i <= Sel_Count; ++i) {
        const int line = Sel_List[i];
        for (int k = 1; k <= Aux_Count[i] && k <= Point_Capacity; ++k) {
            Line_X[Align_Layer][line][k] = Aux_X[i][k];
            Line_Y[Align_Layer][line][k] = Aux_Y[i][k];
        }
    }
    Undo_Push();
}

bool Height_Align(class Form2& form, bool by_part) {
    ++Click_Step;
    if (Click_Step == 1) {
        const std::int16_t layer = Cur_Layer;
        Snap_Point();
        if (by_part) {
            if (Hit_Found != -1) {
                Click_Step = 0;
                return false;
            }
            Group_Value = Line_Group[Cur_Layer][Cur_Line];
            Group_Select();
        } else {
            Cur_Layer = layer;
        }
        Align_Layer = Cur_Layer;
        Pt_X1 = Pt_X2 = Grip_X = Box_X1;
        Pt_Y1 = Pt_Y2 = Box_Y1;
        Rubber_On = -1;
        Cmd_Name = "高さ揃え";
        return true;
    }
    Snap_Point();
    if (Click_Step == 2) {
        Rubber_On = 0;
        Xor_Band();
        Placing = -1;
        Place_Fixed_Y = -1;
        Place_Offset_Y = Box_Y1 - Pt_Y1;
        Load_Moving_Copy(Align_Layer, Place_Offset_Y);
        for (int i = 1; i <= Sel_Count; ++i) Piece_Attr[i][Curve_Slot] = Line_Attr[Align_Layer][Sel_List[i]][Curve_Slot];
        return true;
    }
    Drop_Aligned();
    if (!by_part) {
        form.Botton_2();
        Redraw_All();
        return true;
    }
    Redraw_All();
    Click_Step = 0;
    Placing = 0;
    Place_Fixed_Y = 0;
    return true;
}

}  // namespace

bool Press_Scale_To_Size(class Form2& form, int, float, float) {
    if (Strip_Value("Text1") < 1) {
        Msg_Text = Msg_Table[Msg_Size_Below_1];
        Info_Msg();
        return false;
    }
    const std::int16_t layer = Cur_Layer;
    Pick_Line4();
    if (Cur_Line < 1 || Line_Attr[Cur_Layer][Cur_Line][Kind_Slot] == Kind_Button || Sel_Count == 0) return false;
    Picked_Line_Length();
    Cur_Layer = layer;
    Sel_Scale_To_Size();
    Call_Botton_2();
    return true;
}

bool Press_Part_Capture(class Form2&, int, float, float) {
    Pick_Line2();
    if (Cur_Line < 1) return false;
    Group_Value = Line_Group[Cur_Layer][Cur_Line];
    Group_Select();
    if (Sel_Count == 0) return false;
    for (int i = 1; i <= Sel_Count; ++i) {
        std::int16_t& colour = Line_Attr[Cur_Layer][Sel_List[i]][Colour_Slot];
        if (colour == Cutter_Colour) colour = Grey;
    }
    Input_Clear();
    for (int i = 1; i <= Sel_Count; ++i) {
        Cur_Line = Sel_List[i];
        Draw_Line_Hilite();
    }
    Tool_Name = "一括処理用パーツ捕獲";
    return true;
}

bool Press_Batch_Capture(class Form2& form, int, float, float) {
    Len_Result = Strip_Length("Text1");
    Batch_Part_Capture();
    return true;
}

bool Press_Height_Align(class Form2& form, int, float, float) { return Height_Align(form, false); }

bool Press_Height_Align_Group(class Form2& form, int, float, float) { return Height_Align(form, true); }

// Parts row 18: the clicked part is enclosed in one closed straight line on layer 1, in the
// part's group, each side the allowance away from the extents of the part's stored points
// (curve control points included). One undo step takes it away; the tool stays armed. A
// click farther than the pick radius from every line picks no part and adds nothing.
bool Press_Rough_Cut(class Form2& form, int, float, float) {
    Pick_Line_Among(nullptr);
    if (Cur_Line < 1 || Cur_Layer != 1) return false;
    const float group = Line_Group[1][Cur_Line];
    if (group == 0) return false;
    if (!Layer_Room_Or_Refuse(1, 1)) return false;
    Extents part;
    for (int line = 1; line <= Line_Count[1]; ++line)
        if (Line_Group[1][line] == group) part.Add_Line(1, line);
    const float a = Rough_Cut_Allowance(form);
    const float x1 = part.min_x - a, y1 = part.min_y - a, x2 = part.max_x + a, y2 = part.max_y + a;
    const float xs[6] = {0, x1, x2, x2, x1, x1};
    const float ys[6] = {0, y1, y1, y2, y2, y1};
    Undo_Push();
    Canvas_Copy_Pen();
    Line_Append(1, xs, ys, 5);
    Line_Attr_Reset_Current();
    Line_Group[1][Cur_Line] = group;
    Draw_Line();
    Undo_Push();
    Sel_Count = 0;
    return true;
}

bool Press_Slant(class Form2& form, int, float, float) {
    const std::int16_t layer = Cur_Layer;
    Snap_Point();
    Cur_Layer = layer;
    Angle_Arg = -Strip_Value("Text2") * Radians_Per_Degree;
    Undo_Push();
    const double c = std::cos(Angle_Arg), s = std::sin(Angle_Arg);
    for (int i = 1; i <= Sel_Count; ++i) {
        const int line = Sel_List[i];
        if (Line_Attr[layer][line][Kind_Slot] >= Kind_Text) continue;
        for (int k = 1; k <= Line_Npts[layer][line]; ++k) {
            const double x = Line_X[layer][line][k], y = Line_Y[layer][line][k];
            Line_X[layer][line][k] = static_cast<float>(Box_X1 + (x - Box_X1) * c - (y - Box_Y1) * s);
        }
    }
    Undo_Push();
    Redraw_All();
    return true;
}
