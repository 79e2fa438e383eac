// Record layout shared by the drawing file, the backup, history and hand-over files: 100-byte
// header records and the Drawing_Body (layer count, then per layer the outline items and the
// lines). Integers are 16-bit little-endian, points 32-bit little-endian floats, texts
// fixed-width blank-padded CP932.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/basic/binary_io.h"
#include "core/model/tables.h"
#include "core/model/undo.h"

// How a body is laid out for one format version.
struct Body_Format {
    int Item_Attrs = 4;         // 4 from version 4 on, 3 below
    bool Group_Values = true;   // a Single group value per line above version 1
};

// The numeric value of the leading number of a version record ("5", "4.5"; no number = 0).
float Version_Of(const std::string& record);
// Last header record index of a drawing file of version v: 500 for exactly 5, 100 for exactly
// 3 or 4, 50 otherwise.
int Header_Last_Record(float version);
Body_Format Body_Format_Of(float version);

// One outline item and one line as stored in a body.
struct Body_Item {
    std::int16_t Attr[4] = {};
    std::int16_t Npts = 0;
    float X[Point_Capacity + 1] = {};
    float Y[Point_Capacity + 1] = {};
};
struct Body_Line {
    std::int16_t Attr[7] = {};
    std::int16_t Npts = 0;
    float X[Point_Capacity + 1] = {};
    float Y[Point_Capacity + 1] = {};
    float Group = 0.0f;
    std::string Name;
};

// One layer read from a file, held apart from the tables until the whole read succeeded.
struct Body_Layer {
    std::vector<Body_Item> Items;   // items 1..Items.size()
    std::vector<Body_Line> Lines;   // lines 1..Lines.size() (at most Line_Capacity)
    int Lines_Left_Out = 0;         // lines of the file beyond Line_Capacity, read over
    int Lines_Skipped = 0;          // damaged lines passed over (the backup's reader)
};

// A body as read: the stored layer count (0..2) and those layers.
struct Drawing_Body {
    std::int16_t Layer_Count = 0;
    Body_Layer Layers[2];
};

// ---- writing ----

void Write_Record(basic::Binary_Writer& out, const std::string& text);  // 100 bytes

// The path that a record holding a path (the backup's current file, a drawing's record 0) gives
// back. The record keeps 100 bytes, so a longer path was cut, and a cut path names another
// file: when the record is what `known` (the whole path the program holds) becomes in a record,
// `known`; else, when the record is full (the path may have been cut), no path at all; else the
// record's path.
std::string Record_Path(const std::string& record, const std::string& known);
// Writes the Integer layer count 1 and layer 1's items and lines. The line points are taken
// from `point_layer` (1, or 0 where the history copy has put moved copies of them).
void Write_Layer1_Body(basic::Binary_Writer& out, const Body_Format& format, int point_layer = 1);
// The same with `lines` in place of layer 1's lines, after layer 1's items.
void Write_Layer1_Body(basic::Binary_Writer& out, const Body_Format& format, const std::vector<Body_Line>& lines);
// The same body made from an undo snapshot (of layer 1 as it was when taken): the same bytes as
// Write_Layer1_Body made then. Reads nothing but the snapshot, so another thread may make it.
void Write_Snapshot_Body(basic::Binary_Writer& out, const Body_Format& format, const Undo_Snapshot& snapshot);

// ---- reading ----

// Reads a layer's item count and items. False on a truncated item, a count out of range or a
// point that is not a finite number; the layer then holds the items read whole before it.
bool Read_Body_Items(basic::Binary_Reader& in, const Body_Format& format, Body_Layer& layer);
// Reads one line record. False when it is cut short, its point count is out of range or one of
// its points is not a finite number.
bool Read_Body_Line(basic::Binary_Reader& in, const Body_Format& format, Body_Line& line);
// Reads one layer: item count, items, line count, lines. A line count above the capacity keeps
// the first 3,000 lines (the rest are read past). Returns false on a truncated layer, on a
// count out of range (items above 500, points above 33, negative counts) or on a point that is
// not a finite number; the layer then holds the items and lines read whole before the damage.
bool Read_Body_Layer(basic::Binary_Reader& in, const Body_Format& format, Body_Layer& layer);

// Puts a layer read into table layer `layer`: counts, points 1..n, attributes (slot 3 of the
// items stays when the file had 3 item attributes), group values and texts.
void Commit_Body_Layer(const Body_Layer& read, int layer, const Body_Format& format);
