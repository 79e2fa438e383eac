// The left toolbar's picture: 4 x 8 raised cells, each with a small line icon or a one-word
// label for what a press on it does (the window's toolbar handler and its tooltips give the
// meanings, cell 1 top left, numbered across).
#include "tools/panel_pictures/pictures.h"

#include <array>
#include <cmath>
#include <functional>
#include <numbers>

namespace {

using namespace sketch;

constexpr int Columns = 4, Rows = 8;

// Draws in a cell's inside, in units of 0..1 across and down.
struct Icon {
    platform::PictureBox& pic;
    float x0, y0, w, h;
    float X(float u) const { return x0 + u * w; }
    float Y(float v) const { return y0 + v * h; }
    void L(float u1, float v1, float u2, float v2, long c = Black) const { pic.Line(X(u1), Y(v1), X(u2), Y(v2), c); }
    void B(float u1, float v1, float u2, float v2, long c = Black) const {
        pic.Line(X(u1), Y(v1), X(u2), Y(v2), c, platform::Box);
    }
    void F(float u1, float v1, float u2, float v2, long c) const {
        pic.Line(X(u1), Y(v1), X(u2), Y(v2), c, platform::Box_Filled);
    }
    void Dashed_Box(float u1, float v1, float u2, float v2, long c = Black) const {
        pic.DrawStyle(platform::vbDot);
        B(u1, v1, u2, v2, c);
        pic.DrawStyle(platform::vbSolid);
    }
    void Dot(float u, float v, long c = Black) const { F(u - 0.06f, v - 0.06f, u + 0.06f, v + 0.06f, c); }
    void C(float u, float v, float r, long c = Black) const { pic.Circle(X(u), Y(v), r * w, c); }
    void Arc(float u, float v, float r, float from, float to, long c = Black) const {
        pic.Circle(X(u), Y(v), r * w, c, from, to);
    }
    void Q(float u0, float v0, float cu, float cv, float u1, float v1, long c = Black) const {
        Curve(pic, X(u0), Y(v0), X(cu), Y(cv), X(u1), Y(v1), c);
    }
    void T(std::string_view text, float size, long c = Black, bool bold = false) const {
        Label(pic, X(0.5f), Y(0.5f), text, size, c, bold);
    }
    void Arrow_Head(float u, float v, float du, float dv, long c = Black) const {
        // two barbs back along (du, dv) turned by 35 degrees
        for (float turn : {0.6f, -0.6f}) {
            const float bu = -(du * std::cos(turn) - dv * std::sin(turn)) * 0.3f;
            const float bv = -(du * std::sin(turn) + dv * std::cos(turn)) * 0.3f;
            L(u, v, u + bu, v + bv, c);
        }
    }
};

constexpr float Pi = std::numbers::pi_v<float>;

using Draw = std::function<void(const Icon&)>;

// Cells 1..32 in order.
const std::array<Draw, 32> Cells = {{
    // 1 parts storage box: a drawer
    [](const Icon& i) {
        i.B(0.1f, 0.2f, 0.9f, 0.85f);
        i.L(0.1f, 0.52f, 0.9f, 0.52f);
        i.L(0.4f, 0.36f, 0.6f, 0.36f);
        i.L(0.4f, 0.69f, 0.6f, 0.69f);
    },
    // 2 marks palette: a notch mark and a circle
    [](const Icon& i) {
        i.C(0.32f, 0.5f, 0.22f, Blue);
        i.L(0.62f, 0.2f, 0.92f, 0.2f, Dark_Red);
        i.L(0.62f, 0.2f, 0.77f, 0.8f, Dark_Red);
        i.L(0.92f, 0.2f, 0.77f, 0.8f, Dark_Red);
    },
    [](const Icon& i) { i.T("自", 9, Navy, true); },   // 3 auto-drafting panel
    [](const Icon& i) { i.T("衿", 9, Navy, true); },   // 4 collar storage box
    // 5 zoom box: a magnifier
    [](const Icon& i) {
        i.C(0.4f, 0.4f, 0.34f);
        i.L(0.64f, 0.64f, 0.95f, 0.95f);
        i.L(0.68f, 0.62f, 0.98f, 0.92f);
        i.L(0.62f, 0.68f, 0.92f, 0.98f);
    },
    [](const Icon& i) { i.T("基", 9, Black, true); },  // 6 base view
    // 7 whole drawing: four corners pointing out
    [](const Icon& i) {
        for (float u : {0.1f, 0.9f})
            for (float v : {0.1f, 0.9f}) {
                const float du = u < 0.5f ? 0.25f : -0.25f, dv = v < 0.5f ? 0.25f : -0.25f;
                i.L(u, v, u + du, v);
                i.L(u, v, u, v + dv);
            }
        i.B(0.35f, 0.35f, 0.65f, 0.65f, Blue);
    },
    [](const Icon& i) { i.T("1:1", 7, Black, true); },  // 8 real size
    // 9 range, touching: a dotted box and a line crossing its edge
    [](const Icon& i) {
        i.Dashed_Box(0.1f, 0.15f, 0.7f, 0.85f);
        i.L(0.35f, 0.5f, 0.95f, 0.3f, Red);
    },
    // 10 range, inside: a dotted box and a line within it
    [](const Icon& i) {
        i.Dashed_Box(0.05f, 0.1f, 0.95f, 0.9f);
        i.L(0.25f, 0.65f, 0.75f, 0.35f, Red);
    },
    // 11 pick: the arrow pointer
    [](const Icon& i) {
        i.L(0.3f, 0.1f, 0.3f, 0.8f);
        i.L(0.3f, 0.1f, 0.8f, 0.6f);
        i.L(0.3f, 0.8f, 0.45f, 0.62f);
        i.L(0.8f, 0.6f, 0.55f, 0.6f);
        i.L(0.5f, 0.62f, 0.68f, 0.95f);
    },
    // 12 colour pick: three coloured lines, one picked
    [](const Icon& i) {
        i.L(0.1f, 0.25f, 0.9f, 0.25f, Red);
        i.L(0.1f, 0.5f, 0.9f, 0.5f, Green);
        i.L(0.1f, 0.75f, 0.9f, 0.75f, Blue);
        i.C(0.5f, 0.5f, 0.16f);
    },
    // 13 curve from an added point on a line
    [](const Icon& i) {
        i.L(0.05f, 0.85f, 0.95f, 0.85f);
        i.Dot(0.35f, 0.85f, Red);
        i.Q(0.35f, 0.85f, 0.4f, 0.15f, 0.95f, 0.15f, Blue);
    },
    // 14 pan: arrows to four sides
    [](const Icon& i) {
        i.L(0.5f, 0.05f, 0.5f, 0.95f);
        i.L(0.05f, 0.5f, 0.95f, 0.5f);
        i.Arrow_Head(0.5f, 0.05f, 0, -1);
        i.Arrow_Head(0.5f, 0.95f, 0, 1);
        i.Arrow_Head(0.05f, 0.5f, -1, 0);
        i.Arrow_Head(0.95f, 0.5f, 1, 0);
    },
    // 15 capture colours: a screen half white, half black
    [](const Icon& i) {
        i.F(0.1f, 0.15f, 0.5f, 0.75f, Black);
        i.F(0.5f, 0.15f, 0.9f, 0.75f, White);
        i.B(0.1f, 0.15f, 0.9f, 0.75f);
        i.L(0.3f, 0.9f, 0.7f, 0.9f);
    },
    // 16 navigator: the whole sheet with the viewed part framed
    [](const Icon& i) {
        i.F(0.05f, 0.1f, 0.95f, 0.9f, White);
        i.B(0.05f, 0.1f, 0.95f, 0.9f);
        i.B(0.45f, 0.3f, 0.8f, 0.6f, Red);
        i.L(0.15f, 0.75f, 0.4f, 0.45f, Blue);
    },
    // 17 undo: an arrow back to the left
    [](const Icon& i) {
        i.Q(0.85f, 0.8f, 0.85f, 0.3f, 0.15f, 0.35f, Navy);
        i.Arrow_Head(0.15f, 0.35f, -1, 0, Navy);
    },
    // 18 redo: an arrow on to the right
    [](const Icon& i) {
        i.Q(0.15f, 0.8f, 0.15f, 0.3f, 0.85f, 0.35f, Navy);
        i.Arrow_Head(0.85f, 0.35f, 1, 0, Navy);
    },
    [](const Icon& i) { i.T("文", 9, Black, true); },  // 19 text stamp panel
    // 20 text edit: a letter and a pencil
    [](const Icon& i) {
        Label(i.pic, i.X(0.35f), i.Y(0.45f), "文", 7, Black);
        i.L(0.55f, 0.95f, 0.95f, 0.45f, Dark_Red);
        i.L(0.62f, 0.98f, 0.98f, 0.52f, Dark_Red);
    },
    // 21 parts capture: a part outline, selected
    [](const Icon& i) {
        i.L(0.2f, 0.1f, 0.8f, 0.1f, Blue);
        i.L(0.8f, 0.1f, 0.9f, 0.9f, Blue);
        i.L(0.9f, 0.9f, 0.1f, 0.9f, Blue);
        i.L(0.1f, 0.9f, 0.2f, 0.1f, Blue);
        i.Dot(0.2f, 0.1f, Red);
        i.Dot(0.9f, 0.9f, Red);
    },
    // 22 dated save: a clock
    [](const Icon& i) {
        i.C(0.5f, 0.5f, 0.42f);
        i.L(0.5f, 0.5f, 0.5f, 0.2f);
        i.L(0.5f, 0.5f, 0.72f, 0.6f);
    },
    [](const Icon& i) { i.T("パ", 9, Blue, true); },   // 23 parts palette
    [](const Icon& i) { i.T("DXF", 5.5f, Black, true); },  // 24 DXF palette
    // 25 distance of two points
    [](const Icon& i) {
        i.Dot(0.15f, 0.7f, Red);
        i.Dot(0.85f, 0.3f, Red);
        i.L(0.15f, 0.7f, 0.85f, 0.3f, Green);
    },
    // 26 distance along a line between two points on it
    [](const Icon& i) {
        i.Q(0.05f, 0.8f, 0.5f, -0.1f, 0.95f, 0.8f);
        i.Dot(0.2f, 0.5f, Red);
        i.Dot(0.8f, 0.5f, Red);
    },
    // 27 difference of two lines
    [](const Icon& i) {
        i.L(0.1f, 0.3f, 0.9f, 0.3f, Green);
        i.L(0.1f, 0.7f, 0.55f, 0.7f, Green);
        i.L(0.55f, 0.7f, 0.9f, 0.7f, Red);
    },
    // 28 ratio of two lines
    [](const Icon& i) {
        i.L(0.1f, 0.2f, 0.1f, 0.8f, Green);
        i.L(0.9f, 0.4f, 0.9f, 0.8f, Green);
        i.Dot(0.5f, 0.4f);
        i.Dot(0.5f, 0.65f);
    },
    // 29 distance of a point from a line
    [](const Icon& i) {
        i.L(0.05f, 0.85f, 0.95f, 0.85f, Green);
        i.Dot(0.5f, 0.15f, Red);
        i.L(0.5f, 0.15f, 0.5f, 0.85f);
        i.B(0.5f, 0.65f, 0.7f, 0.85f);
    },
    // 30 X and Y differences
    [](const Icon& i) {
        i.Dot(0.15f, 0.85f, Red);
        i.Dot(0.85f, 0.15f, Red);
        i.L(0.15f, 0.85f, 0.85f, 0.85f, Green);
        i.L(0.85f, 0.85f, 0.85f, 0.15f, Green);
    },
    // 31 angle of two lines
    [](const Icon& i) {
        i.L(0.1f, 0.85f, 0.95f, 0.85f, Green);
        i.L(0.1f, 0.85f, 0.8f, 0.15f, Green);
        i.Arc(0.1f, 0.85f, 0.45f, 0, Pi / 4);
    },
    // 32 angle of three points
    [](const Icon& i) {
        i.L(0.15f, 0.2f, 0.5f, 0.85f, Green);
        i.L(0.5f, 0.85f, 0.9f, 0.25f, Green);
        i.Dot(0.15f, 0.2f, Red);
        i.Dot(0.5f, 0.85f, Red);
        i.Dot(0.9f, 0.25f, Red);
    },
}};

}  // namespace

namespace pictures {

void Draw_Toolbar(platform::PictureBox& pic, int width, int height) {
    for (int row = 0; row < Rows; ++row)
        for (int column = 0; column < Columns; ++column) {
            const Rect r = Cell(column, row, Columns, Rows, width, height);
            Button_Cell(pic, r);
            // the inside, clear of the light and dark edges
            const float x0 = r.left + 3.0f, y0 = r.top + 3.0f;
            const Icon icon{pic, x0, y0, r.right - 3.0f - x0, r.bottom - 3.0f - y0};
            Cells[row * Columns + column](icon);
        }
}

}  // namespace pictures
