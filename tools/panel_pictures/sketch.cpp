/*
 * Supplies the shared drawing surface and the helpers that the picture routines build on. Start
 * readies the one picture box for a new picture, a drawing routine then paints on it in pixels,
 * and Save hands its image over, so each picture must be saved before the next Start clears it. A
 * second box, the probe, is only measured. The helpers leave font, colour and pen settings changed
 * on the box, so callers can't count on earlier values.
 */
#include "tools/panel_pictures/sketch.h"

#include <cmath>

#include "tools/picture_tool.h"

namespace sketch {

// Rounds index * size / count up. With size 88 and count 3 the starts are 0, 30 and 59, and index
// 3 gives 88, one past the last pixel.
int Cell_Start(int index, int count, int size) { return (index * size + count - 1) / count; }

// Right and bottom are inclusive: one less than the next cell's start, so neighbours neither
// overlap nor leave a gap.
Rect Cell(int column, int row, int columns, int rows, int width, int height) {
    return {Cell_Start(column, columns, width), Cell_Start(row, rows, height),
            Cell_Start(column + 1, columns, width) - 1, Cell_Start(row + 1, rows, height) - 1};
}

Sketch::Sketch() {
    Move(0, 0, 400 * 15.0f, 400 * 15.0f);
    pic.BorderStyle(0);
    // Keeps the drawing in the box's persistent image, which Save reads.
    pic.AutoRedraw(true);
    pic.FontName(Font);
    pic.FontTransparent(true);
}

platform::PictureBox& Sketch::Start(int width, int height, long back) {
    // Sizes are given in pixels, but Move takes twips, 15 to the pixel.
    pic.Move(0, 0, width * 15.0f, height * 15.0f);
    pic.ScaleMode(platform::vbPixels);
    pic.BackColor(back);
    pic.DrawWidth(1);
    pic.DrawStyle(platform::vbSolid);
    pic.Cls();
    return pic;
}

void Sketch::Probe(float width, float height, bool border) {
    probe.BorderStyle(border ? 1 : 0);
    probe.Move(0, 0, width, height);
    probe.ScaleMode(platform::vbPixels);
}

int Sketch::Inside_Width(float width, float height, bool border) {
    Probe(width, height, border);
    return static_cast<int>(std::lround(probe.ScaleWidth()));
}

int Sketch::Inside_Height(float width, float height, bool border) {
    Probe(width, height, border);
    return static_cast<int>(std::lround(probe.ScaleHeight()));
}

bool Sketch::Save(std::string_view file) { return Picture_Tool_Save(pic.Image(), file); }

void Button_Cell(platform::PictureBox& pic, const Rect& r) {
    pic.Line(static_cast<float>(r.left), static_cast<float>(r.top), static_cast<float>(r.right),
             static_cast<float>(r.bottom), Face, platform::Box_Filled);
    pic.Line(static_cast<float>(r.left), static_cast<float>(r.top), static_cast<float>(r.right), static_cast<float>(r.top), White);
    pic.Line(static_cast<float>(r.left), static_cast<float>(r.top), static_cast<float>(r.left), static_cast<float>(r.bottom), White);
    // The shadow edges come after the white ones and so take the two corners where both meet.
    pic.Line(static_cast<float>(r.left), static_cast<float>(r.bottom), static_cast<float>(r.right) + 1,
             static_cast<float>(r.bottom), Shadow);
    pic.Line(static_cast<float>(r.right), static_cast<float>(r.top), static_cast<float>(r.right),
             static_cast<float>(r.bottom) + 1, Shadow);
}

void Text_At(platform::PictureBox& pic, float x, float y, std::string_view text, float size, long colour, bool bold) {
    pic.FontSize(size);
    pic.FontBold(bold);
    pic.ForeColor(colour);
    pic.CurrentX(x);
    pic.CurrentY(y);
    pic.Print(text, false);
}

void Label(platform::PictureBox& pic, float cx, float cy, std::string_view text, float size, long colour, bool bold) {
    // TextWidth and TextHeight measure in the current font, so size and weight must be set first.
    pic.FontSize(size);
    pic.FontBold(bold);
    Text_At(pic, cx - pic.TextWidth(text) / 2, cy - pic.TextHeight(text) / 2, text, size, colour, bold);
}

void Fitted_Label(platform::PictureBox& pic, float cx, float cy, std::string_view text, float size, float max_width,
                  long colour, bool bold) {
    constexpr float Smallest = 5;
    pic.FontBold(bold);
    // Shrinks by half points, remeasuring each time; at size 5 it stops, even if the text is still
    // too wide.
    for (pic.FontSize(size); size > Smallest && pic.TextWidth(text) > max_width; pic.FontSize(size)) size -= 0.5f;
    Label(pic, cx, cy, text, size, colour, bold);
}

void Curve(platform::PictureBox& pic, float x0, float y0, float cx, float cy, float x1, float y1, long colour) {
    // A quadratic Bézier as 17 points. It is pulled towards (cx, cy) without reaching it: heights
    // 0, 8, 0 give 4 at the middle.
    constexpr int Steps = 16;
    float xs[Steps + 1], ys[Steps + 1];
    for (int i = 0; i <= Steps; ++i) {
        const float t = static_cast<float>(i) / Steps, s = 1 - t;
        xs[i] = s * s * x0 + 2 * s * t * cx + t * t * x1;
        ys[i] = s * s * y0 + 2 * s * t * cy + t * t * y1;
    }
    pic.Polyline(xs, ys, Steps + 1, colour);
}

void Click_Mark(platform::PictureBox& pic, float x, float y, std::string_view number, float nx, float ny) {
    pic.FillStyle(platform::vbFSSolid);
    pic.FillColor(Red);
    pic.Circle(x, y, 2, Red);
    // Otherwise later circles and boxes would be filled red too.
    pic.FillStyle(platform::vbFSTransparent);
    Label(pic, nx, ny, number, 7, Yellow, true);
}

}  // namespace sketch
