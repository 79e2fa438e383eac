// The pieces the print panel hangs on the mouse: the page-order table and the logo frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tool_state.h"
#include "commands/placing.h"
#include "core/basic/shared_state.h"
#include "core/model/registers.h"
#include "output/out_line.h"
#include "output/print_pieces.h"

namespace {

// Checks the pieces by reading the shared tables that the builders fill: the page-order table from
// Tile_Cols and Tile_Rows, the logo frame from its two arguments. Each test starts from reset
// shared state, sets its inputs, calls a builder and then compares points, names and grip. Pieces
// and their points are both counted from 1.
class Print_Pieces : public ::testing::Test {
protected:
    void SetUp() override { basic::Reset_Shared_State(); }
    // The numbers of the labels in the order of their cells, row by row.
    static std::vector<std::string> Labels_By_Cell(int first_label, int cols, int rows) {
        // A cell that no label lands in stays empty, so two labels sharing a cell also fail the
        // comparison.
        std::vector<std::string> cells(static_cast<std::size_t>(cols * rows));
        for (int e = first_label; e < first_label + cols * rows; ++e) {
            // Cells are 10000 wide and high and a label's first point lies inside its cell, so
            // truncation gives the column: 13750 / 10000 is 1.
            const int c = static_cast<int>(Piece_X[e][1] / 10000);
            const int r = static_cast<int>(Piece_Y[e][1] / 10000);
            cells[static_cast<std::size_t>(r * cols + c)] = Piece_Name[e];
        }
        return cells;
    }
};

TEST_F(Print_Pieces, PageOrderTableOfThreeByTwo) {
    Tile_Cols = 3;
    Tile_Rows = 2;
    Page_Order_Table_Piece(false);
    // Three horizontal and four vertical lines, then six labels: 3 + 4 + 6 = 13.
    ASSERT_EQ(Sel_Count, 13);
    struct Segment {
        float x1, y1, x2, y2;
    };
    const Segment grid[] = {{0, 0, 30000, 0},     {0, 10000, 30000, 10000}, {0, 20000, 30000, 20000},
                            {0, 0, 0, 20000},     {10000, 0, 10000, 20000}, {20000, 0, 20000, 20000},
                            {30000, 0, 30000, 20000}};
    for (int e = 1; e <= 7; ++e) {
        SCOPED_TRACE(e);
        const Segment& s = grid[e - 1];
        EXPECT_EQ(Aux_Count[e], 2);
        EXPECT_EQ(Piece_X[e][1], s.x1);
        EXPECT_EQ(Piece_Y[e][1], s.y1);
        EXPECT_EQ(Piece_X[e][2], s.x2);
        EXPECT_EQ(Piece_Y[e][2], s.y2);
        EXPECT_EQ(Piece_Attr[e][0], 15);
        EXPECT_EQ(Piece_Attr[e][4], 2);
        for (int slot : {1, 2, 3, 5, 6}) EXPECT_EQ(Piece_Attr[e][slot], 0) << slot;
    }
    // The box is 2500 wide around the cell's middle, 5000, and its fifth point repeats the first
    // to close it.
    const float xs[] = {3750, 6250, 6250, 3750, 3750}, ys[] = {8000, 8000, 3000, 3000, 8000};
    EXPECT_EQ(Aux_Count[8], 5);
    for (int p = 1; p <= 5; ++p) {
        EXPECT_EQ(Piece_X[8][p], xs[p - 1]);
        EXPECT_EQ(Piece_Y[8][p], ys[p - 1]);
    }
    EXPECT_EQ(Piece_Attr[8][2], 98);
    EXPECT_EQ(Piece_Attr[8][0], 15);
    EXPECT_EQ(Piece_Name[8], "1");
    EXPECT_EQ(Labels_By_Cell(8, 3, 2), (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(Grip_X, 30000);
    EXPECT_EQ(Grip_Y, 20000);
    EXPECT_EQ(Placing, -1);
    EXPECT_EQ(Drag_Count, 0);

    // Called again without a reset: labels must start at piece 8 again, now running down each
    // column first, so 2 falls below 1.
    Page_Order_Table_Piece(true);
    EXPECT_EQ(Labels_By_Cell(8, 3, 2), (std::vector<std::string>{"1", "3", "5", "2", "4", "6"}));
}

TEST_F(Print_Pieces, TwoDigitLabelsAreWiderAndStillCentred) {
    Tile_Cols = 4;
    Tile_Rows = 3;
    Page_Order_Table_Piece(false);
    // Label 10 is in the third row, second column, so its box is centred on x = 15000 and is 5000
    // wide, twice that of one digit.
    const int ten = 4 + 5 + 10;   // grid lines, then labels 1..9
    EXPECT_EQ(Piece_Name[ten], "10");
    EXPECT_EQ(Piece_X[ten][1], 12500);
    EXPECT_EQ(Piece_Y[ten][1], 28000);
    EXPECT_EQ(Piece_X[ten][2], 17500);
}

TEST_F(Print_Pieces, NoGridGivesTwoEmptyLines) {
    Page_Order_Table_Piece(false);
    // With no columns or rows, one horizontal and one vertical line remain, both of zero length.
    EXPECT_EQ(Sel_Count, 2);
    EXPECT_EQ(Piece_X[1][2], 0);
    EXPECT_EQ(Piece_Y[2][2], 0);
}

TEST_F(Print_Pieces, LogoFrame) {
    Logo_Frame_Piece(100, 50);
    ASSERT_EQ(Sel_Count, 1);
    // Each unit of the arguments becomes 209: 100 gives 20900 and 50 gives 10450.
    const float xs[] = {0, 0, 20900, 20900, 0}, ys[] = {0, 10450, 10450, 0, 0};
    for (int p = 1; p <= 5; ++p) {
        EXPECT_FLOAT_EQ(Piece_X[1][p], xs[p - 1]);
        EXPECT_FLOAT_EQ(Piece_Y[1][p], ys[p - 1]);
    }
    EXPECT_FLOAT_EQ(Grip_X, 20900);
    EXPECT_FLOAT_EQ(Grip_Y, 10450);
    EXPECT_EQ(Placing, -1);
}

}  // namespace
