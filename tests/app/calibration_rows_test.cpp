// The calibration table's rows as the panel stores, deletes and shows them, and the written
// file read back by an independent Python decoder.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/app_dir_fixture.h"
#include "app/calibration.h"
#include "app/layout_screen.h"

namespace {

class Calibration_Rows : public App_Dir_Test {
protected:
    static void Screen(int width, int height) {
        Screen_W = static_cast<std::int16_t>(width);
        Screen_H = static_cast<std::int16_t>(height);
    }
    // Registers row `row` for a screen of width x height with all five values `value`.
    static void Register(int row, int width, int height, float value = 1) {
        Screen(width, height);
        for (float& v : Screen_Cal) v = value;
        Store_Screen_Row(row);
    }
    static int Width_Of(int row) { return static_cast<int>(Res_Table[row][1].value); }
    static std::vector<int> Widths(int first, int last) {
        std::vector<int> widths;
        for (int row = first; row <= last; ++row) widths.push_back(Width_Of(row));
        return widths;
    }
};

// The save takes the first row 0..100 holding the screen; no match, or a match in row 0
// only, also takes the first free row 1..100.
TEST_F(Calibration_Rows, SaveTakesTheFirstMatchElseTheFirstFreeRow) {
    Register(1, 800, 600);
    Register(2, 1280, 1024);
    Screen(1024, 768);
    ASSERT_TRUE(Calibration_Save());
    EXPECT_EQ(Width_Of(3), 1024);
    Screen_Cal[2] = 9;
    ASSERT_TRUE(Calibration_Save());
    EXPECT_EQ(Res_Table[3][5].value, 9);
    EXPECT_TRUE(Row_Is_Free(4));

    // Two rows of one screen: the first takes the values.
    Register(7, 1024, 768, 2);
    Screen_Cal[0] = 5;
    ASSERT_TRUE(Calibration_Save());
    EXPECT_EQ(Res_Table[3][3].value, 5);
    EXPECT_EQ(Res_Table[7][3].value, 2);
}

TEST_F(Calibration_Rows, SaveOverRowZeroAlsoWritesTheFirstFreeRow) {
    Register(0, 1366, 768, 3);
    Register(1, 800, 600);
    Screen(1366, 768);
    Screen_Cal[1] = 4;
    ASSERT_TRUE(Calibration_Save());
    EXPECT_EQ(Res_Table[0][4].value, 4);
    EXPECT_EQ(Width_Of(2), 1366);
    EXPECT_EQ(Res_Table[2][4].value, 4);
    EXPECT_EQ(Calibration_Row_Of_Screen(), 2);
}

// Deleting moves the rows behind up; the last row becomes free, so no screen is held twice.
TEST_F(Calibration_Rows, DeleteMovesTheRowsUpAndFreesTheLast) {
    for (int row = 1; row <= 9; ++row) Register(row, 1000 + row, 700);
    Calibration_Delete(5);
    EXPECT_EQ(Widths(1, 9), (std::vector<int>{1001, 1002, 1003, 1004, 1006, 1007, 1008, 1009, 0}));
    EXPECT_TRUE(Row_Is_Free(9));
    EXPECT_TRUE(Res_Table[9][3].Empty());

    Register(100, 1920, 1080);
    Calibration_Delete(50);
    EXPECT_EQ(Width_Of(99), 1920);
    EXPECT_TRUE(Row_Is_Free(100));
    // The next save of that screen lands in the one row start-up reads.
    Screen(1920, 1080);
    Screen_Cal[0] = 8;
    ASSERT_TRUE(Calibration_Save());
    EXPECT_EQ(Calibration_Row_Of_Screen(), 99);
    EXPECT_EQ(Res_Table[99][3].value, 8);
}

// Row 0 is only freed: row 1 stays where start-up finds it.
TEST_F(Calibration_Rows, DeleteAtRowZeroOnlyFreesRowZero) {
    Register(0, 1600, 900);
    Register(1, 1280, 800);
    Calibration_Delete(0);
    EXPECT_TRUE(Row_Is_Free(0));
    EXPECT_EQ(Width_Of(1), 1280);
    Calibration_Delete(101);
    Calibration_Delete(-1);
    EXPECT_EQ(Width_Of(1), 1280);
}

TEST_F(Calibration_Rows, TextsOfTheBrowseAndTheGuidance) {
    Register(3, 1024, 768);
    EXPECT_EQ(Calibration_Row_Text(3), " 3 1024x768");
    EXPECT_EQ(Calibration_Row_Text(4), " 4 0x0");
    EXPECT_EQ(Aspect_Ratio_Text(1024, 768), "1：1.333");
    EXPECT_EQ(Aspect_Ratio_Text(1920, 1080), "1：1.777");
    EXPECT_EQ(Aspect_Ratio_Text(1280, 0), "1：0");
    const float cal[5] = {0.0055f, 1.32f, 3.6f, 0.505f, 0.52f};
    for (int k = 0; k < 5; ++k) Screen_Cal[k] = cal[k];
    EXPECT_EQ(Calibration_Figures_Text(),
              "  Big =.0055     Zoom_x =1.32  /  Zoom_y =3.6    ホイールx = .505 :  ホイールy =.52");
}

// An independent decoder (Python's struct module, from the file layout alone) reads the
// written file: 1,111 records, the registered row with its width, height and five singles.
TEST_F(Calibration_Rows, WrittenFileReadsBackInPython) {
    Register(1, 1280, 1024);
    Screen(1024, 768);
    const float cal[5] = {0.003f, 0.99f, 3.15f, 0.509f, 0.57f};
    for (int k = 0; k < 5; ++k) Screen_Cal[k] = cal[k];
    ASSERT_TRUE(Calibration_Save());
    const std::string command = std::string(DRIMOSA_PYTHON) + " " + DRIMOSA_ZAZERU_DECODER + " '" +
                                Path("temp/Zazeru").string() + "'";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
    ASSERT_EQ(::pclose(pipe), 0) << output;
    EXPECT_EQ(output,
              "records 1111 bytes 2270\n"
              "row 1 1280 1024 1 1 1 1 1\n"
              "row 2 1024 768 0.003 0.99 3.15 0.509 0.57\n");
}

}  // namespace
