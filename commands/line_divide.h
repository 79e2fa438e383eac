// Equal division: points inserted into a clicked line so that it falls into the number of
// parts typed in the upper box; a curve also gets a 5 mm cross notch at each division point.
// Model units (10,000 per cm).
#pragma once

// Divides line Cur_Line of Cur_Layer into D parts of equal length, D the whole-number part of
// the upper box (2, and the box set to "2", when below 2). Refused with a message and nothing
// changed: n + D above 33 points, a point chain of 2,000 units or less. A polyline gets its
// points along its point chain, a curve along its evaluated curve (Line_Divide_Notch). The
// divided line is the selection afterwards, points within 999 units of their predecessor
// dropped; the guidance reports the division. Two undo snapshots around the whole division.
// Reads Form2.Text1, Cur_Layer, Cur_Line, the line table; writes the line, Div_Count,
// Len_Result, Path_Len, Mouse_X/Y, Hit_End_Mode (emptied), auxiliary polylines 0 and 1,
// Sel_List/Sel_Count, Cur_Layer/Cur_Line (the divided line), Form2.Text1, Form2.info,
// Msg_Text, what Line_Divide_Notch writes for a curve.
void Line_Divide();

// The curve division of Line_Divide: the division points along the evaluated curve, refined
// once by measuring again along the curve through the first point, the division points and the
// last point; each is inserted into the line unless a middle point lies within 100 units of
// it; then a 5 mm cross notch at the line's point nearest each division point (the lower box
// gives the notch routines' upper-box value meanwhile), without snapshots of its own. Only the
// divided line takes the points and the notches.
// Reads Cur_Layer, Cur_Line, Div_Count, Form2.Text1, Form2.Text2; writes the line, the notch
// lines, Group_Value (the line's group, for the notches), the control points and curve buffer,
// auxiliary polylines 0 and 1, Str_Buf, Tool_Name ("5mmのクロス線"), Cmd_Name
// ("等分割へクロスノッチ"), Mouse_X/Y, Cur_Point, Cur_Line, what Cross_Notch_Tool writes.
void Line_Divide_Notch();
