// The evaluated curves of the drawing's curve lines, kept between redraws and picks: a zoom, a
// pan or a click changes nothing in a curve in model units. The render, the pickers, the delete
// click and the point move all take a line's curve from here. The tables are written directly
// by many procedures, so no kept curve is trusted: each is checked against the control points
// it was evaluated from and evaluated anew on any difference, which is what invalidates it
// after every edit.
#pragma once

#include "core/geometry/spline.h"

// The box a list of points lies in (model units).
struct Point_Box {
    float min_x, min_y, max_x, max_y;
};
// The box of points 1..n of xs, ys; a non-finite point makes it not finite.
Point_Box Box_Of(const float* xs, const float* ys, int n);
// Whether every point of the box, and so every segment between its points, lies farther than
// `limit` from (x, y) even after the rounding of single-precision distances: a pick skips such
// a line. False for a box that is not finite.
bool Box_Beyond(const Point_Box& box, float x, float y, float limit);

// A line's evaluated curve: points 1..n at x[1], y[1] .. x[n], y[n] (the curve buffer's
// indexing) and the box they lie in.
struct Line_Curve {
    const float* x;
    const float* y;
    int n;
    Point_Box box;
};

// Spline_Evaluate for the control points just taken from line `line` of `layer` (Ctrl_Count,
// Ctrl_X/Y): the same registers written and the same outcome, the evaluation taken from the
// line's kept curve when its control points are the same as when it was evaluated.
// Reads and writes what Spline_Evaluate reads and writes.
Spline_Outcome Line_Spline_Evaluate(int layer, int line);

// The curve Spline_Of_Points makes of the stored points of line `line` of `layer`. A curve
// the line's kept curve does not hold is evaluated (and kept), which leaves the registers
// Spline_Of_Points leaves but Draw_Target; a kept one writes no register. Returns false, with
// nothing done, for a line whose curve is not kept: fewer than two or more than 33 points, or
// a length sum asked (Curve_Len_Req = 1). The curve stays valid until the next evaluation.
bool Stored_Line_Curve(int layer, int line, Line_Curve& curve);

// The registers Spline_Of_Points leaves after the stored points of line `line` of `layer`, from
// its kept curve (for a line Stored_Line_Curve accepted).
void Replay_Stored_Line_Curve(int layer, int line);
