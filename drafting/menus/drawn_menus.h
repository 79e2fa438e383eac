// What the drawn submenus beside the main menu share: the hover highlight, the row under the
// pointer, and the rows of the ruler, toolbox, sewing-box and parts menus, each row the
// registers its tool reads on the canvas.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "app/tool_state.h"

namespace platform {
class PictureBox;
}

// The row under the pointer: Int(Y) + 1 (one unit of the menu's scale per row).
int Drawn_Menu_Row(float Y);

// Prints rows 1..count of a drawn menu (`rows`[1..count]) in black, row r at (0.03, r - 1 + 0.15).
void Drawn_Menu_Print(platform::PictureBox& menu, const std::string* rows, int count);

// The hover highlight: the box is cleared and every row printed in black, then the band
// (0, r - 1)-(100, r) of row `hovered` is filled in colour 9 and its text printed again in white;
// the print colour stays white until the next repaint. A row outside 1..count highlights nothing.
void Drawn_Menu_Highlight(platform::PictureBox& menu, const std::string* rows, int count, int hovered);

constexpr Tool_Mode_Id Keep_Mode = -1;

// One row of a tool menu. Texts left null are not written; Keep_Mode leaves Tool_Mode alone.
struct Tool_Menu_Row {
    int row;
    Tool_Mode_Id mode;
    const char* cmd_name;
    const char* mode_name;
    const char* tool_name;
    // Guidance: prefix + Msg_Table(entry); entry 0 with an empty prefix leaves the box alone.
    std::string_view prefix;
    int entry;
    void (*set)();           // the other registers, focus moves and panels of the row, or null
};

// The row of `rows` numbered `row`, or null (separators and rows without action).
const Tool_Menu_Row* Tool_Menu_Find(std::span<const Tool_Menu_Row> rows, int row);

// Arms the row's tool: Tool_Mode, Cmd_Name, Mode_Name, Tool_Name, the row's own registers and
// the guidance box Form2.info. Reads Msg_Table.
void Tool_Menu_Arm(const Tool_Menu_Row& row);

// A click on the toolbox, sewing-box or parts menu: hides the drawn menus, ends the running
// command (Cmd_Reset), empties the selection, arms the row `Y` points at and, with settings
// entry 32 on, puts the pointer back on the canvas.
// Writes Sel_Count (0), Menu_State ("Menu出てません") and what the row arms.
void Tool_Menu_Click(std::span<const Tool_Menu_Row> rows, float Y);
