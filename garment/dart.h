// Darts: a dart drawn as two straight legs meeting at an apex between two parts of a seam line
// becomes a finished dart (cap, centre line, two slanted fold-direction lines, the legs turned
// into grey guides lengthened 2 cm beyond the mouth). The dart is D1 (mouth end of the picked
// line), D2 (first leg's apex end), D3 (second leg's apex end), D4 (second mouth point) in
// OffSeg_X1/OffSeg_Y1 entries 1..4; the picked line's copy is auxiliary polyline 1 (D1 last),
// the legs' lines are Arg_Line1 and Arg_Line2. All work is on layer 1.
#pragma once

// Texts of the box shown when a dart cannot be built.
inline constexpr const char* Dart_Failure_Text = "ダーツ（4本の線）に無関係な線が接続されている可能性があります。";
inline constexpr const char* Dart_Failure_Title = "エラーが発生ました。";

// Finishes the existing dart at the picked line's end nearer the click: the first leg is the
// highest-indexed other line with an end at D1, the second the line holding the point nearest
// D2. Ends without change when no line of layer 1 was picked, a leg is missing or layer 1 has
// fewer than 4 free slots.
// Reads Cur_Layer, Cur_Line, trace polyline 0, the layer-1 line table; writes auxiliary
// polylines 1..3, OffSeg_X1/Y1(1..4), Arg_Line1, Arg_Line2, Base_X/Y, Min_Dist, Cur_Layer,
// Cur_Line, Cur_Point, and what Dart_Build writes; two snapshots.
void Dart_Tool();

// Opens a dart of Angle_Arg degrees (the panel's dart angle) at the picked line's end E: of the
// two other lines meeting E, the one of the smaller angle to the picked line is the leg and its
// far end the apex; the picked line turns about the apex (away from the click's side) and a new
// leg (colour 2) joins its turned end to the apex; then Dart_Build. Ends without change when no
// line of layer 1 was picked, fewer than two lines meet E or layer 1 has fewer than 5 free slots.
// Reads Cur_Layer, Cur_Line, trace polyline 0, Angle_Arg, Mouse_X/Y, the line table; writes
// auxiliary polylines 1..3, OffSeg_X1/Y1(1..4), Arg_Line1, Arg_Line2, Angle_Arg (the rotation
// in radians), Box_X1..Box_Y3, Rot_Angle, Val_A, Val_B, the picked line's points, one new line.
void Dart_Tool2();

// The construction from D1..D4, auxiliary polyline 1, Arg_Line1 and Arg_Line2: appends the two
// fold-direction lines, the centre line and the cap (D1, C, D4), rewrites the legs; snapshot and
// full redraw. When the dart cannot be built (the folded seam does not cross the centre line,
// coinciding points, values out of range, no room for 4 lines) nothing changes and the failure
// box shows. Returns whether the dart was built.
// Reads OffSeg_X1/Y1(1..4), auxiliary polyline 1, Arg_Line1, Arg_Line2, Group_Value, Mouse_X/Y;
// writes the lines, paths 1..3, auxiliary polylines 0..2, Angle_Work, Dist_Arg, Seg_Start,
// Found_X/Y, Cur_Line, the geometry registers, Work_Int (the box's answer).
bool Dart_Build();
