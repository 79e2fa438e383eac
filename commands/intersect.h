// The crossing of two lines added as a new point of the first one.
#pragma once

// Second click of the intersection tool ("交  点"): picks the second line (Pick_Line4) at
// (Mouse_X, Mouse_Y); unless it is the first line itself, its drawn curve or points, lengthened
// 5,000,000 units at both ends, are crossed with the first line's (work path 1, not lengthened)
// and the first crossing along the first line is inserted into it on its segment nearest the
// crossing (for a curve the control segment of the nearest curve piece), followed by the
// removal of its points within 999 units of their predecessor, between two undo snapshots. The
// second line is not changed. A refusal shows the same-line or no-crossing text.
// Reads Mouse_X/Y, Ref_Line and Ref_Layer (the first line), work paths 0 and 1, Cmd_Name; writes
// the first line, Grip_X2/Y2, Arg_Line2, Str_Slots(1) (the same-line verdict), work path 2,
// Mouse_X/Y (left at the crossing), Cur_Layer (Ref_Layer), Cur_Line (Ref_Line), Sel_Count (0),
// Sel_List, Msg_Text, Form2.info, Click_Step (2) and what the pickers write.
void Intersect_Tool();
