// Smoothing: the quadratic B-spline of a control polygon, and the two smoothing tools of the
// drafting canvas (tool modes 15 and 16), one complete command per click.
#pragma once

// The quadratic B-spline of control points 1..Ctrl_Count (3 <= n <= 34) into curve points
// 1..10 (n - 2) + 2, which run from P1 to Pn; then the control points are replaced by the
// reduced list (2n - 2 points for n >= 4; for n = 3 the middle point moves to the span middle,
// only in X when the ends share their X, only in Y when they share their Y).
// Reads Ctrl_Count, Ctrl_X/Y. Writes Curve_X/Y (not Curve_Count), Ctrl_X/Y, Ctrl_Count,
// Tmp_A, Tmp_B, Tmp_C.
void BSpline_Quadratic();

// Smooth 1: toggles the curve flag of the polyline or curve under the mouse, between two undo
// snapshots. Reads Mouse_X/Y and the line table; writes the line's curve flag (and the close
// points Line_Resample drops), Cur_Layer, Cur_Line, Sel_List/Sel_Count, Form2.info.
void Smooth1_Tool();
// Smooth 2: replaces the points of the polyline under the mouse (3..15 points) by the reduced
// points of their B-spline and makes it a curve, between two undo snapshots. Reads as
// Smooth1_Tool; writes the line's points, count and curve flag, the control-point and curve
// buffers, Cur_Layer, Cur_Line, Sel_List/Sel_Count, Form2.info.
void Smooth2_Tool();
