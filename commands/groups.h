// Parts: the lines of a layer that share one group value (Line_Group). Group codes are seven
// digits: five drawn by New_Unique_Id and a two-digit fabric class.
#pragma once

// The group of the line under the mouse (Pick_Line4) becomes the group given to new lines, so
// a line started on an existing line joins that line's part. Reads Mouse_X/Y; writes
// Group_Value and what Pick_Line4 writes (the hit line becomes current).
void Group_Of_Current();

// Every line of Cur_Layer whose group equals Group_Value, in slot order, becomes the
// selection and is drawn highlighted. Reads Cur_Layer, Group_Value; writes Sel_Count,
// Sel_List, Cur_Line (the last line found; unchanged when none).
void Group_Select();

// The lines of kind 0 of the group Group_Value in Cur_Layer, the current line left out,
// become the selection; nothing is drawn. Reads Cur_Layer, Cur_Line, Group_Value; writes
// Sel_Count, Sel_List.
void Group_Select_Others();

// Clears the canvas and draws every part of Cur_Layer in its own colour: the parts in the
// order of their first line take colours 2, 3, .. 15, 1, 2, .. Reads Cur_Layer, the line
// table, the work polyline; writes Fabric_Mode (1 while drawing, then 0), Draw_Colour,
// Cur_Line.
void Group_Colour_Display();

// The selected lines of layer 1 become one new part: its code is five new digits and the
// fabric class of the first selected line ("15" for a class 0 or above 8). Reads Sel_Count,
// Sel_List; writes their groups, Group_Id, Id_Digits, Form2.Text1 (emptied), Sel_Count (0),
// Cmd_Name ("Grup色分け表示"), Cur_Layer (1); two undo snapshots; the colour display. An empty
// selection changes nothing.
void Group_From_Selection();

// Exchange sort of the lines of layer 1 by the X of their first point (equal keys are not
// exchanged, so the sort is not stable). Writes the line table of layer 1, Scratch_Line,
// Click_Step (the line count).
void Lines_Sort_By_X();

// Divides layer 1 into at most 200 parts: a part grows from the first ungrouped line over
// every ungrouped line closer than 2 cm to it (four passes), then takes every line lying
// wholly inside its extent widened by 3 cm. Lines reached by no part keep group 0.
// Reads and writes the line table of layer 1 (sorted first); writes Cmd_Name
// ("Grup色分け表示"), Click_Step (parts made), Cur_Layer (1), Group_Id, Id_Digits, Marker_X/Y,
// Radius, Draw_Colour, Geo_X1..Geo_Y2, the work polyline; draws the markers, the part
// rectangles and the colour display.
void Parts_Auto_Group();

// The part under the mouse (Pick_Line2) gets a capture frame: its yellow lines turn grey and
// a closed yellow rectangle 2.5 cm outside its extent joins it and the selection. A click
// beside every line, an empty part or a full layer changes nothing.
// Reads Mouse_X/Y; writes what Pick_Line2 and Group_Select write, the line table of
// Cur_Layer, Box_X1..Box_Y2, Pt_X0/Y0, Geo_X1..Geo_Y2; two undo snapshots.
void Batch_Part_Capture();
