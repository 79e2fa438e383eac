// Line-table editing primitives that keep a layer's line table consistent and repair the canvas
// around what they change: the pen settings of a new line, deleting the selected lines,
// dropping points that lie on top of each other, the clean-up of degenerate lines before a
// save, the drawing order, the extent of a selection and gathering the lines inside an output
// frame.
#pragma once

#include <cstdint>

#include "core/model/tables.h"

// The lines found by Lines_In_Region (entries 1..Region_Count); 0 outside Redraw_Region_Lines.
extern std::int16_t Region_Count;
extern std::int16_t Region_List[Line_Capacity + 1];

// A line slot of the line table.
struct Line_Slot {
    int layer;
    int slot;
};
// Line 0 of layer 0, part of no drawing: holds one whole line while the table is shifted
// (the reordering below), the join tool's first line and the line the exchange parks.
constexpr Line_Slot Scratch_Line{0, 0};

// Copies attribute slots 0..6, the group and the text of one line to another, not its points.
void Copy_Line_Attrs(int from_layer, int from_line, int to_layer, int to_line);

// Gives the current line (Cur_Layer, Cur_Line) the pen settings: colour Line_Colour (a 0 there
// becomes 15 for good), style Cur_Style, kind and curve flag 0, point display Point_Disp, pen
// width Pen_Code, slot 6 0, group Group_Value, a text of 50 blanks. Reads Cur_Layer, Cur_Line,
// Line_Colour, Cur_Style, Point_Disp, Pen_Code, Group_Value; writes the line's attributes,
// group and text, Line_Colour.
void Line_Colour_Apply();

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

// Removes the lines of layer 1 outside the drawing's world (Line_In_World: a point not finite
// or far out, a line longer than 10,000,000 units but a fabric frame), the others keeping their
// order, and says how many in a message box; then removes degenerate lines (shorter than 200
// units; kind-8 marks longer than 60,000 units) through Sel_Delete and thins every line.
// Returns how many lines were outside the world. Reads and writes the layer-1 line table;
// leaves Cur_Layer = 1, Sel_Count = 0 and Cur_Line at the last line thinned.
int Lines_Cleanup();

// Moves line Cur_Line of Cur_Layer to the last slot (drawn over every other line), the lines
// behind it one slot down, and draws it. Reads Cur_Layer, Cur_Line; writes the line table of
// Cur_Layer, Scratch_Line, Cur_Line (the last slot). Line_Count is unchanged.
void Line_To_Front();

// Moves line Cur_Line of layer 1 (whatever Cur_Layer holds) to slot 1 (drawn under every other
// line), the lines before it one slot up; draws nothing, the caller redraws everything.
// Reads Cur_Line; writes the line table of layer 1, Scratch_Line.
void Line_To_Back();

// Deletes the clicked line Cur_Line of Cur_Layer, first taking a vector text (kind 98) or a
// text element (kind 99) off the canvas by drawing it in colour 0; one undo snapshot after.
// Reads Cur_Layer, Cur_Line; writes Sel_Count (1, then 0), Sel_List, Ref_Line, Draw_Colour (left
// 0 after a text), the line table, the undo ring.
void Line_Delete_Single();

// Gives every selected line of Cur_Layer the pen settings in slots 0, 1, 4 and 5 (colour
// Line_Colour as it is, 0 included, style, point display, pen width), between two undo
// snapshots, erased before and drawn after. Reads Cur_Layer, Sel_Count, Sel_List, Line_Colour,
// Cur_Style, Point_Disp, Pen_Code; writes those slots, the undo ring.
void Apply_Attrs_To_Selection();

// The extent of the selected lines read on layer 1 (whatever Cur_Layer holds), no margin.
// Reads Sel_Count, Sel_List; writes Box_X1, Box_Y1 (smallest X, Y), Box_X2, Box_Y2 (largest),
// Pt_X0, Pt_Y0 (the centre).
void Selection_BBox2();

// Gathers the lines of Cur_Layer lying wholly inside the output frame, line Cur_Line of layer
// 1 (points 1 and 3 opposite corners; the right edge counts 1 unit in), for the cutter window
// F印刷, which it shows over a canvas holding only the frame (colour 11) and those lines.
// With nothing inside it ends the command through the right-click finisher.
// Reads Cur_Line, Cur_Layer; writes Gather_Count, Sel_List(1..Gather_Count), Delta_X/Y (the
// frame's low corner), Geo_X1, Geo_Y1, Geo_X2, Geo_Y2, Box_Y1, Draw_Colour (11), Rubber_Rect,
// Tool_Mode, Click_Step (all 0), Cur_Line, Work_Idx, Form2.info. Sel_Count is not changed.
void Select_Lines_In_Rect();

// The line whose slot was last emptied by Sel_Delete (the line count before each move).
extern std::int16_t New_Line;

// Second argument line of the line commands (the line added by a join, the target of an
// extend or cut); the measuring caption keeps the line measured last here.
extern std::int16_t Arg_Line2;
