// The automatic tool panel's page pictures: the button-hole page's table (the names of its four
// boxes and the six hole directions beside their option buttons), the waistband page's band end
// and band stretch with their measures as coloured arrows and the two belt drawings beside the
// run buttons, and the flare page's panel with its top arc, length and bottom arc. The pixel
// places follow the boxes the page lays over each picture (twips / 15 from the picture's corner).
#include <cmath>

#include "tools/panel_pictures/pictures.h"

namespace {

using namespace sketch;

constexpr long Pink = 0xC0C0FF, Light_Green = 0x80FF80, Bright_Green = 0x00FF00, Lilac = 0xFFC0C0,
               Grey = 0x808080;

// An arrow head at (x, y) pointing along (dx, dy).
void Head(platform::PictureBox& pic, float x, float y, float dx, float dy, long colour) {
    const float len = std::hypot(dx, dy);
    if (len == 0) return;
    const float ux = dx / len, uy = dy / len, size = 5;
    pic.Line(x, y, x - size * ux + size * 0.5f * uy, y - size * uy - size * 0.5f * ux, colour);
    pic.Line(x, y, x - size * ux - size * 0.5f * uy, y - size * uy + size * 0.5f * ux, colour);
}

// A measure: a line with arrow heads at both ends.
void Measure(platform::PictureBox& pic, float x0, float y0, float x1, float y1, long colour) {
    pic.Line(x0, y0, x1, y1, colour);
    Head(pic, x1, y1, x1 - x0, y1 - y0, colour);
    Head(pic, x0, y0, x0 - x1, y0 - y1, colour);
}

// A keyhole button hole: the slit from (x0, y0) to (x1, y1), the eye at the end given by `eye`
// (0 none, 1 at the start, 2 at the end).
void Hole(platform::PictureBox& pic, float x0, float y0, float x1, float y1, int eye) {
    pic.Line(x0, y0, x1, y1, White);
    if (eye == 1) pic.Circle(x0, y0, 3, White);
    if (eye == 2) pic.Circle(x1, y1, 3, White);
}

// A point of a circle about (cx, cy) at `angle` degrees from straight down.
float Arc_X(float cx, float r, float angle) { return cx + r * std::sin(angle * 3.14159265f / 180); }
float Arc_Y(float cy, float r, float angle) { return cy + r * std::cos(angle * 3.14159265f / 180); }

// An arc about (cx, cy) from angle a0 to a1 (degrees from straight down).
void Arc(platform::PictureBox& pic, float cx, float cy, float r, float a0, float a1, long colour) {
    constexpr int Steps = 24;
    float xs[Steps + 1], ys[Steps + 1];
    for (int i = 0; i <= Steps; ++i) {
        const float a = a0 + (a1 - a0) * i / Steps;
        xs[i] = Arc_X(cx, r, a);
        ys[i] = Arc_Y(cy, r, a);
    }
    pic.Polyline(xs, ys, Steps + 1, colour);
}

// An arc with arrow heads at both ends.
void Arc_Measure(platform::PictureBox& pic, float cx, float cy, float r, float a0, float a1, long colour) {
    Arc(pic, cx, cy, r, a0, a1, colour);
    const float step = (a1 - a0) / 24;
    Head(pic, Arc_X(cx, r, a0), Arc_Y(cy, r, a0), Arc_X(cx, r, a0) - Arc_X(cx, r, a0 + step),
         Arc_Y(cy, r, a0) - Arc_Y(cy, r, a0 + step), colour);
    Head(pic, Arc_X(cx, r, a1), Arc_Y(cy, r, a1), Arc_X(cx, r, a1) - Arc_X(cx, r, a1 - step),
         Arc_Y(cy, r, a1) - Arc_Y(cy, r, a1 - step), colour);
}

// A belt drawing with the grey field of its run button at the right.
void Small_Belt(platform::PictureBox& pic, float top, bool doubled, int width) {
    pic.Line(10, top, 250, top + 24, White, platform::Box);
    if (doubled) {
        pic.DrawStyle(platform::vbDot);
        pic.Line(10, top + 12, 250, top + 12, White);
        pic.DrawStyle(platform::vbSolid);
    }
    Text_At(pic, 16, top + 28, doubled ? "ベルト(二つ折り)" : "ベルト(一枚)", 8, White);
    pic.Line(width - 54.0f, top - 2, width - 4.0f, top + 26, Grey, platform::Box_Filled);
}

}  // namespace

