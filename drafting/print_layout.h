// The page grid of a tiled print: paper sizes, the layout of the print range into sheet-sized
// pages drawn over the drawing, the sheet picture of the registration-mark adjuster, and the
// unscaled copy of the drawing that the print scale works from.
#pragma once

#include <cstdint>
#include <string_view>

// At most this many pages exist in a grid.
constexpr int Tile_Capacity = 330;

// The guidance shown when the range cannot be laid out on the paper.
inline constexpr std::string_view Layout_Refused_Text =
    "     < 分割印刷 >  　　ページを割り付けられません（用紙・印刷枠・倍率を確認して下さい）。";

// The size of the paper named in Str_Slots(1) ("A0".."B5"; "ユーザー定義" reads Form2's
// Text横寸法1/Text縦寸法1 in cm by their leading numbers), in model units: width into Box_X2,
// height into Box_Y2. Another name leaves both at 0.
void Paper_Size_Set();

// Lays the print range Sel_List2(1..Batch_Count) of layer 1 out in pages of the paper of
// Form2.Cmb印刷用紙 within the current insets (column by column with Che_縦順 ticked), and
// draws the grid over the drawing. The current insets become the paper's stored ones. A range
// that gives no page, or more than Tile_Capacity, lays out no grid and says so in info.
// Reads Cmb印刷用紙, Che_縦順, Text横寸法1/Text縦寸法1, Mark1, Mark2, the tables; writes Mark1/Mark2
// (paper slots), Str_Slots(1), Tile_Cols, Tile_Rows, OffSeg_X2..OffSeg_Y3, Click_Step, Box_X1..Y2,
// Geo_X1..Y2, Pen_Width, Draw_Colour, Draw_Target, Cmd_Name, info.
void Print_Layout_Preview();

// Draws one sheet of the paper in Str_Slots(1) with its print frame and corner marks into
// Form2.Pic_トンボ調整 and writes the paper name and frame size to Lbl用紙Size / Lbl印刷枠xy.
// Reads Str_Slots(1), Mark1, Mark2; writes Box_X2, Box_Y2.
void Print_Frame_Adjust();

// Lists in `list` (entries 1..count) the lines of the current layer whose every point lies
// in x1..x2, y1..y2 (edges included); returns the count. Reads Cur_Layer, the tables.
std::int16_t Lines_Inside(float x1, float y1, float x2, float y2, std::int16_t* list);

// Opens the print panel over the range Sel_List2(1..Batch_Count): the unscaled copy is taken,
// the scale shows "1/1", page 1 stands 40 pixels left of the panel column and the pages are
// laid out. Writes what Print_Copy_Take and Print_Layout_Preview write, Form2.Cmb印刷倍率,
// Form2.Frm_印刷1.
void Print_Range_Open();

// ---- the drawing at full size ----
// Takes the drawing as it is now (every layer's tables, byte for byte). Until the restore the
// print is a temporary view (core/model/working_states.h) whose end is the print panel's
// cancel; the panel's pages and the canvas's presses but the right one are its own.
void Print_Copy_Take();
// Whether a copy is held.
bool Print_Copy_Held();
// The drawing from the copy, then every point of the copy's lines of layer 1 multiplied by
// `factor` (towards the model origin); lines placed past the copy's since (the page-order
// table) stay as placed.
void Print_Copy_Scale(float factor);
// The drawing back to the copy (the lines placed past it stay, after it) and the copy dropped,
// the temporary view closed; false when none was held.
bool Print_Copy_Restore();
