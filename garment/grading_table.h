// The grading table without its dialog: the 29 number fields of the grading dialog and their
// cells of Grade_Table, the four factors of a size slot computed from the size percentages and
// the three ratios, and the grading text file (111 lines: the cells column by column, then "EOF").
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "garment/grading.h"

// The dialog's number fields in their fixed order: the base percentage (Cmb_0M), the ratios
// vertical above, horizontal below, vertical below, then for each slot 1..5 (2S, 1S, 1L, 2L, 3L)
// its percentage and its factors 横, 上, 下横, 下 (rows 1..4).
constexpr int Grade_Field_Count = 29;
using Grade_Fields = std::array<std::string, Grade_Field_Count>;
constexpr int Grade_Slots = 5;
constexpr int Grade_Percent_Field(int slot) { return 4 + 5 * (slot - 1); }
constexpr int Grade_Factor_Field(int slot, int row) { return Grade_Percent_Field(slot) + row; }
// The element of Grade_Table (column + 11 row) that holds field `field`: the base percentage
// and the ratios in (0,1)..(0,4), a slot's factors in (c,1)..(c,4), its percentage in (c,10).
int Grade_Field_Cell(int field);

// The number a field holds: the value of its leading number ("1.5abc" 1.5, "abc" and "" 0, a
// number past the range of a Double 0).
double Grade_Field_Value(std::string_view text);

// The texts of a slot's factors 横, 上, 下横, 下 for the base percentage P0 and the slot's
// percentage P: with r = P / P0 - 1 as a Single, 横 is 1 + r as a Single (7 digits), the others
// r x ratio + 1 in double (15 digits), plain decimals with a zero before the point. None when the
// base percentage is 0 (no quotient).
using Grade_Factor_Texts = std::array<std::string, 4>;
std::optional<Grade_Factor_Texts> Grade_Factors(double base, double size, double ratio_v_above, double ratio_h_below,
                                                double ratio_v_below);
// The twenty factor fields recomputed from the percentage and ratio fields; false, with the
// fields left as they are, when the base percentage reads as 0.
bool Grade_Recompute(Grade_Fields& fields);

// Each field's number, rounded to a Single, into its cell; every other cell keeps its value.
// Writes Grade_Table.
void Grade_Store(const Grade_Fields& fields);
// The fields as the cells give them back: each value as a Single with the sign place (" 96",
// " .9375", "-1"). Reads Grade_Table.
Grade_Fields Grade_Fields_Of_Table();

// The grading text file of the whole table: lines 10 c + r = cell (c, r) for c = 0..10,
// r = 1..10, each " v " (the value as a Single with its sign place and a blank after it), then
// "EOF"; CRLF line ends. Reads Grade_Table.
std::string Grade_File_Bytes();
// Reads a grading text file into the table: value lines go to cells (0,1), (0,2) .. (10,10)
// and wrap to (0,1) after the 110th; the reading stops at a line that is exactly "EOF", at the
// end of the bytes or at a number past the range of a Double. A line without a leading number
// stores 0; cells not reached keep their values. Writes Grade_Table.
void Grade_File_Read(std::string_view bytes);
