// The front panel line: four clicked straight lines of layer 1 (upper and lower part of each of
// two panel lines) become two panel lines, each upper part bent into a curve that runs with a
// rounded corner into its lower part.
#pragma once

#include <cstdint>

// The third and fourth clicked lines (the first two are Arg_Line1 and Arg_Line2).
extern std::int16_t Arg_Line3, Arg_Line4;
// The line a tool window's canvas points at (the collar canvas after its fourth pick).
extern std::int16_t SA_Line;

// With t the length of line 1: the joint of pair 1 (lines 1, 2) moves 0.0145 t towards greater
// X, that of pair 2 (lines 3, 4) 0.0075 t towards smaller X; each upper line becomes a curve
// (5 points for pair 1, 4 for pair 2: P2, corner points, the bulge 0.036 t towards greater X,
// its upper end) and its lower line runs from P2, 0.4 t below the joint, to its lower end.
// Reads Arg_Line1..Arg_Line4 and layer 1; writes those lines, piece lines 1..4, auxiliary
// polylines 0 and 1, the control points and curve buffer, Cur_Line, Idx_Line, Dist_Arg,
// Path_Len, Seg_Start, Work_Flag, Geo_*; two undo snapshots, then a full redraw.
void Panel_Line_Tool();
