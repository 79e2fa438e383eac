// The drafting window's drawn main menu PicMenu1: a press on a row chooses a tool, hovering
// highlights a row and opens the submenu of rows 2 to 6 beside the menu. Also where the menu
// bar and the canvas keys are designed and wired.
#include <string>

#include "app/layout_table.h"
#include "app/menu_registers.h"
#include "app/menus.h"
#include "app/options.h"
#include "app/run_state.h"
#include "app/tool_state.h"
#include "core/basic/basic.h"
#include "drafting/Form2.h"
#include "drafting/layout.h"
#include "drafting/menus/drawn_menus.h"
#include "drafting/menus/main_menu_rows.h"
#include "platform/color.h"
#include "render/draw_state.h"
#include "render/line_render.h"
#include "render/view.h"

namespace {

constexpr long Row_Ink = 0;          // QBColor: black rows

// Open bands of the header rows, in the order they are tried: row 6 wins where its band
// overlaps the end of row 5's. Rows 7 to 38 follow as k < y < k + 1.
struct Hover_Band {
    double low, high;
    int row;
};
constexpr Hover_Band Header_Bands[] = {
    {0, 1.05, 1}, {5, 6, 6}, {1.08, 2.08, 2}, {2.08, 3.08, 3}, {3.08, 4.08, 4}, {4.08, 5.08, 5},
};

// The row under the pointer. A position no band covers (the band edges, whole numbers, row
// 39) shows its own row; above the menu or below its last row none.
int Hovered_Row(float Y) {
    const double y = Y;
    if (y <= 0 || y >= Main_Menu_Rows) return 0;
    for (const Hover_Band& b : Header_Bands)
        if (y > b.low && y < b.high) return b.row;
    for (int k = 6; k <= 37; ++k)
        if (y > k && y < k + 1) return k + 1;
    return static_cast<int>(basic::Int(y)) + 1;
}

}  // namespace

void Form2::Design_Menus() {
    PicMenu1.ZOrder(0);
    aaaaa.Caption(Menu_Bar_Spacer);
    Menu1.Caption("Menu");
    for (const Menu_Bar_Entry& e : M1_Entries) m1(e.index).Caption(e.caption);
    for (const Menu_Bar_Entry& e : Pm2_Entries) pm2(e.index).Caption(e.caption);
    // Opening "ファイル" shows the system menu.
    m1(M1_System).Submenu();
    m1(M1_Points).Visible(false);
    m1(M1_Points).Enabled(false);
    Menu_ショートカット処理.Caption("");
    for (const Menu_Bar_Entry& e : View_Menu_Entries) {
        ショートカット(e.index).Caption(e.caption);
        if (!e.shortcut.empty()) ショートカット(e.index).Shortcut(e.shortcut);
    }
}

void Form2::Wire_Menus() {
    PicMenu1.MouseDown.Connect(this, &Form2::PicMenu1_MouseDown);
    PicMenu1.MouseMove.Connect(this, &Form2::PicMenu1_MouseMove);
    m1.On(&platform::Menu::Click, this, &Form2::m1_Click);
    pm2.On(&platform::Menu::Click, this, &Form2::pm2_Click);
    ショートカット.On(&platform::Menu::Click, this, &Form2::ショートカット_Click);
    pic9.KeyDown.Connect(this, &Form2::pic9_KeyDown);
}

void Form2::PicMenu1_MouseDown(int, int, float, float Y) {
    Key_Command = 0;
    Menu_Panels_Hide();
    const int row = Drawn_Menu_Row(Y);
    Menu_Click_Count();
    Cmd_Reset();
    Menu_State = "Menu出てません";
    if (Main_Menu_Separator(row)) {
        Redraw_All();
    } else if (row == Main_Menu_Screen_Clean) {
        Screen_Clean();
    } else if (const Main_Menu_Row* r = Main_Menu_Row_Of(row)) {
        Main_Menu_Arm(*r);
        Main_Menu_Focus(r->focus);
    }
    if (row > 6 && Opt_Flags != 0) View_Reset_Cursor();
}

void Form2::Screen_Clean() {
    Fabric_Mode = 0;
    Redraw_All();
    View_History_Draw();
    Menu_Kind = 1;
    Menu_main();
}

void Form2::PicMenu1_MouseMove(int, int, float, float Y) {
    const int hovered = Hovered_Row(Y);
    Drawn_Menu_Highlight(PicMenu1, Menu_Edit, Menu_Items[0], hovered);
    PicMenu1.ForeColor(platform::QBColor(Row_Ink));

    struct Submenu {
        int row;
        platform::PictureBox& box;
        const std::string* rows;
        int count;
    };
    const Submenu submenus[] = {
        {2, PicMenu2, Menu_File, Menu_Items[1]},    {3, PicMenu3, Menu_Measure, Menu_Items[2]},
        {4, PicMenu4, Menu_Toolbox, Menu_Items[3]}, {5, PicMenu5, Menu_Sewing, Menu_Items[4]},
        {6, PicMenu6, Menu_Parts, Menu_Items[5]},
    };
    // The hovered row's submenu opens at the column's left edge, right beside the menu.
    for (const Submenu& s : submenus) {
        if (s.row != hovered) {
            s.box.Left(layout::Off_Screen);
            continue;
        }
        s.box.Left(0);
        Drawn_Menu_Print(s.box, s.rows, s.count);
    }
}
