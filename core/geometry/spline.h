// Smooth curves through the points of a curve line: a natural cubic spline in X and in Y,
// both parameterised by the cumulative chord length, evaluated at ten points per span.
#pragma once

// What Spline_Evaluate leaves for a caller that draws (Spline_Curve draws it on the canvas).
enum class Spline_Outcome {
    Nothing,  // more than 32 spans: no buffer changed
    Polygon,  // the curve could not be evaluated: the control polygon is the work polyline
    Length,   // Curve_Len_Req = 1: the curve is in the curve buffer, its length in Len_Result
    Curve,    // the curve is in the curve buffer
};

// Evaluates the curve through control points 0..Ctrl_Count (at most 32 spans; more: nothing
// happens) into the curve buffer, then sums its length (Curve_Len_Req = 1). Coinciding
// consecutive control points, an overflow or more than 330 curve points make the control
// polygon the work polyline instead. Draws nothing.
// Reads Ctrl_Count, Ctrl_X/Y, Curve_Len_Req; writes Curve_Count, Curve_X/Y, Param_T,
// Spl_X/Y, Spl_PrevX/Y, Len_Result (on request), Work_Count/X/Y (control polygon only).
Spline_Outcome Spline_Evaluate();

// What Spline_Evaluate_Into made: points 1..made, and why it stopped.
struct Spline_Points {
    enum Stop {
        Whole,      // every point made; the first and last are the end control points
        Bad_Span,   // coinciding control points or an overflow of the spans' lengths: no point made
        Bad_Point,  // a point not finite or past the buffer's 330: the points before it made
    };
    int made = 0;
    Stop stop = Whole;
    float param_t = 0.0f;            // the parameter reached (spans begun only)
    float last_x = 0.0f, last_y = 0.0f;   // the last point evaluated (made > 0 only)

    void Ended(int count, const float* xs, const float* ys) {
        made = count;
        if (count > 0) {
            last_x = xs[count];
            last_y = ys[count];
        }
    }
};
// Spline_Evaluate's points without its registers, so that it may run on any thread: the
// curve through ctrl_x/ctrl_y 0..n (0 <= n <= 32) into out_x/out_y 1..made (room for 331).
// Reads the arrays only; writes out_x/out_y.
Spline_Points Spline_Evaluate_Into(const float* ctrl_x, const float* ctrl_y, int n, float* out_x, float* out_y);

// Evaluates the curve through points 1..n of a point list (a line's, an item's or an
// auxiliary polyline's) into the curve buffer without drawing it; at most 121 points are taken.
// Reads xs/ys 1..n; writes Ctrl_Count, Ctrl_X/Y and what Spline_Evaluate writes; leaves
// Draw_Target empty.
void Spline_Of_Points(const float* xs, const float* ys, int n);
// Thins the curve just evaluated: keeps its first point, every point more than 10 units from
// its predecessor, and ends on the last control point (at least two points).
// Reads Curve_Count, Curve_X/Y, Ctrl_Count, Ctrl_X/Y; writes Kept_Npts, Dist_Arg,
// OffSeg_X1/Y1 (scratch), Curve_Count, Curve_X/Y.
void Curve_Length();

// Trace polyline `to` := the thinned curve through the points of trace polyline `from`, its
// length summed on the way (Len_Result); `from` and `to` may be the same trace.
// Reads Off_Count/Off_X/Off_Y(from); writes Off_Count/Off_X/Off_Y(to), Ctrl_Count, Ctrl_X/Y,
// the curve buffer, Len_Result and what Spline_Evaluate and Curve_Length write.
void Trace_To_Curve(int from, int to);
// The same from points 1..n of a point list (an item's, a trace's); xs/ys may be trace `to`.
// Reads xs/ys 1..n; writes what Trace_To_Curve writes.
void Curve_Into_Trace(const float* xs, const float* ys, int n, int to);
