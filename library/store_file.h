// The storage boxes that keep figures from one run to the next: the parts box (User\k.txt, up
// to 75 figures of 500 lines) and the collar box (Eri.txt in the program folder, up to 30
// collars of 50 lines). Both share one text layout, one value a line, CRLF, system code page:
//
//     per entry:  "----------"            separator
//                 line count              Integer
//                 colour                  Integer 0..15
//                 name                    30 characters, trailing blanks included
//                 per line:  point count, X and Y of each point, attributes 0..6, group, text
//     last line:  "EOF"
//
// Numbers are written as " 5 " / "-1.5 " (sign place, value, one blank); the reader takes the
// leading number of a line, blanks ignored, an empty or non-numeric line reading as 0.
// Coordinates are model units relative to the centre of the figure's bounding box.
#pragma once

#include <cstdint>
#include <string>

#include "core/basic/text_table.h"

constexpr int Store_Name_Chars = 30;
constexpr int Store_Point_Capacity = 33;   // points 1..33 of a stored line
constexpr int Store_Attr_Slots = 7;

// ---- the parts box: entries 1..75 (0 scratch, 76 spare), lines 1..500 ----
constexpr int Store_Entry_Capacity = 75;
constexpr int Store_Line_Capacity = 500;
extern std::int16_t Store_Count;
extern std::int16_t Store_Colour[Store_Entry_Capacity + 2];
extern std::string Store_Name[Store_Entry_Capacity + 2];
extern std::int16_t Store_Lines[Store_Entry_Capacity + 2];
extern std::int16_t Store_Npts[Store_Entry_Capacity + 2][Store_Line_Capacity + 1];
extern float Store_X[Store_Entry_Capacity + 2][Store_Line_Capacity + 1][Store_Point_Capacity + 1];
extern float Store_Y[Store_Entry_Capacity + 2][Store_Line_Capacity + 1][Store_Point_Capacity + 1];
extern float Store_Attr[Store_Entry_Capacity + 2][Store_Line_Capacity + 1][Store_Attr_Slots];
extern float Store_Group[Store_Entry_Capacity + 2][Store_Line_Capacity + 1];
// A line's text, Store_Text[entry][line]; an entry's row of texts takes memory once written.
extern basic::Text_Table<Store_Entry_Capacity + 2, Store_Line_Capacity + 1> Store_Text;

// ---- the collar box: entries 1..30 (0 scratch, 31 spare), lines 1..50 ----
constexpr int Collar_Entry_Capacity = 30;
constexpr int Collar_Line_Capacity = 50;
extern std::int16_t Collar_Count;
extern std::int16_t Collar_Colour[Collar_Entry_Capacity + 2];
extern std::string Collar_Name[Collar_Entry_Capacity + 2];
extern std::int16_t Collar_Lines[Collar_Entry_Capacity + 2];
extern std::int16_t Collar_Npts[Collar_Entry_Capacity + 2][Collar_Line_Capacity + 1];
extern float Collar_X[Collar_Entry_Capacity + 2][Collar_Line_Capacity + 1][Store_Point_Capacity + 1];
extern float Collar_Y[Collar_Entry_Capacity + 2][Collar_Line_Capacity + 1][Store_Point_Capacity + 1];
extern float Collar_Attr[Collar_Entry_Capacity + 2][Collar_Line_Capacity + 1][Store_Attr_Slots];
extern float Collar_Group[Collar_Entry_Capacity + 2][Collar_Line_Capacity + 1];
extern basic::Text_Table<Collar_Entry_Capacity + 2, Collar_Line_Capacity + 1> Collar_Text;

// Reads User\k.txt into the parts box. A missing file leaves the box empty. A damaged file
// gives every entry and every line that reads whole: a damaged line (a field that is no number,
// a line that fails the line check, lines dropped or inserted) costs that line, a damaged count,
// colour or name that field, and the entries after it are read from their separators; entries
// past the capacity are left out. The file is then noted to be kept aside as "<file>.damaged" by
// the next write, and the result is false (the caller tells the user, Box_File_Damaged_Message);
// true for a whole or a missing file.
// Reads the file; writes Store_Count and the Store_* tables.
bool Store_File_Read();
// Writes the whole parts box to User\k.txt, replacing it. A failed write leaves the old file
// and says "< 保管庫 > k.txt を書き込めませんでした。" through Info_Msg; false then.
// Reads Store_Count and the Store_* tables; writes the file, Msg_Text and what Info_Msg writes.
bool Store_File_Write();
// Reads Eri.txt into the collar box, the same way with the collar capacities.
// Reads the file; writes Collar_Count and the Collar_* tables.
bool Collar_File_Read();
// What the user is told of a box file that read damaged: the file, how many entries and lines
// were read, how many damaged lines were passed over, and where the damaged file is kept.
// Reads Store_Count or Collar_Count and what the last read of the file found.
std::string Box_File_Damaged_Message(bool parts_box);
// Writes the whole collar box to Eri.txt, the same way.
// Reads Collar_Count and the Collar_* tables; writes the file, Msg_Text and what Info_Msg writes.
bool Collar_File_Write();
// The same writes without the user waiting for the disk while the program runs its event loop
// (Box_Writes_Behind): the box is copied at once, and its file made, synced and renamed over the
// old one on a thread of its own. A write that fails keeps the old file and says so through
// Info_Msg from the event loop once it has ended. Otherwise Store_File_Write, Collar_File_Write.
// The next write of either box, every read of their files and Box_Writes_Behind(false) wait for
// a write under way first.
void Store_File_Write_Behind();
void Collar_File_Write_Behind();
// Whether those writes are made behind the event loop (off at start); turning it off waits for
// the write under way (the program's end), its failure then left unsaid.
void Box_Writes_Behind(bool behind);
// Waits for the write under way to end, and says through Info_Msg when it failed.
void Box_Writes_Wait();
// The close's end of the writes behind the event loop: waits for the write under way and turns
// them off; returns what the failure of the last write, not said yet, says ("" for none), for
// the close to say it where the user sees it.
std::string Box_Writes_End();

// Called with a run's number (0 first) on the thread that is about to make the run's text,
// before it is made: a test holds a helper back there. Null in the program.
extern void (*Store_Run_Hook)(int run);

// A name as the boxes keep it: cut or blank-padded to exactly 30 characters.
std::string Store_Name_Fit(const std::string& text);

// The file bytes of a box and a box from file bytes, for both boxes.
std::string Store_File_Bytes();
// The parsers return whether the bytes read whole.
bool Store_File_Parse(const std::string& bytes);
std::string Collar_File_Bytes();
bool Collar_File_Parse(const std::string& bytes);
