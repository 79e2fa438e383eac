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
// the body (4 item attributes for version 5, 3 for version 2); the trailer File_Tail.
std::string Drawing_File_Bytes(const std::string& record0, int version);

enum class Read_Status {
    Done,     // the whole file was read and is valid
    Missing,  // no such file
    Newer,    // a version above 5: only records 0..50 were read
    Damaged,  // truncated, or a count out of range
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
Read_Status Parse_Drawing_File(const std::string& bytes, Drawing_File& data, bool first_layer_only = false);
// Reads and parses the file at a path (program-style or absolute).
Read_Status Read_Drawing_File(const std::string& path, Drawing_File& data, bool first_layer_only = false);

// ---- opening and saving ----

// Asks for a file name and writes layer 1 as a drawing file: version "5" when Cmd_Name is
// "保存_New", else version "2". Reads Cmd_Name, Mode_Name, the document kind, Prod_No,
// File_Header 51..500, layer 1, File_Tail. Writes a history copy, History_Reason,
// Autosave_Count; after a complete write only: Modified (0), Layer_Count (1), Cur_File,
// Path_Query, the window title. A cancelled or failed save leaves the drawing marked as changed.
void File_Save();

// Asks for a drawing, specification sheet or picture and opens it. A picture becomes the
// canvas background; a drawing replaces the tables (Drawing_Open). Cur_File changes only when a
// drawing was opened.
void File_Open_Dialog();

// Reads the drawing file named by Cur_File into the tables. Reads Cur_File, App_Dir, Lib_Slot;
// writes File_Header, Prod_No, Layer_Count, the tables of the layers read, File_Tail,
// History_Reason ("読込"), Autosave_Count (0) and the drafting window's boxes. Nothing changes
// unless the whole file was read and is valid; a newer version is refused with a message.
Read_Status Drawing_Open();

// Opens the drawing at `path`: Cur_File takes the path and keeps it only when the drawing was
// opened; otherwise Cur_File and the drawing stay as they were.
Read_Status Open_Drawing_Named(const std::string& path);

// Reads another drawing file into layer 2, shifted below the current drawing's lines, and
// arms the import placement. Reads Cmd_Name, Cur_File; writes layer 2, Layer_Count (2),
// Tool_Mode (32), Geo_X0/Geo_Y0 (0 and the shift). Nothing changes when the file cannot be read.
Read_Status Import_Other_Drawing();

// Opens the drawing that the program's argument Command_Line names (a path, in double quotes
// or not) and updates the window title; an empty argument opens nothing.
void Startup_Open();

// Group value given on open to layer-1 lines that have none.
constexpr float Default_Group_Value = 123456712.0f;
