// Line-table editing primitives that keep a layer's line table consistent: the attributes of a
// fresh line, deleting the selected lines and dropping points that lie on top of each other.
#pragma once

#include <cstdint>
#include <functional>

// The region repair around a deletion, which the drafting commands' routines of the same names
// fill in: the clip rectangle of the selection (taken while the lines still exist) and the
// redraw of the lines that meet it. Unset, a deletion erases the selected lines only.
struct Sel_Delete_Canvas {
    std::function<void()> Selection_BBox;
    std::function<void()> Redraw_Region_Lines;
};
Sel_Delete_Canvas& Sel_Delete_Repaint();

// Gives line Cur_Line of layer 1 (whatever Cur_Layer holds) the attributes of a fresh line:
// colour 15, slots 1..6 = 0, group 0, a text of 50 blanks. Reads Cur_Line; points untouched.
void Line_Attr_Reset();

// Deletes the lines Sel_List(1..Sel_Count) from layer Cur_Layer, each hole filled by the then
// last line. Reads Cur_Layer, Sel_Count, Sel_List; writes the line table, Sel_List (sorted
// descending), Sel_Count (0), New_Line (the last line moved), Cur_Line; erases the selected
// lines from the canvas.
void Sel_Delete();

// Drops the points of line Cur_Line of layer Cur_Layer that lie 10 units or less from their
// predecessor (end points stay); a line of length 10 or less has its first point moved 200 units
// in +X instead. Reads Cur_Layer, Cur_Line; writes the line's points, point count, curve flag.
void Line_Resample();

// The line whose slot was last emptied by Sel_Delete (the line count before each move).
extern std::int16_t New_Line;

// Second argument line of the line commands (the line added by a join, the target of an
// extend or cut); the measuring caption keeps the line measured last here.
extern std::int16_t Arg_Line2;
