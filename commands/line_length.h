// Setting a line's length by moving its clicked end along the line: the worker of the length
// change, length add / subtract and length match tools (and of the top collar's shortening).
#pragma once

// Passes after which the fitting of Line_Set_Length stops where it is.
constexpr int Length_Fit_Passes = 50000;

// Brings the current line to the length Path_Len (model units): a polyline ends within 1 unit
// above it, a curve within 20 units of it. The clicked end is the last point of trace 0; a
// shorter target drops the points beyond it, a longer one moves the end along the last
// segment, and the line keeps its own point order (Hit_End_Mode "入替え中" is undone and
// emptied). Reads Cur_Layer, Cur_Line, trace 0, Len_Result (the present length), Path_Len,
// Hit_End_Mode, Arg_Line1; writes the line's points, count and curve flag, Len_Result (the new
// length), Sel_Count (1), Sel_List(1) (Arg_Line1 at the end), auxiliary polyline 0, piece line
// 1, the control points, Dist_Arg, Tmp_F (passes), Val_A, Curve_Len_Req (0), what
// Pt_At_Length and Spline_Curve write.
void Line_Set_Length();

// Whether the click lies at an end of the current line: Work_Flag 1 when the nearer end is
// within Pick_Base / View_Scale / 80, else -1; Str_Slots(0) "始点" or "終点" (the nearer end,
// the first on a tie). Reads Mouse_X/Y, Cur_Layer, Cur_Line, Pick_Base, View_Scale; writes
// Base_X/Y (the click), Len_A, Len_B (distances to the first and last point).
void Line_Nearer_End();
