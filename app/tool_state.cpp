#include "app/tool_state.h"

#include <utility>

#include "app/drafting_link.h"
#include "app/layout_table.h"
#include "app/menus.h"
#include "app/messages.h"
#include "app/modes.h"
#include "app/piece_placing.h"
#include "core/basic/basic.h"
#include "core/basic/shared_state.h"
#include "core/model/registers.h"
#include "core/model/selection_owner.h"
#include "core/model/tables.h"
#include "render/canvas.h"
#include "render/draw_state.h"
#include "render/line_render.h"

Tool_Mode_Register Tool_Mode;
std::string Menu_State;
std::string Mode_Name;

std::int16_t Store_Mode;
std::int16_t Store_Take_Delete;
std::int16_t Measure_Count;
double Measure_Total;
std::int16_t Measure_Subtract;
std::int16_t Line_Colour, Cur_Style, Point_Disp, Pen_Code;
std::int16_t Copy_Mode;
std::string Palette_Busy[Palette_Busy_Count];
std::int16_t Drag_Count;
std::string Key_Sign;
std::int16_t Pack_Drag, PtMove_Mid, PtMove_End, Move_Track, LineEnd_Track, Arc_Track;
std::int16_t Placing, Stamp_Track, Rubber_On, Rubber_Circle, Rubber_Rect;
std::int16_t Rect_Drag;
std::int16_t Prev_Line;
std::int16_t Gather_Count;
float Paper_OffX, Paper_OffY, Paper_W, Paper_H;
std::int16_t Input_Field;
std::int16_t Drag_Sgn_X, Drag_Sgn_Y;
std::int16_t Tip_Nearest;
float Move_Angle;
std::int16_t Box_Drag, Box_Drag2;
float Band_Pts[4] = {Band_None, 0, 0, 0};


namespace {

constexpr Rgb Light_Red{255, 0, 0};    // palette colour 12
constexpr Rgb White{255, 255, 255};    // palette colour 15
constexpr Rgb Black{0, 0, 0};          // palette colour 0
constexpr Rgb Guidance_Grey{64, 64, 64};
using layout::Off_Screen;
constexpr int Msg_Nothing_Drawn = 10;

// The registers as the program starts: no command, nothing tracked.
void Reset_Tool_State() {
    Tool_Mode.Start_Up();
    Tool_Name.clear();
    Menu_State.clear();
    Click_Step = 0;
    Mode_Name.clear();
    Store_Mode = 0;
    Store_Take_Delete = 0;
    Measure_Count = 0;
    Measure_Total = 0;
    Measure_Subtract = 0;
    Line_Colour = Cur_Style = Point_Disp = Pen_Code = 0;
    Copy_Mode = 0;
    for (auto& busy : Palette_Busy) busy.clear();
    Drag_Count = 0;
    Key_Sign.clear();
    Pack_Drag = PtMove_Mid = PtMove_End = Move_Track = LineEnd_Track = Arc_Track = 0;
    Placing = Stamp_Track = Rubber_On = Rubber_Circle = Rubber_Rect = 0;
    Rect_Drag = 0;
    Prev_Line = 0;
    Gather_Count = 0;
    Paper_OffX = Paper_OffY = Paper_W = Paper_H = 0;
    Work_Int2 = 0;
    Input_Field = 0;
    Drag_Sgn_X = Drag_Sgn_Y = 0;
    Tip_Nearest = 0;
    Move_Angle = 0;
    Box_Drag = Box_Drag2 = 0;
    Band_Pts[0] = Band_None;
    Band_Pts[1] = Band_Pts[2] = Band_Pts[3] = 0;
}

const basic::Shared_State_Reset tool_state_reset{&Reset_Tool_State};

// A tool is in hand: the drawn menus go out of sight (they stand over the canvas's right end)
// until a right click or the end of the tool brings the main menu back. Menu_State, which the
// gestures of some tools read, stays as the road set it.
void Tool_Chosen() { Drafting().Menus_Hide(); }

// Prints the main menu's rows into PicMenu1 again (one unit per row). The box is cleared first:
// rows printed over themselves draw their smoothed edges twice and come out bolder.
void Main_Menu_Reprint() {
    Drafting().Clear("PicMenu1");
    for (int row = 1; row <= Menu_Items[0]; ++row)
        Drafting().Print("PicMenu1", 0.03f, static_cast<float>(row - 1) + 0.15f, Menu_Edit[row]);
}

}  // namespace

Tool_Mode_Register& Tool_Mode_Register::operator=(Tool_Mode_Id mode) {
    const Tool_Mode_Id was = mode_;
    if (Is_Piece_Placing_Mode(mode)) Sel_Of_Command = true;
    mode_ = mode;
    if (mode != Mode_Idle) Tool_Chosen();
    if (Is_Piece_Placing_Mode(was) && !Is_Piece_Placing_Mode(mode))
        Piece_Placing_Left(was);
    else if (!Is_Piece_Placing_Mode(mode))
        Piece_Park_Left();
    return *this;
}

