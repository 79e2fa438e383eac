// The print panel's pictures: the paper buttons (A0..A4 above, B3, B4 and the user size
// below), the two nudge pads with arrows in their four arrow cells, the side-change button,
// the explanation picture of page 1 naming the controls that stand on it, the one of page 3
// and the two size words of the user paper.
#include <array>
#include <string_view>

#include "tools/panel_pictures/pictures.h"

namespace {

using namespace sketch;

constexpr int Paper_Columns = 5, Paper_Rows = 2;
constexpr std::array<std::string_view, Paper_Columns> Upper_Papers = {"A0", "A1", "A2", "A3", "A4"};
constexpr float Paper_Word_Size = 8;

// An arrow across the cell r pointing (dx, dy) (one of the four directions).
void Arrow(platform::PictureBox& pic, const Rect& r, int dx, int dy) {
    const float cx = r.Centre_X(), cy = r.Centre_Y();
    const float half = static_cast<float>(r.right - r.left) * 0.32f;
    const float head = half * 0.7f;
    const float tx = cx + dx * half, ty = cy + dy * half;
    pic.DrawWidth(2);
    pic.Line(cx - dx * half, cy - dy * half, tx, ty, Navy);
    // The head's two wings go back from the tip and out to both sides.
    pic.Line(tx, ty, tx - dx * head + dy * head, ty - dy * head + dx * head, Navy);
    pic.Line(tx, ty, tx - dx * head - dy * head, ty - dy * head - dx * head, Navy);
    pic.DrawWidth(1);
}

// Control names on page 1's explanation picture: (left, top) in twips of the panel, the word.
struct Word {
    float left, top;
    std::string_view text;
};
constexpr float Picture_Left = 150, Picture_Top = 120;   // the picture's place on page 1
constexpr Word Page1_Words[] = {
    {250, 690, "プリンター"}, {250, 1170, "倍　率"},   {300, 1670, "カラー印刷"},
    {300, 2120, "縫代を灰色"}, {2250, 1220, "トンボ"}, {2250, 1670, "点線枠"},
    {2250, 2120, "縦　順"},     {350, 4270, "用紙サイズ"},
};

}  // namespace

namespace pictures {

void Draw_Paper_Buttons(platform::PictureBox& pic, int width, int height) {
    for (int c = 0; c < Paper_Columns; ++c) {
        const Rect r = Cell(c, 0, Paper_Columns, Paper_Rows, width, height);
        Button_Cell(pic, r);
        Label(pic, r.Centre_X(), r.Centre_Y(), Upper_Papers[static_cast<std::size_t>(c)], Paper_Word_Size, Black, true);
    }
    for (int c = 0; c < 2; ++c) {
        const Rect r = Cell(c, 1, Paper_Columns, Paper_Rows, width, height);
        Button_Cell(pic, r);
        Label(pic, r.Centre_X(), r.Centre_Y(), c == 0 ? "B3" : "B4", Paper_Word_Size, Black, true);
    }
    // The user size takes the last three cells of the lower row as one button.
    const Rect first = Cell(2, 1, Paper_Columns, Paper_Rows, width, height);
    const Rect last = Cell(4, 1, Paper_Columns, Paper_Rows, width, height);
    const Rect user{first.left, first.top, last.right, last.bottom};
    Button_Cell(pic, user);
    Label(pic, user.Centre_X(), user.Centre_Y(), "ユーザー定義", Paper_Word_Size, Black, true);
}

void Draw_Nudge_Pad(platform::PictureBox& pic, int width, int height) {
    for (int cell = 0; cell < 9; ++cell) Button_Cell(pic, Cell(cell % 3, cell / 3, 3, 3, width, height));
    Arrow(pic, Cell(1, 0, 3, 3, width, height), 0, -1);
    Arrow(pic, Cell(0, 1, 3, 3, width, height), -1, 0);
    Arrow(pic, Cell(2, 1, 3, 3, width, height), 1, 0);
    Arrow(pic, Cell(1, 2, 3, 3, width, height), 0, 1);
}

void Draw_Side_Button(platform::PictureBox& pic, int width, int height) {
    const Rect r{0, 0, width - 1, height - 1};
    Button_Cell(pic, r);
    Arrow(pic, r, -1, 0);
    Arrow(pic, r, 1, 0);
}

void Draw_Print_Explanation(platform::PictureBox& pic, int, int) {
    Text_At(pic, 6, 2, "分割印刷の設定", 9, Navy, true);
    for (const Word& w : Page1_Words)
        Text_At(pic, (w.left - Picture_Left) / 15.0f, (w.top - Picture_Top) / 15.0f, w.text, 8, Black);
    Text_At(pic, 6, (3000 - Picture_Top) / 15.0f, "トンボ範囲：印刷枠とトンボの位置を調整します。", 7, Dim);
    Text_At(pic, 6, (3250 - Picture_Top) / 15.0f, "次へ：印刷しないページを選びます。", 7, Dim);
}

void Draw_Skip_Explanation(platform::PictureBox& pic, int, int) {
    Text_At(pic, 6, 4, "印刷しないページをクリックして下さい。", 8, Black);
    Text_At(pic, 6, 24, "選んだページは黄色で示され、もう一度", 8, Black);
    Text_At(pic, 6, 44, "クリックすると元に戻ります。", 8, Black);
    Text_At(pic, 6, 64, "印刷（並）は太線、印刷（細）は細線です。", 8, Navy);
}

void Draw_Plotter(platform::PictureBox& pic, int width, int height) {
    // A pen plotter: its body, the paper on its bed and the pen carriage, then the dialog's name.
    const float h = float(height);
    pic.Line(3, 6, 38, h - 6, Black, platform::Box);
    pic.Line(6, 9, 35, h - 9, White, platform::Box_Filled);
    pic.Line(5, h / 2, 36, h / 2, Navy);
    pic.Line(18, h / 2 - 4, 23, h / 2 + 4, Red, platform::Box_Filled);
    Fitted_Label(pic, (44 + width) / 2.0f, h / 2, "シリアル プロッター", 9, width - 48.0f, Navy, true);
}

void Draw_Size_Word(platform::PictureBox& pic, int width, int height, std::string_view word) {
    Label(pic, width / 2.0f, height / 2.0f, word, 8, Black);
}

}  // namespace pictures
