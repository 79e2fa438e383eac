/*
 * Builds small drawings in the shared piece buffer for the mouse to carry. Each builder sets
 * `element` to 0, takes elements one at a time from Next_Element, fills their points and
 * attributes, and ends with Finish, which publishes the element count and the grip. Elements and
 * points are numbered from 1, and y grows downwards, so a label's height is subtracted from its
 * base.
 */
#include "output/print_pieces.h"

#include <string>

#include "app/tool_state.h"
#include "commands/placing.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "output/out_line.h"

namespace {

constexpr float Cell = Units_Per_Cm;          // a page of the table
constexpr float Label_Height = 5000;          // 5 mm
constexpr float Label_Base_Lift = 2000;       // the base 2 mm above the cell's lower edge
constexpr float Narrow_Label = 2500, Wide_Label = 5000;   // one digit; two or more
constexpr float Logo_Units_Per_Unit = 209;
constexpr int Grid_Colour = 15, Grid_Width_Slot = 4, Grid_Width = 2;
constexpr int Text_Kind = 98;

int element = 0;

// A new element of the piece with no attributes.
int Next_Element() {
    ++element;
    for (auto& slot : Piece_Attr[element]) slot = 0;
    Piece_Name[element].clear();
    return element;
}

// The point number also becomes the element's point count, so points have to be written in
// ascending order with the last one at the end.
void Point(int e, int p, float x, float y) {
    Piece_X[e][p] = x;
    Piece_Y[e][p] = y;
    Aux_Count[e] = static_cast<std::int16_t>(p);
}

// The closed rectangle (0,0), (0,h), (w,h), (w,0), (0,0).
void Frame_Points(int e, float w, float h) {
    const float xs[] = {0, 0, w, w, 0}, ys[] = {0, h, h, 0, 0};
    for (int p = 0; p < 5; ++p) Point(e, p + 1, xs[p], ys[p]);
}

void Grid_Line(float x1, float y1, float x2, float y2) {
    const int e = Next_Element();
    Point(e, 1, x1, y1);
    Point(e, 2, x2, y2);
    Piece_Attr[e][0] = Grid_Colour;
    Piece_Attr[e][Grid_Width_Slot] = Grid_Width;
}

void Label(int number, int column, int row) {
    const int e = Next_Element();
    const float w = number < 10 ? Narrow_Label : Wide_Label;
    // Number 12 in column 2 of row 1 is 5000 wide, so it starts at 20000 + 5000 - 2500 = 22500
    // with its base at 10000 - 2000 = 8000. Columns count from 0 but rows from 1, which makes row
    // * Cell the lower edge of the cell.
    const float dx = column * Cell + Cell / 2 - w / 2, dy = row * Cell - Label_Base_Lift;
    const float xs[] = {0, w, w, 0, 0}, ys[] = {0, 0, -Label_Height, -Label_Height, 0};
    for (int p = 0; p < 5; ++p) Point(e, p + 1, xs[p] + dx, ys[p] + dy);
    Piece_Attr[e][0] = Grid_Colour;
    Piece_Attr[e][2] = Text_Kind;
    Piece_Name[e] = std::to_string(number);
}

void Finish(float grip_x, float grip_y) {
    Sel_Count = static_cast<std::int16_t>(element);
    Grip_X = grip_x;
    Grip_Y = grip_y;
    Drag_Count = 0;
    Placing = -1;
    Piece_Attr[1][3] = 0;
}

}  // namespace

void Page_Order_Table_Piece(bool column_order) {
    element = 0;
    const int cols = Tile_Cols, rows = Tile_Rows;
    // Both loops include the end value to close the grid: 3 columns by 2 rows give 3 + 4 = 7
    // lines, and the 6 labels follow as elements 8 to 13.
    for (int r = 0; r <= rows; ++r) Grid_Line(0, r * Cell, cols * Cell, r * Cell);
    for (int c = 0; c <= cols; ++c) Grid_Line(c * Cell, 0, c * Cell, rows * Cell);
    int number = 0;
    if (column_order) {
        for (int c = 0; c < cols; ++c)
            for (int r = 1; r <= rows; ++r) Label(++number, c, r);
    } else {
        for (int r = 1; r <= rows; ++r)
            for (int c = 0; c < cols; ++c) Label(++number, c, r);
    }
    Finish(cols * Cell, rows * Cell);
}

void Logo_Frame_Piece(float scale_width, float scale_height) {
    element = 0;
    const int e = Next_Element();
    const float w = scale_width * Logo_Units_Per_Unit, h = scale_height * Logo_Units_Per_Unit;
    Frame_Points(e, w, h);
    Finish(w, h);
}

void Plotter_Paper_Piece(float long_side, float short_side) {
    element = 0;
    const int e = Next_Element();
    Frame_Points(e, long_side, short_side);
    Finish(0, 0);
}
