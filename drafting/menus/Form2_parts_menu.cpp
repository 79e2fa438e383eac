// The drawn parts menu PicMenu6 and the parts palette Pic_Pat: operations on whole pattern
// pieces. A click ends the running command before the row or cell arms its tool; rows 4 to 10,
// 14 and 15 of the menu set what the matching cells of the palette set.
#include "app/menu_registers.h"
#include "app/menus.h"
#include "app/messages.h"
#include "app/modes.h"
#include "app/options.h"
#include "app/run_state.h"
#include "app/undo_steps.h"
#include "commands/canvas_registers.h"
#include "commands/groups.h"
#include "core/basic/basic.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/layout.h"
#include "drafting/menus/drawn_menus.h"
#include "drafting/pad_press.h"
#include "finishing/F裏.h"
#include "garment/F生地.h"
#include "render/canvas.h"
#include "render/draw_state.h"
#include "render/line_render.h"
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
    {18, Mode_Rough_Cut, nullptr, nullptr, nullptr, "", 380, nullptr},
    // The fabric-class tool with its picker in view.
    {19, Mode_Fabric_Class, nullptr, nullptr, nullptr, "", 330, [] { Form2().Fabric_Picker_Show(); }},
    // Fabric marking: roll printing starts with the layout along or across the fabric.
    {20, Keep_Mode, nullptr, nullptr, nullptr, "", 0, [] { Roll_Print_Start("Velk"); }},
    {21, Keep_Mode, nullptr, nullptr, nullptr, "", 0, [] { Roll_Print_Start("Zarn"); }},
    // The product label panel comes into view; its compositions arm the label placing.
    {23, Keep_Mode, nullptr, nullptr, "品番記入", "", 210, [] { Form2().Product_Label_Show(); }},
    // Seam allowance: the clicked part goes to the finishing window's seam panel.
    {24, Mode_Part_For_Finish, nullptr, "縫い代_Zarn", nullptr, "", 271, &Part_Command},
    // Grading: the clicked part goes to the finishing window.
    {25, Mode_Part_For_Finish, nullptr, "グレーディング", nullptr, Grading_Part_Guidance, 0, nullptr},
    // The size take-out: the clicked part's size label picks the lines that follow the mouse.
    {26, Mode_Grade_End, nullptr, nullptr, nullptr, "        < サイズ取り出し >", 0, nullptr},
    // Lining: the clicked part goes to the finishing window, which writes its lining below it.
    {27, Mode_Part_For_Finish, nullptr, "裏地作成", nullptr, "", 281, nullptr},
    // Slash and spread: the clicked part opens in the pleat window.
    {28, Mode_Part_For_Finish, nullptr, "プリーツ", nullptr, "", 283, nullptr},
};

// The palette's cells 2 to 10 arm what these rows of the menu arm.
constexpr int Palette_Menu_Row[] = {0, 0, 7, 8, 9, 10, 14, 15, 4, 5, 6};

void Slit_Cell() {
    Parts_View = 0;
    Redraw_All();
    Form2().Text1.Text("0.05");
}
const Tool_Menu_Row Slit_Row{1, Mode_Slit, "切り込み", "切り込み", nullptr, "", 295, &Slit_Cell};
// The seam allowance: the clicked part goes to the finishing window.
const Tool_Menu_Row Seam_Row{11, Mode_Part_For_Finish, nullptr, "縫い代_Zarn", nullptr, "", 271, &Part_Command};

constexpr int Cell_Parts_Auto = 12;
constexpr int Cell_Close = 13;
constexpr int Msg_Parts_Auto = 323;

// Cell 12: every part of the drawing gets its own group code; the box tool then frames the
// parts the pass missed. Returns false on an empty drawing (nothing armed).
bool Parts_Auto() {
    Undo_Push();
    Parts_Auto_Group();
    Undo_Push();
    Parts_View = -1;
    if (Nothing_Drawn("    < パーツ化 >")) return false;
    Menu_State = "Menu出てます";
    Form2().info.Text(Msg_Table[Msg_Parts_Auto]);
    Sel_Count = 0;
    Tool_Mode = Mode_Part_Box;
    Sel_Method = 2;
    Copy_Mode = 0;
    Cmd_Name = "Grup色分け表示";
    return true;
}

}  // namespace

void Form2::Pic_Pat_MouseDown(int Button, int, float X, float Y) {
    if (Button != 1) {
        Pic_Pat.Visible(false);
        Menu_Kind = 1;
        Menu_main();
        return;
    }
    Cmd_Reset();
    Menu_Panels_Hide();
    const int cell = Drawn_Menu_Row(Y);
    Palette_Press_Mark(Pic_Pat, Pad_Cell_At(X, Y));
    info.Text(basic::CStr(static_cast<double>(cell)));

    bool armed = true;
    if (cell == 1) {
        Tool_Menu_Arm(Slit_Row);
    } else if (cell >= 2 && cell <= 10) {
        Tool_Menu_Arm(*Tool_Menu_Find(Rows, Palette_Menu_Row[cell]));
    } else if (cell == 11) {
        Tool_Menu_Arm(Seam_Row);
    } else if (cell == Cell_Parts_Auto) {
        armed = Parts_Auto();
    } else if (cell == Cell_Close) {
        Pic_Pat.Visible(false);
        Menu_Kind = 1;
        Menu_main();
        return;
    } else {
        armed = false;
    }
    if (cell <= 2) return;
    Redraw_All();
    if (armed) Pointer_Return();
    Text1.Text("");
    Focus_Canvas();
}

void Form2::Pic_Pat_MouseUp(int, int, float, float) { Pic_Pat.Cls(); }

void Fabric_Direction() {
    for (int line = Line_Count[1]; line >= 1; --line) {
        if (Line_Attr[1][line][2] != Fabric_Frame_Kind) continue;
        const float width = Line_X[1][line][4] - Line_X[1][line][1];
        const float height = Line_Y[1][line][2] - Line_Y[1][line][1];
        Layout_Kind = height > width ? "Velk" : "Zarn";
        return;
    }
}

void Form2::PicMenu6_MouseDown(int, int, float, float Y) { Tool_Menu_Click(Rows, Y); }

void Form2::PicMenu6_MouseMove(int, int, float, float Y) {
    Drawn_Menu_Highlight(PicMenu6, Menu_Parts, Menu_Items[5], Drawn_Menu_Row(Y));
}
