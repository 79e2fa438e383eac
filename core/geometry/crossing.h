// The crossing routines of the work paths (Path_X/Path_Y/Path_Count, paths 0..3) and the corner
// candidate of the point capture. Positions are compared on a 10-unit grid (snap(v) =
// Int(v / 10) * 10); segment boxes are widened by 10 units.
#pragma once

#include <cstdint>

// The crossing found by Tip_Align (model units) and whether it lies on a stored point of path 2.
extern float Found_X, Found_Y;
extern std::int16_t Cut_Found;

// Crossing of work path 2 with work path 1 nearest to the mouse. Unless Cmd_Name is
// "先端合わせ" it also splits path 2 there: path 2 = start .. crossing, path 3 = crossing .. end.
// Reads paths 1 and 2, Mouse_X/Y, Cmd_Name; writes Found_X/Y, Hit_Found, Cut_Found, Cur_Line
// (segment or point of path 2), paths 2 and 3, auxiliary polylines 1 and 2, Line_Intersect's.
void Tip_Align();
// Whether work paths 1 and 2 cross; the first crossing (path 1's segments first) stays in
// Cross_X/Cross_Y. Reads paths 1 and 2; writes Hit_Found, auxiliary polylines 1 and 2.
void Tip_Align_2();
// Splits the target's work path 2 at its crossing with the boundary in path 1; for a curve
// target (Off_Count(1) > 0, path 2 its evaluated curve) the parts end where the drawn curve
// meets the boundary (Box_X1/Y1). Reads traces 0 and 1, paths 1 and 2; writes paths 2 and 3,
// Box_X1/Y1 and what Tip_Align writes.
void Tip_Align_Run2();
// Extend step: the end of work path 2 nearer (Mouse_X, Mouse_Y) (the last one on a tie) is
// pushed 100,000,000 units out along its end segment; of the crossings of that segment with the
// segments of path 1 (up to 20, grid boxes) the one nearest (rank_x, rank_y) becomes Found_X/Y
// and the new end of path 2. Hit_Found -1 when there is one. Reads paths 1 and 2, Mouse_X/Y;
// writes Len_A, Len_B (mouse to the first and last point of path 2), Hit_Found, Found_X/Y, the
// moved end of path 2, Dist_Arg, Ext_X/Y, Line_Intersect's registers.
void Tip_Align_1(float rank_x, float rank_y);
// Corner candidate of the point capture: where the segment being drawn (Pt_X1/Y1 -> Pt_X2/Y2),
// extended 5,000,000 units beyond P2, meets the line under the mouse (Pick_Line3). Hit_Found
// -1 with the meeting point in Geo_RX/RY and its distance from the mouse in Len_C(0); otherwise
// Hit_Found 0 and Len_C(0) 1e8. Also writes Sel_Xmax/Ymax, Geo_X1..Geo_Y2, Dist_Arg, Ext_X/Y, the
// work paths and what Pick_Line3 writes; P2 is left as it was.
void Tip_Corner();
