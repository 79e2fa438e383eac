// Line-table editing primitives that keep a layer's line table consistent and repair the canvas
// around what they change: deleting the selected lines, dropping points that lie on top of
// each other and the clean-up of degenerate lines before a save.
#pragma once

#include <cstdint>

#include "core/model/tables.h"

// The lines found by Lines_In_Region (entries 1..Region_Count); 0 outside Redraw_Region_Lines.
extern std::int16_t Region_Count;
extern std::int16_t Region_List[Line_Capacity + 1];

// Deletes the lines Sel_List(1..Sel_Count) from layer Cur_Layer, each hole filled by the then
// last line. Reads Cur_Layer, Sel_Count, Sel_List; writes the line table, Sel_List (sorted
// descending), Sel_Count (0), New_Line (the last line moved), Cur_Line, the clip rectangle;
// erases the selected lines from the canvas and redraws the lines around them.
void Sel_Delete();

// The clip rectangle of the selection: every point of the selected lines of Cur_Layer inside
// it with a margin of up to 5,000 units; inverted (meeting nothing) for an empty selection.
// Reads Cur_Layer, Sel_Count, Sel_List; writes Clip_X1..Clip_Y2, Geo_X0/Geo_Y0 (last point).
void Selection_BBox();

// The lines of Cur_Layer with a segment at least partly inside the clip rectangle.
// Reads Cur_Layer, the line table, Clip_X1..Clip_Y2; writes Region_Count, Region_List,
// Work_Flag, Box_X1..Box_Y2.
void Lines_In_Region();

// Redraws the lines that meet the clip rectangle (nothing while the parts view is on), each
// in its own colour, so a command repairs only the canvas around the lines it changed.
// Reads Parts_View and what Lines_In_Region reads; writes Region_Count (0), Cur_Line.
void Redraw_Region_Lines();

// Drops the points of line Cur_Line of layer Cur_Layer that lie 10 units or less from their
// predecessor (end points stay); a line of length 10 or less has its first point moved 200 units
// in +X instead. Reads Cur_Layer, Cur_Line; writes the line's points, point count, curve flag.
void Line_Resample();

// Removes degenerate lines of layer 1 (shorter than 200 or longer than 10,000,000 units, kind-8
// marks longer than 60,000 units) through Sel_Delete and thins every line. Reads and writes the
// layer-1 line table; leaves Cur_Layer = 1, Sel_Count = 0 and Cur_Line at the last line thinned.
void Lines_Cleanup();

// The line whose slot was last emptied by Sel_Delete (the line count before each move).
extern std::int16_t New_Line;

// Second argument line of the line commands (the line added by a join, the target of an
// extend or cut); the measuring caption keeps the line measured last here.
extern std::int16_t Arg_Line2;
