#include "drafting/pad_press.h"

#include "app/options.h"
#include "core/basic/basic.h"
#include "core/model/registers.h"
#include "drafting/canvas/canvas_registers.h"
#include "platform/picture_box.h"
#include "render/canvas.h"

Pad_Cell Pad_Cell_At(float X, float Y) {
    return {static_cast<int>(basic::Int(X)), static_cast<int>(basic::Int(Y))};
}

void Pad_Press_Mark(platform::PictureBox& pad, Pad_Cell cell, int colour) {
    const auto c = static_cast<float>(cell.column), r = static_cast<float>(cell.row);
    pad.DrawWidth(2);
    pad.Line(c + 0.03f, r + 0.03f, c + 0.95f, r + 0.95f, Palette_Colour(colour), platform::Box);
}

void Pointer_Return() {
    if (Opt_Flags == 0) return;
    Geo_X0 = static_cast<float>(Cursor_X);
    Geo_Y0 = static_cast<float>(Cursor_Y);
    Cursor_To_Canvas();
}
