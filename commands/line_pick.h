// Nearest-line picking over every kind of line, the vector text under the mouse, the Shift-pick
// toggle of the selection, and the crossings of a line with a circle.
#pragma once

// The line nearest to (Mouse_X, Mouse_Y) within Pick_Base / View_Scale / 30 units, over every
// line of layers 1..Layer_Count whatever its kind code (texts and symbols included), curves
// along their evaluated curve; on equal distances the later line wins.
// Reads Mouse_X/Y, Layer_Count, the line table, Pick_Base, View_Scale. Writes Cur_Layer (1 when
// nothing is hit), Cur_Line (0 when nothing is hit), Cur_Point (the point that begins the hit
// segment), Len_B (the distance, 1e8 when nothing is hit), Cand_Count (0); scratch Geo_X1..Geo_Y2,
// Geo_RX/RY, Dist_Arg, Dot_Prod, the control points, the curve buffer, Draw_Target.
void Pick_Nearest_Line();

// The vector-text line (kind 98) of layer 1 nearest to (Mouse_X, Mouse_Y) within the same
// tolerance, along its stored points; on equal distances the later line wins.
// Reads Mouse_X/Y, layer 1 of the line table, Pick_Base, View_Scale. Writes Cur_Layer (1),
// Cur_Line (0 when none), Dist_Arg (the distance, 1e8 when none); scratch Geo_X1..Geo_Y2,
// Geo_RX/RY.
void MouseMove_Text();

// "ピック処理": takes line Cur_Line out of the selection when it is in it (drawn again in its own
// colour), else adds it (left highlighted); the guidance box shows the new count.
// Reads Cur_Layer, Cur_Line, Sel_List/Sel_Count. Writes Sel_List/Sel_Count, Menu_Kind (3 while
// the selection is not empty), Cmd_Name, Form2.info, the canvas; scratch Work_Val, Idx_Line.
void Pick_Process();

// The crossings of the line through (Box_X1, Box_Y1)-(Box_X2, Box_Y2) with the circle of radius
// Radius about (Circle_CX, Circle_CY); a line with |Box_X2 - Box_X1| <= 200 counts as the
// vertical X = Box_X2. Reads those registers. Writes Pt_X1/Y1 (smaller X, or smaller Y on the
// vertical) and Pt_X2/Y2 only when the line meets the circle (a non-vertical tangent does not);
// scratch Tmp_A, Tmp_E, Work_Val.
void Circle_Line_Intersect();
