// The tools that put sewing marks on a pattern: a mark at a middle point or at the joint of two
// lines, a match mark where two chosen lines of several meet, and two 1 cm cross lines around
// the middle of a line. Each works on the drawing through the shared registers, checks the
// room for the lines it adds before it changes anything, and draws what it made.
#pragma once

// The mark of kind Tool_Name at the point of the line or outline item under the mouse: at a
// middle point on the bisector there, at an end at the joint with another line (Mark_At_End;
// nothing when none meets it). The pick passes over marks; with Cmd_Name "等分割へクロスノッチ"
// it considers only line Sel_List(1) of Cur_Layer (the divided line) and takes no undo
// snapshot, otherwise one before and one after, even when nothing was made. Without a pick or
// without room for a line nothing changes. Text slot 0 is emptied for the pick and reads
// "点の処理" afterwards.
// Reads Mouse_X/Y, Tool_Name, Cmd_Name, Sel_List(1), Cur_Layer, the line and outline-item
// tables, Offset_W, Form2.Text1, Group_Value; writes Str_Slots(0), the pick's registers
// (Cur_Layer, Cur_Line, Cur_Point, Hit_Point, Arg_Line1, traces 0 and 1), Sel_List(1),
// Sel_Count (1), the mark line, what the mark routines write.
void Cross_Notch_Tool();

// Mode 3050 after the canvas's pick of line Cur_Line at point Cur_Point (Geo_RX/RY): a middle
// point gets Cross_Notch_Tool; an end point gets it when at least two lines of the layer (the
// picked one included, any kind) end within 100 units of it in X and in Y, otherwise the
// guidance "        中間点または二本の線が連結する端点をクリックして下さい。". Without room for a
// line or without a line nothing happens.
// Reads Cur_Layer, Cur_Line, Cur_Point, Geo_RX/RY, the line table; writes Box_X1/Y1 (the
// end), Sel_List/Sel_Count (the lines ending there), Msg_Text, what Cross_Notch_Tool writes.
void Point_Mark_Tool();

// Mode 68, second click: the "合印_15mm" match mark at the clicked end of the first line, on
// the bisector of the first line's clicked end, its neighbour point and the neighbour of the
// second line's clicked end. Both lines are shown highlighted for a short while first. One
// undo step. Nothing without a line or without room for one.
// Reads Cur_Line, Cur_Layer, traces 0 and 1 (the second line, clicked end first), Sel_List(1),
// Box_X1/Y1 (the first line's second point), Box_X2/Y2 (its clicked end), Mouse_X/Y,
// Form2.Text1; writes Box_X3/Y3, Sel_List(2), trace 0, Click_Step (2), Sel_Count (0),
// Tool_Name ("合印_15mm"), Cur_Point (2), the mark line, what Notch_Make and Mark_Shape write;
// two undo snapshots.
void Two_Line_Mark();

// Mode 11: two points on the line under the mouse, 1 cm apart and centred on the middle of its
// length, each with a cross line of kind Tool_Name across the line (Pt_Add_Mid's snapshots
// around each point). Every refusal comes before the first change: no line, a line of kind 10
// or more, a line too short for both points or a layer without room for two lines end
// quietly; a line of more than 30 points gets "        " and message 2.
// Reads Mouse_X/Y, Unit_Factor, Tool_Name, the line table; writes Prev_Line, Mouse_X/Y,
// Form2.Text1 (the second distance, display unit), Msg_Text, what Pick_Line4, Pt_Add_Mid and
// Cross_Line_1cm write.
void Centre_Marks_Tool();
