// The drawn toolbox PicMenu4: the less frequent drawing tools. A click ends the running
// command and empties the selection before the row arms its tool.
#include "app/menu_registers.h"
#include "app/menus.h"
#include "app/modes.h"
#include "commands/preview_registers.h"
#include "core/model/registers.h"
#include "drafting/Form2.h"
#include "drafting/menus/drawn_menus.h"
#include "render/draw_state.h"
#include "render/view.h"

namespace {

// Box registers at this value mean "no previous box".
constexpr float No_Box = 100000000;

// The colour tools act on the lines of the clicked line's colour: move (0) or copy (1).
template <std::int16_t copy>
void Colour_Set() {
    Copy_Mode = copy;
    Draw_Colour = Saved_Colour;
    Focus_Canvas();
}
void Pick_One_By_One() {
    Sel_Method = 3;
    Copy_Mode = 0;
}
void Circle() {
    Shape_Kind = "円";
    Val_B = 0;
}
void Circle_By_Circumference() {
    Shape_Kind = "円周指定円";
    Val_B = 0;
}
void Rectangle() {
    Box_X3 = No_Box;
    Box_X4 = No_Box;
    Focus_Canvas();
}
// The knit matching mark's default depth replaces whatever the upper box held.
void Slit_Depth() { Form2().Text1.Text("0.05"); }

// Rows 1, 3, 7 and 21 (blank and separators) only end the running command.
const Tool_Menu_Row Rows[] = {
    {2, Mode_Pick, nullptr, nullptr, nullptr, "", 315, &Pick_One_By_One},
    {4, Mode_Delete, "色削除", nullptr, nullptr, "", 301, &Colour_Set<0>},
    {5, Mode_Group_Move, "色移動", nullptr, nullptr, "", 302, &Colour_Set<0>},
    {6, Mode_Group_Move, "色移動", nullptr, nullptr, "", 303, &Colour_Set<1>},
    {8, Mode_Smooth1, nullptr, nullptr, nullptr, "", 40, nullptr},
    {9, Mode_Smooth2, nullptr, nullptr, nullptr, "", 41, nullptr},
    {10, Mode_Slit, "角まるめ", "角まるめ", nullptr, "", 304, nullptr},
    {11, Mode_Corner_Mark, "角まるめ", "角まるめ", nullptr, "", 178, nullptr},
    {12, Mode_Slit, "面取り", "面取り", nullptr, "", 305, nullptr},
    {13, Mode_Arrow_Ease, "矢印", nullptr, nullptr, "", 307, nullptr},
    {14, Mode_Arrow_Ease, "イセ", nullptr, nullptr, "", 310, nullptr},
    {15, Mode_Circle, "円", nullptr, nullptr, "", 309, &Circle},
    {16, Mode_Arc3, "三点円弧", nullptr, nullptr, "", 308, nullptr},
    {17, Mode_Circle, "円周指定円", nullptr, nullptr, "", 311, &Circle_By_Circumference},
    {18, Mode_Rectangle, "四角形", nullptr, nullptr, "", 312, &Rectangle},
    {19, Mode_Similar_Line, nullptr, nullptr, nullptr, "", 298, nullptr},
    {20, Mode_To_Front, "上へ表示", nullptr, nullptr, "", 314, nullptr},
    {22, Mode_Cross_Ellipse, nullptr, nullptr, nullptr, "", 95, nullptr},
    {23, Mode_Slit, "切り込み", "切り込み", nullptr, "", 295, &Slit_Depth},
    {24, Mode_Arc3, "三点楕円", nullptr, nullptr, "", 318, nullptr},
};

}  // namespace

void Form2::PicMenu4_MouseDown(int, int, float, float Y) { Tool_Menu_Click(Rows, Y); }

void Form2::PicMenu4_MouseMove(int, int, float, float Y) {
    Drawn_Menu_Highlight(PicMenu4, Menu_Toolbox, Menu_Items[3], Drawn_Menu_Row(Y));
}
