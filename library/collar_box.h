// The collar storage box: up to 30 collars shown as thumbnails in the drafting window's grid
// Form2.Pic衿 (15 x 2 cells of one unit). A collar taken out is fitted to the two necklines
// picked on the canvas. Entry numbers travel in Ref_Layer.
#pragma once

#include <cstdint>

namespace platform {
class PictureBox;
}

// What the next click in the collar grid does: 0 nothing, 30 take out, 5 insert, 10 delete,
// 20 swap, 40 name, 50 colour. The command reset leaves it alone.
extern std::int16_t Collar_Mode;

// The collar under (x, y) of the grid: Int(x) + 1, plus 15 below the line y = 1.
int Collar_Entry_At(float x, float y);

// Clears the grid (the drafting window's Pic衿), draws its lines in dark grey and each collar's
// thumbnail in its cell. Reads Collar_Count and the Collar_* tables; writes the grid and what
// Box_Thumbnails writes.
void Collar_Store_Draw(platform::PictureBox& grid);
// Frames the cell of collar k of the grid in palette colour `colour` with a pen 2 pixels wide.
void Collar_Frame(platform::PictureBox& grid, int k, int colour);

// Appends the selected lines of layer 1 as a new collar of colour 7 and writes Eri.txt; when
// Eri.txt cannot be written the collar is taken off again and false returned.
// Reads Sel_Count, Sel_List, layer 1; writes the Collar_* tables, Box_X1..Box_Y2, Pt_X0/Y0.
bool Collar_Store_Add();
// Removes collar Ref_Layer and closes the gap. Reads Ref_Layer; writes the Collar_* tables.
void Collar_Store_Delete();
// Moves the last collar to position Ref_Layer. Reads Ref_Layer; writes the Collar_* tables.
void Collar_Store_Reorder();
