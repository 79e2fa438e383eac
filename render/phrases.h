// The registered phrases: up to 500 texts the user keeps for stamping, shown in the text
// panel's list box Form2.L3, stored in the binary phrase file User\TextData and exported to
// and imported from a plain text file.
//
// Phrase_File (User\TextData, little-endian): a 16-bit count n, then n records of 50 bytes,
// each phrase in the system code page blank-padded to 50 bytes. The file is rewritten from
// its start without being shortened: bytes behind the last record written stay and are never
// read.
// Phrase_Text_File: one CR LF line per phrase holding its 50 characters (trailing blanks
// included), then a line "EOF"; system code page.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

constexpr int Phrase_Capacity = 500;   // entries 1..500
constexpr int Phrase_Width = 50;       // bytes of a record in the system code page

// Entries 1..Phrase_Count, each blank-padded to 50 characters; entry 0 is unused.
extern std::string Phrase_List[Phrase_Capacity + 1];
extern std::int16_t Phrase_Count;

// A text as the phrase list and the line table keep it: cut at a character boundary so that
// its system-code-page form fits 50 bytes, then blank-padded to 50 characters.
std::string Phrase_Fit(std::string_view text);

// ---- the two file layouts ----

// The bytes of Phrase_File for the phrases given (each written as its 50-byte record).
std::string Phrase_File_Bytes(const std::vector<std::string>& phrases);
// The phrases of Phrase_File bytes: a missing or negative count reads as none, a count above
// 500 as 500, and only the complete records present are taken. Each phrase keeps its leading
// blanks and is padded as Phrase_Fit pads.
std::vector<std::string> Phrase_File_Parse(std::string_view bytes);

// The text of Phrase_Text_File (UTF-8; the file holds its system-code-page form).
std::string Phrase_Text_Of(const std::vector<std::string>& phrases);
// The phrases of a text file's contents, up to its line "EOF"; false when there is no such
// line (then `phrases` is left empty). Lines past the 500th phrase are skipped.
bool Phrase_Text_Parse(std::string_view text, std::vector<std::string>& phrases);

// ---- procedures ----

// Ends the running command, reads User\TextData into the list and the list box, and arms the
// text stamp. A missing file reads as an empty list; returns false then.
// Reads the file, Form2.Text5; writes Phrase_Count, Phrase_List, Form2.L3, Tool_Mode (9200),
// Click_Step (0), Line_Colour (7), Text_Pending (-1), Form2.Text3 (emptied and focused),
// Form2.info (" "), Form2.Text5 ("9" when it was empty), and what Cmd_Reset writes.
bool TextData_Read();
// Writes the list into User\TextData from offset 0; false when the file cannot be written
// (the old file is then left as it was).
// Reads Phrase_Count, Phrase_List; writes the file.
bool TextData_Write();
// Fills Form2.L3 with the phrases, trailing blanks removed.
// Reads Phrase_Count, Phrase_List; writes Form2.L3.
void TextData_List();
// Asks for a text file with the save dialog and writes the phrases into it; a failed write
// shows the text-export error box. A cancelled dialog writes nothing.
// Reads Phrase_Count, Phrase_List, Msg_Text, Form2.CommonDialog1; writes the chosen file.
void TextData_Export();
// Asks for a text file with the open dialog and takes its phrases, then refreshes the list
// box and the phrase file. A file without the closing "EOF" line, or one that cannot be read,
// changes nothing; returns whether the phrases were taken.
// Reads the chosen file, Form2.CommonDialog1; writes Phrase_Count, Phrase_List, Form2.L3,
// User\TextData.
bool TextData_Import();
