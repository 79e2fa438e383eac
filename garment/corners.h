// The corner tools of the drafting window: rounding a corner with a 13-point arc tangent to
// both legs ("角まるめ"), cutting it off with a straight line ("面取り") and cutting a V slit
// into it ("切り込み"), at a clicked middle point or joint, or at the joint of two clicked lines.
// R, the cut-back distance, is typed into the upper box in the display unit (model units:
// 10,000 per cm) and must exceed Corner_Min_Distance.
#pragma once

// The smallest distance refused; anything above is accepted.
constexpr float Corner_Min_Distance = 199;
// Distance of a slit's tip from the middle of its mouth.
constexpr float Slit_Tip_Depth = 8000;

// One click of mode 4050: the line nearest the mouse (Pick_Line2) at its nearest vertex; at a
// middle point the line is split there first, at an end the first two lines ending within 100
// units (X and Y) make the corner. Then Slit_Compute for "切り込み", else Round_Corner.
// Refusals: R too small (message 4, box emptied and focused), no joint, a leg point within R.
// Reads Form2.Text1, Cmd_Name, Mode_Name, Mouse_X/Y; writes Input_Len (R), the lines, Src_Layer/Src_Line,
// Sel_List/Sel_Count, Dist_Arg, the traces and auxiliary polylines 0..2, Geo_X1..Geo_Y3,
// Box_X1/Y1, Cur_Line; undo snapshots around the change (one before a split).
void Corner_Cut_Tool();

// Cuts both legs (traces 1 and 2, corner end first) back by Dist_Arg, writes them into lines
// Sel_List(1..2) of Cur_Layer in their own order (turn flags OffSeg_X1(1..2)), and appends the
// arc (Mode_Name "角まるめ") or the chamfer: colour of Sel_List(1), point display 1, group of
// Src_Line. Reads Geo_X2/Y2 (corner), Aux_Count(1..2), Cmd_Name; writes Geo_X1/Y1, Geo_X3/Y3
// (cut points), auxiliary polylines 0..2, Cur_Line (the new line), Form2.info.
void Round_Corner();

// Auxiliary polyline 0 = 13 points from G1 (Geo_X1/Y1) to G3 (Geo_X3/Y3) about the corner C
// (Geo_X2/Y2): C + (G3 - C)(1 - cos t) + (G1 - C)(1 - sin t), t = 0, 7.5 .. 90 degrees.
void Round_Corner_Arc();

// As Round_Corner, but appends a V of 3 points: cut point 1, the tip Slit_Tip_Depth from the middle
// of the mouth on its perpendicular (the side nearer the mouse; the smaller X on a tie), cut
// point 2; colour and group of Src_Line, point display 2. Writes also Pt_X0/Pt_Y0 (tip),
// Geo_X0/Y0, Len_A, Len_B (mouse to the two candidates).
void Slit_Compute();

// Reorders lines Sel_List(1) (a) and Sel_List(2) (b) of layer 1 so that both start at their
// nearest pair of ends (case 1 first-first .. 4 last-last, the lower case on ties). No undo.
// Writes Join_Dist, Join_Case, auxiliary polylines 1 and 2.
void Corner_Pair_Orient();

// The second click of "角まるめ 2": rounds the joint of lines Sel_List(1) and Sel_List(2) of
// layer 1 (already oriented); the arc takes the group of Sel_List(1).
// Reads Form2.Text1, Cur_Line (the second line); writes what Round_Corner writes, Src_Layer,
// Src_Line, Cur_Layer (1), the clip rectangle; two undo snapshots around the change.
void Round_Corner_2Lines();
