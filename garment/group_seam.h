// The outline of a picked piece for its seam allowance: the white lines (colour 15, kind 0) of
// the finishing window's working copy chained end to end into a closed loop that runs
// counter-clockwise as seen on the canvas, stored as the outline items of layer 2 (10 mm, corner
// kind 0); the other lines are parked in parts-box entry 0.
#pragma once

// At most this many outline lines; further white lines are dropped.
constexpr int Group_SA_Limit = 50;

// Chains working lines 1..Sel_Count of Sub_Line_Table. The loop starts at the free end nearest
// a point a tenth of the box height below the box's bottom right corner, then takes at each
// step the free end nearest the chain's end (first points win a tie, lowest line first);
// a clockwise loop is reversed in order and direction. Returns false, changing nothing, when a
// line it would keep holds more than 33 points.
// Reads Sel_Count, Sub_Line_Table; writes layer 2 lines 1..n (Line_Count(2)), Gather_Count, the
// outline items of layer 2, Layer_Count (2), parts-box entry 0 (Store_Lines(0), points,
// attributes, texts), Sel_List(1..n) and Sel_Count (n), Sel_Count2, auxiliary polylines 1..n,
// Piece_Attr/Piece_Name 1..n, layer 0 lines 1..n (uncounted), the curve buffer (the chain
// polygon, its first 330 points), Val_A (doubled signed area), Box_X1..Box_Y2, Str_Slots(0), Cur_Line,
// Cmd_Name ("Grup縫代"), Dist_Arg (0), Click_Step (n + 1).
bool Group_SA();
