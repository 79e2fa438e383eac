// The sewing-text panel's six action buttons in one row of raised cells: take a text out and
// stamp it level (an arrow onto a level line), stamp it along a line (onto a slanted line),
// turn it after placing (a turning arrow), edit a cell (a pencil), swap two cells (two
// opposite arrows), empty a cell (a red cross).
#include "tools/panel_pictures/pictures.h"

namespace {

using namespace sketch;

constexpr int Buttons = 6;

// A stroke in a button's inside, in units of 0..1 across and down.
struct Stroke {
    int button;
    float u1, v1, u2, v2;
    long colour;
    int width;   // pixels
};
constexpr Stroke Strokes[] = {
    {0, 0.2f, 0.72f, 0.8f, 0.72f, Black, 2},  {0, 0.5f, 0.15f, 0.5f, 0.58f, Black, 1},
    {0, 0.36f, 0.42f, 0.5f, 0.58f, Black, 1}, {0, 0.64f, 0.42f, 0.5f, 0.58f, Black, 1},
    {1, 0.15f, 0.8f, 0.85f, 0.35f, Black, 2}, {1, 0.42f, 0.12f, 0.42f, 0.5f, Black, 1},
    {1, 0.28f, 0.36f, 0.42f, 0.5f, Black, 1}, {1, 0.56f, 0.36f, 0.42f, 0.5f, Black, 1},
    {2, 0.79f, 0.6f, 0.66f, 0.76f, Black, 1}, {2, 0.79f, 0.6f, 0.94f, 0.74f, Black, 1},
    {3, 0.28f, 0.74f, 0.74f, 0.2f, Black, 3}, {3, 0.2f, 0.82f, 0.28f, 0.74f, Red, 2},
    {4, 0.15f, 0.35f, 0.85f, 0.35f, Black, 1}, {4, 0.7f, 0.2f, 0.85f, 0.35f, Black, 1},
    {4, 0.7f, 0.5f, 0.85f, 0.35f, Black, 1},  {4, 0.85f, 0.65f, 0.15f, 0.65f, Black, 1},
    {4, 0.3f, 0.5f, 0.15f, 0.65f, Black, 1},  {4, 0.3f, 0.8f, 0.15f, 0.65f, Black, 1},
    {5, 0.25f, 0.2f, 0.75f, 0.8f, Red, 2},    {5, 0.25f, 0.8f, 0.75f, 0.2f, Red, 2},
};
// The turn of button 3: an arc round the button's middle, open at the upper right, that ends
// at its arrowhead on the right (counter-clockwise from the start).
constexpr float Turn_U = 0.5f, Turn_V = 0.5f, Turn_Radius = 0.3f;   // radius in widths
constexpr float Turn_Start = 1.0f, Turn_End = 6.0f;                  // radians

}  // namespace

namespace pictures {

void Draw_Sewing_Buttons(platform::PictureBox& pic, int width, int height) {
    for (int b = 0; b < Buttons; ++b) Button_Cell(pic, Cell(b, 0, Buttons, 1, width, height));
    for (const Stroke& s : Strokes) {
        const Rect r = Cell(s.button, 0, Buttons, 1, width, height);
        const float w = static_cast<float>(r.right - r.left), h = static_cast<float>(r.bottom - r.top);
        pic.DrawWidth(s.width);
        pic.Line(r.left + s.u1 * w, r.top + s.v1 * h, r.left + s.u2 * w, r.top + s.v2 * h, s.colour);
    }
    pic.DrawWidth(1);
    const Rect r = Cell(2, 0, Buttons, 1, width, height);
    const float w = static_cast<float>(r.right - r.left), h = static_cast<float>(r.bottom - r.top);
    pic.Circle(r.left + Turn_U * w, r.top + Turn_V * h, Turn_Radius * w, Black, Turn_Start, Turn_End);
}

}  // namespace pictures
