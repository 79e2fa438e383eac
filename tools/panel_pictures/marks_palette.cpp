// The sewing-marks palette's picture: 26 x 2 raised cells. Cells 1..14 show their mark
// templates fitted into the cell, the other marks a small sketch or a short word; cells 15..18
// and 21..25 are empty and cell 26 is the red cross that closes the palette.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "garment/mark_shapes.h"
#include "tools/panel_pictures/pictures.h"

namespace {

using namespace sketch;

constexpr int Columns = 26, Rows = 2;
constexpr long Ink = Black;
constexpr long Mark_Ink = Dark_Red;
constexpr long Word_Ink = Navy;
constexpr float Margin = 0.12f;   // of a cell, around a fitted template
constexpr float Word_Size = 8;
constexpr float Pi = std::numbers::pi_v<float>;

// The inside of a raised cell and its drawing calls in cell-local coordinates 0..1 (down is +v).
class Icon_Cell {
public:
    Icon_Cell(platform::PictureBox& box, const Rect& r)
        : box_(box), x0_(r.left + 1.0f), y0_(r.top + 1.0f), w_(r.right - r.left - 2.0f), h_(r.bottom - r.top - 2.0f) {}
    void Line(float u1, float v1, float u2, float v2, long colour = Ink) const {
        box_.Line(X(u1), Y(v1), X(u2), Y(v2), colour);
    }
    void Circle(float u, float v, float r, long colour = Ink) const { box_.Circle(X(u), Y(v), r * w_, colour); }
    void Word(const char* text, long colour = Word_Ink) const { Label(box_, X(0.5f), Y(0.5f), text, Word_Size, colour); }
    void Word_At(float u, float v, const char* text, long colour = Word_Ink) const {
        Text_At(box_, X(u), Y(v), text, Word_Size - 1, colour);
    }
    void Cross_Out() const {
        box_.DrawWidth(2);
        Line(0.25f, 0.25f, 0.75f, 0.75f, Red);
        Line(0.25f, 0.75f, 0.75f, 0.25f, Red);
        box_.DrawWidth(1);
    }
    void Polyline(const std::vector<float>& us, const std::vector<float>& vs, long colour = Ink) const {
        std::vector<float> xs(us.size()), ys(vs.size());
        for (std::size_t k = 0; k < us.size(); ++k) {
            xs[k] = X(us[k]);
            ys[k] = Y(vs[k]);
        }
        box_.Polyline(xs.data(), ys.data(), static_cast<int>(xs.size()), colour);
    }

private:
    float X(float u) const { return x0_ + u * w_; }
    float Y(float v) const { return y0_ + v * h_; }
    platform::PictureBox& box_;
    float x0_, y0_, w_, h_;
};

// A template fitted into its cell, model Y upwards as on the canvas.
void Template_Icon(const Icon_Cell& c, const Mark_Shape& s) {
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
void Gathers_Icon(const Icon_Cell& c, float bend) {
    std::vector<float> us, vs;
    for (int k = 0; k <= 24; ++k) {
        const float u = 0.1f + 0.8f * k / 24;
        const float arch = bend * std::sin(Pi * (u - 0.1f) / 0.8f);
        us.push_back(u);
        vs.push_back(0.6f - arch + 0.08f * std::sin(k * Pi / 2));
    }
    c.Polyline(us, vs);
}

// A base line with a notch standing on it and the notch's length beside it.
void Notch_Icon(const Icon_Cell& c, const char* length) {
    c.Line(0.1f, 0.75f, 0.9f, 0.75f);
    c.Line(0.5f, 0.75f, 0.5f, 0.4f, Mark_Ink);
    c.Word_At(0.08f, 0.02f, length);
}

void Icon(const Icon_Cell& c, int cell) {
    switch (cell) {
    case 19:   // loop at a point
        c.Line(0.1f, 0.75f, 0.9f, 0.75f);
        c.Circle(0.5f, 0.5f, 0.2f, Mark_Ink);
        break;
    case 20: c.Word("行来"); break;
    case 26:   // close
        c.Cross_Out();
        break;
    case 27: Gathers_Icon(c, 0); break;
    case 28: Gathers_Icon(c, 0.2f); break;
    case 29: c.Word("2芯"); break;
    case 30: c.Word("3芯"); break;
    case 31: c.Word("伸"); break;
    case 32: c.Word("イセ"); break;
    case 33:
        c.Word_At(0.1f, 0.05f, "伸");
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
            const float a = -Pi / 2 + k * 4 * Pi / 5;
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
    case 47: c.Word("二折"); break;
    case 48: c.Word("三折"); break;
    case 49: c.Word("わ", Mark_Ink); break;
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

namespace pictures {

void Draw_Marks_Palette(platform::PictureBox& pic, int width, int height) {
    for (int cell = 1; cell <= Columns * Rows; ++cell) {
        const Rect r = sketch::Cell((cell - 1) % Columns, (cell - 1) / Columns, Columns, Rows, width, height);
        Button_Cell(pic, r);
        const Icon_Cell c(pic, r);
        if (cell <= Mark_Shape_Count)
            Template_Icon(c, Mark_Shapes[cell]);
        else
            Icon(c, cell);
    }
}

}  // namespace pictures
