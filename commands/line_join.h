// Operations that change which lines exist rather than their shape: joining two lines into
// one, splitting a line at one of its points, and replacing an old line by a new one.
#pragma once

// Distances of the four end pairs of the last join (entries 1..4, nearest first) and their
// cases: 1 first-first, 2 first of A - last of B, 3 last of A - first of B, 4 last-last.
extern float Join_Dist[5];
extern float Join_Case[5];

// The distances of the four end pairs of lines A (points 1..na of ax/ay) and B into Join_Dist
// 1..4, nearest first (a tie keeps the lower case first), their cases into Join_Case; returns
// the nearest case.
int Join_Case_Of(const float* ax, const float* ay, int na, const float* bx, const float* by, int nb);

// Joins line Arg_Line2 (B) to line Arg_Line1 (A, the lower index) of layer Ref_Layer at their
// nearest ends (the lower case on a tie): A becomes A's points followed by B's from its second
// on (B's joining end is dropped whatever the gap), with the attributes, group and text held in
// Scratch_Line; B's slot takes the last line. A closed result (ends within 100 units in X and
// Y) calls the right-click finisher. Nothing happens when the result would exceed 32 points.
// Reads Ref_Layer, Arg_Line1, Arg_Line2, Scratch_Line, Rect_Drag; writes line A, B's slot,
// Line_Count, Cur_Layer (Ref_Layer), Sel_Count (2), Sel_List, Join_Dist, Join_Case, auxiliary
// polylines 1 and 2, Click_Step (0 for Rect_Drag 2, 1 for 1), the clip rectangle.
void Line_Join();

// Cuts line Cur_Line of Cur_Layer at point Cur_Point: it keeps points 1..Cur_Point, a new last
// line of the layer takes points Cur_Point..n with the same attributes, group and text; a part
// of fewer than 3 points is straight. Nothing happens at an end point or without room.
// Reads Cur_Layer, Cur_Line, Cur_Point; writes both lines, Line_Count, auxiliary polyline 1,
// Work_Int (the new line).
void Line_Split_At_Point();

// The new line Ref_Line takes the place of the old line Cur_Line (both on Cur_Layer): the
// shapes and attributes are exchanged through Scratch_Line while group and text stay with their
// slots, and the new line's old slot is deleted (Sel_Delete). Reads Cur_Layer, Ref_Line,
// Cur_Line; writes both slots, Scratch_Line, Sel_Count, Sel_List, what Sel_Delete writes; two
// undo snapshots.
void Line_Swap_Tool();
