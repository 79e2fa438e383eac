// The suspended command record: the running command's registers and the drafting window's
// entry and guidance texts, copied out by Cmd_State_Save and back by Cmd_State_Restore.
#include "render/cmd_state.h"

#include <algorithm>
#include <cstdint>

#include "app/drafting_link.h"
#include "app/modes.h"
#include "app/piece_placing.h"
#include "app/tool_state.h"
#include "core/basic/shared_state.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "render/canvas.h"
#include "render/draw_state.h"

namespace {

// Cmd_State_Record, fields in the order of the record.
struct Cmd_State_Record {
    std::string name = Cmd_State_Free;
    std::int16_t tool_mode = 0;
    float box_x1 = 0, box_y1 = 0, box_x2 = 0, box_y2 = 0;
    float pt_x1 = 0, pt_y1 = 0;
    float pt_x0 = 0, pt_y0 = 0;
    std::int16_t click_step = 0;
    std::int16_t arc_track = 0;
    std::int16_t rubber_on = 0, rubber_circle = 0, rubber_rect = 0;
    std::int16_t pack_drag = 0;
    std::string menu_state;
    std::int16_t ptmove_mid = 0, ptmove_end = 0;
    std::int16_t placing = 0, stamp_track = 0;
    std::int16_t move_track = 0;
    std::int16_t lineend_track = 0;
    std::int16_t draw_colour = 0;
    std::int16_t cur_style = 0;
    std::int16_t point_disp = 0;
    std::int16_t pen_code = 0;
    std::string text1, text2, text_dms, info;
    float band[4] = {};
};

Cmd_State_Record Cmd_State;

bool Is_Free() { return Cmd_State.name == Cmd_State_Free; }

// Rebuilds the moving copies of a move from the selected lines of Cur_Layer: the zoom has
// redrawn the canvas and these commands draw their copy from the auxiliary polylines.
void Rebuild_Moving_Copies() {
    if (Sel_Count <= 0) return;
    if (Cmd_Name != "パック移動" && Cmd_Name != "移動" && Cmd_Name != "先端合わせ") return;
    if (Cur_Layer < 0 || Cur_Layer >= Layer_Capacity) return;
    const int count = std::min<int>(Sel_Count, Line_Capacity);
    for (int k = 1; k <= count; ++k) {
        const int n = Sel_List[k];
        if (n < 0 || n > Line_Capacity) continue;
        const int npts = std::min<int>(std::max<int>(Line_Npts[Cur_Layer][n], 0), Point_Capacity);
        Aux_Count[k] = static_cast<std::int16_t>(npts);
        Piece_Attr[k][3] = Line_Attr[Cur_Layer][n][3];
        for (int j = 1; j <= npts; ++j) {
            Aux_X[k][j] = Line_X[Cur_Layer][n][j];
            Aux_Y[k][j] = Line_Y[Cur_Layer][n][j];
        }
    }
}

// The line-length note (mode 8000) cannot survive a view change: it is ended.
void End_Length_Note() {
    if (Tool_Mode != 8000) return;
    Tool_Mode = 0;
    Cmd_Name.clear();
    Canvas_Copy_Pen();
    Move_Track = 0;
    Menu_State = "Menu出てます";
}

void Reset_Cmd_State() { Cmd_State = Cmd_State_Record{}; }
const basic::Shared_State_Reset cmd_state_reset{&Reset_Cmd_State};

}  // namespace

