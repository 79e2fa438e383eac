// Branches of the canvas for this family: slash and spread, hem flare, marks, slits and corner
// rounding, and the DXF point thinning.
#include <string>

#include "app/menu_registers.h"
#include "app/messages.h"
#include "app/modes.h"
#include "app/numeric_entry.h"
#include "app/options.h"
#include "app/tool_state.h"
#include "commands/canvas_registers.h"
#include "commands/flips.h"
#include "commands/line_edit.h"
#include "commands/placing.h"
#include "commands/thinning.h"
#include "core/basic/basic.h"
#include "core/geometry/capture.h"
#include "core/geometry/picking.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/canvas/branches.h"
#include "garment/corners.h"
#include "garment/hem_fold.h"
#include "garment/mark_tools.h"
#include "render/canvas.h"
#include "render/draw_state.h"
#include "render/line_render.h"

namespace {

constexpr int Kind_Symbols = 10;
constexpr int Msg_Spread_Centre = 147;
constexpr int Msg_Same_Line = 12;
constexpr int Msg_Next_Line = 16;
constexpr int Msg_Hem_Curve = 213;
constexpr std::int16_t Rubber_Erase_Colour = 8;

}  // namespace

// Mode 3032: the spread point, then the centre; only with a selection and an amount typed.
bool Press_Slash_Spread(class Form2& form, int, float, float) {
    if (Sel_Count < 1 || Strip_Value("Text1") == 0) return false;
    Selection_BBox();
    Snap_Point();
    if (Click_Step == 0) {
        Pt_X1 = Box_X1;
        Pt_Y1 = Box_Y1;
        Click_Step = 1;
        form.Pic2.SetFocus();
        Info_Hilite();
        form.info.Text(Msg_Table[Msg_Spread_Centre]);
        Pt_X2 = Pt_X1;
        Pt_Y2 = Pt_Y1;
        Cmd_Name = "寸法回転";
        Rubber_On = -1;
        return true;
    }
    Rubber_On = 0;
    Draw_Colour = Rubber_Erase_Colour;
    Draw_Work_Segment(Pt_X1, Pt_Y1, Pt_X2, Pt_Y2);
    Canvas_Copy_Pen();
    Val_E = Strip_Length("Text1");
    Slash_Spread_Tool();
    return true;
}

// Mode 3050: the palette's mark at the clicked middle point or joint; the zipper stop and the
// facing finish then hand their name to the text stamp.
bool Press_Point_Mark(class Form2& form, int, float, float) {
    Pick_Line2();
    if (Cur_Line < 1 || Line_Attr[Cur_Layer][Cur_Line][2] >= Kind_Symbols) return true;
    Group_Value = Line_Group[Cur_Layer][Cur_Line];
    Point_Mark_Tool();
    if (Tool_Name == "ファスナー止まり" || Tool_Name == "行って来い始末") {
        form.Text3.Text(Tool_Name);
        form.Text5.Text("4");
        Cmd_Name = "text_回転";
        Text_Pending = -1;
        Line_Colour = 7;
        Tool_Mode = Mode_Text_Stamp;
    }
    Sel_Count = 0;
    return true;
}

// Mode 3038: the centre line, then the side line.
bool Press_Hem_Flare(class Form2& form, int, float, float) {
    Pick_Line4();
    if (Click_Step == 1) {
        if (Cur_Line < 1) return true;
        Sel_List[2] = Cur_Line;
        if (Sel_List[2] == Sel_List[1]) {
            Msg_Text = "        < " + std::string(Cmd_Name) + " >" + Msg_Table[Msg_Same_Line];
            Info_Msg();
            return true;
        }
        Erase_Line();
        Cur_Line = Sel_List[1];
        Erase_Line();
        Hem_Flare_Tool();
        Sel_Count = 0;
        Click_Step = 2;
        Info_Hilite();
        form.info.Text(Msg_Table[Msg_Hem_Curve]);
        return true;
    }
    if (Line_Count[Cur_Layer] >= Line_Capacity || Cur_Line < 1) return true;
    Draw_Line_Hilite();
    Sel_Count = 1;
    Sel_List[1] = Cur_Line;
    Click_Step = 1;
    form.info.Text("        < 裾フレアー >" + Msg_Table[Msg_Next_Line]);
    return true;
}

bool Press_Slit(class Form2&, int, float, float) {
    Corner_Cut_Tool();
    return true;
}

// Mode 68: the first line is remembered; "角まるめ" rounds the joint with the second line,
// "二線合印" marks the joint with every further line. Only lines of layer 1 take part: the
// routines after the pick work on layer 1.
bool Press_Corner_Mark(class Form2&, int, float, float) {
    Hit_End_Mode = Hit_Side_Start;
    Pick_Line4();
    if (Cur_Line < 1 || Cur_Layer != 1) return true;
    if (Click_Step == 0) {
        Sel_List[1] = Cur_Line;
        Grip_X = Mouse_X;
        Grip_Y = Mouse_Y;
        Cmd_Name = "再描画";
        Menu_State = "Menu出てません";
        const int trace = Off_Count[1] > 0 ? 1 : 0;
        Box_X1 = Off_X[trace][2];
        Box_Y1 = Off_Y[trace][2];
        Box_X2 = Off_X[trace][1];
        Box_Y2 = Off_Y[trace][1];
        Sel_Count = 1;
        Draw_Line_Hilite();
        Click_Step = 1;
        Info_Hilite();
        return true;
    }
    if (Mode_Name == "角まるめ") {
        Box_X1 = Mouse_X;
        Box_Y1 = Mouse_Y;
        Sel_List[2] = Cur_Line;
        Corner_Pair_Orient();
        Round_Corner_2Lines();
        Click_Step = 2;
    } else if (Tool_Name == "二線合印") {
        Two_Line_Mark();
        // Every further click marks against the same first line.
        Tool_Name = "二線合印";
        Click_Step = 1;
    }
    return true;
}

// Mode 2000: the clicked line of layer 1 is thinned into a curve; outline items and lines of
// other layers are left alone (the thinning works on layer 1 by index).
bool Press_Thin_Points(class Form2&, int, float, float) {
    Pick_Line_Swap();
    if (Cur_Line < 1 || Cur_Layer != 1 || Hit_Kind == "外周線") return true;
    Line_Thin_Points();
    return true;
}
