// The palette's icons are drawn with the picture box's own primitives in cell units: cells
// 1..14 show their mark templates fitted into the cell, the others a small sketch or a short
// word for their mark; cells 15..18 and 21..25 stay empty.
#include "drafting/marks_palette_picture.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "garment/mark_shapes.h"
#include "platform/platform.h"

namespace {

constexpr int Columns = 26, Rows = 2;
constexpr long Ink = platform::vbBlack;
constexpr long Mark_Ink = 0x0000C0;    // dark red
constexpr long Word_Ink = 0x804000;    // dark blue
constexpr float Margin = 0.12f;         // of a cell, around a fitted template

// A cell's corner and its drawing calls in cell-local coordinates 0..1 (down is +v).
class Cell {
public:
    Cell(platform::PictureBox& box, int cell)
        : box_(box), x0_(static_cast<float>((cell - 1) % Columns)), y0_(static_cast<float>((cell - 1) / Columns)) {}
    void Line(float u1, float v1, float u2, float v2, long colour = Ink) const {
        box_.Line(x0_ + u1, y0_ + v1, x0_ + u2, y0_ + v2, colour);
    }
    void Circle(float u, float v, float r, long colour = Ink) const {
        box_.Circle(x0_ + u, y0_ + v, r, colour);
    }
    void Word(float u, float v, const char* text, long colour = Word_Ink) const {
        box_.ForeColor(colour);
        box_.CurrentX(x0_ + u);
        box_.CurrentY(y0_ + v);
        box_.Print(text);
    }
    void Polyline(const std::vector<float>& us, const std::vector<float>& vs, long colour = Ink) const {
        std::vector<float> xs(us.size()), ys(vs.size());
        for (std::size_t k = 0; k < us.size(); ++k) {
            xs[k] = x0_ + us[k];
            ys[k] = y0_ + vs[k];
        }
        box_.Polyline(xs.data(), ys.data(), static_cast<int>(xs.size()), colour);
    }

private:
    platform::PictureBox& box_;
    float x0_, y0_;
};

// A template fitted into its cell, model Y upwards as on the canvas.
void Template_Icon(const Cell& c, const Mark_Shape& s) {
    double x_min = s.x[1], x_max = s.x[1], y_min = s.y[1], y_max = s.y[1];
    for (int k = 2; k <= s.count; ++k) {
        x_min = std::min(x_min, s.x[k]);
        x_max = std::max(x_max, s.x[k]);
        y_min = std::min(y_min, s.y[k]);
        y_max = std::max(y_max, s.y[k]);
    }
    const double span = std::max({x_max - x_min, y_max - y_min, 1e-6});
    const double f = (1 - 2 * Margin) / span;
    const double u0 = 0.5 - (x_max - x_min) * f / 2, v0 = 0.5 + (y_max - y_min) * f / 2;
    std::vector<float> us, vs;
    for (int k = 1; k <= s.count; ++k) {
        us.push_back(static_cast<float>(u0 + (s.x[k] - x_min) * f));
        vs.push_back(static_cast<float>(v0 - (s.y[k] - y_min) * f));
    }
    c.Polyline(us, vs);
}

// A wave along the cell's middle; `bend` lifts its middle for the curved gathers.
void Gathers_Icon(const Cell& c, float bend) {
    std::vector<float> us, vs;
    for (int k = 0; k <= 24; ++k) {
        const float u = 0.1f + 0.8f * k / 24;
        const float arch = bend * std::sin(3.14159265f * (u - 0.1f) / 0.8f);
        us.push_back(u);
        vs.push_back(0.6f - arch + 0.08f * std::sin(k * 3.14159265f / 2));
    }
    c.Polyline(us, vs);
}

// A base line with a notch standing on it and the notch's length beside it.
void Notch_Icon(const Cell& c, const char* length) {
    c.Line(0.1f, 0.75f, 0.9f, 0.75f);
    c.Line(0.5f, 0.75f, 0.5f, 0.4f, Mark_Ink);
    c.Word(0.08f, 0.05f, length);
}

void Icon(const Cell& c, int cell) {
    switch (cell) {
    case 19:   // loop at a point
        c.Line(0.1f, 0.75f, 0.9f, 0.75f);
        c.Circle(0.5f, 0.5f, 0.2f, Mark_Ink);
        break;
    case 20: c.Word(0.05f, 0.25f, "行来"); break;
    case 26:   // close
        c.Line(0.25f, 0.25f, 0.75f, 0.75f, platform::vbRed);
        c.Line(0.25f, 0.75f, 0.75f, 0.25f, platform::vbRed);
        break;
    case 27: Gathers_Icon(c, 0); break;
    case 28: Gathers_Icon(c, 0.2f); break;
    case 29: c.Word(0.05f, 0.25f, "2芯"); break;
    case 30: c.Word(0.05f, 0.25f, "3芯"); break;
    case 31: c.Word(0.05f, 0.25f, "伸"); break;
    case 32: c.Word(0.05f, 0.25f, "イセ"); break;
    case 33:
        c.Word(0.05f, 0.1f, "伸");
        c.Line(0.1f, 0.8f, 0.9f, 0.8f);
        break;
    case 34:   // hatching on a straight line
        c.Line(0.1f, 0.5f, 0.9f, 0.5f);
        for (float u = 0.2f; u < 0.85f; u += 0.15f) c.Line(u, 0.6f, u + 0.1f, 0.4f, Mark_Ink);
        break;
    case 35:   // grain line with its arrow heads
        c.Line(0.5f, 0.1f, 0.5f, 0.9f, Mark_Ink);
        c.Line(0.5f, 0.1f, 0.4f, 0.25f, Mark_Ink);
        c.Line(0.5f, 0.1f, 0.6f, 0.25f, Mark_Ink);
        c.Line(0.5f, 0.9f, 0.4f, 0.75f, Mark_Ink);
        c.Line(0.5f, 0.9f, 0.6f, 0.75f, Mark_Ink);
        break;
    case 36:
        c.Line(0.1f, 0.5f, 0.9f, 0.5f);
        c.Line(0.4f, 0.4f, 0.6f, 0.6f, Mark_Ink);
        c.Line(0.4f, 0.6f, 0.6f, 0.4f, Mark_Ink);
        break;
    case 37:   // two marks about the middle
        c.Line(0.1f, 0.5f, 0.9f, 0.5f);
        c.Line(0.4f, 0.3f, 0.4f, 0.7f, Mark_Ink);
        c.Line(0.6f, 0.3f, 0.6f, 0.7f, Mark_Ink);
        break;
    case 38:   // a joint of two lines with the mark across both
        c.Line(0.1f, 0.8f, 0.5f, 0.5f);
        c.Line(0.5f, 0.5f, 0.9f, 0.8f);
        c.Line(0.5f, 0.5f, 0.5f, 0.1f);
        c.Line(0.35f, 0.45f, 0.65f, 0.45f, Mark_Ink);
        break;
    case 39: Notch_Icon(c, "7.5"); break;
    case 40: Notch_Icon(c, "0"); break;
    case 41: Notch_Icon(c, "10"); break;
    case 42: Notch_Icon(c, "15"); break;
    case 43: {   // five-pointed star
        std::vector<float> us, vs;
        for (int k = 0; k <= 5; ++k) {
            const float a = -1.5707963f + k * 4 * 3.14159265f / 5;
            us.push_back(0.5f + 0.3f * std::cos(a));
            vs.push_back(0.5f + 0.3f * std::sin(a));
        }
        c.Polyline(us, vs, Mark_Ink);
        break;
    }
    case 44:
        c.Line(0.1f, 0.75f, 0.9f, 0.75f);
        c.Circle(0.5f, 0.75f, 0.3f, Mark_Ink);
        break;
    case 45:   // zipper stop: a wedge on the line
        c.Line(0.1f, 0.5f, 0.9f, 0.5f);
        c.Polyline({0.45f, 0.75f, 0.75f, 0.45f}, {0.5f, 0.3f, 0.7f, 0.5f}, Mark_Ink);
        break;
    case 46:   // a mark at a distance from the end
        c.Line(0.1f, 0.6f, 0.9f, 0.6f);
        c.Line(0.1f, 0.35f, 0.65f, 0.35f, Word_Ink);
        c.Line(0.65f, 0.45f, 0.65f, 0.75f, Mark_Ink);
        break;
    case 47: c.Word(0.02f, 0.25f, "二折"); break;
    case 48: c.Word(0.02f, 0.25f, "三折"); break;
    case 49: c.Word(0.25f, 0.25f, "わ", Mark_Ink); break;
    case 50:   // button with its four holes
        c.Circle(0.5f, 0.5f, 0.32f);
        for (float du : {-0.08f, 0.08f})
            for (float dv : {-0.08f, 0.08f}) c.Circle(0.5f + du, 0.5f + dv, 0.04f);
        break;
    case 51:   // eyelet
        c.Circle(0.5f, 0.5f, 0.3f);
        c.Circle(0.5f, 0.5f, 0.15f);
        break;
    case 52:   // a column of button holes
        for (float v : {0.25f, 0.5f, 0.75f}) {
            c.Line(0.3f, v, 0.7f, v, Mark_Ink);
            c.Line(0.7f, v - 0.06f, 0.7f, v + 0.06f, Mark_Ink);
        }
        break;
    default: break;
    }
}

}  // namespace

void Marks_Palette_Picture(platform::PictureBox& palette) {
    palette.Picture(platform::Picture());
    palette.AutoRedraw(true);
    palette.Scale(0, 0, Columns, Rows);
    palette.BackColor(platform::vbWhite);
    palette.Cls();
    palette.DrawWidth(1);
    for (int cell = 1; cell <= Columns * Rows; ++cell) {
        const Cell c(palette, cell);
        if (cell <= Mark_Shape_Count)
            Template_Icon(c, Mark_Shapes[cell]);
        else
            Icon(c, cell);
    }
    for (int column = 1; column < Columns; ++column) palette.Line(column, 0, column, Rows, 0xC0C0C0);
    palette.Line(0, 1, Columns, 1, 0xC0C0C0);
    palette.Picture(palette.Image());
}
