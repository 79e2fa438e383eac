// Mirrors of the selection (in place or as a copy, the fold copy of a part) and the slash and
// spread that opens a slash by turning the selection about a hinge.
#pragma once

// A text frame (five points) after a mirror: new point k = mirrored point Text_Frame_Order[k],
// the outline traced the other way round, so that the text still reads along its first edge.
constexpr int Text_Frame_Order[6] = {0, 2, 1, 4, 3, 2};

// Mirrors the selected lines of Cur_Layer about segment Cur_Seg of trace 0; with Copy_Mode 1
// the images are added (refused with a message box past 3,000 lines), with 0 they replace
// the lines. Texts keep their reading direction. "パーツわ" greys the fold line (Src_Layer,
// Src_Line); commands other than "上下反転", "左右反転" and "パーツわ" end with the finisher.
// Reads Sel_Count, Sel_List, Cur_Layer, Cur_Seg, Off_X/Y(0), Copy_Mode, Cmd_Name,
// Src_Layer/Src_Line; writes layer 0, the line table of Cur_Layer, Base_X/Y, OffSeg_X1/Y1,
// Cur_Line, Sel_Count (0); two undo snapshots.
void Parts_Flip();

// The axis through the middle of the selection's extent (read on layer 1): horizontal for
// "上下反転", vertical otherwise, as points 1 and 2 of trace 0. Reads Sel_Count, Sel_List,
// Cmd_Name; writes what Selection_BBox2 writes, Off_X/Y(0) 1..2, Off_Count(0) (2), Cur_Seg (1).
void Flip_Axis();

// Opens the slash point S (Pt_X1, Pt_Y1) by Val_E: the selection turns about the centre
// (Box_X1, Box_Y1) by the angle at which a chord Val_E long is seen on the circle through S
// (clockwise for a positive opening). An opening not smaller than the distance from S to the
// centre, or to the second click (Pt_X2, Pt_Y2), is refused with message 148 and Click_Step 0.
// Reads Val_E, Pt_X1/Y1, Pt_X2/Y2, Box_X1/Y1, the selection; writes Param_T, Angle_Arg,
// Box_X3/Y3, the selected lines (Sel_Rotate), Sel_Count (0), Cmd_Name (""); ends the command.
void Slash_Spread_Tool();
