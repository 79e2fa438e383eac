// Record layout shared by the drawing file, the backup, history and hand-over files: 100-byte
// header records and the Drawing_Body (layer count, then per layer the outline items and the
// lines). Integers are 16-bit little-endian, points 32-bit little-endian floats, texts
// fixed-width blank-padded CP932.
#pragma once

#include <cstddef>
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
    int Lines_Stated = 0;           // the layer's line count in the file; -1 when it is damaged
    int Lines_Left_Out = 0;         // lines of the file beyond Line_Capacity, read over
    // Damaged lines passed over: the stated count less the lines read (kept and left out); when
    // the count itself is damaged, the runs of damage passed over.
    int Lines_Skipped = 0;
    int Items_Skipped = 0;          // outline items passed over the same way
    // Whole line records found after the lines the count states (the count damaged short, or a
    // layer's separator lost): not read, since nothing states them, but told.
    int Lines_Past_Count = 0;
};

// A body as read: the layer count (0..2) and those layers.
struct Drawing_Body {
    std::int16_t Layer_Count = 0;
    Body_Layer Layers[2];
    bool Layer_Count_Damaged = false;   // the file's count was outside 0..2 (or 0 before a layer)
    int Layers_Lost = 0;                // layers the file states after a damaged one, not read

    int Lines_Read() const;     // kept in the layers
    int Lines_Skipped() const;  // damaged, over the layers
    int Lines_Left_Out() const; // beyond a layer's capacity
    int Lines_Past_Count() const;   // whole records after the lines the counts state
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

// ---- reading (whole bodies: body_read.h) ----

// Reads one outline item. False when it is cut short, its point count is out of range or one of
// its points is not a finite number.
bool Read_Body_Item(basic::Binary_Reader& in, const Body_Format& format, Body_Item& item);
// Reads one line record. False when it is cut short or fails the line check (line_record.h):
// the reader has then passed over the bytes the record takes as read.
bool Read_Body_Line(basic::Binary_Reader& in, const Body_Format& format, Body_Line& line);
// The bytes a line record of `format` takes with `npts` points.
constexpr std::size_t Line_Record_Bytes(const Body_Format& format, int npts) {
    return 7 * 2 + 2 + 8 * static_cast<std::size_t>(npts) + (format.Group_Values ? 4 : 0) + Line_Name_Width;
}

// Puts a layer read into table layer `layer`: counts, points 1..n, attributes (slot 3 of the
// items stays when the file had 3 item attributes), group values and texts.
void Commit_Body_Layer(const Body_Layer& read, int layer, const Body_Format& format);
