// The direction of a notch or match mark on a picked line: a segment of the notch length from
// a point of the line, on the side of the mouse. The picked line's points are in trace
// polyline 0 (its evaluated curve in trace 1 for a curve); the segment comes back in
// auxiliary polyline 0 (point 1 on the line, point 2 the notch end), its direction in
// Angle_Work (radians, 0 .. 2 pi, from +X towards +Y). Neither routine draws or snapshots.
#pragma once

// Notch at the interior vertex Cur_Point: along the bisector of the two segments meeting there
// (the perpendicular where the line runs straight on), on the side of the mouse (the far side
// on a tie), Offset_W long unless the upper box holds a negative number (then the bisector
// point of the two side offsets). Angle_Work points from the notch end to the vertex.
// Reads Cur_Point, trace 0, Offset_W, Mouse_X/Y, Form2.Text1; writes Offset_Mode (2),
// Arrow_Angle (90), Offset_W (1 for 0), Offset_Vertex, Dist_Arg, side points OffSeg_*(1, 2),
// Pt_X1..Pt_Y4, Len_A, Len_B, auxiliary polyline 0, Geo_X0..Geo_Y2, Geo_RX/RY, Angle_Work,
// Angle_Arg, Work_Idx, Work_Flag, Seg_*, Sel_Xmin..Sel_Ymax.
void Notch_Make();

// Notch at any point of the picked line: a curve works on its evaluated points (Cur_Point
// becomes Hit_Point); an interior point goes to Notch_Make; at the first or last point the
// notch is the side point of the end segment nearer the mouse (the second on a tie), with the
// caller's Offset_W, Offset_Mode and Arrow_Angle, and Angle_Work points from the end to the
// notch end. Reads also Off_Count(1), trace 1, Hit_Point; may replace trace 0 and Cur_Point.
void Notch_At_Joint();
