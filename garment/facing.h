// The facing chain of a tailored front: five lines of layer 1 meeting end to end, found from a
// click on the roll line, oriented in a fixed way and handed to the collar window in Sel_List.
#pragma once

#include <cstdint>

#include "commands/panel_line.h"

// Chain lines 3..5 (lines 1 and 2 in Arg_Line1, Arg_Line2) and the junction point: the roll
// line's end of larger Y, where lines 2 and 3 meet it.
// Arg_Line3, Arg_Line4 are the shared registers of commands/panel_line.h.
extern std::int16_t Arg_Line5;
extern float Facing_X, Facing_Y;

// Whether a chain line's end (x, y) touches the point (px, py): closer than 2,000 units in X
// and in Y.
bool Facing_Ends_Touch(float x, float y, float px, float py);

// Collects the chain from the roll line Cur_Line: line 1 from its smaller-Y end to P =
// (Facing_X, Facing_Y); lines 2 and 3 the two highest-indexed other lines touching P (an end
// within 2,000 units in X and in Y), each from its larger-Y end, line 2's slot holding the
// geometry of the larger Y sum; line 4 from the last point of line 3, line 5 from the last point
// of line 4. All five are found before anything changes: with one missing nothing changes and
// message 214 shows. Otherwise one snapshot, lines 4 and 5 drawn highlighted, Sel_List 1..5.
// Reads Cur_Line, the lines of layer 1, Msg_Table(214); writes Arg_Line1..Arg_Line5,
// Facing_X/Y, the chain lines' points, counts and curve flags, Sel_List/Sel_Count (5),
// Cur_Layer (1), Cur_Line (line 5), Msg_Text when a line is missing. True when the chain was
// found and handed over.
bool Facing_Tool();
