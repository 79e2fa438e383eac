// Leader dimensions: a dimension line between two extension lines drawn out from two measured
// points, with a label of the measured length. The dimension follows the mouse (horizontal,
// vertical or parallel to the measured points, by where the mouse is) as an XOR preview;
// tool mode 1970 then adds the dimension line, both extension lines and the label, tool mode
// 1960 the dimension line alone.
#pragma once

#include "core/model/registers.h"

// The dimension polyline L1..L4 (entries 1..4, model units): L1 = P1 and L4 = P2 the
// measured points, L2 and L3 the ends of the dimension line.
extern float Leader_X[5], Leader_Y[5];
// Placement of the dimension: "始点_横移動", "終点_横移動" (vertical dimension line at the
// mouse's X), "始点_縦移動", "終点_縦移動" (horizontal one at the mouse's Y), "線の正面"
// (parallel to P1 P2), "END" (finished).
extern Cmd_Text Move_Kind;

// The measured points P1, P2 of line Cur_Line of layer Cur_Layer: a curve's first and last
// point, else the ends of segment Cur_Seg; ordered left to right, a near-vertical pair from
// its lower end (greater Y). Reads Cur_Layer, Cur_Line, Cur_Seg and the line; writes trace 0
// (P1, P2), Leader_X/Y 1..4 and Ctrl_X/Y 1..4 (P1, P1, P2, P2), Geo_X0/Y0.
void Line_Pick_Ends();
// One mouse move: the placement by where the mouse is, the previous preview erased and the
// new one drawn (XOR). Reads Mouse_X/Y, trace 0, Move_Kind, Work_Flag, Box_X2/Y2, Drag_Count;
// writes Leader_X/Y 2, 3, Move_Kind, Work_Flag, Box_X2/Y2, Offset_W; scratch Geo_X1..Geo_Y2,
// Geo_RX/RY, Dot_Prod, Len_A, Len_B, Dist_Arg, auxiliary polylines 1 and 2, and what
// Leader_Dim_Preview writes.
void Leader_Dim_Track();
// Draws the dimension polyline and its label box in colour 7 in the current draw mode;
// nothing when L2 and L3 are 100 units apart or less. Reads Leader_X/Y, trace 0, Move_Kind;
// writes the work polyline, Sel_Xmin..Sel_Ymax (L2, L3), Ctrl_X/Y 0..5 (anchor and box),
// Len_Result, Delta_X/Y, Dist_Arg and what Text_Glyph_Prep writes (the label in Str_Slots(1)).
void Leader_Dim_Preview();
// Appends to layer Cur_Layer, between two undo snapshots, the dimension line, extension lines
// 1 and 2 and the label, and draws them. Reads Leader_X/Y, Ctrl_X/Y 1..5, Group_Value,
// Str_Slots(1); writes the lines, Cur_Line (extension line 2), Ref_Line (the label).
void Leader_Dim_Make();
