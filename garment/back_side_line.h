// The back side line with ease: from three clicks, the standard back side line scaled between
// the first two and a second curve from the third click to the same top point, shaped by the
// horizontal distance between its ends; the difference of their lengths is the ease ("イセ"),
// written as a label beside the side line with the ease symbol and into the drafting window.
#pragma once

// Fits auxiliary polyline 1 (points 1..Ctrl_Count) between point 1 and point Ctrl_Count of
// auxiliary polyline 2: moved, scaled uniformly and turned about its first point; its ends are
// then exactly those two points (a shape of zero span counts as 0.000001 long).
// Reads Ctrl_Count, Aux_X/Y(1), Aux_X/Y(2); writes Aux_X/Y(1), Geo_X0/Y0, Angle_Work, Len_A,
// Len_B and what Vec_Angle_Deg writes.
void Aux_Poly_Fit();

// The whole command after the third click: the side line from the lower of the first two clicks
// (Grip_X/Y, Grip_X2/Y2, exchanged when needed) to the higher, the second curve from the third
// click (Pan_X/Y) to the top, the ease label (kind 98) and the ease symbol, then the ease in
// Form2.Text1 (" " + ease + "イセ") and Form2.Text送る, Form2.Text5 "5", Frm_Auto作図 out of
// sight. Ends without change when layer 1 has fewer than 4 free slots.
// Reads Grip_X..Grip_Y2, Pan_X/Y, Group_Value, Unit_Factor; writes Std_Curve_Name ("背ダーツ"),
// Ctrl_Count/X/Y, Scale_H, Scale_V, Base_X/Y (0), auxiliary polylines 1 and 2, Len_A, Len_B,
// Len_Result, Str_Slots(1), Work_X/Y(1..5), Angle_Arg, Cur_Layer (1), Cur_Line, Click_Step (0),
// Rubber_On (0), four lines of layer 1; two snapshots (before the side line, after the symbol).
void Back_Dart_Tool();
