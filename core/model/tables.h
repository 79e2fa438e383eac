// The drawing tables: layers 0..2 of lines and outline items, the file header and the
// document values. Model units: 1 = 1 micrometre (10,000 per centimetre). Every part of the
// program reads and changes the drawing directly in these tables.
#pragma once

#include <cstdint>
#include <string>

#include "core/model/drawing_identity.h"

constexpr int Layer_Capacity = 3;        // layers 0 (scratch), 1 (drawing), 2 (import / work copy)
constexpr int Line_Capacity = 3000;      // lines per layer, slots 1..3000 (slot 0 scratch)
constexpr int Item_Capacity = 500;       // outline items per layer, slots 1..500 (slot 0 scratch)
constexpr int Point_Capacity = 33;       // points per line or item, 1..33 (point 0 carries nothing)
constexpr int Item_Curve_Capacity = 330; // evaluated curve points of an outline item
constexpr int Header_Capacity = 500;     // File_Header entries 0..500
constexpr int Line_Name_Width = 50;      // characters of Line_Name, bytes in files
constexpr int Header_Width = 100;        // bytes of a header entry in files

// Paper frame of layer 1 (items 1..4), in model units.
constexpr float Frame_Width = 1169000.0f;
constexpr float Frame_Height = 821000.0f;

// ---- Line_Table ----
extern std::int16_t Line_Count[Layer_Capacity];
extern std::int16_t Line_Npts[Layer_Capacity][Line_Capacity + 1];
extern float Line_X[Layer_Capacity][Line_Capacity + 1][Point_Capacity + 1];
extern float Line_Y[Layer_Capacity][Line_Capacity + 1][Point_Capacity + 1];
// Slots: 0 colour, 1 style, 2 kind code, 3 curve flag, 4 point display mode, 5 width code,
// 6 role code.
extern std::int16_t Line_Attr[Layer_Capacity][Line_Capacity + 1][7];
extern float Line_Group[Layer_Capacity][Line_Capacity + 1];
extern std::string Line_Name[Layer_Capacity][Line_Capacity + 1];  // 50 characters, blank-padded

// ---- Item_Table ----
extern std::int16_t Item_Count[Layer_Capacity];
extern std::int16_t Item_Npts[Layer_Capacity][Item_Capacity + 1];
extern float Item_X[Layer_Capacity][Item_Capacity + 1][Point_Capacity + 1];
extern float Item_Y[Layer_Capacity][Item_Capacity + 1][Point_Capacity + 1];
// Slots: 0 marker, 1 seam width in mm, 2 seam corner kind, 3 curve flag.
extern std::int16_t Item_Attr[Layer_Capacity][Item_Capacity + 1][4];
// Evaluated curves of the items whose curve flag is set; never stored in files.
extern std::int16_t Item_Curve_Npts[Layer_Capacity][Item_Capacity + 1];
extern float Item_Curve_X[Layer_Capacity][Item_Capacity + 1][Item_Curve_Capacity + 1];
extern float Item_Curve_Y[Layer_Capacity][Item_Capacity + 1][Item_Curve_Capacity + 1];

extern std::int16_t Layer_Count;  // 1 or 2

// ---- File_Header and the document values ----
extern std::string File_Header[Header_Capacity + 1];
extern std::string Prod_No;
extern std::string Lib_Folder;
extern std::int16_t Lib_Slot;
// The changed mark: -1 after every backup write (every step writes one), 0 when saved or opened;
// the roads' naming sets it (app/drawing_replace.h) and an identity put back brings back its own.
extern std::int16_t Modified;
extern std::int16_t Autosave_Count;
extern std::string History_Reason;   // "保存", "自動", "読込"
extern std::int16_t File_Tail;       // trailer value of drawing files, -1 at start-up

// ---- Finite points ----
// A point that is infinite or NaN never belongs in the drawing: the guard where changes are
// committed (Undo_Push) and every writer test with these.

// Whether points 1..n (n clamped to 0..33) are all finite numbers.
bool Points_Finite(const float* xs, const float* ys, int n);
// Whether xs[0..n-1] and ys[0..n-1] are all finite numbers.
bool Values_Finite(const float* xs, const float* ys, int n);
bool Line_Finite(int layer, int line);
bool Item_Finite(int layer, int item);
// Whether every line and item of `layer` is finite. Reads the layer's tables.
bool Layer_Finite(int layer);
// Removes the lines and items of `layer` that hold a point that is not finite; the others keep
// their order. Returns how many were removed. Reads and writes the layer's tables.
int Drop_Non_Finite(int layer);

// ---- The drawing's world ----
// Where the drawing lives: every point within World_Extent units of the origin on both axes (the
// start value of the program's extent searches), and no line longer than Longest_Line (10 m, the
// longest line a drawing keeps when it is closed or saved) but a fabric frame, which runs round a
// whole roll of fabric. A point or line outside it is no drawing: the guard where changes are
// committed refuses it, the readers skip it, and the clean-up at the close removes it.
constexpr double World_Extent = 100000000.0;
constexpr double Longest_Line = 10000000.0;
constexpr int Kind_Fabric_Frame = 11;

// Length of the polyline through points 1..n (n clamped to 0..33), summed in double precision.
double Points_Length(const float* xs, const float* ys, int n);
// Whether points 1..n are finite and inside the world, and (unless `frame`) no longer than
// Longest_Line together.
bool Points_In_World(const float* xs, const float* ys, int n, bool frame);
// A line (its kind code 11 makes it a fabric frame) or an outline item (no length limit).
bool Line_In_World(int layer, int line);
bool Item_In_World(int layer, int item);
// Whether every line and item of `layer` is inside the world. Reads the layer's tables.
bool Layer_In_World(int layer);
// Removes the lines and items of `layer` that are not inside the world; the others keep their
// order. Returns how many lines were removed. Reads and writes the layer's tables.
int Drop_Outside_World(int layer);

// ---- Whole-drawing operations ----

// Empties the drawing: every layer 0..2 gets the four paper-frame items and no lines.
// Reads Line_Count, Item_Count; writes the item and line tables of all layers, Box_X1..Box_Y2
// (the frame rectangle), Cur_Layer and Cur_Line (loop registers, left at their last values).
void New_Drawing_Reset();

// Gives line Cur_Line of layer 1 (whatever Cur_Layer holds) the attributes of a fresh line:
// colour 15, slots 1..6 = 0, group 0, a text of 50 blanks. Reads Cur_Line; points untouched.
void Line_Attr_Reset();
// The same attributes for line Cur_Line of its own layer Cur_Layer: the shape commands that
// append to the current layer (which may be 2) give their new line these defaults.
// Reads Cur_Layer, Cur_Line; points untouched.
void Line_Attr_Reset_Current();

// Copies line `from_slot` of layer `from_layer` completely into slot `to_slot` of layer
// `to_layer`: point count, points 1..count, the 7 attributes, group value and text. Counts and
// the other slots are left alone. Writes the target line only.
void Copy_Line(int from_layer, int from_slot, int to_layer, int to_slot);
