// Text stamps and length labels: the text panel's text (Form2.Text3, size in Form2.Text5)
// put into the drawing as a stroke-font text element, and the boxes of the length labels.
//
// A stamped text element is a closed line of five points P1..P4, P5 = P1 with kind code 98:
// P4 is the top-left corner of the first character cell, P1 -> P2 the baseline direction and
// |P1 - P4| the cell height. Its colour is Line_Colour, its group Group_Value and its text the
// panel's text (Phrase_Fit). Every stored text lies between two undo snapshots, so one step
// back removes it. A full layer refuses a stamp before anything is changed.
#pragma once

// Vector text, first step, after a box was dragged with "ベクトル文字": stages the box
// (Box_X1, Box_Y1)-(Box_X2, Box_Y2) in the next free line slot n of layer 1 (points only;
// Line_Count(1) is not raised) and waits in mode 9220 for the box to be turned; the mouse
// pointer moves 80 pixels right of the press.
// Reads Box_X1..Box_Y2, Line_Count(1), Mouse_X/Y, Cursor_X/Y; writes line n's points,
// Sel_List(1) (n), Sel_Count (1), Click_Step (1), Cmd_Name, Tool_Mode (9220), Rubber_On,
// Pt_X1/Y1, Drag_Count (0), Piece_Attr(1, 3) (0), Geo_X0..Geo_Y2, Draw_Colour, the work
// polyline; gives Form2.Pic2 the focus.
void VText_Stamp();

// Stores the box of auxiliary polyline 1 as a new text element of layer Cur_Layer. With no
// width chosen (Pen_Code 0) the pen width follows the size typed: 1, above 12 -> 2, above
// 50 -> 3, above 100 -> 4; the width found stays in Pen_Code for the texts that follow. A size
// the size box refuses (text_stamp::Stamp_Size) raises basic::Box_Refused before anything changes.
// Reads Cur_Layer, Aux_Count(1)/Aux_X/Aux_Y, Line_Colour, Group_Value, Form2.Text3,
// Form2.Text5, Pen_Code, Cmd_Name; writes the new line, Line_Count, Cur_Line, Pen_Code,
// Rubber_On (0), Cmd_Name ("ベクトル文字" -> "text_回転"), Click_Step (0), Box_X1..Box_Y4 (0),
// Tool_Mode (9200), the undo ring; draws the line.
void VText_Rotate();

// Tilted stamp along a picked line: the box is lifted to 2000 units above the point R of the
// picked line and turned about R so that the text runs at right angles to the direction from
// R to the mouse. Nothing happens without a picked line (Cur_Line above 0).
// Reads Cur_Line, Box_X1..Box_Y2, Mouse_X/Y, Geo_RX/RY (R), Line_Colour, Group_Value,
// Form2.Text3; writes Aux_Count(0)/Aux_X/Aux_Y (the turned box), Base_X/Y (R), a new line
// of layer 1, Cur_Layer (1), Cur_Line, Rubber_On (0), Drag_Count (0), Geo_X0..Geo_Y2,
// Angle_Work and what Vec_Angle_Deg writes, the work polyline, the undo ring; draws the line.
void Text_Stamp_Tilt();

// The box of a label written at the middle M of the segment A = Ctrl(2), B = Ctrl(3):
// Curve(0) the anchor 1000 units off M, Curve(1..4) the text box in the kind-98 layout with
// the baseline 1 -> 2 through the anchor, parallel to the segment and centred on M, and
// Curve(5) = Curve(1).
// Reads Ctrl_X/Ctrl_Y(2, 3), Str_Slots(1), Form2.Text5; writes Curve_X/Curve_Y(0..5) and what
// VText_Layout writes.
void Length_Label_Place();

// The length label of the line-length tool after a line was picked: its length formatted
// for the placing click, and the tag-shaped frame (four digits wide) that follows the mouse
// in auxiliary polyline 1, turned along the line so that it never reads upside down. A size
// whose frame no line of the drawing can take, or no number, raises basic::Box_Refused naming
// the size box.
// Reads Cur_Layer, Cur_Line, Cur_Seg, trace polylines 0 and 1, Mouse_X/Y, Form2.Text5;
// writes Ref_Layer, Ref_Line, Base_X/Y, Len_Result, Str_Slots(1), Cur_Seg, Angle_Work, the
// digit glyphs of "1234", Aux_Count(1)/Aux_X/Aux_Y, trace polyline 1, Snap_On (0),
// Sel_Count (1), Move_Track (1), Click_Step (1), Box_X1/Y1, Piece_Attr(1, 3) (0).
void Line_Length_Write();
