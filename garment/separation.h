// Parts separation: a part is divided along a cutting line drawn across it. Every line of the
// part that crosses the cut is split there, the lines on one side move away by the spacing as
// a new part, and the cut is replaced by a white copy on each side.
#pragma once

// Tool mode 86, one click. The spacing is the upper box in the display unit (15 cm when 0).
// With Cmd_Name "一括処理_分割" one separation ends the command (Tool_Mode 0); with
// "パーツ切り分け" the part of the cut is selected first and the tool stays armed. Nothing
// changes when no line is picked or layer 1 cannot take the split pieces and the two copies.
// Reads Mouse_X/Y, Form2.Text1, Cmd_Name, layer 1; writes layer 1, Sel_List/Sel_Count (0),
// Group_Value (the old part), Group_Id, Delta_X/Delta_Y, Input_Raw/Input_Model, Parts_View,
// Mouse_X/Y (last crossing plus 100), Arg_Line2, Ref_Layer (1), Mode_Name (""), Click_Step,
// the work paths and trace polylines 0 and 1; two undo snapshots and a full redraw.
void Part_Separate();

// One crossing line Arg_Line2 of layer Ref_Layer, split into work paths 2 and 3: the piece
// nearer (Mouse_X, Mouse_Y) becomes a new line (attributes, text, group Group_Value), the
// other stays in Arg_Line2; end marks are shared out; with an exchange of the pieces the new
// line is dropped when the mouse point is nearer its first point than its last. A full layer
// takes no new line and nothing changes.
// Reads work paths 2 and 3, Mouse_X/Y, Ref_Layer, Arg_Line2, Group_Value; writes the line,
// New_Line, Len_A/Len_B, Work_Int, and what Sel_Delete writes when it drops the new line.
void Part_Separate_Split();
