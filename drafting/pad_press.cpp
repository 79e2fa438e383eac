/*
 * Turns a press on a key pad into a cell and outlines that cell, and separately sends the mouse
 * pointer back to the stored canvas position.
 */
#include "drafting/pad_press.h"

#include "app/options.h"
#include "commands/canvas_registers.h"
#include "core/basic/basic.h"
#include "core/model/registers.h"
#include "platform/picture_box.h"
#include "render/canvas.h"

Pad_Cell Pad_Cell_At(float X, float Y) {
    return {static_cast<int>(basic::Int(X)), static_cast<int>(basic::Int(Y))};
}

namespace {

// Both offsets lie between 0 and 1, which keeps the outline's corners inside the cell: column 2
// with 0.03 and 0.95 spans 2.03 to 2.95.
void Outline_Cell(platform::PictureBox& pad, Pad_Cell cell, int colour, float from, float to) {
    const auto c = static_cast<float>(cell.column), r = static_cast<float>(cell.row);
    pad.DrawWidth(2);
    pad.Line(c + from, r + from, c + to, r + to, Palette_Colour(colour), platform::Box);
}

}  // namespace

void Pad_Press_Mark(platform::PictureBox& pad, Pad_Cell cell, int colour) {
    Outline_Cell(pad, cell, colour, 0.03f, 0.95f);
}

void Palette_Press_Mark(platform::PictureBox& palette, Pad_Cell cell) {
    Outline_Cell(palette, cell, 0, 0.01f, 0.98f);
}

void Pointer_Return() {
    if (Opt_Flags == 0) return;
    // Cursor_To_Canvas takes no arguments, so the target is stored first.
    Geo_X0 = static_cast<float>(Cursor_X);
    Geo_Y0 = static_cast<float>(Cursor_Y);
    Cursor_To_Canvas();
}
