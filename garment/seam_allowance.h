// Seam allowance on outline items: every outline item of layer Layer_Count is offset by its seam
// width into a seam outline, then every corner is treated by the corner kind of the item that
// ends there. The result stays in the seam tables; nothing is drawn and no snapshot is taken.
// Model units (10,000 per cm); seam widths in millimetres times 1,000.
#pragma once

#include <cstdint>

#include "core/model/tables.h"

// ---- Seam_Tables: only index 0 of the layer dimension is used ----
// Seam outline j (1..Item_Capacity) belongs to outline item j; the one after the last item is
// the wrap-around copy of outline 1 made when there are fewer than 50 items.
constexpr int Seam_Outline_Capacity = Item_Capacity + 1;
constexpr int Seam_Line_Capacity = 500;
constexpr int Seam_Wrap_Limit = 50;  // no wrap-around outline from this many items on
extern std::int16_t SA_Count[1];
extern std::int16_t SA_Npts[1][Seam_Outline_Capacity + 1];
extern float SA_X[1][Seam_Outline_Capacity + 1][Point_Capacity + 1];
extern float SA_Y[1][Seam_Outline_Capacity + 1][Point_Capacity + 1];
extern std::int16_t SA_Curve[1][Seam_Outline_Capacity + 1];
// Extra seam lines of the corner treatments, with the slots of Line_Attr 0..3.
extern std::int16_t Seam_Count;
extern std::int16_t Seam_Npts[Seam_Line_Capacity + 1];
extern float Seam_X[Seam_Line_Capacity + 1][Point_Capacity + 1];
extern float Seam_Y[Seam_Line_Capacity + 1][Point_Capacity + 1];
extern std::int16_t Seam_Attr[Seam_Line_Capacity + 1][4];

// 0: the allowance on the right of the items' direction as seen on the canvas (outside a
// counter-clockwise chain); -1: on the other side.
extern std::int16_t SA_Side_Flip;
// The item whose corner is being treated.
extern std::int16_t SA_Item;

// Ends closer than this (2 mm) are joined directly; a wider gap is bridged by a seam line.
constexpr float SA_Join_Gap = 2000.0f;

// Builds the seam outlines and treats every corner: 0 meet, 5/6 square, 7/8 mirrored fold,
// 9 join or bridge, any other kind nothing. A failing corner ends the build there; SA_Count(0)
// then still counts the wrap-around outline. Reads Layer_Count, the items of that layer,
// SA_Side_Flip; writes the seam tables, Item_Attr slot 2 (kind 9 at joined corners), Sel_Count
// (0), Cmd_Name ("先端合わせ"), Tool_Name ("縫い代の先端合わせ"), Offset_Mode (2), Arrow_Angle
// (90), Offset_W, Mouse_X/Y and Marker_X/Y (side point of the last item), SA_Item, and the
// scratch of the corner treatments.
void SA_Dispatch();

// Seam outline i := item i offset by its width towards its side point, for i = 1..n; the
// wrap-around copy when n < 50; kind 9 at every corner whose ends lie closer than 2 mm. Returns
// the number of outlines built: n, or the item where a failure (a point count outside 2..33, a
// non-finite point) stopped the build. Reads as SA_Dispatch; writes the seam outlines,
// SA_Count(0), Seam_Count (0), Sel_Count (0), Idx_Layer (0), Cmd_Name ("縫い代"), Item_Attr slot
// 2, trace 0, auxiliary polylines 1 and 2, Offset_W, Angle_Work, Mouse_X/Y, Marker_X/Y, Cur_Line
// and what Offset_Polyline writes.
int SA_Offset();

// Corner kind 9 at the end of item SA_Item: the next outline starts where this one ends when the
// gap is below 2 mm, else a straight seam line (colour 14, style 0, kind 6) bridges it. Returns
// false when the seam lines are full. Reads SA_Item, Layer_Count, Item_Count, the seam outlines;
// writes the seam outlines and lines, Geo_X1/Y1, Geo_X2/Y2, Work_Val.
bool SA_Close();

// The hook the finishing window and the group-colour display call before they work on a
// selection; it changes nothing.
void Line_End_Links();

// Appends a seam line of n points (2..33) from xs/ys[1..n]; false, with nothing written, when
// the table is full or n is out of bounds. Writes Seam_Count and the new line.
bool Seam_Line_Add(int n, const float* xs, const float* ys, int colour, int style, int kind, int curve);

// The item after item j of layer Layer_Count (1 after the last).
int SA_Next(int j);
