// Intersections and angles of the geometry kernel. Segment 1 = (Geo_X1, Geo_Y1)-(Geo_X2, Geo_Y2),
// segment 2 = (Geo_X3, Geo_Y3)-(Geo_X4, Geo_Y4), the vector = (Geo_X0, Geo_Y0). Directions are
// measured from +X towards +Y (clockwise on the canvas), in radians 0 .. 2 pi.
#pragma once

// The text left in Str_Slots(0) for parallel lines; the kernel never shows it.
inline constexpr const char* Parallel_Lines_Text = "二本の線は平行のため処理できません。";

// Crossing of the two segments taken as infinite lines; ends closer than 1 unit snap; parallel
// lines give the midpoint of their nearest ends. May exchange the two segments' registers.
// Reads Geo_X1..Geo_Y4; writes Cross_X/Y, Pt_X2/Y2, Geo_RX/RY, Str_Slots(0) when parallel.
void Line_Intersect();
// Midpoint of the nearest pair of end points of the two segments (last pair on equal distances).
// Reads Geo_X1..Geo_Y4; writes Cross_X, Cross_Y.
void Intersect_Dist();
// Direction of the vector; 360 minus it in degrees to 0.1 (half to even), 2 pi minus it.
// Reads Geo_X0, Geo_Y0; writes Angle_Work, Angle_Arg, Seg_Angle.
void Vec_Angle();
// Direction of the vector; 360 minus it in degrees to 1/10000, and 2 pi minus it in degrees.
// Reads Geo_X0, Geo_Y0; writes Angle_Work, Angle_Arg, Angle_Deg.
void Vec_Angle_Deg();
// Direction of the vector and the angle on the mouse side in degrees (whole degrees).
// Reads Geo_X0, Geo_Y0, Pt_Y1, Mouse_Y; writes Angle_Work, Work_Val, Angle_Arg.
void Vec_Angle_Deg2();
// Angle at (Box_X2, Box_Y2) between (Box_X1, Box_Y1) and (Box_X3, Box_Y3), radians 0 .. pi.
// Reads Box_X1..Box_Y3; writes Rot_Angle, Geo_X1..Geo_Y2 (left holding B2 and B3).
void Angle_3Pt();
