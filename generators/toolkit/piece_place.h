// The drafting window's side of a generated piece: the piece as the moving copy last showed
// it (auxiliary polylines 1..Sel_Count) appended to layer 1 as one undo step.
#pragma once

// Appends the piece to the end of layer 1, shifted by the capture offset Delta_X/Y = Box_X1/Y1
// - Mouse_X/Y, in registration order: points from Aux_X/Y, slots from Piece_Attr, text from
// Piece_Name (50 characters), group Piece_Group or, for a line without one, Group_Value. Unless
// Tool_Name is "ボタン穴" or "品番記入" (whose lines join the part under the click) Group_Value
// is first a new code ending in "01". One undo snapshot before and one after; Sel_Count 0.
// The caller tests the room. Reads Sel_Count, Aux_Count, Aux_X/Y, Piece_Attr, Piece_Group,
// Piece_Name, Tool_Name, Group_Value, Box_X1/Y1, Mouse_X/Y; writes layer 1, Cur_Layer (1),
// Cur_Line (the last placed line), Delta_X/Y, Group_Id/Group_Value, Sel_Count (0).
void Piece_Place();

// The product label as mode 102 drops it: like Piece_Place, but every line takes Group_Value
// (no new code, Piece_Group ignored), and Sel_Count becomes 0 after the second snapshot.
void Label_Place();