void Cmd_State_Save() {
    if (!Is_Free()) return;
    Cmd_State_Record& r = Cmd_State;
    r.name = Cmd_Name;
    r.tool_mode = Tool_Mode;
    r.box_x1 = Box_X1;
    r.box_y1 = Box_Y1;
    r.box_x2 = Box_X2;
    r.box_y2 = Box_Y2;
    r.pt_x1 = Pt_X1;
    r.pt_y1 = Pt_Y1;
    r.pt_x0 = Pt_X0;
    r.pt_y0 = Pt_Y0;
    r.click_step = Click_Step;
    r.arc_track = Arc_Track;
    r.rubber_on = Rubber_On;
    r.rubber_circle = Rubber_Circle;
    r.rubber_rect = Rubber_Rect;
    r.pack_drag = Pack_Drag;
    r.menu_state = Menu_State;
    r.ptmove_mid = PtMove_Mid;
    r.ptmove_end = PtMove_End;
    r.placing = Placing;
    r.stamp_track = Stamp_Track;
    r.move_track = Move_Track;
    r.lineend_track = LineEnd_Track;
    r.draw_colour = Draw_Colour;
    r.cur_style = Cur_Style;
    r.point_disp = Point_Disp;
    r.pen_code = Pen_Code;
    r.text1 = Drafting().Text("Text1");
    r.text2 = Drafting().Text("Text2");
    r.text_dms = Drafting().Text("Text度分秒");
    r.info = Drafting().Text("info");
    for (int k = 0; k < 4; ++k) r.band[k] = Band_Pts[k];

    // Put the command to rest; the click step, points, colours and texts stay.
    Canvas_Copy_Pen();
    Cmd_Name.clear();
    Tool_Mode = 0;
    Rubber_On = Rubber_Circle = Rubber_Rect = 0;
    Pack_Drag = PtMove_Mid = PtMove_End = 0;
    Placing = Stamp_Track = 0;
    Move_Track = LineEnd_Track = Arc_Track = 0;
    Menu_State = "0";
    Box_X1 = Box_X2 = Base_X;
    Box_Y1 = Box_Y2 = Base_Y;
    Mouse_X = Base_X;
    Mouse_Y = Base_Y;
}

void Cmd_State_Restore() {
    if (!Is_Free()) {
        const Cmd_State_Record r = Cmd_State;
        Cmd_State.name = Cmd_State_Free;
        Cmd_Name = r.name;
        Tool_Mode = r.tool_mode;
        Box_X1 = r.box_x1;
        Box_Y1 = r.box_y1;
        Box_X2 = r.box_x2;
        Box_Y2 = r.box_y2;
        Pt_X1 = r.pt_x1;
        Pt_Y1 = r.pt_y1;
        Pt_X0 = r.pt_x0;
        Pt_Y0 = r.pt_y0;
        Click_Step = r.click_step;
        Arc_Track = r.arc_track;
        Rubber_On = r.rubber_on;
        Rubber_Circle = r.rubber_circle;
        Rubber_Rect = r.rubber_rect;
        Pack_Drag = r.pack_drag;
        Menu_State = r.menu_state;
        PtMove_Mid = r.ptmove_mid;
        PtMove_End = r.ptmove_end;
        Placing = r.placing;
        Stamp_Track = r.stamp_track;
        Move_Track = r.move_track;
        LineEnd_Track = r.lineend_track;
        Draw_Colour = r.draw_colour;
        Cur_Style = r.cur_style;
        Point_Disp = r.point_disp;
        Pen_Code = r.pen_code;
        Drafting().Set_Text("Text1", r.text1);
        Drafting().Set_Text("Text2", r.text2);
        Drafting().Set_Text("Text度分秒", r.text_dms);
        Drafting().Set_Text("info", r.info);
        for (int k = 0; k < 4; ++k) Band_Pts[k] = r.band[k];

        // A piece that follows the mouse again says again how to place it, over the texts of
        // whatever rested it (the wheel's figures, a fit's word).
        if (Piece_Placing_Guided() && Is_Piece_Placing_Mode(Tool_Mode)) Drafting().Set_Text("info", Piece_Placing_Guidance);
        Rebuild_Moving_Copies();
        if (Band_Pts[0] != 9999) {
            Draw_Colour = 12;
            Work_Count = 2;
            Work_X[1] = Band_Pts[0];
            Work_Y[1] = Band_Pts[1];
            Work_X[2] = Band_Pts[2];
            Work_Y[2] = Band_Pts[3];
            Draw_Work_Poly();
        }
    }
    End_Length_Note();
}

void Cmd_State_Forget() { Cmd_State.name = Cmd_State_Free; }

const std::string& Cmd_State_Name() { return Cmd_State.name; }

bool Cmd_State_Parks(std::int16_t mode) { return !Is_Free() && Cmd_State.tool_mode == mode; }

Cmd_State_Guard::~Cmd_State_Guard() {
    try {
        Cmd_State_Restore();
    } catch (...) {
        // A failed redraw of the pending segment must not escape a destructor; the record
        // is already free and the registers are back.
    }
}
