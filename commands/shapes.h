// Shape commands of the drafting canvas: the arc through three points, the ellipse from an
// axis and two lengths, the rectangle from two corners, and the arrowhead / ease-mark switch
// of a clicked line. The canvas collects the clicks and checks the layer's room; these add
// construction lines to the current layer between two undo snapshots. Model units.
#pragma once

#include <cstdint>

#include "core/model/registers.h"  // Div_Count

// The guidance shown for three nearly collinear arc points.
inline constexpr const char* Arc_Collinear_Text =
    "        < 三点円弧 >    三点の並びが直列に近いため円弧の作図ができません。";

// Arc through points 1, 2, 3 of the point buffer (OffSeg_X1/OffSeg_Y1): the centre, the
// clockwise start and end angles about it (so the arc runs through point 2), the radius
// caption (not for the fold mark "わ記号"), then Arc3_Compute. Points whose directions differ
// by 0.15 radian or less are refused with Arc_Collinear_Text (Info_Msg).
// Reads the point buffer, Cmd_Name, Pt_X1..Pt_Y2 (the last rubber band); writes Geo_X0..Geo_Y3,
// Pt_X0/Y0 (centre), Val_A, Val_B, Tmp_C, Radius, Len_Result, Msg_Text, Angle_*.
void Arc3_Tool();

// Points of the arc from Val_A to Val_B (radians clockwise) about (Pt_X0, Pt_Y0) with radius
// Radius, about 10 degrees apart for a sweep under pi / 2 and 15 otherwise, into the point
// buffer 0..Div_Count and as a new line of the current layer: colour 8, curve flag 1 (0 for
// two points), point display 3, the group of line Src_Line of layer Src_Layer (0 without one).
// Writes Div_Count, Work_Val, Dist_Arg, the new line, Cur_Line; two undo snapshots.
void Arc3_Compute();

// Ellipse of 29 points about the middle of the current line's first and last points, its
// X half-axis half the larger and its Y half-axis half the smaller of Val_A and Val_B, turned
// by Angle_Work; a new line of the current layer in colour 8, curve flag 1, point display 1,
// group Group_Value; full redraw. Reads the current line, Val_A, Val_B, Angle_Work,
// Group_Value; writes Div_Count (28), Tmp_A, Work_Val, Scale_V, Cur_Line; two undo snapshots.
void Ellipse3_Tool();

// Four 2-point lines (X1,Y1)-(X1,Y2), (X1,Y2)-(X2,Y2), (X2,Y2)-(X2,Y1), (X2,Y1)-(X1,Y1) on the
// current layer with fresh attributes (colour 15) and group Group_Value.
// Reads Box_X1..Box_Y2, Group_Value; writes four new lines, Cur_Line; copy pen; two snapshots.
void Rect_Tool();

// Switches the arrowhead at the end of the clicked line nearer the click ("矢印"), or for any
// other command the ease mark (kinds 0..3 -> 4, 4..9 -> 0). Lines of kind 10 or more, and
// "矢印" on kinds 4..9, are left alone. Reads Mouse_X/Y, Cmd_Name; writes the line's kind,
// Hit_End_Mode (""), Work_Int, what Pick_Line3 writes; two undo snapshots.
void Arrow_Tool();
