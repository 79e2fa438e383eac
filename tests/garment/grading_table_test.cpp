// The grading table's arithmetic and its text file, without the dialog: factors from the size
// percentages and ratios, the 29 fields into and out of Grade_Table, and the 111-line file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/basic/basic.h"
#include "core/basic/shared_state.h"
#include "garment/grading_table.h"

namespace {

// Columns are adjacent and rows lie 11 apart, so Cell(5, 4) is element 49 of the 121. Column 0
// holds the base values, columns 1 to 5 the size slots with factors in rows 1 to 4 and the
// percentage in row 10. The reference lets tests write through it.
float& Cell(int column, int row) { return Grade_Table[column + 11 * row]; }

// The dialog's initial fields: base 96, ratios 1, 1, 0.5, slots 90, 93, 99, 102, 105, factors unset.
Grade_Fields Initial_Fields() {
    Grade_Fields f;
    // The dashes stand for an unset factor and are stored as 0, because no number can be read from
    // them.
    f.fill("--------");
    f[0] = "96", f[1] = "1", f[2] = "1", f[3] = "0.5";
    const char* const slots[] = {"90", "93", "99", "102", "105"};
    for (int slot = 1; slot <= Grade_Slots; ++slot) f[Grade_Percent_Field(slot)] = slots[slot - 1];
    return f;
}

Grade_Factor_Texts Factors_Of(const Grade_Fields& f, int slot) {
    Grade_Factor_Texts t;
    for (int row = 1; row <= 4; ++row) t[row - 1] = f[Grade_Factor_Field(slot, row)];
    return t;
}

// Splits on CR LF pairs. A lone LF stays inside its line, and text left after the last pair is not
// returned but fails the check on the size.
std::vector<std::string> Lines_Of(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(bytes.substr(start, end - start));
    EXPECT_EQ(start, bytes.size()) << "the last line ends with CR LF";
    return lines;
}

// n value lines "1", "2", ... and, when asked, the end mark.
std::string Value_Lines(int n, bool end_mark) {
    // Line i holds the number i, so a cell's value tells which line it was read from. The blank on
    // either side matches how the table itself is written.
    std::string bytes;
    for (int i = 1; i <= n; ++i) bytes += " " + std::to_string(i) + " \r\n";
    return end_mark ? bytes + "EOF\r\n" : bytes;
}

class Grading_Table_Test : public ::testing::Test {
protected:
    void SetUp() override { basic::Reset_Shared_State(); }
};

// The first factor is slot / base, and factors 2 to 4 are 1 + (slot / base - 1) * ratio. For 90 on
// 96 with ratio 0.5 that is 1 - 0.0625 * 0.5 = 0.96875. A ratio that reads as 0 therefore gives 1.
TEST_F(Grading_Table_Test, FactorsFollowThePercentagesAndRatios) {
    struct Case {
        const char* name;
        const char* base;
        const char* slot;
        const char* ratios[3];
        Grade_Factor_Texts expected;
    };
    // The first factor prints with 7 digits, the others with 15, which exposes the Single in
    // between: the change 95 / 100 - 1 is held as -0.0500000007450581, so adding 1 shows
    // 0.949999999254942.
    const Case cases[] = {
        {"2S of the initial table", "96", "90", {"1", "1", "0.5"}, {"0.9375", "0.9375", "0.9375", "0.96875"}},
        {"3L of the initial table", "96", "105", {"1", "1", "0.5"}, {"1.09375", "1.09375", "1.09375", "1.046875"}},
        {"single error shows in 15 digits only", "100", "95", {"1", "1", "1"},
         {"0.95", "0.949999999254942", "0.949999999254942", "0.949999999254942"}},
        {"a third up", "96", "100", {"1", "1", "1"}, {"1.041667", "1.04166666790843", "1.04166666790843", "1.04166666790843"}},
        {"a ratio that is no number passes nothing", "96", "90", {"abc", "", "0"}, {"0.9375", "1", "1", "1"}},
        {"slot 0 leaves the size out", "96", "0", {"1", "1", "0.5"}, {"0", "0", "0", "0.5"}},
        {"the base size itself", "96", "96", {"1", "0.3", "0.5"}, {"1", "1", "1", "1"}},
        {"texts read by their leading number", " 9 6", "90abc", {"1.0", "1x", " .5"}, {"0.9375", "0.9375", "0.9375", "0.96875"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Grade_Fields f = Initial_Fields();
        f[0] = c.base, f[1] = c.ratios[0], f[2] = c.ratios[1], f[3] = c.ratios[2];
        // All five slots get the same percentage, so one expected set must come out of each of
        // them.
        for (int slot = 1; slot <= Grade_Slots; ++slot) f[Grade_Percent_Field(slot)] = c.slot;
        ASSERT_TRUE(Grade_Recompute(f));
        for (int slot = 1; slot <= Grade_Slots; ++slot) EXPECT_EQ(Factors_Of(f, slot), c.expected) << "slot " << slot;
    }
}

TEST_F(Grading_Table_Test, EverySlotOfTheInitialTable) {
    Grade_Fields f = Initial_Fields();
    ASSERT_TRUE(Grade_Recompute(f));
    // These quotients are exact binary fractions, such as 93 / 96 = 31/32, so no rounding digits
    // appear in the 15-digit texts.
    const Grade_Factor_Texts expected[] = {{"0.9375", "0.9375", "0.9375", "0.96875"},
                                           {"0.96875", "0.96875", "0.96875", "0.984375"},
                                           {"1.03125", "1.03125", "1.03125", "1.015625"},
                                           {"1.0625", "1.0625", "1.0625", "1.03125"},
                                           {"1.09375", "1.09375", "1.09375", "1.046875"}};
    for (int slot = 1; slot <= Grade_Slots; ++slot) EXPECT_EQ(Factors_Of(f, slot), expected[slot - 1]) << "slot " << slot;
}

// A base percentage that reads as 0 has no quotient: nothing is recomputed.
TEST_F(Grading_Table_Test, ABasePercentageOfZeroIsRefused) {
    for (const char* base : {"0", "", "abc", " 0.0"}) {
        SCOPED_TRACE(base);
        Grade_Fields f = Initial_Fields();
        f[0] = base;
        // A factor unlike the initial dashes makes an overwritten or cleared box visible when the
        // fields are compared afterwards.
        f[Grade_Factor_Field(2, 3)] = "1.2";
        const Grade_Fields before = f;
        EXPECT_FALSE(Grade_Recompute(f));
        EXPECT_EQ(f, before);
        // The arithmetic refuses a zero base by itself, returning no value, not just through the
        // fields.
        EXPECT_FALSE(Grade_Factors(basic::Val(base), 90, 1, 1, 1).has_value());
    }
}

TEST_F(Grading_Table_Test, StoreFillsOnlyTheFieldsCells) {
    // 7 marks untouched cells; none of the values stored below equals it.
    for (float& v : Grade_Table) v = 7;
    Grade_Fields f = Initial_Fields();
    f[Grade_Factor_Field(1, 1)] = "1.5abc";
    f[Grade_Factor_Field(1, 2)] = "abc";
    // The 15-digit text is narrowed to a Single on storing, so the cell compares equal to
    // 1.0416666f.
    f[Grade_Factor_Field(5, 4)] = "1.04166666790843";
    Grade_Store(f);
    EXPECT_EQ(Cell(0, 1), 96);
    EXPECT_EQ(Cell(0, 2), 1);
    EXPECT_EQ(Cell(0, 3), 1);
    EXPECT_EQ(Cell(0, 4), 0.5f);
    EXPECT_EQ(Cell(1, 1), 1.5f);
    EXPECT_EQ(Cell(1, 2), 0);
    EXPECT_EQ(Cell(1, 3), 0) << "an unset box stores 0";
    EXPECT_EQ(Cell(5, 4), 1.0416666f);
    const float percents[] = {90, 93, 99, 102, 105};
    for (int slot = 1; slot <= Grade_Slots; ++slot) EXPECT_EQ(Cell(slot, 10), percents[slot - 1]);
    int kept = 0;
    for (float v : Grade_Table) kept += v == 7;
    // The 29 fields are 4 base values plus 5 slots with a percentage and 4 factors each, which
    // leaves 92 of the 121 cells alone.
    EXPECT_EQ(kept, 121 - 29);
    EXPECT_EQ(Cell(0, 10), 7);
    EXPECT_EQ(Cell(0, 0), 7);
    EXPECT_EQ(Cell(1, 5), 7);
    EXPECT_EQ(Cell(6, 1), 7);

    // Texts made from the table differ from the recomputed ones: a leading blank stands where a
    // minus sign would go, and .5 has no zero before the point.
    Cell(1, 1) = -1;
    const Grade_Fields back = Grade_Fields_Of_Table();
    EXPECT_EQ(back[0], " 96");
    EXPECT_EQ(back[3], " .5");
    EXPECT_EQ(back[Grade_Factor_Field(1, 1)], "-1");
    EXPECT_EQ(back[Grade_Percent_Field(5)], " 105");
}

TEST_F(Grading_Table_Test, FileHoldsTheTableColumnByColumn) {
    Grade_Fields f = Initial_Fields();
    ASSERT_TRUE(Grade_Recompute(f));
    Grade_Store(f);
    const std::vector<std::string> lines = Lines_Of(Grade_File_Bytes());
    ASSERT_EQ(lines.size(), 111u);
    const std::pair<int, const char*> expected[] = {
        {1, " 96 "},      {2, " 1 "},       {3, " 1 "},       {4, " .5 "},      {5, " 0 "},        {10, " 0 "},
        {11, " .9375 "},  {12, " .9375 "},  {13, " .9375 "},  {14, " .96875 "}, {15, " 0 "},       {19, " 0 "},
        {20, " 90 "},     {30, " 93 "},     {51, " 1.09375 "}, {54, " 1.046875 "}, {60, " 105 "}, {61, " 0 "},
        {110, " 0 "},     {111, "EOF"},
    };
    for (const auto& [line, text] : expected) EXPECT_EQ(lines[line - 1], text) << "line " << line;
    Cell(3, 2) = -2.5f;
    EXPECT_EQ(Lines_Of(Grade_File_Bytes())[31], "-2.5 ");
}

TEST_F(Grading_Table_Test, ReadingStopsAtTheEndMarkTheEndOrAFailure) {
    struct Case {
        const char* name;
        std::string bytes;
        int changed;   // cells (0,1) .. set from the lines 1, 2, ...
    };
    const Case cases[] = {
        {"30 lines and the end mark", Value_Lines(30, true), 30},
        {"110 lines without the end mark", Value_Lines(110, false), 110},
        {"an empty file", "", 0},
        {"a line ending in LF only", " 1 \n 2 \n", 2},
        {"values after the end mark are not read", Value_Lines(3, true) + " 99 \r\n", 3},
        {"a number past a Double ends the reading", " 1 \r\n 1E400 \r\n 3 \r\n", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The files hold no -7, so a cell that keeps it was not written. In the case with 99 after
        // the end mark, the fourth cell must keep it.
        for (float& v : Grade_Table) v = -7;
        Grade_File_Read(c.bytes);
        for (int index = 0; index < 110; ++index) {
            // Turns the running index into the file's order: index 10 is column 1, row 1.
            const float v = Cell(index / 10, index % 10 + 1);
            EXPECT_EQ(v, index < c.changed ? static_cast<float>(index + 1) : -7.0f) << "value " << index + 1;
        }
        for (int column = 0; column < 11; ++column) EXPECT_EQ(Cell(column, 0), -7) << "row 0 is not in the file";
    }
}

TEST_F(Grading_Table_Test, ReadingWrapsAndTakesEveryLineAsANumber) {
    Grade_File_Read(Value_Lines(115, true));
    for (int row = 1; row <= 5; ++row) EXPECT_EQ(Cell(0, row), 110 + row);
    EXPECT_EQ(Cell(0, 6), 6);
    EXPECT_EQ(Cell(10, 10), 110);

    // The end mark must match exactly: " EOF" and "eof" count as numbers and store 0, as do the
    // empty line and "abc". 3.4E+39 fits a Double and is capped, whereas 1E400 does not fit and
    // ends the reading.
    Grade_File_Read(" .5 \r\n\r\nabc\r\n EOF\r\neof\r\n-.25\r\n 3.4E+39 \r\nEOF\r\n");
    EXPECT_EQ(Cell(0, 1), 0.5f);
    for (int row = 2; row <= 5; ++row) EXPECT_EQ(Cell(0, row), 0) << "row " << row;
    EXPECT_EQ(Cell(0, 6), -0.25f);
    EXPECT_EQ(Cell(0, 7), std::numeric_limits<float>::max()) << "a number past a Single is stored as the largest Single";
}

TEST_F(Grading_Table_Test, SavedTableReadsBackToSevenDigits) {
    // Neighbouring cells differ by more than 0.00006, far above the tolerance, so values that
    // changed places would show up.
    for (int i = 0; i < 121; ++i) Grade_Table[i] = 1.0f / static_cast<float>(i + 3) - 0.1f;
    const std::string bytes = Grade_File_Bytes();
    float saved[121];
    std::copy(std::begin(Grade_Table), std::end(Grade_Table), saved);
    // Cleared so that the values compared below can come only from the bytes.
    for (float& v : Grade_Table) v = 0;
    Grade_File_Read(bytes);
    for (int column = 0; column < 11; ++column)
        for (int row = 1; row <= 10; ++row)
            EXPECT_NEAR(Cell(column, row), saved[column + 11 * row], 2e-7f * std::abs(saved[column + 11 * row]) + 1e-12f);
}

}  // namespace
