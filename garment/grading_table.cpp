/*
 * Moves the grading numbers between three forms: the dialog's field texts, the cells of
 * Grade_Table and the lines of the grading file. Grade_Field_Cell maps fields to cells and
 * File_Cell maps file lines to cells, so storing and loading agree as long as both sides use the
 * same map. Grade_Recompute works on the texts alone; its results reach the table through
 * Grade_Store.
 */
#include "garment/grading_table.h"

#include "core/basic/basic.h"

namespace {

constexpr int Columns = 11;
constexpr int Value_Rows = 10;                    // rows 1..10 of every column are kept in the file
constexpr int File_Values = Columns * Value_Rows;  // 110
constexpr int Percent_Row = 10;

int Cell(int column, int row) { return column + Columns * row; }

// The cell of the file's value line `index` (0-based, 0..109).
int File_Cell(int index) { return Cell(index / Value_Rows, index % Value_Rows + 1); }

}  // namespace

// Fields from 4 on run in blocks of five per slot, percentage first. Field 12 is slot 2, row 3, so
// cell 2 + 33 = 35; field 9 opens the same block and goes to row 10, cell 112.
int Grade_Field_Cell(int field) {
    if (field < 4) return Cell(0, field + 1);
    const int slot = (field - 4) / 5 + 1;
    const int row = (field - 4) % 5;
    return row == 0 ? Cell(slot, Percent_Row) : Cell(slot, row);
}

double Grade_Field_Value(std::string_view text) { return basic::Val_Or(text, 0); }

std::optional<Grade_Factor_Texts> Grade_Factors(double base, double size, double ratio_v_above, double ratio_h_below,
                                                double ratio_v_below) {
    if (base == 0) return std::nullopt;
    // Base 96 and size 90 give r = -0.0625: the undamped factor is 0.9375, and a ratio of 0.5
    // halves the change to 0.96875.
    const float r = basic::Sng(size / base - 1);
    const auto damped = [r](double ratio) { return basic::Plain_Number(static_cast<double>(r) * ratio + 1); };
    return Grade_Factor_Texts{basic::Plain_Number(basic::Sng(1.0 + r)), damped(ratio_v_above), damped(ratio_h_below),
                              damped(ratio_v_below)};
}

bool Grade_Recompute(Grade_Fields& fields) {
    const auto value = [&fields](int field) { return Grade_Field_Value(fields[field]); };
    if (value(0) == 0) return false;
    for (int slot = 1; slot <= Grade_Slots; ++slot) {
        // The check above rules out a base of 0, the one case without factors, so the result can
        // be dereferenced below.
        const auto factors = Grade_Factors(value(0), value(Grade_Percent_Field(slot)), value(1), value(2), value(3));
        for (int row = 1; row <= 4; ++row) fields[Grade_Factor_Field(slot, row)] = (*factors)[row - 1];
    }
    return true;
}

void Grade_Store(const Grade_Fields& fields) {
    for (int field = 0; field < Grade_Field_Count; ++field)
        Grade_Table[Grade_Field_Cell(field)] = basic::Sng(Grade_Field_Value(fields[field]));
}

Grade_Fields Grade_Fields_Of_Table() {
    Grade_Fields fields;
    for (int field = 0; field < Grade_Field_Count; ++field) fields[field] = basic::Str(Grade_Table[Grade_Field_Cell(field)]);
    return fields;
}

std::string Grade_File_Bytes() {
    std::string bytes;
    for (int index = 0; index < File_Values; ++index) bytes += basic::Str(Grade_Table[File_Cell(index)]) + " \r\n";
    return bytes + "EOF\r\n";
}

void Grade_File_Read(std::string_view bytes) {
    int index = 0;
    for (const std::string& line : basic::Text_Lines(bytes)) {
        if (line == "EOF") return;
        double value = 0;
        try {
            value = basic::Val(line);
        } catch (const basic::Overflow&) {
            return;
        }
        Grade_Table[File_Cell(index)] = basic::Sng(value);
        // The wrap keeps File_Cell inside the table however many value lines come.
        index = (index + 1) % File_Values;
    }
}
