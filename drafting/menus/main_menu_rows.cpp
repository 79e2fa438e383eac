// The row table of the main menu, rows 7 to 39.
#include "drafting/menus/main_menu_rows.h"

#include "app/messages.h"
#include "app/modes.h"
#include "core/files/history_file.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "render/draw_state.h"
#include "render/view.h"

namespace {

constexpr int Autosave_Every = 50;

// Rows 20 and 21 arm the same Mode_Tip_Align, so Tip_Nearest, 0 here and -1 in Tip_Keep, is what
// tells them apart.
void Tip_Cut_Off() { Tip_Nearest = 0; }
void Tip_Keep() { Tip_Nearest = -1; }
void Circle_Radius() { Val_B = 0; }
// Move and copy share Mode_Move_Copy and differ in Copy_Mode, which each sets explicitly so that
// the previous choice does not linger.
void Move_Lines() {
    Copy_Mode = 0;
    Draw_Colour = Saved_Colour;
}
void Copy_Lines() {
    Copy_Mode = 1;
    Draw_Colour = Saved_Colour;
}
// Copy_Mode is cleared so that a copy armed earlier does not carry over; Input_Field 2 agrees with
// the focus 2 of row 27.
void Rotate_By_Lower_Box() {
    Copy_Mode = 0;
    Input_Field = 2;
}

// Entries are found by the number in their first column, not by position, so gaps such as 10 and
// 12 need no filler; a duplicated number would hide the later entry.
constexpr Main_Menu_Row Rows[] = {
    {7, Mode_Length_Change, "線長変更", "長さ変更", 1, "", 43, "", nullptr},
    {8, Mode_Length_Change, nullptr, "線長加減", 1, "", 44, "", nullptr},
    {9, Mode_Length_Match, nullptr, nullptr, 0, "", 45, "", nullptr},
    {11, Mode_Delete, "単線削除", nullptr, 0, "", 30, "", nullptr},
    {13, Mode_Line, nullptr, nullptr, 1, "    < 直 線 > ", 5, "", nullptr},
    {14, Mode_Polyline, "折れ線", nullptr, 0, "        < 折れ線 >     ", 32, "", nullptr},
    {15, Mode_Polyline, "曲  線", nullptr, 0, "        < 曲  線 >     ", 32, "", nullptr},
    {17, Mode_Cut_Extend, nullptr, nullptr, 0, "", 111, "", nullptr},
    {18, Mode_Cut_Extend_Chain, nullptr, nullptr, 0, "", 112, "", nullptr},
    {19, Mode_Cut_Extend, "円", nullptr, 0, "", 114, "", &Circle_Radius},
    {20, Mode_Tip_Align, nullptr, nullptr, 0, "", 70, "", &Tip_Cut_Off},
    {21, Mode_Tip_Align, nullptr, nullptr, 0, "", 71, "", &Tip_Keep},
    {23, Mode_Move_Copy, nullptr, nullptr, 1, " < 移  動 > ", 6, "", &Move_Lines},
    {24, Mode_Move_Copy, nullptr, nullptr, 1, "  < コピ- > ", 6, "", &Copy_Lines},
    {25, Mode_Parallel, "平行線", nullptr, 1, "", 91, "", nullptr},
    {26, Mode_Parallel, "ステッチ", nullptr, 1, "", 92, "", nullptr},
    {27, Mode_Rotate, nullptr, nullptr, 2, "", 60, "", &Rotate_By_Lower_Box},
    {28, Mode_Perpendicular1, "垂 線", nullptr, 1, "", 48, "", nullptr},
    {29, Mode_Perpendicular2, "直 線", nullptr, 0, "", 49, "", nullptr},
    {30, Mode_Join, nullptr, nullptr, 0, "", 50, "", nullptr},
    {32, Mode_Point_Move, "点移動 1", nullptr, 1, " <点移動１>", 6, " (色指定可)", nullptr},
    {33, Mode_Point_Move, "点移動 2", nullptr, 1, "", 80, "", nullptr},
    {34, Mode_Add_Point, "中間点", nullptr, 1, "", 55, "", nullptr},
    {35, Mode_Add_Point, "端点", nullptr, 1, "", 56, "", nullptr},
    {36, Mode_Point_Delete, nullptr, nullptr, 0, "", 57, "", nullptr},
    {37, Mode_Point_Split, nullptr, nullptr, 0, "", 59, "", nullptr},
    {38, Mode_Divide, nullptr, nullptr, 1, "", 63, "", nullptr},
    {39, Mode_Intersection, nullptr, nullptr, 0, "", 54, "", nullptr},
};

}  // namespace

// The pointer leads into the static table and stays valid for the whole run. Row 12 gives null, so
// test the result before passing it to Main_Menu_Arm, which takes a reference.
const Main_Menu_Row* Main_Menu_Row_Of(int row) {
    for (const Main_Menu_Row& r : Rows)
        if (r.row == row) return &r;
    return nullptr;
}

bool Main_Menu_Separator(int row) { return row == 10 || row == 16 || row == 22 || row == 31; }

void Main_Menu_Arm(const Main_Menu_Row& row) {
    Tool_Mode = row.mode;
    if (row.cmd_name) Cmd_Name = row.cmd_name;
    if (row.mode_name) Mode_Name = row.mode_name;
    if (row.set) row.set();
    // Rows can share a message and differ in the text around it: 23, 24 and 32 all use entry 6,
    // each with its own prefix, and 32 adds a suffix.
    Form2().info.Text(std::string(row.prefix) + Msg_Table[row.entry] + std::string(row.suffix));
}

void Main_Menu_Focus(int focus) {
    if (focus == 1) Focus_Canvas();
    if (focus == 2) Focus_Canvas2();
}

void Menu_Click_Count() {
    ++Autosave_Count;
    if (Autosave_Count < Autosave_Every) return;
    History_Reason = "自動";
    History_Save();
    // The reset follows the save, so a save that throws at count 50 leaves the count there and the
    // next click tries again.
    Autosave_Count = 0;
}
