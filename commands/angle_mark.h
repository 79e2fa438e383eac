// The angle annotation (tool mode 1920): the angle between two lines written into the drawing
// as an arc with arrowheads about their crossing and a text of the angle in degrees. The
// first click picks the first line, the second the second line, the third places the arc that
// the canvas's mouse move keeps in Angle_A, Angle_B and Radius2 (on the mouse's side).
#pragma once

#include <cstdint>

// The first line of the annotation (an index of Cur_Layer).
extern std::int16_t Dst_Line;
// Cleared with Val_C when an annotation starts.
extern float Val_D;

// First click: picks the line under the mouse, highlights its clicked segment and keeps the
// segment's line as A1, A2 (900,000 units beyond its two ends).
// Reads Mouse_X/Y; writes Piece_X/Y line 0 (A1, A2), Dst_Line, Sel_List/Sel_Count, Click_Step
// (1), Str_Slots(0) (""), Geo_RX/RY, Val_C, Val_D, Curve_X/Y 1..5 (0), Prev_Radius (1),
// Dist_Arg (900,000), Form2.info; nothing beside every line.
void Angle_Mark_Pick();
// Second click, after the canvas picked the second line: refuses the same line (entry 12) and
// two lines within 2 degrees of each other (entry 13), else sets up the arc about the crossing
// V. Reads A1/A2, Cur_Seg, trace 0, Grip_X/Y, Grip_X2/Y2, Dst_Line, Cur_Layer; writes Pt_X0/Y0
// (V), Piece_X/Y lines 1..4 (the rays), Arc_Rec 1..4, Arc_Track, Click_Step (2, or 9999 when
// refused), Str_Slots(0) and (1), Form2.info; the first line's slot 5 at least 1.
void Angle_Mark_Tool();
// Third click: the arc and the angle text appended to layer Cur_Layer between two undo
// snapshots. Reads Angle_A, Angle_B, Radius2, Pt_X0/Y0, Curve_X/Y 1..5, Cur_Layer,
// Group_Value; writes the two lines, Div_Count, Rot_Angle, OffSeg_X1/Y1 0..n (the arc),
// Arc_Track (0), Click_Step (9999).
void Angle_Mark_Draw();
