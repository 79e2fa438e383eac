// Butting of parts and similar lines: two-click tools that work from the ends of picked lines.
// The butting moves and turns a part so that its clicked seam end meets the other part's
// clicked seam end and leaves it in the same direction; the similar line replaces a target
// line by the template's shape, scaled and turned between the target's ends.
#pragma once

#include "core/model/registers.h"  // Gen_Factor

// 2 pi minus the direction of the first click's end vector (radians), kept for the second.
extern double Angle_C;

// The pick both tools (and the connection repair) make on each click: Pick_Line_Swap at
// Mouse_X/Y; an outline item counts as no hit. Trace polyline 1 is filled from trace 0 when
// empty; Len_A, Len_B = distances from the click to its first and last points.
// Returns false when no line was hit. Writes the pick registers, Off_X/Off_Y/Off_Count(1),
// Len_A, Len_B.
bool Butt_Pick();

// The clicked end of trace polyline 1 (its last point when Len_A >= Len_B, else its first) and
// the end segment's other point (the neighbour) or the trace's other end (`other_end`).
// Reads Len_A, Len_B, Off_X/Off_Y/Off_Count(1).
void Trace_End(bool other_end, float& end_x, float& end_y, float& ref_x, float& ref_y);

// First click of the butting. Reads Len_A, Len_B, trace 1, Cur_Layer, Cur_Line, Cmd_Name;
// writes Src_Layer, Pt_X1/Y1, Pt_X2/Y2, Angle_C, Form2.info (message 166), Click_Step (1),
// for "Grup突き合せ" Group_Value and the selection, Cmd_Name ("突き合せ"), Rubber_On (-1).
void Butt_Group_Tool();
// Second click of the butting: the selection moved by P3 - P1 and turned about P3 so its end
// segment takes the target's direction. Reads Len_A, Len_B, trace 1, Pt_X1/Y1, Angle_C,
// Sel_List/Sel_Count; writes the selected lines of layer 1 (two undo snapshots), Cur_Layer (1),
// Delta_X/Y, Pt_X3/Y3, Pt_X4/Y4, Angle_Arg, Base_X/Y, Rubber_On (0), Click_Step (0), Cmd_Name
// ("Grup突き合せ").
void Butt_Group_Rotate();

// First click of the similar line: the template. Reads Len_A, Len_B, trace 1, Cur_Layer,
// Cur_Line; writes Sel_List/Sel_Count (the template alone, drawn highlighted), Pt_X1..Pt_Y2,
// Sel_Xmin/Ymin, Len_C(0), Angle_C, Click_Step (1), Cmd_Name ("突き合せ"), Rubber_On (-1).
void Similar_Line_Pick();
// Second click of the similar line: the target line of layer 1 takes the template's shape,
// point count and attribute slots 0..6 (its group and text stay). A template or target whose
// ends coincide changes nothing. Reads Len_A, Len_B, trace 1, Cur_Line and what the first click
// kept; writes Src_Line, Cur_Layer (1), Sel_Xmax/Ymax, Gen_Factor, Angle_Arg, line 1
// of layer 0 (scratch), the target (two undo snapshots), Rubber_On (0), Click_Step (0).
void Similar_Line_Fit();
