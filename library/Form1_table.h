// Design of the picture library window Form1: control places (twips; "× k" sizes are scaled
// by the whole screen ratio), the grid of cells, the preview box steps and the bar tooltips.
#pragma once

#include <string_view>

#include "app/save_dialogs.h"

namespace library_window {

struct Box {
    float left, top, width, height;
};

// The upper block of the grid, the size table shown beside it, the shelf buttons right of the
// table and the page tabs right of the buttons lie side by side: none covers another.
constexpr Box Window_Size = {0, 0, 15500, 11100};   // × k
constexpr Box Frame1_Place = {0, 0, 15500, 11000};
constexpr Box Detail_Place = {4400, 100, 10240, 7680};
constexpr Box Tabs_Place = {14960, 160, 520, 7580};
constexpr Box Size_Table_Place = {3800, 120, 2415, 7670};
constexpr Box Size_Caption_Place = {0, 0, 2400, 7680};
constexpr Box Shelf_Buttons_Place = {6230, 7250, 8720, 500};
constexpr Box Opt_Drawings_Place = {20, 20, 700, 220};
constexpr Box Opt_Documents_Place = {20, 240, 700, 220};
constexpr Box Bar1_Place = {725, 110, 2400, 330};
constexpr Box Bar2_Place = {3900, 110, 4800, 330};
constexpr Box Number_Place = {3130, 135, 770, 325};
constexpr Box Store_Buttons_Place = {4000, 7200, 11000, 520};
constexpr Box Bar3_Place = {160, 130, 2400, 330};
constexpr Box Store_Number_Place = {2700, 120, 1000, 330};
constexpr Box Store_Info_Place = {3700, 120, 7000, 330};
constexpr Box Instruction_Place = {8500, 5100, 4020, 2000};
constexpr Box Preview_Shelf = {12600, 5700, 2048, 1536};   // the small step
constexpr Box Preview_Large = {6200, 120, 8458.24f, 7680};
constexpr Box Preview_Tiny = {13840, 7200, 204.8f, 153.6f};
constexpr Box Preview_Store = {4500, 120, 10, 10};

// A cell is a little narrower than the column pitch (760), so that no thumbnail lies over its
// neighbour's edge once both are rounded to whole pixels.
constexpr float Cell_Width = 750, Cell_Height = 900;   // × k
constexpr float Store_Cell_Width = Cell_Width;         // an image-store cell fitted to its picture

// The place of grid cell 1..100: upper block 8 rows of 5, lower block 3 rows of 20.
struct Spot {
    float left, top;
};
Spot Cell_Spot(int cell);

// The next preview box placement from its present width: small → large → tiny → small.
Box Preview_Step(float width);

// Size table label i = 1..31 (× k): rows 7, 17 and 22 are the wide caption rows. Each row is one
// pitch high and ends with the caption picture, inside the table's frame.
Box Size_Label_Place(int i);

// Tooltips of the shelf bar 2 (buttons 1..8) and the image-store bar (1..4).
std::string_view Bar2_Tip(int button);
std::string_view Bar3_Tip(int button);

constexpr std::string_view Picture_Filter = save_dialogs::Picture;
constexpr std::string_view Import_Guidance =
    "         < 他図取り込み >        取り込む図形を範囲指定して下さい。";

}  // namespace library_window
