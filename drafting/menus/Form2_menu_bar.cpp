// The drafting window's menu bar: the tool entries m1 (the main menu's rows without hiding the
// drawn menus), the point entries pm2 and the view menu ショートカット with the function and
// Ctrl keys.
#include <string>

#include "app/file_menu.h"
#include "app/layout_screen.h"
#include "app/messages.h"
#include "app/modes.h"
#include "app/options.h"
#include "app/piece_placing.h"
#include "app/run_state.h"
#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "commands/canvas_registers.h"
#include "commands/preview_registers.h"
#include "core/basic/basic.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/menus/main_menu_rows.h"
#include "platform/screen.h"
#include "render/cmd_state.h"
#include "render/draw_state.h"
#include "render/line_render.h"
#include "render/view.h"

namespace {

constexpr float Zoom_Out_Factor = 0.2f;
// Half the zoom window, canvas pixels.
constexpr float Zoom_Half_W = 1024, Zoom_Half_H = 768;

const Menu_Bar_Entry* Entry_Of(std::span<const Menu_Bar_Entry> entries, int index) {
    for (const Menu_Bar_Entry& e : entries)
        if (e.index == index) return &e;
    return nullptr;
}

// Steps every tool entry takes first (past the window's door): the click counts towards the
// automatic history copy, the running command ends, and the pointer position of the last
// canvas click gets a stand-in in the canvas when there was none. Writes Autosave_Count,
// Menu_State, Cursor_X, Cursor_Y.
void Tool_Entry_Start() {
    Menu_Click_Count();
    Cmd_Reset();
    Menu_State = "Menu出てません";
    if (Cursor_X == 0) Cursor_X = static_cast<std::int32_t>(basic::Int(0.3 * Screen_W));
    if (Cursor_Y == 0) Cursor_Y = static_cast<std::int32_t>(basic::Int(0.4 * Screen_H));
}

}  // namespace

void Form2::m1_Click(int Index) {
    Tool_Entry_Start();
    const Menu_Bar_Entry* entry = Entry_Of(M1_Entries, Index);
    if (Index == M1_Redraw) {
        Redraw_All();
    } else if (!entry || entry->row == 0) {
        return;
    } else if (entry->row == Main_Menu_Screen_Clean) {
        Screen_Clean();
    } else if (const Main_Menu_Row* row = Main_Menu_Row_Of(entry->row)) {
        Main_Menu_Arm(*row);
        Main_Menu_Focus(entry->focus);
    }
}

void Form2::pm2_Click(int Index) {
    Tool_Entry_Start();
    const Menu_Bar_Entry* entry = Entry_Of(Pm2_Entries, Index);
    const Main_Menu_Row* row = entry ? Main_Menu_Row_Of(entry->row) : nullptr;
    if (!row) return;
    Main_Menu_Arm(*row);
    if (Opt_Flags != 0) platform::SetCursorPos(Cursor_X, Cursor_Y);
}

void Form2::ショートカット_Click(int Index) {
    Info_Hilite();
    Menu_State = "Menu出てません";
    Cmd_State_Save();
    // A piece that followed the mouse and that the entry neither brought back nor ended (a save,
    // the menu) follows it again once the entry is done, whatever way it ends.
    const Piece_Park_Resumed resumed;
    switch (Index) {
        case 6110:
        case 6120: {
            platform::CheckBox& box = Index == 6110 ? Chec直交 : Chec点捕;
            box.Value(box.Value() == 1 ? 0 : 1);
            if (Sel_Count > 0 && Drag_Count > 0) {
                Draw_Colour = Base_Colour;
                Disp_Work_Lines();
            }
            Redraw_All();
            Cmd_State_Restore();
            const int on = Index == 6110 ? 121 : 123;
            info.Text(Msg_Table[box.Value() == 1 ? on : on + 1]);
            break;
        }
        case 6130:
        case 6500:
            Redraw_All();
            Cmd_State_Restore();
            break;
        case 6140:
        case 6180:
            if (Index == 6140)
                Zoom_All_Plain();
            else
                Zoom_All();
            if (Tool_Mode == 0) {
                Menu_Kind = 1;
                Menu_main();
            }
            break;
        case 6360:
            // The running command's previews start afresh, on a canvas drawn anew also where the
            // fit kept the view (the previews it shows would otherwise stay).
            Drag_Count = 0;
            if (!Zoom_All()) Redraw_All();
            break;
        case 6150:
            info.Text(Msg_Table[26]);
            Tool_Mode = Mode_Pan;
            break;
        case 6160:
            Zoom_All();
            info.Text(Msg_Table[200]);
            Tool_Mode = Mode_Real_Size;
            break;
        case 6170:
            info.Text(Msg_Table[21]);
            Tool_Mode = Mode_Zoom_Box;
            Work_Int = 0;
            break;
        case 6380:
            Cmd_Name = "保存_New";
            File_Save();
            break;
        case 6400:
        case 6420: {
            // The window around the model point last under the mouse; Zoom_Tool keeps the
            // parked command. A window it refuses leaves the view the canvas shows.
            const float scale = View_Scale;
            if (Index == 6400) View_Scale *= Zoom_Out_Factor;
            Geo_X1 = Wheel_X - Zoom_Half_W / View_Scale;
            Geo_Y1 = Wheel_Y - Zoom_Half_H / View_Scale;
            Geo_X2 = Wheel_X + Zoom_Half_W / View_Scale;
            Geo_Y2 = Wheel_Y + Zoom_Half_H / View_Scale;
            if (!Zoom_Tool()) View_Scale = scale;
            break;
        }
        case 6460: {
            if (Piece_Drop_For_Step()) {
                Menu_Kind = 1;
                Menu_main();
                break;
            }
            Selection_Drop();
            // The step's redraw takes in the command's end: the lines are measured once.
            const Command_End_Deferred step_redraws;
            Cmd_Reset();
            if (Undo_Pos < 4)
                info.Text(Msg_Table[101]);
            else
                Undo_Back();
            break;
        }
        case 6480:
        case 6490: {
            if (Piece_Drop_For_Step()) {
                Menu_Kind = 1;
                Menu_main();
                break;
            }
            Selection_Drop();
            const Command_End_Deferred step_redraws;
            Cmd_Reset();
            if (Undo_Pos > 120)
                info.Text(Msg_Table[102]);
            else
                Undo_Forward();
            break;
        }
        case 6520:
        case 6540:
            Selection_Drop();
            Cmd_Name.clear();
            Cmd_Reset();
            if (Nothing_Drawn(Index == 6520 ? "        < 前画面 >" : "        < 先画面 >")) break;
            if (Index == 6520)
                View_Prev();
            else
                View_Prev_Clear();
            break;
        case 6560:
            // The menu asked for while a piece follows the mouse ends it, as a right click does.
            if (Piece_Waiting()) Piece_Drop();
            Menu_Kind = 3;
            Menu_main();
            break;
        default:
            break;
    }
}
