// The drawn parts menu PicMenu6: operations on whole pattern pieces. A click ends the running
// command and empties the selection before the row arms its tool; rows 4 to 10, 14 and 15 set
// what the matching cells of the parts palette set.
#include "app/menus.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/canvas/modes.h"
#include "drafting/menus/drawn_menus.h"
#include "drafting/menus/menu_registers.h"
#include "render/draw_state.h"
#include "render/view.h"

namespace {

constexpr std::int16_t Fabric_Frame_Kind = 11;

void Part_Command() { Parts_View = -1; }
void Part_Rotate() {
    Parts_View = -1;
    Focus_Canvas2();
    Input_Field = 2;
}
void Part_Move() {
    Parts_View = -1;
    Fabric_Mode = 2;
    Copy_Mode = 0;
    Fabric_Direction();
}
void Part_Copy() {
    Parts_View = -1;
    Copy_Mode = 1;
}
void Part_Slant() {
    Parts_View = -1;
    Form2().Text1.Text("");
}
void Part_Butt() {
    Parts_View = -1;
    Fabric_Mode = 2;
    Form2().Text1.Text("");
}
void Part_Join_Fix() {
    Parts_View = -1;
    Fabric_Mode = 2;
}

// Rows 1, 22 and 29 (blank and separator) only end the running command.
const Tool_Menu_Row Rows[] = {
    {2, Mode_Part_Box, nullptr, nullptr, nullptr, "", 322, nullptr},
    {3, Mode_Batch_Capture, nullptr, nullptr, nullptr, "", 323, nullptr},
    {4, Mode_Part_Delete, nullptr, nullptr, nullptr, "", 30, &Part_Command},
    {5, Mode_Group_Rotate, "Grup回転", nullptr, nullptr, " < 回転 > ", 6, &Part_Rotate},
    {6, Mode_Group_Move, "Grup移動", nullptr, nullptr, " < 移　動 > ", 6, &Part_Move},
    {7, Mode_Part_Fold, "パーツわ", nullptr, nullptr, "", 0, &Part_Command},
    {8, Mode_Group_Move, "Grup移動", "", nullptr, "    < パーツをコピー > ", 72, &Part_Copy},
    {9, Mode_Group_Move, "Grup移動", "パーツ反転コピー", nullptr, "    < パーツを反転してコピー > ", 72, &Part_Copy},
    {10, Mode_Group_Slant, "Grup傾き修正", nullptr, nullptr, "", 90, &Part_Slant},
    {11, Mode_Part_Flip, "左右反転", nullptr, nullptr, "", 76, nullptr},
    {12, Mode_Part_Flip, "上下反転", nullptr, nullptr, "", 77, nullptr},
    {13, Mode_Group_Line_Type, nullptr, nullptr, nullptr, "", 78, nullptr},
    {14, Mode_Butt, "Grup突き合せ", nullptr, nullptr, "", 165, &Part_Butt},
    {15, Mode_Join_Fix, "Grup繋がり修正", nullptr, nullptr, "", 165, &Part_Join_Fix},
    // Separates the part along the clicked line, as the batch menu's split does (without
    // first regrouping a selection).
    {16, Mode_Part_Separate, "一括処理_分割", nullptr, nullptr, "", 168, nullptr},
    {17, Mode_Height_Align_Group, nullptr, nullptr, nullptr, "", 151, nullptr},
    Later(18),   // rough cut: no tool receives it yet
    {19, Mode_Fabric_Class, nullptr, nullptr, nullptr, "", 330, nullptr},
    Later(20),   // fabric marking along the fabric (F生地, Layout_Kind "Velk")
    Later(21),   // fabric marking across the fabric (F生地, Layout_Kind "Zarn")
    Later(23),   // product-label layout of the automatic tool panel (Form袖)
    Later(24),   // seam allowance: the part goes to the finishing window (mode 52)
    Later(25),   // grading (mode 52)
    // The size take-out: the clicked part's size label picks the lines that follow the mouse.
    {26, Mode_Grade_End, nullptr, nullptr, nullptr, "        < サイズ取り出し >", 0, nullptr},
    Later(27),   // lining (mode 52)
    Later(28),   // slash and spread (mode 52, "プリーツ")
};

}  // namespace

void Fabric_Direction() {
    for (int line = Line_Count[1]; line >= 1; --line) {
        if (Line_Attr[1][line][2] != Fabric_Frame_Kind) continue;
        const float width = Line_X[1][line][4] - Line_X[1][line][1];
        const float height = Line_Y[1][line][2] - Line_Y[1][line][1];
        Layout_Kind = height > width ? "Velk" : "Zarn";
        return;
    }
}

void Form2::PicMenu6_MouseDown(int, int, float, float Y) { Tool_Menu_Click(Rows, Menu_Parts, Y); }

void Form2::PicMenu6_MouseMove(int, int, float, float Y) {
    Drawn_Menu_Highlight(PicMenu6, Menu_Parts, Menu_Items[5], Drawn_Menu_Row(Y));
}
