// The curve of a curve line on the drafting canvas: the evaluation of the ground floor's
// spline, then the drawing of what it left in the work polyline.
#pragma once

#include "core/geometry/spline.h"

// Evaluates the curve through control points 0..Ctrl_Count (Spline_Evaluate), then sums its
// length (Curve_Len_Req = 1) or draws it on the canvas (unless Draw_Target is "プリンター").
// Coinciding consecutive control points, an overflow or more than 330 curve points draw the
// control polygon instead.
// Reads Ctrl_Count, Ctrl_X/Y, Curve_Len_Req, Draw_Target; writes Curve_Count, Curve_X/Y,
// Param_T, Spl_X/Y, Spl_PrevX/Y, Len_Result (on request), Work_Count/X/Y (when it draws).
void Spline_Curve();
// The drawing half of Spline_Curve, for an evaluation that left `outcome`.
// Reads Draw_Target, Curve_Count, Curve_X/Y; writes Work_Count/X/Y (when it draws).
void Draw_Spline_Outcome(Spline_Outcome outcome);
