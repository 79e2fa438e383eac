// The hover highlight of the drawn submenus and the arming of a tool-menu row.
#include "drafting/menus/drawn_menus.h"

#include "app/messages.h"
#include "app/options.h"
#include "core/basic/basic.h"
#include "drafting/Form2.h"
#include "drafting/layout.h"
#include "platform/color.h"
#include "render/draw_state.h"
#include "render/view.h"

namespace {

constexpr long Row_Ink = 0;          // QBColor: black rows
constexpr long Hover_Fill = 9;       // light blue band
constexpr long Hover_Ink = 15;       // white text on it
constexpr float Hover_Fill_Right = 100;

void Print_Row(platform::PictureBox& menu, int row, const std::string& text) {
    menu.CurrentX(0.03f);
    menu.CurrentY(static_cast<float>(row - 1) + 0.15f);
    menu.Print(text);
}

}  // namespace

// Int rounds down, so Y = 2.7 gives row 3 and Y = -0.2 gives row 0, which matches no row; a bare
// cast would turn -0.2 into row 1.
int Drawn_Menu_Row(float Y) { return static_cast<int>(basic::Int(Y)) + 1; }

void Drawn_Menu_Print(platform::PictureBox& menu, const std::string* rows, int count) {
    menu.ForeColor(platform::QBColor(Row_Ink));
    // Slot 0 of `rows` is skipped, so the array must hold count + 1 strings.
    for (int row = 1; row <= count; ++row) Print_Row(menu, row, rows[row]);
}

void Drawn_Menu_Highlight(platform::PictureBox& menu, const std::string* rows, int count, int hovered) {
    // Clearing the whole box removes the band of the row hovered before, so that row need not be
    // remembered.
    menu.Cls();
    Drawn_Menu_Print(menu, rows, count);
    if (hovered < 1 || hovered > count) return;
    menu.Line(0, static_cast<float>(hovered - 1), Hover_Fill_Right, static_cast<float>(hovered),
              platform::QBColor(Hover_Fill), platform::Box_Filled);
    // The filled band has just covered the row's black text, so the text has to be printed again
    // after it.
    menu.ForeColor(platform::QBColor(Hover_Ink));
    Print_Row(menu, hovered, rows[hovered]);
}

// The result points into the caller's table, which must outlive its use. PicMenu5_MouseDown also
// takes null as the sign to use its normal rows.
const Tool_Menu_Row* Tool_Menu_Find(std::span<const Tool_Menu_Row> rows, int row) {
    for (const Tool_Menu_Row& r : rows)
        if (r.row == row) return &r;
    return nullptr;
}

void Tool_Menu_Arm(const Tool_Menu_Row& row) {
    if (row.cmd_name) Cmd_Name = row.cmd_name;
    if (row.mode_name) Mode_Name = row.mode_name;
    if (row.tool_name) Tool_Name = row.tool_name;
    // Runs after the names are set, so a panel opened here finds the row's Tool_Name; guidance or
    // a mode set here is replaced below if the row has its own.
    if (row.set) row.set();
    if (row.entry != 0 || !row.prefix.empty())
        Form2().info.Text(std::string(row.prefix) + (row.entry != 0 ? Msg_Table[row.entry] : std::string()));
    if (row.mode != Keep_Mode) Tool_Mode = row.mode;
}

void Tool_Menu_Click(std::span<const Tool_Menu_Row> rows, float Y) {
    Menu_Panels_Hide();
    // The reset comes before the arming so that it cannot undo what the row sets.
    Cmd_Reset();
    Sel_Count = 0;
    Menu_State = "Menu出てません";
    const int row = Drawn_Menu_Row(Y);
    // A separator finds no row, so the click ends with the command reset and nothing armed.
    if (const Tool_Menu_Row* r = Tool_Menu_Find(rows, row)) Tool_Menu_Arm(*r);
    if (Opt_Flags != 0) View_Reset_Cursor();
}

void Form2::Wire_Submenus() {
    PicMenu2.MouseDown.Connect(this, &Form2::PicMenu2_MouseDown);
    PicMenu2.MouseMove.Connect(this, &Form2::PicMenu2_MouseMove);
    PicMenu3.MouseDown.Connect(this, &Form2::PicMenu3_MouseDown);
    PicMenu3.MouseMove.Connect(this, &Form2::PicMenu3_MouseMove);
    PicMenu4.MouseDown.Connect(this, &Form2::PicMenu4_MouseDown);
    PicMenu4.MouseMove.Connect(this, &Form2::PicMenu4_MouseMove);
    PicMenu5.MouseDown.Connect(this, &Form2::PicMenu5_MouseDown);
    PicMenu5.MouseMove.Connect(this, &Form2::PicMenu5_MouseMove);
    PicMenu6.MouseDown.Connect(this, &Form2::PicMenu6_MouseDown);
    PicMenu6.MouseMove.Connect(this, &Form2::PicMenu6_MouseMove);
    // One handler serves the whole menu array and receives the index of the chosen entry.
    Subシステム.On(&platform::Menu::Click, this, &Form2::Subシステム_Click);
}
