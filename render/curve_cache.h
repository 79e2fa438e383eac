// The evaluated curves of the drawing's curve lines, kept between redraws: a zoom or a pan
// changes the view, not a curve in model units. The tables are written directly by many
// procedures, so no kept curve is trusted: each is checked against the control points it was
// evaluated from and evaluated anew on any difference.
#pragma once

// Spline_Curve for the control points just taken from line `line` of `layer` (Ctrl_Count,
// Ctrl_X/Y): the same registers written and the same drawing, the evaluation taken from the
// line's kept curve when its control points are the same as when it was evaluated.
// Reads and writes what Spline_Curve reads and writes.
void Line_Spline_Curve(int layer, int line);