void Cmd_Reset() {
    // A rubber band that still follows the mouse (a tool chosen while it is shown) leaves with
    // the command.
    const bool band = Rubber_On == -1;
    const float band_x1 = Pt_X1, band_y1 = Pt_Y1, band_x2 = Pt_X2, band_y2 = Pt_Y2;
    // The lines a command picked (a generator's piece, a tool's own pick) leave with it; the
    // registers keep only the selection the user's selecting left.
    if (!Selection_Matches_Record()) {
        Sel_Count = 0;
        Sel_Of_Command = false;
    }
    Drafting_Link& window = Drafting();
    window.Menu_Panel_Top();
    Store_Mode = 30;
    Store_Take_Delete = 0;
    Work_Colour = 0;
    Main_Menu_Reprint();

    window.Set_Visible("Frm_Txt変更", false);
    window.Set_Visible("Img下絵", false);
    for (const char* frame : {"Frm_Auto作図", "Frm_生地区分", "Frm_衿1", "Frm_ブランド表",
                              "Frm合印テキストのBase"})
        window.Set_Left(frame, Off_Screen);

    Tool_Name.clear();
    Tool_Mode = 0;
    Click_Step = 0;
    Measure_Count = 0;
    Draw_Colour = 0;
    Line_Colour = 0;
    Cur_Style = 0;
    Point_Disp = 0;
    Pen_Code = 0;

    window.Set_BackColor("Text1", White);
    window.Set_ForeColor("Text1", Black);

    Copy_Mode = 0;
    for (auto& busy : Palette_Busy) busy.clear();
    for (auto& slot : Str_Slots) slot.clear();
    Drag_Count = 0;

    Canvas_Copy_Pen();

    Key_Sign.assign(1, '+');
    Pack_Drag = PtMove_Mid = PtMove_End = Move_Track = LineEnd_Track = Arc_Track = 0;
    Placing = Stamp_Track = Rubber_On = Rubber_Circle = Rubber_Rect = 0;

    Box_X1 = Box_Y1 = Box_X2 = Box_Y2 = -100000000.0f;

    Rect_Drag = 0;
    Prev_Line = 0;
    Len_Result = 0;
    Measure_Total = 0;
    Measure_Subtract = 0;
    Curve_Len_Req = 0;
    Ctrl_Count = 0;
    Sel_Count2 = 0;
    Cand_Count = 0;
    Gather_Count = 0;
    Geo_X1 = Geo_Y1 = 0;
    Paper_OffX = Paper_OffY = Paper_W = Paper_H = 0;
    Pt_X1 = Pt_Y1 = Pt_X2 = Pt_Y2 = 0;
    Work_Val = 0;
    Min_Dist = 0;
    Work_Int = 0;
    Work_Int2 = 0;

    Input_Clear();

    Input_Field = 1;
    Hit_Found = 0;
    Work_Flag = 0;
    Drag_Sgn_X = Drag_Sgn_Y = 0;
    Hit_End_Mode.clear();
    Mode_Name.clear();
    Colour_Mode.clear();
    Tip_Nearest = 0;

    Info_Hilite();
    window.Set_Text("info", "");

    Box_Drag = Box_Drag2 = 0;
    Band_Pts[0] = Band_None;

    const Band_Segment segment{band_x1, band_y1, band_x2, band_y2};
    Command_End_Redraw(band ? &segment : nullptr);
}

void Selection_Drop() {
    if (Sel_Count > 0 && !Sel_Of_Command) {
        Draw_Colour = Base_Colour;
        Disp_Work_Lines();
        Disp_Sel();
    }
    Sel_Count = 0;
    Sel_Of_Command = false;
    Selection_Record();
}

bool Selection_Is_Users() {
    if (Selection_Matches_Record()) return true;
    if (!Sel_Of_Command) Sel_Count = 0;
    return false;
}

void Input_Clear() {
    for (const char* box : {"Text1", "Text2", "Text度分秒", "Text_線長", "Text_角度"})
        Drafting().Set_Text(box, "");
}

void Info_Msg() {
    Saved_Colour = Draw_Colour;
    Drafting().Set_BackColor("info", Light_Red);
    Drafting().Set_Text("info", Msg_Text);
}

bool Nothing_Drawn(std::string_view title) {
    if (Line_Count[1] >= 1) return false;
    Msg_Text = std::string(title) + Msg_Table[Msg_Nothing_Drawn];
    Info_Msg();
    return true;
}

void Info_Hilite() { Drafting().Set_BackColor("info", Guidance_Grey); }

void Call_Botton_2() { Drafting().Botton_2(); }
