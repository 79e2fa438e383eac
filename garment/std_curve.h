// Ready-shaped curve lines: the eight standard curves fitted between two clicked points, and
// the front and back armholes built from a shoulder line and a side line as cubic Bezier
// curves. Each tool appends one curve line (curve flag 1) to layer 1 between two snapshots.
#pragma once

#include <string>

// The curve the next standard-curve or armhole click makes, set by the menus before the mode.
extern std::string Std_Curve_Name;

// Whether Std_Curve_Name names one of the eight standard-curve templates.
bool Std_Curve_Known();

// Samples of the cubic Bezier groups of the control points (points i..i+3 for i = 1, 4, 7, ..),
// 21 per group at t = 0, 0.05, .., 1 (t summed in single precision). Also leaves a resampled
// copy in generated-piece line Cur_Line with its point count.
// Reads Ctrl_Count, Ctrl_X/Y, Cur_Line; writes Curve_X/Y(1..Work_Count), Work_Count, Work_Val,
// Piece_Npts(Cur_Line), Piece_X/Y(Cur_Line, 1..29).
void Bezier_Cubic();

// The standard curve Std_Curve_Name between the picked points, scaled in X and Y apart; the
// last control point is exactly the second picked point. A name without a template adds
// nothing; neither does a full layer 1.
// Reads Std_Curve_Name, Grip_X..Grip_Y2, Src_Layer, Src_Line, Cur_Style, Point_Disp; writes a
// new line of layer 1, Cur_Line, Ctrl_Count, Ctrl_X/Y, Base_X/Y (0), Geo_X0..Geo_Y2, Work_Val;
// may exchange the two picked points.
void Std_Curve_Tool();

// Front ("丸付けFAH", "平付けFAH") and back ("丸付けBAH", "平付けBAH") armhole from the
// shoulder line Ref_Line and the side line Cur_Line of layer 1: a 7-point curve line from the
// shoulder point to the underarm point. The front one redraws the canvas; the back one sets
// Cmd_Name to "メンズ" when the underarm lies left of the shoulder's inner end.
// Reads Ref_Line, Cur_Line, Std_Curve_Name, Group_Value; writes a new line of layer 1,
// Cur_Line, Dist_Arg, Val_A, Val_B, Geo_X1..Geo_Y4, Cross_X/Y, Work_Val, Ctrl_Count, Ctrl_X/Y,
// the curve buffer.
void Armhole_Front();
void Armhole_Back();
