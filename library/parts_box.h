// The parts storage box: up to 75 figures shown as thumbnails in the drafting window's grid
// Form2.PicK (25 x 3 cells of one unit); a figure taken out follows the mouse on the canvas
// and is placed by the canvas's next click. Entry numbers travel in Ref_Layer.
#pragma once

#include <cstdint>

#include "core/model/registers.h"

namespace platform {
class PictureBox;
}

// The entry chosen by the last click in either box: the first of a swap, the one taken out.
extern std::int16_t Store_Sel;
// The corner (column - 1, row - 1) of the parts-box cell being taken out, framed until placed,
// is Calc_X, Calc_Y.

// The entry under (x, y) of the grid: column Int(x) + 1 of row Int(y) + 1.
int Store_Entry_At(float x, float y);

// Clears the grid (the drafting window's PicK), draws its lines in dark grey and each entry's
// thumbnail in its cell. Reads Store_Count and the Store_* tables; writes the grid and what
// Box_Thumbnails writes.
void Store_Draw(platform::PictureBox& grid);
// Frames the cell of entry k of the grid in palette colour `colour` (14 marks it, 0 takes the
// mark off).
void Store_Frame(platform::PictureBox& grid, int k, int colour);

// Removes entry Ref_Layer and closes the gap. Reads Ref_Layer; writes the Store_* tables.
void Store_Delete();
// Moves the last entry to position Ref_Layer. Reads Ref_Layer; writes the Store_* tables.
void Store_Reorder();

// Appends entry Store_Sel to layer 1 as the moving copy left it in Aux_X/Aux_Y/Aux_Count,
// between two undo snapshots, with the entry's attributes, groups and texts; then redraws,
// unmarks the cell of the grid and, after the take-out-and-delete button, deletes the entry,
// saves and draws the grid again.
// Nothing is added when layer 1 lacks room.
// Reads Store_Sel, Mouse_X/Y, Aux_*, Calc_X/Y, Store_Take_Delete; writes Base_X/Y, layer 1,
// the undo ring, Sel_Count (0), Store_Take_Delete (0), the box and its file.
void Store_Take_Out(platform::PictureBox& grid);
