// The structure both storage boxes share: one instance is the parts box (Store_* tables), the
// other the collar box (Collar_* tables). The routines here take a box and work on its tables;
// entry 0 is the scratch entry of the insert and swap, entry Entries + 1 the spare one that the
// delete shift reads. Coordinates are model units relative to the centre of the figure's
// bounding box at the time it was stored.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "core/basic/basic.h"
#include "core/model/extents.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "core/model/working_states.h"
#include "library/store_file.h"

template <int Entries, int Lines>
struct Store_Box {
    static constexpr int Entry_Capacity = Entries;
    static constexpr int Line_Capacity = Lines;
    std::int16_t& Count;
    std::int16_t (&Colour)[Entries + 2];
    std::string (&Name)[Entries + 2];
    std::int16_t (&Line_Total)[Entries + 2];
    std::int16_t (&Npts)[Entries + 2][Lines + 1];
    float (&X)[Entries + 2][Lines + 1][Store_Point_Capacity + 1];
    float (&Y)[Entries + 2][Lines + 1][Store_Point_Capacity + 1];
    float (&Attr)[Entries + 2][Lines + 1][Store_Attr_Slots];
    float (&Group)[Entries + 2][Lines + 1];
    basic::Text_Table<Entries + 2, Lines + 1>& Text;
};

using Parts_Store = Store_Box<Store_Entry_Capacity, Store_Line_Capacity>;
using Collar_Store = Store_Box<Collar_Entry_Capacity, Collar_Line_Capacity>;

// The two instances over their tables.
Parts_Store Parts_Box();
Collar_Store Collar_Box();

// Entry `to` becomes a copy of entry `from`: colour, name, line count and, for lines
// 0..line count, attributes, point count, points 0..point count, group and text.
template <class B>
void Box_Copy(B box, int to, int from) {
    box.Colour[to] = box.Colour[from];
    box.Name[to] = box.Name[from];
    box.Line_Total[to] = box.Line_Total[from];
    for (int l = 0; l <= std::min<int>(box.Line_Total[from], B::Line_Capacity); ++l) {
        std::copy(std::begin(box.Attr[from][l]), std::end(box.Attr[from][l]), box.Attr[to][l]);
        box.Npts[to][l] = box.Npts[from][l];
        const int points = std::min<int>(box.Npts[from][l], Store_Point_Capacity);
        std::copy(box.X[from][l], box.X[from][l] + points + 1, box.X[to][l]);
        std::copy(box.Y[from][l], box.Y[from][l] + points + 1, box.Y[to][l]);
        box.Group[to][l] = box.Group[from][l];
        box.Text[to][l] = std::as_const(box.Text)[from][l];
    }
}

// Removes entry k (1..Count): the entries after it move down one place, the last one reading
// the spare entry; the count drops by one.
template <class B>
void Box_Delete(B box, int k) {
    if (k < 1 || k > box.Count) return;
    for (int b = k; b <= box.Count; ++b) Box_Copy(box, b, b + 1);
    --box.Count;
}

// The last entry moves to position k (1..Count); the entries k..Count - 1 move up by one.
template <class B>
void Box_Reorder(B box, int k) {
    if (k < 1 || k > box.Count) return;
    Box_Copy(box, 0, box.Count);
    for (int c = box.Count; c > k; --c) Box_Copy(box, c, c - 1);
    Box_Copy(box, k, 0);
}

// Entries a and b exchange places through the scratch entry.
template <class B>
void Box_Swap(B box, int a, int b) {
    Box_Copy(box, 0, a);
    Box_Copy(box, a, b);
    Box_Copy(box, b, 0);
}

// The name of entry k becomes `typed` without leading and trailing blanks, cut or padded to
// the box's 30 characters.
template <class B>
void Box_Name(B box, int k, const std::string& typed) {
    box.Name[k] = Store_Name_Fit(basic::Trim(typed));
}

// Appends the selected lines of layer 1 as a new entry of colour `colour`, one line per
// selected line in selection order, its points relative to the centre of the selection's
// extent; the text is the line's 50-character text. The caller has checked the room.
// Reads Sel_Count, Sel_List, the line table of layer 1; writes the new entry, Box_X1..Box_Y2,
// Pt_X0, Pt_Y0.
void Box_Add_Selection(Parts_Store box, int colour);
void Box_Add_Selection(Collar_Store box, int colour);

// Adds the selection as a new entry (Box_Add_Selection) and writes the box's file with
// `write`. A failed write takes the entry off again, so that the box shows what its file holds
// (the writer's message is in Msg_Text). Returns whether the entry was stored.
template <class B>
bool Box_Store_Selection(B box, int colour, bool (*write)()) {
    // The entry is what the user selected in the drawing shown: a view in the tables ends first
    // (its selection goes back to the user's own); the lines of a working copy shown are those
    // the user picked.
    Working_States_End(View_Road::Keep);
    Box_Add_Selection(box, colour);
    if (write()) return true;
    --box.Count;
    return false;
}

// Loads entry k into the piece buffer for the moving copy that the canvas shows: attributes
// rounded to integers into Piece_Attr, text into Piece_Name, group into Piece_Group, point
// count into Aux_Count and points 1..n into Piece_X/Y and Aux_X/Y (the copy at the grip until
// the mouse moves); the grip is the corner of greatest X and Y of the entry's extent.
// Writes Piece_*, Aux_Count, Aux_X/Y of slots 1..line count, Grip_X, Grip_Y.
void Box_Load_Piece(Parts_Store box, int k);
void Box_Load_Piece(Collar_Store box, int k);

// Draws the thumbnails of a box into `grid`, one cell a unit square, `columns` cells a row:
// each entry fills 80 % of its cell by its larger extent, in its colour; a curve is drawn
// through its evaluated points, a curve of fewer than 3 points not at all. An entry without
// extent cannot be scaled and leaves its cell empty. Writes the control points, the curve
// buffer and Draw_Target (left "").
namespace platform {
class PictureBox;
}
void Box_Thumbnails(Parts_Store box, platform::PictureBox& grid, int columns);
void Box_Thumbnails(Collar_Store box, platform::PictureBox& grid, int columns);

// A cell (column c, row r, both from 1) framed from 0.05 to 0.95 of it in palette colour
// `colour` with a pen of `width` pixels.
void Box_Frame_Cell(platform::PictureBox& grid, int c, int r, int colour, int width = 1);
