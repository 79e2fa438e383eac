// DXF import: lines, polylines, splines, single-line and multi-line texts of a DXF file
// replace the drawing as lines of layer 1. Every BLOCK starts a new part (group value).
// DXF units are millimetres; a DXF point (x, y) becomes model X = (x + 100) x 1000,
// Y = 1 - (y - 50) x 1000 (the Y axis turned over).
//
// The reader is a line scanner, not a DXF parser: it compares whole text lines with the entity
// names and with the group codes as written with leading blanks (" 10", " 20", "  1" ...) and
// takes the value from the line that follows.
#pragma once

#include <functional>
#include <string>

enum class DXF_Status {
    Done,        // the whole file was scanned
    Cut_Short,   // the file ended inside an entity, before the ENDSEC of its last section or
                 // its EOF, or held a malformed value: what was read before it was kept
    Not_Read,    // the file could not be read: nothing changed
    No_Entity,   // no entity of the file became a line (empty, no DXF, cut before the first
                 // one, every entity unreadable or too short): nothing changed
};

// Scans a DXF file's bytes (system code page; UTF-8 for formats AC1021 on) into the tables
// (DXF_Import and DXF_Import_File in app/file_menu.h add the dialog, the undo snapshots and
// the view): empties the line tables of all layers and leaves four outline items on each;
// writes layer 1's lines, Group_Value, Group_Id, Id_Digits, Cur_Line. Done or Cut_Short;
// No_Entity (no entity became a line) leaves the tables alone. `before_change` runs once the
// scan found a line to import, just before the tables change. An entity that cannot be read (a
// value missing, not a number or beyond single precision, a point outside the drawing's world)
// is passed over and the reading goes on; how many there were goes to `entities_skipped`.
// Layer 1 takes the first Line_Capacity lines; how many more the file held goes to
// `lines_left_out` (0 when all fitted). The time taken grows with the file's size alone.
DXF_Status DXF_Into_Layer1(const std::string& bytes, const std::function<void()>& before_change = {},
                           int* lines_left_out = nullptr, int* entities_skipped = nullptr);
