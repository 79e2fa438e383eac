// The press mark of the drafting window's key pads: picture boxes showing a picture of their
// keys, with a scale of one unit per key, so that a press at (X, Y) falls on the key in
// column Int(X), row Int(Y).
#pragma once

namespace platform {
class PictureBox;
}

struct Pad_Cell {
    int column;
    int row;
};

// The key under a press at (X, Y) in the pad's scale (column 0 left, row 0 top).
Pad_Cell Pad_Cell_At(float X, float Y);
// Outlines the pressed key in palette colour `colour` with a pen of width 2, from
// (c + 0.03, r + 0.03) to (c + 0.95, r + 0.95); the release clears it with Cls.
void Pad_Press_Mark(platform::PictureBox& pad, Pad_Cell cell, int colour);
// The parts and DXF palettes' press mark: the pressed cell outlined in black with a pen of
// width 2, from (c + 0.01, r + 0.01) to (c + 0.98, r + 0.98); the release clears it with Cls.
void Palette_Press_Mark(platform::PictureBox& palette, Pad_Cell cell);
// With settings entry 32 on, the mouse pointer goes back where the canvas was last pressed,
// as menus and palettes do after arming a tool. Reads Opt_Flags, Cursor_X, Cursor_Y; writes
// Geo_X0, Geo_Y0.
void Pointer_Return();
