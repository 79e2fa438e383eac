// The parts palette's picture: 13 raised cells in one column, from the top 切り込み, わ, コピー,
// 反転コピー, 傾き修正, 突き合せ, 繋がり修正, 削除, 回転, 移動, 縫い代, パーツ化 and a red cross
// that closes the palette.
#include <array>

#include "tools/panel_pictures/pictures.h"

namespace {

using namespace sketch;

constexpr int Cells = 13;

constexpr std::array<const char*, Cells - 1> Captions = {
    "切り込み", "わ", "コピー", "反転コピー", "傾き修正", "突き合せ",
    "繋がり修正", "削除", "回転", "移動", "縫い代", "パーツ化",
};

}  // namespace

namespace pictures {

void Draw_Parts_Palette(platform::PictureBox& pic, int width, int height) {
    for (int row = 0; row < Cells; ++row) {
        const Rect r = Cell(0, row, 1, Cells, width, height);
        Button_Cell(pic, r);
        if (row < Cells - 1) {
            Label(pic, r.Centre_X(), r.Centre_Y(), Captions[row], 8, row == Cells - 2 ? Navy : Black,
                  row == Cells - 2);
            continue;
        }
        const float cx = r.Centre_X(), cy = r.Centre_Y(), s = (r.bottom - r.top) / 2.0f - 3;
        pic.DrawWidth(2);
        pic.Line(cx - s, cy - s, cx + s, cy + s, Red);
        pic.Line(cx - s, cy + s, cx + s, cy - s, Red);
        pic.DrawWidth(1);
    }
}

}  // namespace pictures
