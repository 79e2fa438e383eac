// The display calibration panel Frm_解像度: the arrow grid that adjusts the five calibration
// values of this screen with an immediate refit, the browse and delete buttons over the
// registered rows, the save into temp\Zazeru and the close button. The browse index is the
// panel's own Res_Shown_Row, which the settings dialog sets to 0 when it opens the panel.
#include <string>
#include <string_view>

#include "app/calibration.h"
#include "app/layout_screen.h"
#include "app/tool_state.h"
#include "core/basic/basic.h"
#include "drafting/Form2.h"
#include "drafting/layout.h"
#include "drafting/pad_press.h"
#include "platform/dialogs.h"
#include "render/view.h"

namespace {

constexpr int Grid_Columns = 5;
constexpr int Grid_Last_Row = 9;       // a press below row 9 counts as row 0
constexpr int Refit_Below_Cell = 30;   // the wheel cells 32, 34 and 38 do not refit
constexpr int Outline_Colour = 0;   // black

// The arrow grid, five cells across: row 0 the scale factor "Big" (outer cells coarse, inner
// fine), the cross around cell 13 the two placement divisors, the cross around cell 33 the
// cursor fractions of the wheel step.
struct Grid_Cell {
    int cell;
    int value;      // index into Screen_Cal
    double change;   // a double, as the literal of the change is
    std::string_view label;
};
constexpr Grid_Cell Grid_Cells[] = {
    {1, 0, -0.0003, "≪"},  {2, 0, -0.00005, "<"}, {3, 2, -0.2, "⇑"},  {4, 0, 0.00005, ">"},
    {5, 0, 0.0003, "≫"},   {8, 2, -0.05, "↑"},    {11, 1, -0.05, "⇐"}, {12, 1, -0.01, "←"},
    {14, 1, 0.01, "→"},    {15, 1, 0.05, "⇒"},    {18, 2, 0.05, "↓"},  {23, 2, 0.2, "⇓"},
    {28, 4, -0.002, "↑"},  {32, 3, -0.002, "←"},  {34, 3, 0.002, "→"}, {38, 4, 0.002, "↓"},
};

constexpr std::string_view Delete_Prompt = "この登録データを削除しますか？";

std::string Screen_Size_Text() {
    return basic::Str(static_cast<int>(Screen_W)) + "x" + basic::Trim(basic::Str(static_cast<int>(Screen_H)));
}

}  // namespace

void Form2::Wire_Calibration_Panel() {
    Pic_解像度.Paint = [this] { Pic_解像度_Paint(); };
    Pic_解像度.MouseDown.Connect(this, &Form2::Pic_解像度_MouseDown);
    Pic_解像度.MouseUp.Connect(this, &Form2::Pic_解像度_MouseUp);
    解像度_Save.Click.Connect(this, &Form2::解像度_Save_Click);
    Command3.Click.Connect(this, &Form2::Command3_Click);
    Command4.Click.Connect(this, &Form2::Command4_Click);
    Command5.Click.Connect(this, &Form2::Command5_Click);
    Command6.Click.Connect(this, &Form2::Command6_Click);
}

// The arrows of the cells that change a value, one per cell of the grid's scale, where the
// grid has no face of its own: the face the layout loads draws them already, fitted to its cells.
void Form2::Pic_解像度_Paint() {
    if (!Pic_解像度.Picture().Empty()) return;
    for (const Grid_Cell& g : Grid_Cells) {
        Pic_解像度.CurrentX(static_cast<float>((g.cell - 1) % Grid_Columns) + 0.3f);
        Pic_解像度.CurrentY(static_cast<float>((g.cell - 1) / Grid_Columns) + 0.15f);
        Pic_解像度.Print(g.label);
    }
}

void Form2::Pic_解像度_MouseDown(int, int, float X, float Y) {
    Menu_Panels_Hide();
    const Pad_Cell pressed = Pad_Cell_At(X, Y);
    const int cell_row = pressed.row > Grid_Last_Row ? 0 : pressed.row;
    const int cell = pressed.column + 1 + Grid_Columns * cell_row;
    Pad_Press_Mark(Pic_解像度, pressed, Outline_Colour);

    for (const Grid_Cell& g : Grid_Cells)
        if (g.cell == cell) Screen_Cal[g.value] = static_cast<float>(Screen_Cal[g.value] + g.change);
    if (cell < Refit_Below_Cell) Zoom_All_Plain();
    info.Text("  画面解像度 =" + Screen_Size_Text() + Calibration_Figures_Text());
}

// The repaint removes the outline.
void Form2::Pic_解像度_MouseUp(int, int, float, float) {
    Pic_解像度.Cls();
    Pic_解像度_Paint();
    Pic_解像度.Refresh();
}

void Form2::解像度_Save_Click() {
    if (platform::MsgBox("解像度 =" + Screen_Size_Text(), platform::vbYesNo + platform::vbInformation,
                         "     < 保存しますか？ >") != platform::vbYes)
        return;
    // A table that cannot be written keeps the new row in memory; the panel says nothing.
    Calibration_Save();
}

// Browse up and down the registered rows (0..100).
void Form2::Command3_Click() {
    if (Res_Shown_Row < 1) return;
    --Res_Shown_Row;
    Calibration_Row_Show();
}

void Form2::Command4_Click() {
    if (Res_Shown_Row > Res_Last_Row - 1) return;
    ++Res_Shown_Row;
    Calibration_Row_Show();
}

void Form2::Calibration_Row_Show() {
    T_Kai.Text(Calibration_Row_Text(Res_Shown_Row));
    const Res_Cell& width = Res_Table[Res_Shown_Row][1];
    const Res_Cell& height = Res_Table[Res_Shown_Row][2];
    if (width.Numeric() && width.value > 0 && height.Numeric() && height.value > 0)
        Text_画面比.Text(Aspect_Ratio_Text(width.value, height.value));
}

// Deletes the browsed row from the table; the next save writes the table.
void Form2::Command5_Click() {
    if (platform::MsgBox(Delete_Prompt, platform::vbYesNo + platform::vbInformation, "") != platform::vbYes) return;
    Calibration_Delete(Res_Shown_Row);
}

void Form2::Command6_Click() { Frm_解像度.Visible(false); }
