// Straight lines from typed values or from their relation to an existing line: the offset of a
// typed length and angle, the perpendicular of a given length from a clicked line, the
// perpendicular from a picked point to a line, and the grain-line barb on a clicked line.
// Model units (10,000 per cm); typed lengths are in the display unit.
#pragma once

// The offset from the start point (Box_X1, Box_Y1) to the end of a line of the length typed in
// the upper box: at the angle of the lower box (degrees, counter-clockwise on the screen, so
// Delta_Y = -L sin a since model Y grows downwards), or, with the lower box empty, along the
// axis direction nearest to the mouse (an exact diagonal goes horizontally, the mouse on the
// start point gives +X). Gives the upper box the focus.
// Reads Form2.Text1, Form2.Text2, Box_X1/Y1, Mouse_X/Y, Unit_Factor; writes Delta_X, Delta_Y,
// Angle_Arg, Input_Raw, Input_Model (and what Vec_Angle writes).
void Line_By_Len_Angle();

// Perpendicular of the typed length (10 cm when the box is empty or not positive) from the
// line under the click, on the side of the click; at a point of the line (within
// Pick_Base / View_Scale / 20) it stands on that point (Notch_At_Joint). The new line gets the
// pen settings and the picked line's group; nothing happens for no line, kind above 9 or a
// full layer. Reads Form2.Text1, Mouse_X/Y, the pen settings; writes a new line, Offset_W,
// Offset_Mode, Arrow_Angle, New_Line, Cur_Line, what Pick_Line4 writes; two undo snapshots.
void Perp_Length_Tool();

// Line from the first picked point (Pt_X1, Pt_Y1) to the nearest point of the line nearest the
// click (its evaluated curve for a curve), appended to layer 1 in colour 8 with that line's
// group; then a full redraw and the command name "直 線". Reads Pt_X1/Y1, Mouse_X/Y; writes
// Min_Dist, Geo_X0/Y0 (the foot), Click_Step (0), Rubber_On (0), Cmd_Name, Cur_Layer (1 when
// a line is added), what Pick_Any_Line writes; two undo snapshots.
void Perp_From_Point_Tool();

// Grain-line barb: a short line in colour 8 from the foot of the click on the line under the
// click, leaning away from the end nearer the click, its length from the line's chord.
// Reads Mouse_X/Y, Arrow_Angle; writes a new line, Arrow_Len, Val_A, Val_B, direction polyline
// 0, Arrow_Pts, Box_X2/Y2, Draw_Colour, New_Line, Cur_Line; two undo snapshots.
void Point_Branch_Tool();

// Arrow_Len of the barb on a line whose first and last points are `chord` apart.
float Barb_Length(float chord);
