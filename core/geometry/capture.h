// Point capture: a click on the drafting canvas moved onto a nearby stored point of the drawing
// (an outline-item point or a line point of layers 1..Layer_Count), or, for the tools that
// build lines point by point, onto a point of a nearby line. The captured point, or the mouse
// point, comes back in Box_X1/Box_Y1; Hit_Found = -1 when captured; Clip_Out (1 item point,
// 2 line point, 3 point on a line) and Cur_Layer/Cur_Line/Cur_Point describe the best candidate
// even when it was not captured. Snap_On = 0 always gives the mouse point.
#pragma once

// Point capture radius, model units: Pick_Base / View_Scale / 80.
float Snap_Radius();

// Nearest outline-item point (the first on ties). Writes Geo_RX/RY, Cur_Layer, Cur_Line (item),
// Cur_Point, Len_A (its distance), Min_Dist, Base_X/Y (= mouse), Work_Val.
void Snap_Item_Pt();
// Nearest point of a line of kind below 7 or 10..97 (the first on ties); the mouse point when
// there is none. Writes Geo_RX/RY, Cur_Layer, Cur_Line, Cur_Point, Base_X/Y (= mouse), Len_B
// (its distance, 1e8 for a distance of exactly 0).
void Snap_Line_Pt();
// Capture with the city-block distance (|dx| + |dy|) within the capture radius.
void Snap_Point();
// Capture with the Euclidean distance; the item point wins ties; Hit_Found is only cleared.
void Snap_Point2();
// First point of a line being drawn: an item point, a line point, or else the nearest point of
// the line under the mouse (Pick_Line3), which leaves Hit_Found 0. Writes Cand_Count, Val_E,
// Len_C(0) and what Pick_Line3 writes.
void Snap_Candidates_A();
// Further points: an item point, a line point, or else the meeting point of the segment being
// drawn (Pt_X1/Y1 -> Pt_X2/Y2, extended) with the line under the mouse (Tip_Corner).
void Snap_Candidates_B();
// Stored point of line (Cur_Layer, Cur_Line) nearest the mouse (the first on ties).
// Writes Cur_Point, Geo_RX/RY, Min_Dist, Dist_Arg, Base_X/Y (= mouse).
void Nearest_Pt_On_Line();
// Nearest_Pt_On_Line, then trace 0 = the line's points, Base_X/Y = the point found,
// Arg_Point; for Hit_Attr 1 also trace 1 = its thinned curve and Hit_Point.
void Nearest_Pt_On_Line2();
