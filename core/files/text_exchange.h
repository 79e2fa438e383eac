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
    No_EOF,      // read to the end of a file that lacks the closing "EOF" line
    Cut_Short,   // a malformed record stopped the read; the complete records before it stay
    Not_Read,    // the file could not be read or written
};

// The file text of layer 1's lines (UTF-8; the file holds its CP932 form).
// Reads Line_Count(1) and the line table of layer 1.
std::string Net_Text_Of_Layer1();

// Asks for a file name with the drafting window's save dialog and writes the file; a failed
// write shows the error box of the text export.
// Reads the dialog and layer 1's lines; writes the chosen file.
void Net_Save_Text();
Net_Text_Status Net_Save_Text_File(const std::string& path);

// Asks for a file with the open dialog and reads it into layer 1.
// Takes an undo snapshot before and after (so the drawing is marked as changed); the records
// read replace lines 1..k of layer 1 and Line_Count(1) = k. After "EOF" the view is fitted and
// redrawn; at the end of a file without it a history copy ("読込") is written instead; after a
// malformed record the view is fitted and redrawn. Writes the lines of layer 1, Line_Count(1),
// History_Reason, Autosave_Count, Cur_Layer (1), the view.
void Net_Open_Text();
Net_Text_Status Net_Open_Text_File(const std::string& path);

// A line name as the line table holds it: cut to 50 characters or padded with blanks to 50.
std::string Line_Name_Fit(std::string_view text);
