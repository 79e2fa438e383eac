// Parallel offsets of a polyline with mitred corners, the choice of the side nearest the mouse,
// the reversal of a trace polyline and the rebuild of the outline-item curve tables. The input
// polyline is trace polyline 0 (Off_X/Off_Y(0), Off_Count(0) points); the two sides come back
// in auxiliary polylines 1 and 2.
#pragma once

// Side points of segment Offset_Vertex of trace polyline 0, turned by +-Arrow_Angle degrees
// and Offset_W long: P1 = S + v+, P2 = S + v-, P3 = E - v+, P4 = E - v- (Offset_Mode 2 only).
// Reads Offset_Vertex, trace 0, Offset_W, Arrow_Angle, Offset_Mode; writes Work_Idx,
// Seg_X1..Seg_Y2, Seg_Angle, Seg_Angle_Plus, Work_Flag, Pt_X1..Pt_Y4, Sel_Xmin..Sel_Ymax.
void Offset_Seg();
// Offset_Seg for segment `vertex`, its side points P1..P4 kept in entry `entry` of the side-point
// table OffSeg_X1/Y1..OffSeg_X4/Y4. Writes Offset_Vertex and what Offset_Seg writes.
void Offset_Seg_Into(int vertex, int entry);
// Both offsets of trace polyline 0 at Offset_W; auxiliary polyline 1 is the side nearer the
// mouse. Reads trace 0, Offset_W, Cur_Layer, Cur_Line, Mouse_X/Y; writes auxiliary polylines
// 0..2, OffSeg_*, Offset_Mode, Arrow_Angle (15), Kept_Npts, Sel_Count2, Cur_Line, Cur_Point, Len_A.
void Offset_Polyline();
// Both offsets without the side choice: polyline 1 right, 2 left (as seen on the canvas);
// the auxiliary counts are left to the caller. Reads trace 0, Offset_W; writes points of
// auxiliary polylines 1 and 2, OffSeg_*, Offset_Mode, Arrow_Angle (90), Kept_Npts, Work_Idx.
void Offset_Polyline_B();
// Which of auxiliary polylines 1..Sel_Count2 passes nearest the mouse (the first on ties); the
// candidates are compared as curves when line (Cur_Layer, Cur_Line) is a curve.
// Writes Cur_Line (candidate), Cur_Point (segment), Len_A, Dot_Prod, Work_Val, Geo_RX/RY.
void Offset_Curve_Help();
// Reverses trace polyline Work_Idx in place, with the curve buffer's points as scratch.
void Offset_To_Curve();
// Rebuilds Item_Curve_Npts/X/Y of the outline items of Cur_Layer (0 counts as 1): the items'
// curves shifted by Curve_Buf_Offset and joined at their corners. Stops quietly past item 10
// or at a curve of more than 33 points. Writes trace polylines 1..10 and the curve buffers.
void Item_Curves_Rebuild();
