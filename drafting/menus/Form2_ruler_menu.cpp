// The drawn ruler menu PicMenu3: measuring and annotation tools. The running command is not
// ended, so a row without a mode keeps the current tool mode.
#include "app/menus.h"
#include "app/modes.h"
#include "app/options.h"
#include "commands/line_edit.h"
#include "drafting/Form2.h"
#include "drafting/layout.h"
#include "drafting/menus/drawn_menus.h"
#include "render/view.h"

namespace {

void Focus_Colour_Palette() { Form2().Pic2.SetFocus(); }
void Continuous_Measure() {
    Focus_Colour_Palette();
    Arg_Line2 = 0;
}
// The note and leader tools bring the text panel into view for the text size.
void Text_Panel() { Menu_Panel_Height(); }
void Length_Note_Panel() {
    Menu_Panel_Height();
    Form2().Pic6.Visible(false);
    Focus_Canvas();
}

// Rows 1, 8 and 12 (blank and separators) only hide the menus.
const Tool_Menu_Row Rows[] = {
    {2, Keep_Mode, "Tallimo", nullptr, nullptr, "", 251, &Continuous_Measure},
    {3, Mode_Measure_2Pt, nullptr, nullptr, nullptr, "", 252, nullptr},
    {4, Mode_Measure_On_Line, nullptr, nullptr, nullptr, "", 253, nullptr},
    {5, Mode_Measure_Angle2, nullptr, nullptr, nullptr, "", 254, nullptr},
    {6, Mode_Measure_Angle3, nullptr, nullptr, nullptr, "", 255, nullptr},
    {7, Mode_Measure_Pt_Line, nullptr, nullptr, nullptr, "", 256, nullptr},
    {9, Mode_Measure_XY, nullptr, nullptr, nullptr, "", 250, &Focus_Colour_Palette},
    {10, Mode_Measure_Diff, nullptr, nullptr, nullptr, "", 257, nullptr},
    {11, Mode_Measure_Ratio, nullptr, nullptr, nullptr, "", 258, nullptr},
    {13, Mode_Length_Note, nullptr, nullptr, nullptr, "", 259, &Length_Note_Panel},
    {14, Mode_Angle_Note, nullptr, nullptr, nullptr, "", 260, &Text_Panel},
    {15, Mode_Leader1, nullptr, nullptr, nullptr, "", 261, &Text_Panel},
    {16, Mode_Leader2, nullptr, nullptr, nullptr, "", 262, &Text_Panel},
};

}  // namespace

void Form2::PicMenu3_MouseDown(int, int, float, float Y) {
    Menu_Panels_Hide();
    Cmd_Name = "測定グループ";
    Menu_State = "Menu出てません";
    const int row = Drawn_Menu_Row(Y);
    if (const Tool_Menu_Row* r = Tool_Menu_Find(Rows, row)) Tool_Menu_Arm(*r);
    if (Opt_Flags != 0) View_Reset_Cursor();
}

void Form2::PicMenu3_MouseMove(int, int, float, float Y) {
    Drawn_Menu_Highlight(PicMenu3, Menu_Measure, Menu_Items[2], Drawn_Menu_Row(Y));
}
