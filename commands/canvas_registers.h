// Registers that the drafting canvas's press, move and release handlers leave for the tool
// branches, the text stamps and the captions.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "commands/placing.h"

// Screen position (pixels) of the mouse cursor at the last press on the canvas; 0 until then.
extern std::int32_t Cursor_X, Cursor_Y;
// -1 while a text waits to be stamped: the canvas lets the text of Form2.Text3 follow the
// mouse in the text-stamp mode.
extern std::int16_t Text_Pending;
// Point of the first click of a tool: Grip_X, Grip_Y (commands/placing.h, which the turns
// read). Point of the second click, model units:
extern float Grip_X2, Grip_Y2;
// -1 while the middle button is held on the canvas (a pan in any mode); the release clears it.
extern std::int16_t Middle_Drag;
// Re-arm flags, set to -1 by the clicks of the polyline or curve tool (mode 5), the join
// (mode 35) and the continuous extend/cut/split (mode 3046): the right-click finisher then
// leaves that tool armed at its first click instead of ending it.
extern std::int16_t Poly_Rearm, Join_Rearm, Cut_Chain_Rearm;
// Hit_Kind of the first pick of the extend/cut/split and intersection tools.
extern std::string Prev_Hit_Kind;
// -1 while a placed piece keeps its height (its copy follows the mouse only across).
extern std::int16_t Place_Fixed_Y;
// -1 from the press of the fabric-marking drag (mode 22) until the release drops the part.
extern std::int16_t Marking_Drag;

// True when the running command Cmd_Name is one of `names`.
bool Cmd_Is(std::initializer_list<std::string_view> names);
