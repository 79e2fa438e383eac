// The bounding box of the line and item tables.
#include <gtest/gtest.h>

#include "core/basic/shared_state.h"
#include "core/model/extents.h"
#include "core/model/tables.h"

namespace {

class Extents_Test : public ::testing::Test {
protected:
    // The tables are global, so without the reset the counts and points of one test would reach
    // the next.
    void SetUp() override { basic::Reset_Shared_State(); }

    // Compares exactly, as the box takes over coordinates without calculating with them.
    static void Expect_Box(const Extents& box, float min_x, float min_y, float max_x, float max_y) {
        EXPECT_FALSE(box.Empty());
        EXPECT_EQ(box.min_x, min_x);
        EXPECT_EQ(box.min_y, min_y);
        EXPECT_EQ(box.max_x, max_x);
        EXPECT_EQ(box.max_y, max_y);
    }
};

TEST_F(Extents_Test, EmptyLayerLeavesTheBoxInverted) {
    Line_X[1][0][1] = 5;  // the scratch line 0 never counts
    Line_Npts[1][0] = 1;
    Extents box;
    box.Add_Lines(1);
    box.Add_Items(1);
    EXPECT_TRUE(box.Empty());
    // The lower bounds start at 1e8 and the upper ones at -1e8, so the first point added replaces
    // both.
    EXPECT_EQ(box.min_x, 100000000.0f);
    EXPECT_EQ(box.max_y, -100000000.0f);
}

TEST_F(Extents_Test, CountsTheUsedPointsOfTheUsedLinesOfOneLayerOnly) {
    Line_Count[1] = 2;
    Line_Npts[1][1] = 2;
    Line_X[1][1][1] = -300, Line_Y[1][1][1] = 40;
    Line_X[1][1][2] = 100, Line_Y[1][1][2] = 50;
    Line_X[1][1][3] = 9000, Line_Y[1][1][3] = 9000;  // beyond the line's points
    Line_Npts[1][2] = 1;
    Line_X[1][2][1] = 20, Line_Y[1][2][1] = -70;
    Line_X[1][3][1] = -9000;  // beyond the layer's lines
    Line_Npts[1][3] = 1;
    Line_Count[2] = 1;
    Line_Npts[2][1] = 1;
    Line_X[2][1][1] = 7000;  // another layer
    Item_Count[1] = 1;
    Item_Npts[1][1] = 2;
    Item_X[1][1][1] = -500, Item_Y[1][1][1] = 0;
    Item_X[1][1][2] = 0, Item_Y[1][1][2] = 800;

    Extents lines;
    lines.Add_Lines(1);
    Expect_Box(lines, -300, -70, 100, 50);
    // A fresh box keeps the lines out of the items' result.
    Extents items;
    items.Add_Items(1);
    Expect_Box(items, -500, 0, 0, 800);
}

}  // namespace
