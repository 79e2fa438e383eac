// Ready-shaped curves: the standard-curve templates fitted between two points, and the
// samples of cubic Bezier groups. Both the drafting canvas's standard-curve tools and the
// block window draft with them, so their shapes are the same point for point.
#pragma once

#include <string_view>

// Whether `name` names one of the curve templates.
bool Curve_Template_Known(std::string_view name);

// The template `name` stretched between the span (x1, y1)-(x2, y2), in X and in Y apart:
// point i = (sx · Ti.x + x1, sy · Ti.y + y1) with sx, sy the span over the template's extent,
// the last point exactly (x2, y2). A template of order A starts at the lower end of the span
// (larger Y), one of order B at the upper end: the span's ends are exchanged in place when
// needed. Returns the number of points n (0 for an unknown name, nothing written).
// Writes Ctrl_X/Y(1..n); sx, sy.
int Curve_Template_Fit(std::string_view name, float& x1, float& y1, float& x2, float& y2, double& sx,
                       double& sy);

// Samples of the cubic Bezier groups of control points 1..Ctrl_Count (points i..i + 3 for
// i = 1, 4, 7, ..): 21 per group at t = 0, 0.05, .., 1, t summed in single precision; the end
// of a group and the start of the next both appear. Groups stop where the curve buffer would
// overflow (15 groups, 315 points). Returns the last t.
// Reads Ctrl_Count, Ctrl_X/Y; writes Curve_X/Y(1..Work_Count), Work_Count.
float Bezier_Groups();
