// Adding, deleting and splitting at points of a line: the insertion of a point at a click or
// at a typed distance or percentage from the clicked end, the removal of points that lie on
// top of their predecessor, the deletion of a middle point and the split of a line into two
// at one of its points. Model units (10,000 per cm); typed values are in the display unit.
#pragma once

// The points a line may hold after an editing command; one more always fits its 33 slots.
constexpr int Line_Edit_Max_Points = 32;

// The length of a line of the table: along its points, or along its evaluated curve for a
// curve. Writes the control points and the curve buffer for a curve.
double Line_Length_Now(int layer, int line);

// Inserts (Mouse_X, Mouse_Y) after point Cur_Point of line Cur_Line of Cur_Layer (n <= 32
// points), marks it with the yellow cross and writes the line back in reverse order when
// Hit_End_Mode is "ヒット側を始点にする". Reads Cur_Layer, Cur_Line, Cur_Point, Mouse_X/Y,
// Hit_End_Mode; writes the line, auxiliary polyline 1, Geo_RX/RY (the point).
void Work_Insert_Pt();

// Picks the line under the mouse (Pick_Line, marks passed over) and copies its points into
// auxiliary polyline 0 from the end nearer the mouse; Hit_End_Mode "ヒット側を始点にする" when
// that is the last end. With no line picked auxiliary polyline 0 is empty. Reads Mouse_X/Y, the
// line table; writes Cur_Layer, Cur_Line, Cur_Point, auxiliary polyline 0, Hit_End_Mode, Val_A,
// Val_B (the distances to the first and the last point) and what Pick_Line writes.
void Line_Hit_End_First();

// Removes from each selected line of more than two points every point within 999 units of the
// input point before it; the first and the last point always stay (a last point close to the
// one before it takes that one's place). Two points left: the line becomes straight.
// Reads Cur_Layer, Sel_List/Sel_Count; writes the lines' points, counts and curve flags, the
// curve buffer, Dist_Arg, Kept_Npts, Idx_Layer.
void Sel_Drop_Close_Pts();

// Tool "中間点" / "端点": adds a point to the line under the mouse (already moved onto it) at
// the click, or, with a number in the upper box, that far (display unit; "25%": that share of
// the line's length) from the end nearer the click; a curve is measured and placed along its
// evaluated curve. Refusals: a typed length not shorter than the line (message 11), a typed
// value in 0 < v < 0.1 (box emptied, message 4); a negative value does nothing.
// Reads Form2.Text1, Mouse_X/Y, Unit_Factor, the line table; writes the line, Cur_Layer,
// Cur_Line, Cur_Point, Mouse_X/Y (a typed insertion: the new point), Sel_List/Sel_Count,
// Str_Buf, Len_Result, Path_Len, Input_Raw, Input_Model, Work_Val, auxiliary polylines 0 and
// 1, Form2.Text1, Form2.info; two undo snapshots around a change.
void Pt_Add_Mid();

// Deletes point Cur_Point of line Cur_Line of Cur_Layer. Refused: an end point, a closed
// four-point line (first and last point equal); lines of fewer than 3 points are left alone.
// Reads Cur_Layer, Cur_Line, Cur_Point; writes the line, Sel_List/Sel_Count, the clip
// rectangle, Form2.info (message 57 on the normal background after a deletion); two undo
// snapshots around a change.
void Pt_Delete();

// Splits the line under the mouse at its point nearest the mouse: it keeps the points up to
// there, a new last line of the layer takes the rest with the same attributes. Nothing at an
// end point, on no line or with the layer full. Reads Mouse_X/Y, the line table; writes the
// line table, Cur_Layer, Cur_Line (the new line), Cur_Point, Idx_Layer, Idx_Line, what
// Line_Split_At_Point writes; two undo snapshots around a change.
void Line_Split_At_Pt();
