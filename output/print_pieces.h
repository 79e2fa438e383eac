// The two pieces the print panel hangs on the mouse: the page-order table of the page grid
// (a map of the printed sheets, numbered as they print, for pasting them together) and the
// frame of the logo picture printed on the sheets.
#pragma once

// The page-order table of Tile_Cols x Tile_Rows pages, 1 cm a page: the grid lines (colour
// 15, slot 4 = 2), then each page's number (a kind-98 text 5 mm high, centred in its cell),
// numbered row by row, or column by column when `column_order`. Writes the piece buffer
// (Aux_Count, Piece_X/Y, Piece_Attr, Piece_Name), Sel_Count, Grip_X/Y (the far corner),
// Drag_Count (0), Placing (-1).
void Page_Order_Table_Piece(bool column_order);

// The logo's frame: a closed rectangle of the picture's scale width x height at 209 model
// units a unit, gripped at its far corner. Writes what Page_Order_Table_Piece writes.
void Logo_Frame_Piece(float scale_width, float scale_height);

// The plotter paper frame: a closed rectangle `long_side` across and `short_side` down (the
// paper laid landscape), gripped at its first corner. Writes what Page_Order_Table_Piece writes.
void Plotter_Paper_Piece(float long_side, float short_side);
