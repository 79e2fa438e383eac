// Registers that the drafting canvas's press, move and release handlers leave for the tool
// branches, the text stamps and the captions.
#pragma once

#include <cstdint>

// Screen position (pixels) of the mouse cursor at the last press on the canvas; 0 until then.
extern std::int32_t Cursor_X, Cursor_Y;
// -1 while a text waits to be stamped: the canvas lets the text of Form2.Text3 follow the
// mouse in the text-stamp mode.
extern std::int16_t Text_Pending;
// Point of the second click of a two-click tool, model units.
extern float Grip_X2, Grip_Y2;
