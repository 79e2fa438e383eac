// The drawing file (".tca" drawings, ".jcc" specification sheets): header records 0..N, the
// Drawing_Body and a trailer Integer. N is 50 up to version 2, 100 for versions 3 and 4 and 500
// for version 5; the version text in record 1 alone fixes the layout.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/files/drawing_layout.h"

// ---- the file layout ----

// The bytes of a drawing file of layer 1: record 0 = `record0`, record 1 = "5" or "2",
// record 2 = Prod_No, records 3..50 blank, for version 5 records 51..500 = File_Header 51..500;
// the body (4 item attributes for version 5, 3 for version 2); the trailer File_Tail. `record0` is
// taken as the caller gave it (a copy): the committed drawing the keeper's gate puts into the
// tables while the bytes are made may carry another name than the one the caller named.
std::string Drawing_File_Bytes(std::string record0, int version);

// The largest file the layout can hold: 501 header records, then two layers of 500 items and
// 32,767 lines (the most a 16-bit count gives) of 33 points each, and the trailer; about 22 MB.
// A larger file is damaged and is refused before it is read.
constexpr std::int64_t Item_Bytes_Most = 4 * 2 + 2 + Point_Capacity * 8;
constexpr std::int64_t Line_Bytes_Most = 7 * 2 + 2 + Point_Capacity * 8 + 4 + Line_Name_Width;
constexpr std::int64_t Drawing_File_Most =
    (Header_Capacity + 1) * std::int64_t{Header_Width} + 2 +
    2 * (2 + Item_Capacity * Item_Bytes_Most + 2 + 32767 * Line_Bytes_Most) + 2;

// What the program says of a file written by a newer version, which it cannot read.
constexpr const char* Newer_Version_Refusal =
    "指定されたデータはバージョンアップによる形式変更が施されているため、本ソフトでは開くことができません。";

enum class Read_Status {
    Done,     // the whole file was read and is valid
    Missing,  // no such file
    Newer,    // a version above 5: only records 0..50 were read
    Damaged,  // cut in its header, or damaged with no line that could be read
    Partial,  // damaged: the body holds every line read whole, and counts what it passed over
};

// A drawing file as read, held apart from the tables until it is committed.
struct Drawing_File {
    std::string Records[Header_Capacity + 1];  // records 0..Last_Record, trimmed
    int Last_Record = 50;
    float Version = 0.0f;
    Body_Format Format;
    Drawing_Body Body;
    std::int16_t Tail = -1;
};

// Parses a whole drawing file. With `first_layer_only` the layer count is read past and one
// layer is read (the import); the trailer is then not read and newer versions are not refused.
// A file that ends right after its last layer (the hand-over file is written so) has no
// trailer: Tail is then -1; the bytes after the trailer are those an older, longer file left
// where this one was written over it, and are not read. A damaged body is read as body_read.h
// reads one: Partial with the lines that read whole, Damaged when none did.
Read_Status Parse_Drawing_File(const std::string& bytes, Drawing_File& data, bool first_layer_only = false);
// Reads and parses the file at a path (program-style or absolute).
Read_Status Read_Drawing_File(const std::string& path, Drawing_File& data, bool first_layer_only = false);

// ---- putting a read into the tables (the dialogs and the view: app/file_menu.h) ----

// Puts a complete, valid read into the header entries, the document values and the tables:
// records 0..Last_Record (record 0 defaults to the program folder's "新しい名前.tca"; 3..49
// emptied, 1..50 for version 2 and older), Prod_No = record 2, record 50 = Lib_Slot, the
// layers read (an empty first layer for a file without layers), File_Tail.
// Reads App_Dir, Lib_Slot; writes File_Header, Prod_No, Layer_Count, the tables of the layers
// read, File_Tail.
void Commit_Open(const Drawing_File& data);

// Group codes for layer-1 lines without one (Default_Group_Value); kinds 7, 8 and 9 mean
// nothing on a three-point line and become 0. Reads and writes the layer-1 line table.
void Fix_Opened_Lines();

// Reads the first layer of the drawing file at `path` into layer 2, shifted below the
// current drawing's lines (10,000 units under its lowest point; 1,000,000 for an empty one).
// Reads layer 1's lines; writes layer 2, Layer_Count (2), Geo_X0/Geo_Y0 (0 and the shift).
// Nothing changes when the file cannot be read; a damaged file (Partial) gives the lines that
// read whole, and `lines_skipped` how many were passed over.
Read_Status Import_Into_Layer2(const std::string& path, int* lines_skipped = nullptr);

// Group value given on open to layer-1 lines that have none.
constexpr float Default_Group_Value = 123456712.0f;
