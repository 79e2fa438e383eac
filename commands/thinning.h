// Clean-up of the drawing's own lines (layer 1): thinning lines with many middle points down to
// a fixed subset of them, and splitting plain lines at their sharp corners.
#pragma once

#include <array>

// Point counts the thinning table covers; a longer line keeps the row of the last one.
constexpr int Thin_First_Count = 3;
constexpr int Thin_Last_Count = 33;
// The most points a thinned line keeps.
constexpr int Thin_Kept_Max = 7;
// Corners below this angle (degrees) split a line; ten passes per line at most.
constexpr float Split_Corner_Angle = 167;
constexpr int Split_Passes = 10;

// For each point count 3..33, the points kept, in order; unused entries 0.
using Thin_Row = std::array<int, Thin_Kept_Max>;
extern const Thin_Row Thin_Table[Thin_Last_Count + 1];

// The kept points of line `line` of layer 1 into buf_x/buf_y (1..k); returns k, 0 when the
// line has 2 points or fewer.
int Thin_Gather(int line, float* buf_x, float* buf_y);

// Thins line Cur_Line of layer 1 by Thin_Table and makes it a curve (curve flag 1), between two
// undo snapshots; lines of 2 points or fewer stay. Reads Cur_Line, Cur_Layer.
void Line_Thin_Points();
// Thins every line of layer 1 below kind 10: curve flag 0 when 2 points remain, 1 when the line
// had 20 points or more, else unchanged. Undo snapshot before and after, then a full redraw.
// Writes Idx_Line.
void Lines_Thin_All();
// Splits every line of layer 1 of kind 0 at its corners below Split_Corner_Angle (Angle_3Pt),
// at most one head per pass and Split_Passes passes: the head (points 1..corner) becomes a new
// line of colour 15, other slots and group 0, 50 blanks; the line keeps the tail. A full layer
// stops the run with a snapshot and no redraw. Writes Work_Count, Work_X/Y, Box_X1..Box_Y3,
// Rot_Angle, Work_Val, Work_Int; undo snapshot before and after, then a full redraw.
void Lines_Split_Corners();