namespace pictures {

void Draw_Hole_Table(platform::PictureBox& pic, int width, int height) {
    pic.Line(0, 0, float(width), float(height), Black, platform::Box_Filled);
    const float right = width - 1.0f;
    // The four named rows, each centred on its box (box tops 260, 780, 1240, 1730 twips below
    // the picture's top, 20 pixels high).
    const struct {
        float centre;
        const char* name;
        long colour;
    } named[] = {{27, "Size", Cyan}, {62, "個数", Bright_Green}, {93, "間隔", White}, {124, "切替", Yellow}};
    float line = 8;
    for (const auto& row : named) {
        pic.Line(0, line, right, line, Dim);
        Text_At(pic, 6, row.centre - 8, row.name, 9, row.colour, true);
        line = row.centre + 17;
    }
    pic.Line(0, line, right, line, Dim);
    // Six direction rows, each centred on its option button (tops 2520, 3000, 3600, 4130, 4650,
    // 5180 twips below the picture's top, 17 pixels high); the hole stands right of the button.
    const float centres[] = {176, 208, 248, 284, 318, 354};
    for (int k = 0; k < 6; ++k) {
        const float cy = centres[k], x = 78, y0 = cy - 11, y1 = cy + 11;
        switch (k) {
            case 0: Hole(pic, 56, cy, 100, cy, 2); break;   // horizontal, eye right
            case 1: Hole(pic, 56, cy, 100, cy, 1); break;   // horizontal, eye left
            case 2: Hole(pic, x, y0, x, y1, 0); pic.Line(x - 4, cy, x + 5, cy, White); break;  // vertical, middle
            case 3: Hole(pic, x, y0, x, y1, 1); break;      // vertical, eye up
            case 4: Hole(pic, x, y0, x, y1, 2); break;      // vertical, eye down
            default: break;                                  // no hole
        }
        const float below = k == 5 ? height - 1.0f : (cy + centres[k + 1 < 6 ? k + 1 : 5]) / 2;
        pic.Line(0, below, right, below, Dim);
    }
    pic.Line(0, 0, right, height - 1.0f, Dim, platform::Box);
}

void Draw_Belt_Page(platform::PictureBox& pic, int width, int height) {
    pic.Line(0, 0, float(width), float(height), Black, platform::Box_Filled);
    // The band's end: the band from the centre back (left) past the centre front (dashed) by
    // its extension, the stitching along its top, a button on the extension.
    const float l = 20, cf = 240, r = 312, t = 130, b = 190;
    pic.Line(l, t, r, b, White, platform::Box);
    pic.DrawStyle(platform::vbDash);
    pic.Line(cf, t - 8, cf, b + 8, White);
    pic.Line(l, t + 5, r - 5, t + 5, White);
    pic.DrawStyle(platform::vbSolid);
    Text_At(pic, l, t - 16, "ベルト端", 8, White);
    Measure(pic, 306, t, 306, b, Red);                          // band width
    pic.Circle(210, 160, 8, Light_Green);                       // button
    Measure(pic, 202, 146, 218, 146, Light_Green);              // button size
    Text_At(pic, 181, 88, "釦サイズ", 8, Light_Green);          // over its box (2700, 1580 twips)
    Measure(pic, 150, t, 150, t + 5, White);                    // stitching distance
    Measure(pic, cf, b + 14, r, b + 14, Cyan);                  // extension
    // The band stretch: seam allowances above and below, belt loops measured from the centre
    // front and the centre back, from the top edge, and their width.
    const float st = 292, sb = 352;
    pic.Line(l, st, r, sb, White, platform::Box);
    pic.DrawStyle(platform::vbDot);
    pic.Line(l, st - 10, r, st - 10, Yellow);
    pic.Line(l, sb + 10, r, sb + 10, Yellow);
    pic.DrawStyle(platform::vbSolid);
    Text_At(pic, l, st + 4, "ベルト", 8, White);
    Measure(pic, 60, st - 10, 60, st, Yellow);                  // upper seam allowance
    Measure(pic, 60, sb, 60, sb + 10, Yellow);                  // lower seam allowance
    pic.Line(180, st + 6, 200, sb + 4, Bright_Green, platform::Box);  // loop near the front
    pic.Line(90, st + 6, 110, sb + 4, Bright_Green, platform::Box);   // loop near the back
    Measure(pic, 180, sb + 20, 200, sb + 20, Bright_Green);     // loop width
    Measure(pic, 240, st + 3, 240, st + 6, White);              // loop from the top edge
    Measure(pic, 200, 240, cf, 240, Pink);                      // loop from the centre front
    pic.Line(cf, 232, cf, 248, Pink);
    Measure(pic, l, 330, 90, 330, Pink);                        // loop from the centre back
    Text_At(pic, 250, st + 24, "前中心", 8, White);
    Text_At(pic, l + 2, sb - 16, "後中心", 8, White);
    // The two belts beside their run buttons (tops 6665 and 7700 twips).
    Small_Belt(pic, 443, true, width);
    Small_Belt(pic, 512, false, width);
}

void Draw_Flare_Page(platform::PictureBox& pic, int width, int height) {
    pic.Line(0, 0, float(width), float(height), Black, platform::Box_Filled);
    // A flare panel: a ring sector about a centre above the picture.
    const float cx = width / 2.0f, cy = 30, top = 125, bottom = 425, half = 20;
    Arc(pic, cx, cy, top, -half, half, White);
    Arc(pic, cx, cy, bottom, -half, half, White);
    for (float side : {-half, half})
        pic.Line(Arc_X(cx, top, side), Arc_Y(cy, top, side), Arc_X(cx, bottom, side), Arc_Y(cy, bottom, side), White);
    Arc_Measure(pic, cx, cy, top - 10, -half, half, Lilac);     // top arc
    Arc_Measure(pic, cx, cy, bottom + 14, -half, half, Bright_Green);  // bottom arc
    // The length along the left side, a little outside it.
    const float ox = -12;
    Measure(pic, Arc_X(cx, top, -half) + ox, Arc_Y(cy, top, -half), Arc_X(cx, bottom, -half) + ox,
            Arc_Y(cy, bottom, -half), Cyan);
    // The intermediate points on the bottom arc and the note pointing at them.
    pic.FillStyle(platform::vbFSSolid);
    pic.FillColor(Red);
    for (int k = 1; k <= 4; ++k) {
        const float a = -half + 2 * half * k / 5;
        pic.Circle(Arc_X(cx, bottom, a), Arc_Y(cy, bottom, a), 2, Red);
    }
    pic.FillStyle(platform::vbFSTransparent);
    Text_At(pic, 178, 364, "中間点の数", 9, White, true);
    pic.Line(200, 404, Arc_X(cx, bottom, 2 * half * 3 / 5 - half), Arc_Y(cy, bottom, 2 * half * 3 / 5 - half) - 3,
             White);
    Text_At(pic, 20, 8, "フレアー", 10, White, true);
}

}  // namespace pictures
