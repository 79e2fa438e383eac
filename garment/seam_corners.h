// The corner treatments of the seam allowance that work by tip alignment: the crossing finder
// and line editor of tip matching run on two scratch lines of layer 0, and the edited lines go
// back into the seam tables. j = SA_Item, k = the item after it; seam outline j ends at the
// corner, seam outline k starts there. Every treatment returns false on a failure that ends the
// seam build at this corner (parallel fold line, a full seam-line table, a line of more than 33
// points, a non-finite point); a polyline reversed in place is restored on every exit.
//
// Each reads SA_Item, Layer_Count, Item_Count, the items of that layer, the seam tables,
// Mouse_X/Y (the side point of the last item), Cmd_Name ("先端合わせ"), Tool_Name ("縫い代の先端合わせ")
// and writes the seam tables, lines 1 and 2 of layer 0 (colour 12; Line_Count(0) 2 while working,
// 0 at the end), Sel_Count/Sel_List, Cur_Layer, Ref_Layer, Cur_Line, Work_Idx, work paths 1..3,
// trace polylines 0..2, Idx_List, Piece_X/Y 1..2, OffSeg_X3/Y3 1..2, the curve buffers and what
// Tip_Align, Point_On_Line_Test, Line_Extend_Split and Line_Resample write.
#pragma once

// Kind 0: both seam outlines run on to their crossing, or are cut there.
bool SA_Corner_Meet();
// Kind 5: seam outline k runs on to item j's seam line; the corner is squared at Offset_W (item
// j's width) by a cut edge (colour 14) and the seam lines inside it (colour 5). Reads Offset_W,
// Offset_Mode 2, Arrow_Angle 90.
bool SA_Corner_Square_Own();
// Kind 6: seam outline j runs on to item k's seam line; the corner is squared at Offset_W (item
// k's width) by a cut edge (colour 14) and the seam lines inside it (colour 8).
bool SA_Corner_Square_Next();
// Kind 7: seam allowance j folded back along item k's seam line: its mirror (colour 13, 14 once
// edited) meets seam outline k; a fold segment (colour 8) joins the outline corner.
bool SA_Corner_Mirror_Own();
// Kind 8: seam allowance k folded back along item j's seam line, the mirror image of kind 7.
bool SA_Corner_Mirror_Next();
