// A curve line's curve on the canvas, its evaluation taken from the line's kept curve
// (core/geometry/curve_store.h): a zoom or a pan changes the view, not a curve in model units.
#pragma once

// Spline_Curve for the control points just taken from line `line` of `layer` (Ctrl_Count,
// Ctrl_X/Y): the same registers written and the same drawing, the evaluation taken from the
// line's kept curve when its control points are the same as when it was evaluated.
// Reads and writes what Spline_Curve reads and writes.
void Line_Spline_Curve(int layer, int line);
