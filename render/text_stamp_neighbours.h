// Registers and tool modes of the drafting canvas that the text stamps, the length label and
// the phrase list read and set, kept here until the canvas handlers join the program.
#pragma once

#include <cstdint>

#include "app/tool_state.h"

// Screen position (pixels) of the mouse cursor at the last press on the canvas; 0 until then.
extern std::int32_t Cursor_X, Cursor_Y;
// -1 while a text waits to be stamped: the canvas lets the text of Form2.Text3 follow the
// mouse in the text-stamp mode.
extern std::int16_t Text_Pending;

// The text tool: waiting for a box to be dragged (the text panel is open).
constexpr Tool_Mode_Id Mode_Text_Stamp = 9200;
// The vector text's box is staged in the next free line slot and follows the mouse.
constexpr Tool_Mode_Id Mode_Text_Staged = 9220;
// The line-length tool "線長記入": a picked line's length label follows the mouse.
constexpr Tool_Mode_Id Mode_Length_Note = 8000;
