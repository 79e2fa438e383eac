// Hem and interfacing marks: the cross-section symbol of a double or triple folded hem on a
// clicked line, the hem arc of a flared piece from its centre and side lines, and two or three
// grey interfacing lines between two clicked points. Model units.
#pragma once

#include <string>

// Widths of a folded hem (model units): the fold's depth and the hidden part of a triple fold;
// 0 keeps the built-in 5,000.
extern float Hem_W1, Hem_W2;

// The text shown when the centre and side lines of a hem curve run parallel.
inline constexpr const char* Hem_Parallel_Text = "二本の線は平行のため処理できません。";

// The fold shape of `kind` ("二つ折り" 16 points, "三つ折り" 30) with Hem_W1/Hem_W2 applied,
// in symbol coordinates (the turning point at the origin, the legs towards negative y) into
// Work_X/Work_Y 1..Work_Count; 0 points for another kind.
void Hem_Fold_Shape(const std::string& kind);

// The fold symbol of Tool_Name at the foot of the perpendicular from the mouse on the nearest
// line, its legs towards the mouse, as a new line of layer 1 (colour 8, no point marks, mark
// flag 3) with the picked line's group. No line, no room on layer 1 or another tool name:
// nothing changes. Reads Tool_Name, Hem_W1, Hem_W2, Mouse_X/Y; writes Group_Value, Cur_Layer
// (1), Cur_Line, Work_X/Y, Work_Count, auxiliary polyline 0, Geo_X0/Y0, Base_X/Y, Angle_Work and
// what Group_Of_Current and Vec_Angle_Deg write; two undo snapshots.
void Hem_Fold_Tool();

// The hem arc of a flared piece: centre line Sel_List(1) and side line Sel_List(2) of layer 1
// (a side line with a vertical first segment takes the centre's part) meet at O; a 6-point arc
// of the larger distance from O to the centre line's ends joins the two lines' far directions,
// and the side line, its far end made last, is lengthened or shortened to the arc. Parallel
// chords show Hem_Parallel_Text and change nothing; no room on layer 1 changes nothing.
// Reads Sel_List(1..2), Group_Value; writes the side line, the arc line, Cur_Layer, Cur_Line,
// Geo_X1..Geo_Y4, Geo_RX/RY, Len_A, Len_B, Len_C(0..1), Radius, Min_Dist, Ctrl_X/Y, Arc_Rec(1..2),
// Angle_A, Angle_B, Div_Count (5), Rot_Angle, Sel_Count (2); two undo snapshots.
void Hem_Flare_Tool();

// Ctrl_Count (2 or 3) grey lines from (Pt_X1, Pt_Y1) to (Pt_X2, Pt_Y2) set off by -2,500, 0 and
// +2,500 along X (Mode_Name "横向き") or along Y, on layer Cur_Layer with the group of line
// Src_Line of Src_Layer. Needs room for 3 lines. Reads Ctrl_Count, Pt_X1..Pt_Y2, Mode_Name,
// Src_Layer, Src_Line, Cur_Layer; writes the lines, Cur_Line, Draw_Colour (8); two snapshots.
void Stitch_Lines_Tool();
