// The text exchange file: the lines of layer 1 as plain text, one value per text line
// (CR LF, system code page), closed by "EOF". Per line: point count, X and Y of each point,
// attributes 0..6, group value, the 50-character name. Numbers are in the print form of the
// original language (" 12 ", "-.5 ", " 1.234567E+08 "), so a single-precision value keeps
// only seven digits (group 123456712 comes back as 123456700).
#pragma once

#include <string>
#include <string_view>
#include <vector>

enum class Net_Text_Status {
    Done,        // written, or read up to "EOF"
    No_EOF,      // read to the end of a file that lacks the closing "EOF" line, every record whole
    Cut_Short,   // damaged: every record that reads whole was read, the damaged ones passed over
    Not_Read,    // the file could not be read or written
};

// The file text of layer 1's lines (UTF-8; the file holds its CP932 form).
// Reads Line_Count(1) and the line table of layer 1.
std::string Net_Text_Of_Layer1();

// Writes the file of layer 1's lines at `path` (Done, or Not_Read when it could not be
// written). Reads layer 1's lines. The dialogs and the error box: app/file_menu.h.
Net_Text_Status Net_Write_Text_File(const std::string& path);

// Reads the records of a file's bytes (system code page) into layer 1: they replace lines
// 1..k and Line_Count(1) = k. Each record is checked (text_records.h); a damaged one, and a line
// outside the drawing's world, is passed over and counted in `skipped`, and the records around
// it are read. Done at "EOF", No_EOF at the end of a file without it, Cut_Short when a record
// was passed over. Records past a layer's capacity are read over and counted in `left_out`.
// Writes the lines of layer 1 and Line_Count(1).
Net_Text_Status Net_Read_Layer1(const std::string& bytes, int* skipped = nullptr, int* left_out = nullptr);

// A line name as the line table holds it: cut to 50 characters or padded with blanks to 50.
std::string Line_Name_Fit(std::string_view text);
