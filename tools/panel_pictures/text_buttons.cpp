// The text panel's fourteen buttons, 7 across and 2 down, each a raised cell with two words:
// turn after placing, along a slope, snapped by the magnet, level, handle position, delete
// all, factory list; register at the end, insert, swap, delete one, edit, export, import.
#include <array>
#include <string_view>

#include "tools/panel_pictures/pictures.h"

namespace {

constexpr int Columns = 7, Rows = 2;
constexpr float Word_Size = 7;   // points: two words fit a cell with room to its edges

constexpr std::array<std::string_view, Columns * Rows> Words = {
    "回転", "傾斜", "磁石", "水平", "基点", "全消", "初期",
    "登録", "割込", "入替", "削除", "編集", "出力", "入力",
};

}  // namespace

namespace pictures {

void Draw_Text_Buttons(platform::PictureBox& pic, int width, int height) {
    for (int b = 0; b < Columns * Rows; ++b) {
        const sketch::Rect r = sketch::Cell(b % Columns, b / Columns, Columns, Rows, width, height);
        sketch::Button_Cell(pic, r);
        sketch::Label(pic, r.Centre_X(), r.Centre_Y(), Words[static_cast<std::size_t>(b)], Word_Size, sketch::Black);
    }
}

}  // namespace pictures
