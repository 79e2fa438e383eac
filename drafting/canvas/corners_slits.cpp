// Branches of the canvas for this family: slash and spread, hem flare, marks, slits and corner
// rounding, and the DXF point thinning. A branch whose tool is not built yet does nothing: the
// press only leaves the registers of the frame.
#include "app/tool_state.h"
#include "commands/placing.h"
#include "commands/thinning.h"
#include "core/geometry/picking.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/canvas/branches.h"
#include "drafting/menus/menu_registers.h"
#include "garment/corners.h"
#include "render/line_render.h"

bool Press_Slash_Spread(class Form2&, int, float, float) { return false; }
bool Press_Point_Mark(class Form2&, int, float, float) { return false; }
bool Press_Hem_Flare(class Form2&, int, float, float) { return false; }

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
        Not_Ready_Notice(Tool_Name);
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
