/*
 * Tests how the calibration table in temp/Zazeru is loaded, matched to the current screen size and
 * saved again. The file is a run of 101 rows by 11 cells, and helpers here build and decode it
 * independently of the code under test, so a mistake shared by its reader and writer would still
 * show. A test usually sets the screen size, writes a table, calls Calibration_Load, then checks
 * the globals Screen_Cal, Screen_Res and Res_Table. Calibration_Save writes from those same
 * globals, so the order of the calls matters: a load replaces Screen_Cal, and a save stores
 * whatever it holds then.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "app/app_dir_fixture.h"
#include "app/calibration.h"
#include "app/layout_screen.h"

namespace {

// A decoder written from the file layout alone: a list of (type, raw value bytes) cells.
struct Decoded_Cell {
    int type;
    std::string bytes;
};

// Each cell is a two-byte little-endian type followed by 2 value bytes for type 2, 4 for type 4
// and none for any other type. A value cut off by the end of the file comes back short, and the
// advanced position then ends the loop.
std::vector<Decoded_Cell> Decode(const std::string& file) {
    std::vector<Decoded_Cell> cells;
    std::size_t pos = 0;
    while (pos + 2 <= file.size()) {
        // The casts stop a byte of 0x80 or more from being sign-extended and filling the upper
        // bits of the type.
        int type = static_cast<unsigned char>(file[pos]) | static_cast<unsigned char>(file[pos + 1]) << 8;
        pos += 2;
        std::size_t size = type == 2 ? 2 : type == 4 ? 4 : 0;
        cells.push_back({type, file.substr(pos, size)});
        pos += size;
    }
    return cells;
}

// Assembles the bits from the last byte down, so the result does not depend on the byte order of
// the host. The caller must pass at least four bytes.
float As_Float(const std::string& bytes) {
    float value;
    std::uint32_t bits = 0;
    for (int i = 3; i >= 0; --i) bits = bits << 8 | static_cast<unsigned char>(bytes[i]);
    std::memcpy(&value, &bits, 4);
    return value;
}

std::string Le16(int value) {
    return {static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF)};
}

std::string Le_Float(float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, 4);
    std::string bytes;
    for (int i = 0; i < 4; ++i) bytes += static_cast<char>((bits >> (8 * i)) & 0xFF);
    return bytes;
}

// A file built by hand: `rows` maps a row number to (width, height, five values).
struct Row {
    int number, width, height;
    float cal[5];
};
// Writes all 101 rows, 0 to 100, with rows not listed left as empty cells. Column 1 holds the
// width, 2 the height and 3 to 7 the five values; columns 0 and 8 to 10 stay empty. An empty row
// takes 22 bytes and a filled one 46. If a number is listed twice, the later entry is used.
std::string Hand_File(const std::vector<Row>& rows) {
    std::string file;
    for (int r = 0; r <= 100; ++r) {
        const Row* row = nullptr;
        for (const auto& candidate : rows)
            if (candidate.number == r) row = &candidate;
        for (int c = 0; c <= 10; ++c) {
            if (row && c == 1) file += Le16(2) + Le16(row->width);
            else if (row && c == 2) file += Le16(2) + Le16(row->height);
            else if (row && c >= 3 && c <= 7) file += Le16(4) + Le_Float(row->cal[c - 3]);
            else file += Le16(0);
        }
    }
    return file;
}

class CalibrationTest : public App_Dir_Test {
protected:
    void Screen(int width, int height) {
        Screen_W = static_cast<std::int16_t>(width);
        Screen_H = static_cast<std::int16_t>(height);
        // Cleared so that a name found after a load was set by that load.
        Screen_Res = "";
    }
    // Taking a reference to an array of exactly five lets callers pass a braced list and rejects a
    // longer one at compile time.
    void Expect_Cal(const float (&expected)[5]) {
        for (int k = 0; k < 5; ++k) EXPECT_FLOAT_EQ(Screen_Cal[k], expected[k]) << "value " << k;
    }
};

TEST_F(CalibrationTest, EmptyTableIs2222BytesOfEmptyCells) {
    Screen(1024, 768);
    Calibration_Load();
    EXPECT_EQ(std::filesystem::file_size(Path("temp/Zazeru")), 0u);
    // 101 rows × 11 cells × 2 type bytes = 2222.
    EXPECT_EQ(Calibration_Bytes(), std::string(2222, '\0'));
}

TEST_F(CalibrationTest, SavedRowHasTheLayoutOfTheFile) {
    Screen(1024, 768);
    const float cal[5] = {0.003f, 0.99f, 3.15f, 0.509f, 0.57f};
    for (int k = 0; k < 5; ++k) Screen_Cal[k] = cal[k];
    ASSERT_TRUE(Calibration_Save());

    const std::string file = Read("temp/Zazeru");
    // 2222 bytes of types, plus 2 × 2 for the sizes and 5 × 4 for the values, gives 2246.
    ASSERT_EQ(file.size(), 2246u);
    // Offset 22 is the start of row 1, as row 0 is empty: an empty cell, then 1024 (0x0400) and
    // 768 (0x0300), each after type 2. The explicit length is needed because the literal contains
    // zero bytes.
    EXPECT_EQ(file.substr(22, 10), std::string("\x00\x00\x02\x00\x00\x04\x02\x00\x00\x03", 10));
    const auto cells = Decode(file);
    ASSERT_EQ(cells.size(), 1111u);
    for (int k = 0; k < 5; ++k) {
        // Row 1 starts at cell 11 and its values at column 3, so they are cells 14 to 18.
        const Decoded_Cell& cell = cells[11 + 3 + k];
        EXPECT_EQ(cell.type, 4);
        EXPECT_EQ(As_Float(cell.bytes), cal[k]);
    }
    for (int c = 8; c <= 10; ++c) EXPECT_EQ(cells[11 + c].type, 0);
    for (std::size_t i = 22; i < cells.size(); ++i) EXPECT_EQ(cells[i].type, 0) << i;
}

TEST_F(CalibrationTest, LoadTakesTheRowOfTheScreenAndNamesIt) {
    Write("temp/Zazeru", Hand_File({{4, 1280, 1024, {0.1f, 0.2f, 0.3f, 0.4f, 0.5f}},
                                    {7, 1024, 768, {1.5f, 2.5f, 3.5f, 4.5f, 5.5f}}}));
    Screen(1024, 768);
    Calibration_Load();
    Expect_Cal({1.5f, 2.5f, 3.5f, 4.5f, 5.5f});
    EXPECT_EQ(Screen_Res, " 1024x768");
    EXPECT_EQ(Window().Text("T_Kai"), " 7 1024x768");
    EXPECT_EQ(Calibration_Row_Of_Screen(), 7);
}

TEST_F(CalibrationTest, LastMatchingRowWins) {
    Write("temp/Zazeru", Hand_File({{2, 1366, 768, {1, 1, 1, 1, 1}},
                                    {9, 1366, 768, {2, 2, 2, 2, 2}}}));
    Screen(1366, 768);
    Calibration_Load();
    Expect_Cal({2, 2, 2, 2, 2});
    EXPECT_EQ(Window().Text("T_Kai"), " 9 1366x768");
}

// A row whose values cannot scale a view (0, negative, not finite) is no match: an earlier
// good row of the screen, or the defaults, stand in.
TEST_F(CalibrationTest, RowWithUnusableValuesIsNoMatch) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Each set spoils one value, a different one each time, so a check that skipped any of the
    // five would fail.
    const float bad_values[][5] = {
        {0, 1, 1, 1, 1}, {1, -2, 1, 1, 1}, {1, 1, nan, 1, 1}, {1, 1, 1, inf, 1}, {1, 1, 1, 1, 0},
    };
    for (const auto& bad : bad_values) {
        Row late{9, 1366, 768, {}};
        std::copy(std::begin(bad), std::end(bad), late.cal);
        Write("temp/Zazeru", Hand_File({late}));
        Screen(1366, 768);
        Calibration_Load();
        Expect_Cal({0.0048f, 0.92f, 2.0f, 0.522f, 0.586f});
        EXPECT_EQ(Screen_Res, "");

        Write("temp/Zazeru", Hand_File({{2, 1366, 768, {1, 1, 1, 1, 1}}, late}));
        Screen(1366, 768);
        Calibration_Load();
        Expect_Cal({1, 1, 1, 1, 1});
        EXPECT_EQ(Window().Text("T_Kai"), " 2 1366x768");
    }
}

TEST_F(CalibrationTest, RowZeroIsNeverMatched) {
    Write("temp/Zazeru", Hand_File({{0, 1024, 768, {9, 9, 9, 9, 9}}}));
    Screen(1024, 768);
    Calibration_Load();
    Expect_Cal({0.003f, 0.99f, 3.15f, 0.509f, 0.57f});
    EXPECT_EQ(Screen_Res, "");
    EXPECT_EQ(Calibration_Row_Of_Screen(), 0);
}

TEST_F(CalibrationTest, DefaultsByAspectRatio) {
    struct Case {
        int width, height;
        float cal[5];
    };
    const Case cases[] = {
        {1024, 768, {0.003f, 0.99f, 3.15f, 0.509f, 0.57f}},
        {1600, 1200, {0.003f, 0.99f, 3.15f, 0.509f, 0.57f}},
        {1280, 1024, {0.0055f, 1.32f, 3.6f, 0.505f, 0.52f}},
        {1400, 1000, {0.0043f, 1.1f, 3.1f, 0.506f, 0.532f}},
        {1500, 1000, {0.0048f, 1.23f, 3.1f, 0.506f, 0.532f}},
        {1440, 900, {0.0048f, 1.23f, 3.1f, 0.506f, 0.532f}},
        {1920, 1080, {0.0048f, 0.92f, 2.0f, 0.522f, 0.586f}},
        {2560, 1080, {0.0048f, 0.92f, 2.0f, 0.522f, 0.586f}},
        // Square and portrait screens take the first class instead of zero divisors.
        {1024, 1024, {0.0055f, 1.32f, 3.6f, 0.505f, 0.52f}},
        {768, 1024, {0.0055f, 1.32f, 3.6f, 0.505f, 0.52f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Screen(c.width, c.height);
        // Zeroed so that values left by the previous case cannot pass for this one's.
        for (auto& value : Screen_Cal) value = 0;
        Calibration_Load();
        Expect_Cal(c.cal);
        EXPECT_EQ(Screen_Res, "");
    }
}

TEST_F(CalibrationTest, MissingTempFolderIsCreated) {
    std::filesystem::remove_all(Path("temp"));
    Screen(1024, 768);
    Calibration_Load();
    EXPECT_TRUE(std::filesystem::is_regular_file(Path("temp/Zazeru")));
    Expect_Cal({0.003f, 0.99f, 3.15f, 0.509f, 0.57f});

    std::filesystem::remove_all(Path("temp"));
    ASSERT_TRUE(Calibration_Save());
    EXPECT_EQ(std::filesystem::file_size(Path("temp/Zazeru")), 2246u);
}

TEST_F(CalibrationTest, SaveUpdatesTheScreensRowOrTakesTheFirstFreeOne) {
    Write("temp/Zazeru", Hand_File({{1, 800, 600, {1, 1, 1, 1, 1}},
                                    {3, 1024, 768, {2, 2, 2, 2, 2}}}));
    Screen(1024, 768);
    Calibration_Load();
    // Index 4 is stored in column 7, which is checked below.
    Screen_Cal[4] = 7;
    ASSERT_TRUE(Calibration_Save());
    Calibration_Parse(Read("temp/Zazeru"));
    EXPECT_EQ(Res_Table[3][7].value, 7);
    EXPECT_EQ(Res_Table[2][1].type, 0);

    // No load follows, so the new row is saved with the values still in Screen_Cal. Row 1 is
    // taken, which makes row 2 the first free one.
    Screen(1920, 1080);
    ASSERT_TRUE(Calibration_Save());
    Calibration_Parse(Read("temp/Zazeru"));
    EXPECT_EQ(Res_Table[2][1].value, 1920);
    EXPECT_EQ(Res_Table[2][2].value, 1080);
    EXPECT_EQ(Res_Table[1][1].value, 800);
}

TEST_F(CalibrationTest, FullTableFallsBackToRowZero) {
    std::vector<Row> rows;
    // Widths 101 to 200 with height 100 fill every matchable row without matching the screen.
    for (int r = 1; r <= 100; ++r) rows.push_back({r, 100 + r, 100, {1, 1, 1, 1, 1}});
    Write("temp/Zazeru", Hand_File(rows));
    Screen(1024, 768);
    Calibration_Load();
    ASSERT_TRUE(Calibration_Save());
    const std::string file = Read("temp/Zazeru");
    // All 101 rows are now filled: 2222 + 101 × 24 = 4646.
    EXPECT_EQ(file.size(), 4646u);
    Calibration_Parse(file);
    EXPECT_EQ(Res_Table[0][1].value, 1024);
    EXPECT_EQ(Calibration_Row_Of_Screen(), 0);
}

TEST_F(CalibrationTest, TruncatedFileGivesEmptyCellsBeyondItsEnd) {
    std::string file = Hand_File({{1, 1024, 768, {1, 2, 3, 4, 5}}});
    // Row 0 takes 22 bytes; then come the empty cell, width, height and first value of row 1, 38
    // bytes in all.
    Write("temp/Zazeru", file.substr(0, 22 + 2 + 4 + 4 + 6));   // through the first value
    Screen(1024, 768);
    Calibration_Load();
    EXPECT_EQ(Res_Table[1][3].value, 1);
    EXPECT_TRUE(Res_Table[1][4].Empty());
    // The row cut after its first value is no match: the screen's defaults are used.
    Expect_Cal({0.003f, 0.99f, 3.15f, 0.509f, 0.57f});
}

// A table that read damaged is rewritten from the rows read before the damage: the first save
// keeps the damaged file aside as "Zazeru.damaged", so the rows of other screens after it are
// not lost for good. A whole table leaves nothing aside.
TEST_F(CalibrationTest, DamagedTableIsKeptAsideBeforeTheNextSave) {
    const std::string whole = Hand_File({{1, 1024, 768, {1, 2, 3, 4, 5}}, {2, 1366, 768, {1, 2, 3, 4, 5}}});
    Write("temp/Zazeru", whole);
    Screen(1024, 768);
    Calibration_Load();
    ASSERT_TRUE(Calibration_Save());
    EXPECT_FALSE(std::filesystem::exists(Path("temp/Zazeru.damaged")));

    // Row 1 ends at byte 68; the 12 bytes kept of row 2 end just after the type of its first
    // value, with the value itself gone.
    const std::string damaged = whole.substr(0, 22 + 46 + 12);   // cut inside row 2
    Write("temp/Zazeru", damaged);
    Calibration_Load();
    ASSERT_TRUE(Calibration_Save());
    EXPECT_EQ(Read("temp/Zazeru.damaged"), damaged);
    EXPECT_NE(Read("temp/Zazeru"), damaged);
    // A second save must not replace the damaged copy with the table already rewritten.
    ASSERT_TRUE(Calibration_Save());
    EXPECT_EQ(Read("temp/Zazeru.damaged"), damaged);
}

}  // namespace
