// The automatic tool panel's template menus and button faces: the page menu's grid of 28
// numbered cells, the slot menu's load picture (pocket outlines in the cells, some marked with
// their angle), the page menu's heart, and the faces reading 決定 and 中止.
#include <string>

#include "tools/panel_pictures/pictures.h"

namespace {

using namespace sketch;

constexpr int Columns = 4, Rows = 7;

void Grid(platform::PictureBox& pic, int width, int height) {
    for (int c = 0; c <= Columns; ++c) {
        const float x = c == Columns ? width - 1.0f : float(Cell_Start(c, Columns, width));
        pic.Line(x, 0, x, height - 1.0f, Dim);
    }
    for (int r = 0; r <= Rows; ++r) {
        const float y = r == Rows ? height - 1.0f : float(Cell_Start(r, Rows, height));
        pic.Line(0, y, width - 1.0f, y, Dim);
    }
}

// A patch pocket: straight sides, a pointed or rounded bottom.
void Pocket(platform::PictureBox& pic, const Rect& r, int kind) {
    const float w = float(r.right - r.left), h = float(r.bottom - r.top);
    const float l = r.left + w * 0.25f, rt = r.left + w * 0.75f, t = r.top + h * 0.2f, b = r.top + h * 0.72f;
    pic.Line(l, t, rt, t, White);
    pic.Line(l, t, l, b, White);
    pic.Line(rt, t, rt, b, White);
    if (kind == 0) {
        pic.Line(l, b, rt, b, White);
    } else if (kind == 1) {
        pic.Line(l, b, (l + rt) / 2, b + h * 0.12f, White);
        pic.Line((l + rt) / 2, b + h * 0.12f, rt, b, White);
    } else {
        Curve(pic, l, b, (l + rt) / 2, b + h * 0.22f, rt, b, White);
    }
    pic.Line(l, t + h * 0.1f, rt, t + h * 0.1f, Dim);  // the facing line
}

}  // namespace

namespace pictures {

void Draw_Template_Pages(platform::PictureBox& pic, int width, int height) {
    pic.Line(0, 0, float(width), float(height), Black, platform::Box_Filled);
    Grid(pic, width, height);
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Columns; ++c) {
            const Rect cell = Cell(c, r, Columns, Rows, width, height);
            Label(pic, cell.Centre_X(), r == Rows - 1 ? cell.top + 14.0f : cell.Centre_Y(),
                  std::to_string(c + Columns * r + 1), 14, White, true);
        }
}

void Draw_Template_Slots(platform::PictureBox& pic, int width, int height) {
    pic.Line(0, 0, float(width), float(height), Black, platform::Box_Filled);
    Grid(pic, width, height);
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Columns; ++c) {
            const int n = c + Columns * r;
            if (n % 5 == 3 || r == 0) continue;  // some cells stay empty; the top row holds the buttons
            const Rect cell = Cell(c, r, Columns, Rows, width, height);
            Pocket(pic, cell, n % 3);
            if (n % 4 == 1) Label(pic, cell.Centre_X(), cell.bottom - 8.0f, n % 8 == 1 ? "20度" : "35度", 8, Yellow);
        }
}

void Draw_Heart(platform::PictureBox& pic, int width, int height) {
    pic.Line(0, 0, float(width), float(height), Black, platform::Box_Filled);
    const float cx = width / 2.0f;
    Curve(pic, cx, height * 0.3f, width * 0.3f, -height * 0.05f, width * 0.08f, height * 0.35f, White);
    Curve(pic, cx, height * 0.3f, width * 0.7f, -height * 0.05f, width * 0.92f, height * 0.35f, White);
    Curve(pic, width * 0.08f, height * 0.35f, width * 0.12f, height * 0.6f, cx, height * 0.9f, White);
    Curve(pic, width * 0.92f, height * 0.35f, width * 0.88f, height * 0.6f, cx, height * 0.9f, White);
}

void Draw_Word_Face(platform::PictureBox& pic, int width, int height, std::string_view word) {
    Button_Cell(pic, {0, 0, width - 1, height - 1});
    Label(pic, width / 2.0f, height / 2.0f, word, 9, Black, true);
}

}  // namespace pictures
