// Segment tests against a rectangle (Cohen-Sutherland), the clipped printing of a segment and
// the output of an anchored mark (kind 8: its first point is an anchor and is never drawn).
#pragma once

#include <cstdint>

#include "core/model/registers.h"

// The redraw rectangle tested by Clip_Outcode (model units), set around a selection.
extern float Clip_X1, Clip_Y1, Clip_X2, Clip_Y2;
// The segment (X1, Y1, X2, Y2) handed to Clip_Segment and, clipped, to the printer.
extern float Seg_Pts[4];
// Range_From, Range_To, Clip_Out: scratch of the segment tests (core/model/registers.h).

// Tests the segment Box_X1,Box_Y1 - Box_X2,Box_Y2 against Clip_X1..Clip_Y2 (edges inside).
// Writes Work_Flag = 1 when it touches (callers clear it first), Box_* to the clipped ends,
// Range_From, Range_To, Clip_Out, Cur_Seg.
void Clip_Outcode();
// The same test against Geo_X1..Geo_Y2.
void Clip_Outcode2();
// Clips Seg_Pts to Geo_X1..Geo_Y2 and prints it (the cutter through the printer prints it
// unclipped). Reads Cmd_Name, Draw_Colour; writes Seg_Pts, Box_*, the scratch of the test.
void Clip_Segment();
// Outputs the current line (Cur_Layer, Cur_Line) as an anchored mark: points 2..n drawn in
// the line's own colour, or printed through Clip_Segment while Draw_Target is "プリンター".
// Writes Draw_Colour, the work polyline (canvas) or Seg_Pts (printer).
void Plot_Line();
