// The collar storage box's grid, adding a collar, and its insert and delete.
#include "library/collar_box.h"

#include "core/basic/basic.h"
#include "core/basic/shared_state.h"
#include "library/store_box.h"
#include "platform/picture_box.h"
#include "render/canvas.h"

std::int16_t Collar_Mode;

namespace {

constexpr int Columns = 15, Rows = 2;
// The horizontal grid line runs as far as the parts box's does.
constexpr float Row_Line_End = 25;
constexpr int Grid_Colour = 8;   // dark grey
constexpr int Stored_Colour = 7;
constexpr int Frame_Pen = 2;

void Reset_Collar_Box() { Collar_Mode = 0; }
const basic::Shared_State_Reset collar_box_reset{&Reset_Collar_Box};

}  // namespace

int Collar_Entry_At(float x, float y) {
    return static_cast<int>(basic::Int(x)) + 1 + (y > 1 ? Columns : 0);
}

void Collar_Store_Draw(platform::PictureBox& grid) {
    grid.Cls();
    const long grey = Palette_Colour(Grid_Colour);
    for (int x = 1; x <= Columns; ++x) grid.Line(static_cast<float>(x), 0, static_cast<float>(x), Rows, grey);
    grid.Line(0, 1, Row_Line_End, 1, grey);
    Box_Thumbnails(Collar_Box(), grid, Columns);
}

void Collar_Frame(platform::PictureBox& grid, int k, int colour) {
    const int r = k > Columns ? 2 : 1;
    Box_Frame_Cell(grid, k - Columns * (r - 1), r, colour, Frame_Pen);
}

bool Collar_Store_Add() { return Box_Store_Selection(Collar_Box(), Stored_Colour, &Collar_File_Write); }

void Collar_Store_Delete() { Box_Delete(Collar_Box(), Ref_Layer); }
void Collar_Store_Reorder() { Box_Reorder(Collar_Box(), Ref_Layer); }
