// The parts storage box's grid, its insert and delete, and placing a figure taken out.
#include "library/parts_box.h"

#include <utility>

#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "commands/line_append.h"
#include "core/basic/basic.h"
#include "core/basic/shared_state.h"
#include "core/files/text_exchange.h"
#include "library/store_box.h"
#include "platform/picture_box.h"
#include "render/canvas.h"
#include "render/line_render.h"

// Runs the parts grid: finds the entry under a click, draws and frames cells, and copies a chosen
// entry onto layer 1. Entries count from 1, row by row, 25 to a row. Store_Take_Out needs
// Store_Sel, the moved points in Aux_* and the framed cell in Calc_X and Calc_Y set beforehand,
// whereas delete and reorder take their entry from Ref_Layer.
std::int16_t Store_Sel;

namespace {

constexpr int Columns = 25, Rows = 3;
constexpr int Grid_Colour = 8;   // dark grey

void Reset_Parts_Box() {
    Store_Sel = 0;
    Calc_X = Calc_Y = 0;
}
const basic::Shared_State_Reset parts_box_reset{&Reset_Parts_Box};

}  // namespace

int Store_Entry_At(float x, float y) {
    const int c = static_cast<int>(basic::Int(x)) + 1;
    const int r = static_cast<int>(basic::Int(y)) + 1;
    // For example (3.4, 1.2) gives column 4 of row 2, entry 25 + 4 = 29. The point is not checked
    // against the grid's edges.
    return r == 1 ? c : (r - 1) * Columns + c;
}

void Store_Draw(platform::PictureBox& grid) {
    grid.Cls();
    const long grey = Palette_Colour(Grid_Colour);
    for (int x = 1; x <= Columns; ++x) grid.Line(static_cast<float>(x), 0, static_cast<float>(x), Rows, grey);
    for (int y = 1; y < Rows; ++y) grid.Line(0, static_cast<float>(y), Columns, static_cast<float>(y), grey);
    // With a transparent fill, a frame drawn later as a box leaves the thumbnail inside it
    // visible.
    grid.FillStyle(platform::vbFSTransparent);
    Box_Thumbnails(Parts_Box(), grid, Columns);
}

void Store_Frame(platform::PictureBox& grid, int k, int colour) {
    // Reverses Store_Entry_At: 29 gives row 28 / 25 + 1 = 2 and column 4. Subtracting 1 first
    // keeps entry 25 in row 1.
    const int r = (k - 1) / Columns + 1;
    Box_Frame_Cell(grid, k - Columns * (r - 1), r, colour);
}

void Store_Delete() { Box_Delete(Parts_Box(), Ref_Layer); }
void Store_Reorder() { Box_Reorder(Parts_Box(), Ref_Layer); }

void Store_Take_Out(platform::PictureBox& grid) {
    const int k = Store_Sel;
    const int lines = Store_Lines[k];
    if (k < 1 || k > Store_Count || !Layer_Has_Room(1, lines)) return;
    Base_X = Mouse_X;
    Base_Y = Mouse_Y;
    Undo_Push();
    for (int l = 1; l <= lines; ++l) {
        const int line = Line_Count[1] + l;
        for (int s = 0; s < Store_Attr_Slots; ++s) Line_Attr[1][line][s] = basic::CInt(Store_Attr[k][l][s]);
        Line_Group[1][line] = Store_Group[k][l];
        Line_Name[1][line] = Line_Name_Fit(std::as_const(Store_Text)[k][l]);
        // The points come from the moved copy, not the stored entry, and are cut to what a layer
        // line can hold.
        const int n = Aux_Count[l] < Point_Capacity ? Aux_Count[l] : Point_Capacity;
        Line_Npts[1][line] = static_cast<std::int16_t>(n);
        for (int p = 1; p <= n; ++p) {
            Line_X[1][line][p] = Aux_X[l][p];
            Line_Y[1][line][p] = Aux_Y[l][p];
        }
    }
    Line_Count[1] = static_cast<std::int16_t>(Line_Count[1] + lines);
    Undo_Push();
    Sel_Count = 0;
    Redraw_All();
    Box_Frame_Cell(grid, static_cast<int>(Calc_X) + 1, static_cast<int>(Calc_Y) + 1, 0);
    if (Store_Take_Delete != 0) {
        // Cleared so that the next take-out keeps its entry.
        Store_Take_Delete = 0;
        Ref_Layer = static_cast<std::int16_t>(k);
        Store_Delete();
        Store_File_Write_Behind();
        Store_Draw(grid);
    }
}
