// Drawing helpers of the panel-picture drawer: a borderless picture box of a given pixel size
// to draw on, the cell grid as the window's handlers read a press, raised button cells, labels,
// curves and numbered click marks.
#pragma once

#include <string_view>

#include "platform/platform.h"

namespace sketch {

// Colours as 0x00BBGGRR.
inline constexpr long Black = 0x000000, White = 0xFFFFFF, Face = 0xC0C0C0, Shadow = 0x808080,
                      Red = 0x0000FF, Dark_Red = 0x000080, Blue = 0xFF0000, Navy = 0x800000,
                      Green = 0x008000, Cyan = 0xFFFF00, Yellow = 0x00FFFF, Dim = 0x909090;

inline constexpr const char* Font = "Noto Sans CJK JP";

// A rectangle of pixels, both edges included.
struct Rect {
    int left, top, right, bottom;
    float Centre_X() const { return (left + right) / 2.0f; }
    float Centre_Y() const { return (top + bottom) / 2.0f; }
};

// First pixel of cell `index` of `count` cells over `size` pixels. A handler takes a press at
// pixel p as cell Int(p * count / size), so the cell starts at the first p that reaches index.
int Cell_Start(int index, int count, int size);
// Cell (column, row) of a columns x rows grid over width x height pixels.
Rect Cell(int column, int row, int columns, int rows, int width, int height);

// The window that holds the picture being drawn.
class Sketch : public platform::Form {
public:
    Sketch();
    // A new picture of width x height pixels filled with `back`, scaled in pixels.
    platform::PictureBox& Start(int width, int height, long back);
    // The inside in pixels of a picture box of width x height twips, as the window lays its
    // palettes out (with the sunken border unless `border` is false).
    int Inside_Width(float width, float height, bool border = true);
    int Inside_Height(float width, float height, bool border = true);
    // Writes the picture to `file`, a path in the program folder (JPEG or BMP by the name's
    // ending); on failure says so on the error stream and returns false.
    bool Save(std::string_view file);

private:
    void Probe(float width, float height, bool border);
    platform::PictureBox pic{this};
    platform::PictureBox probe{this};
};

// A raised button face: light top and left edge, dark bottom and right edge (the grid line
// between cells is the dark edge, on the cell's last pixels).
void Button_Cell(platform::PictureBox& pic, const Rect& r);
// Text centred on (cx, cy).
void Label(platform::PictureBox& pic, float cx, float cy, std::string_view text, float size, long colour,
           bool bold = false);
// Text centred on (cx, cy) in the largest size up to `size` that fits `max_width` pixels.
void Fitted_Label(platform::PictureBox& pic, float cx, float cy, std::string_view text, float size, float max_width,
                  long colour, bool bold = false);
// Text with its top left corner at (x, y).
void Text_At(platform::PictureBox& pic, float x, float y, std::string_view text, float size, long colour,
             bool bold = false);
// A quadratic curve from (x0, y0) to (x1, y1) pulled towards (cx, cy).
void Curve(platform::PictureBox& pic, float x0, float y0, float cx, float cy, float x1, float y1, long colour);
// A place to click: a red dot at (x, y) and its number, centred on (nx, ny).
void Click_Mark(platform::PictureBox& pic, float x, float y, std::string_view number, float nx, float ny);

}  // namespace sketch
