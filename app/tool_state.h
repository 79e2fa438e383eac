// The tool state that decides what a click on the drafting canvas means, the registers of
// the running command that the command reset puts back to idle, and the small routines with
// which every command ends itself and talks to the user through the drafting window's
// one-line guidance box.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/model/registers.h"

using Tool_Mode_Id = std::int16_t;

// The tool mode, 0 = no tool; the mode table belongs to the drafting canvas (app/modes.h).
// Every road that chooses a tool sets it, so the register is where the choice shows: a mode other
// than 0 puts the drawn menus out of sight (they stand over the canvas's right end), whatever
// road chose it (menu row, tool key, palette, toolbar, a window's command).
// Whatever road enters a mode in which a handed-over piece follows the mouse until a click drops
// it (Piece_Placing_Modes), the entry marks the selection registers as the piece's
// (Sel_Of_Command, core/model/selection_owner.h): no key, palette or command then reads the piece
// as lines the user chose, and a placing road added later is covered without a line of its own.
// Whatever road leaves such a mode while the piece still waits, but its own placing click or a
// command parked for a zoom, drops the piece through Piece_Not_Placed (app/piece_placing.h); so
// does a park that ends without bringing the piece back (Piece_Park_Left).
// The hand-over itself is Piece_Placing_Start (app/piece_placing.h).
class Tool_Mode_Register {
public:
    Tool_Mode_Register() = default;
    Tool_Mode_Register(const Tool_Mode_Register&) = default;
    Tool_Mode_Register& operator=(const Tool_Mode_Register&) = delete;
    Tool_Mode_Register& operator=(Tool_Mode_Id mode);
    operator Tool_Mode_Id() const { return mode_; }
    // The start-up value, 0: no tool is chosen and none ends.
    void Start_Up() { mode_ = 0; }

private:
    Tool_Mode_Id mode_ = 0;
};

extern Tool_Mode_Register Tool_Mode;
// Cmd_Name, the running command, and Msg_Text are shared registers (core/model/registers.h).
// Tool_Name, the chosen sub-tool, Click_Step, the command's step, and Work_Int2 are shared
// registers too.
// State of the drawn menus: "Menu出てます", "Menu出てません", "ボタン_pack", "ボタンズーム",
// "測定グループ"; set by the menu handlers.
extern std::string Menu_State;
extern std::string Mode_Name;    // sub-mode of the running command; "" = none

// ---- registers of the running command, idle values after Cmd_Reset in brackets ----
extern std::int16_t Store_Mode;       // what the next click in the parts storage box does [30]
// -1: the figure being taken out of the parts box leaves the box when it is placed [0].
extern std::int16_t Store_Take_Delete;
extern std::int16_t Measure_Count;    // lengths accumulated by the measuring caption [0]
extern double Measure_Total;          // running total of measured lengths, display units [0]
extern std::int16_t Measure_Subtract; // 1: measured lengths are subtracted from the total [0]
// Current choices of the colour, line-style, point-marker and pen-width palettes [0].
extern std::int16_t Line_Colour, Cur_Style, Point_Disp, Pen_Code;
extern std::int16_t Copy_Mode;        // [0]
// Rotation (radians) the canvas keys added to the lines being moved; the placing of the moved
// lines applies it and clears it. Cmd_Reset leaves it alone.
extern float Move_Angle;
constexpr int Palette_Busy_Count = 4;
// One text per palette; any non-empty entry means that palette is in use by a command [""].
extern std::string Palette_Busy[Palette_Busy_Count];
extern std::int16_t Drag_Count;       // mouse moves since the press [0]
extern std::string Key_Sign;          // sign typed for the next value ["+"]
// Tracking flags of the rubber bands and moving copies [0].
extern std::int16_t Pack_Drag, PtMove_Mid, PtMove_End, Move_Track, LineEnd_Track, Arc_Track;
extern std::int16_t Placing, Stamp_Track, Rubber_On, Rubber_Circle, Rubber_Rect;
extern std::int16_t Rect_Drag;        // [0]
extern std::int16_t Prev_Line;        // [0]
extern std::int16_t Gather_Count;     // lines gathered for output or batch processing [0]
// Plotter sheet frame [0].
extern float Paper_OffX, Paper_OffY, Paper_W, Paper_H;
extern std::int16_t Input_Field;      // entry box the on-screen keypads type into: 1 upper [1]
extern std::int16_t Drag_Sgn_X, Drag_Sgn_Y;  // signs of press minus release point [0]
extern std::int16_t Tip_Nearest;      // 0 tip matching 1, -1 tip matching 2 [0]
extern std::int16_t Box_Drag, Box_Drag2;     // corners of a box being dragged [0]
// Pending rubber segment X1, Y1, X2, Y2 (model units) of a two- or three-click command;
// a first value of 9999 means none is pending [9999].
extern float Band_Pts[4];
constexpr float Band_None = 9999;

// Ends whatever command runs and puts every command register back to its idle value; leaves
// Cmd_Name, Menu_State, the drawing, the selection, the view and the settings alone.
// Reads Menu_Edit, Menu_Items; writes the registers above, the box and point registers, the
// drafting window's menu, panels, entry and guidance boxes, the work polyline, Draw_Colour (9).
// The paper frame is drawn again as a full redraw draws it, under the lines that cross it, and a
// rubber band still following the mouse, the command's highlights and the marks of its edits are
// taken away (Command_End_Redraw).
void Cmd_Reset();
// The selection and the running command's lines lose their highlight and the selection is
// emptied. Reads Sel_List, Base_Colour; writes Draw_Colour (when something was selected),
// Sel_Count (0).
void Selection_Drop();
// True when Sel_Count and Sel_List hold the selection the user's own selecting left (possibly
// empty). A command's picks left there are no selection of the user's: they are emptied (a
// handed-over piece waiting to be placed stays for its placing) and the answer is false. Every
// command that acts on the user's selection asks this first.
bool Selection_Is_Users();
// Empties the entry boxes Text1, Text2, Text度分秒, Text_線長 and Text_角度.
void Input_Clear();
// Shows Msg_Text in the guidance box on light red. Reads Msg_Text, Draw_Colour; writes
// Saved_Colour, Form2.info.
void Info_Msg();
// A step that needs a drawing refuses on an empty one (no line on layer 1): `title` followed
// by message entry 10 through Info_Msg. True when it refused. Reads Line_Count, Msg_Table;
// writes Msg_Text and what Info_Msg writes.
bool Nothing_Drawn(std::string_view title);
// Gives the guidance box its normal dark-grey background. Writes Form2.info.
void Info_Hilite();
// Runs the drafting window's right-click finisher, as a right click on the canvas does.
void Call_Botton_2();
