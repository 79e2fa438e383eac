// What each tool row of the drafting window's main menu arms: tool mode, command name, mode
// name, the few other registers, the entry box that takes the keyboard focus and the guidance
// text. The menu bar's tool entries and the canvas keys arm the same rows.
#pragma once

#include <string_view>
#include <vector>

#include "app/tool_state.h"

struct Main_Menu_Row {
    int row;
    Tool_Mode_Id mode;
    const char* cmd_name;    // null: Cmd_Name is left as it is
    const char* mode_name;   // null: Mode_Name is left as it is
    int focus;               // 1: upper entry box (Focus_Canvas), 2: lower (Focus_Canvas2), 0: none
    // Guidance: prefix + Msg_Table(entry) + suffix.
    std::string_view prefix;
    int entry;
    std::string_view suffix;
    void (*set)();           // the other registers the row assigns, or null
};

constexpr int Main_Menu_Rows = 39;
constexpr int Main_Menu_Screen_Clean = 12;

// The tool row, or null for the headers 1..6, the separators 10, 16, 22, 31, row 12 and rows
// past the end.
const Main_Menu_Row* Main_Menu_Row_Of(int row);
// Separator rows (10, 16, 22, 31): a click only redraws.
bool Main_Menu_Separator(int row);

// Arms the row's tool: Tool_Mode, Cmd_Name, Mode_Name, the row's other registers and the
// guidance box Form2.info. Reads Msg_Table; moves no focus.
void Main_Menu_Arm(const Main_Menu_Row& row);
// The row's focus move (Focus_Canvas or Focus_Canvas2; both heed Key_Command).
void Main_Menu_Focus(int focus);

// The canvas keys that choose a tool while the text panel is out of view: the tool letters of
// the main menu's rows and the rotation key.
std::vector<int> Canvas_Tool_Keys();

// One more click on the main menu or the menu bar's tool menu: every 50th leaves an automatic
// history copy. Reads and writes Autosave_Count; writes History_Reason ("自動") and the copy.
void Menu_Click_Count();
