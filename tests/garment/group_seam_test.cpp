// Chaining the white lines of the working copy into counter-clockwise outline items.
#include <gtest/gtest.h>

#include "app/tool_state.h"
#include "core/model/registers.h"
#include "garment/group_seam.h"
#include "garment/sub_line_table.h"
#include "library/store_file.h"
#include "seam_fixture.h"

namespace {

class Group_Seam_Test : public Seam_Test {
protected:
    void SetUp() override {
        Seam_Test::SetUp();
        // With one layer present, the outline items go to layer 2, the index read throughout these
        // tests.
        Layer_Count = 1;
        Sel_Count = 0;
    }

    // Appends a working line; colour 15 kind 0 is an outline line.
    static int Work(std::vector<Pt> points, int colour = 15, int kind = 0, const char* text = "") {
        // Working lines and their points count from 1, and Sel_Count is both the number of lines
        // and the index of the newest.
        const int i = ++Sel_Count;
        Sub_Npts[i] = static_cast<std::int16_t>(points.size());
        for (std::size_t k = 0; k < points.size(); ++k) {
            Sub_X[i][k + 1] = points[k].x;
            Sub_Y[i][k + 1] = points[k].y;
        }
        Sub_Attr[i][0] = static_cast<std::int16_t>(colour);
        Sub_Attr[i][2] = static_cast<std::int16_t>(kind);
        Sub_Name[i] = text;
        return i;
    }

    static void Expect_Item(int j, std::vector<Pt> want) {
        SCOPED_TRACE(testing::Message() << "item " << j);
        // The tolerance is 0 because chaining may turn a line round but must not move its points.
        Expect_Points(Item_X[2][j], Item_Y[2][j], Item_Npts[2][j], want, 0.0f);
        EXPECT_EQ(Item_Attr[2][j][1], 10);
        EXPECT_EQ(Item_Attr[2][j][2], 0);
    }
};

// The four edges come in mixed order and direction. From the corner (300000, 350000) they chain as
// bottom, left, top, right, which is clockwise on a canvas with y pointing down, so both the order
// and each line's direction are reversed.
TEST_F(Group_Seam_Test, WorkedExampleBecomesTheCounterClockwiseRectangleAndItsSeamAllowance) {
    Work({{200000, 300000}, {300000, 300000}});
    Work({{200000, 350000}, {200000, 300000}});
    Work({{300000, 350000}, {200000, 350000}});
    Work({{300000, 300000}, {300000, 350000}});
    // Neither this line nor the next belongs to the outline: one has another colour, the other is
    // white but of kind 4. Both must end up in the store instead of the chain.
    Work({{250000, 310000}, {250000, 340000}}, 12);
    Work({{220000, 320000}, {220000, 320000}}, 15, 4, "前身頃");
    ASSERT_TRUE(Group_SA());
    EXPECT_EQ(Layer_Count, 2);
    ASSERT_EQ(Item_Count[2], 4);
    Expect_Item(1, {{300000, 350000}, {300000, 300000}});
    Expect_Item(2, {{300000, 300000}, {200000, 300000}});
    Expect_Item(3, {{200000, 300000}, {200000, 350000}});
    Expect_Item(4, {{200000, 350000}, {300000, 350000}});
    EXPECT_GT(Val_A, 0);  // the chain ran clockwise and was reversed
    // The chain started at the bottom line's first point: a tie with the right line's last point.
    EXPECT_EQ(Sel_List[1], 3);
    // The count has dropped from 6 to the 4 chained lines.
    EXPECT_EQ(Sel_Count, 4);
    EXPECT_EQ(Click_Step, 5);
    EXPECT_EQ(Line_Count[2], 4);
    EXPECT_EQ(Cmd_Name, "Grup縫代");
    ASSERT_EQ(Store_Lines[0], 2);
    EXPECT_EQ(Store_Attr[0][1][0], 12.0f);
    EXPECT_EQ(Store_Text[0][2], "前身頃");
    // The items must be usable as they stand: each edge moves 10,000 outwards and the neighbours
    // meet at the new corners, so the right edge runs at x 310000 from y 360000 to 290000.
    SA_Dispatch();
    EXPECT_EQ(SA_Count[0], 4);
    EXPECT_EQ(Seam_Count, 0);
    Expect_Outline(1, {{310000, 360000}, {310000, 290000}});
    Expect_Outline(2, {{310000, 290000}, {190000, 290000}});
    Expect_Outline(3, {{190000, 290000}, {190000, 360000}});
    Expect_Outline(4, {{190000, 360000}, {310000, 360000}});
}

TEST_F(Group_Seam_Test, AnyOrderAndDirectionGivesTheSameLoop) {
    struct Case {
        const char* name;
        std::vector<std::vector<Pt>> lines;
        const char* last_capture;
    };
    // The third field is the message of the last link. In the third case the chain reaches
    // (300000, 300000), the last point of the remaining line, so that line is swapped before it is
    // added; in the other two it is met at its first point.
    const Case cases[] = {
        {"counter_clockwise_already",
         {{{300000, 350000}, {300000, 300000}}, {{300000, 300000}, {200000, 300000}},
          {{200000, 300000}, {200000, 350000}}, {{200000, 350000}, {300000, 350000}}},
         "始点を捕獲"},
        {"reversed_lines_shuffled",
         {{{200000, 300000}, {300000, 300000}}, {{300000, 350000}, {200000, 350000}},
          {{200000, 350000}, {200000, 300000}}, {{300000, 300000}, {300000, 350000}}},
         "始点を捕獲"},
        {"last_line_taken_from_its_last_point",
         {{{300000, 350000}, {200000, 350000}}, {{200000, 350000}, {200000, 300000}},
          {{200000, 300000}, {300000, 300000}}, {{300000, 350000}, {300000, 300000}}},
         "終点を捕獲のため逆入れ替え"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        for (const auto& line : c.lines) Work(line);
        ASSERT_TRUE(Group_SA());
        ASSERT_EQ(Item_Count[2], 4);
        EXPECT_EQ(Str_Slots[0], c.last_capture);
        // Whatever item comes first, each ends where the next starts and the loop turns
        // counter-clockwise on the canvas: right edge up, top left, left down, bottom right.
        for (int j = 1; j <= 4; ++j) {
            // Item 4 is followed by item 1, so the closing corner is checked as well.
            const int k = j % 4 + 1;
            EXPECT_EQ(Item_X[2][j][2], Item_X[2][k][1]);
            EXPECT_EQ(Item_Y[2][j][2], Item_Y[2][k][1]);
            // For the right edge running up, dx is 0 and dy is -50000, and its midpoint lies 50000
            // right of the centre. The product below is then positive; a clockwise loop would make
            // it negative.
            const float dx = Item_X[2][j][2] - Item_X[2][j][1], dy = Item_Y[2][j][2] - Item_Y[2][j][1];
            const float mx = Item_X[2][j][1] + dx / 2, my = Item_Y[2][j][1] + dy / 2;
            // The right of the direction on the canvas, (-dy, dx), points away from the centre.
            EXPECT_GT(-dy * (mx - 250000) + dx * (my - 325000), 0) << "item " << j;
        }
    }
}

TEST_F(Group_Seam_Test, FiftyOutlineLinesAtMostAndTheRestDropped) {
    // Each line starts where the previous one ends, giving an open chain of 51 links, one more
    // than the limit.
    for (int i = 0; i < 51; ++i) Work({{i * 1000.0f, 0}, {i * 1000.0f + 1000, 0}});
    // White but of kind 1, so it does not count towards the limit and goes to the store.
    Work({{0, 0}, {0, 1000}}, 15, 1);
    ASSERT_TRUE(Group_SA());
    EXPECT_EQ(Item_Count[2], Group_SA_Limit);
    EXPECT_EQ(Store_Lines[0], 1);  // the kind-1 white line; the 51st outline line is dropped
    EXPECT_EQ(Store_Attr[0][1][2], 1.0f);
}

TEST_F(Group_Seam_Test, ALineOfMoreThanThirtyThreePointsIsRefusedBeforeAnyChange) {
    // Colour 3 is not an outline colour, yet a line that is too long stops the whole command there
    // too.
    for (const int colour : {15, 3}) {
        SCOPED_TRACE(colour);
        SetUp();
        // An item already on layer 2 shows that the refusal comes before the layer is cleared: it
        // is still counted afterwards, and both working lines remain.
        Item({{0, 0}, {1000, 0}});
        Work({{0, 0}, {1000, 0}});
        std::vector<Pt> long_line;
        for (int k = 0; k < Sub_Point_Capacity; ++k) long_line.push_back({k * 1000.0f, 5000});
        Work(long_line, colour);
        EXPECT_FALSE(Group_SA());
        EXPECT_EQ(Layer_Count, 1);
        EXPECT_EQ(Item_Count[2], 1);
        EXPECT_EQ(Line_Count[2], 0);
        EXPECT_EQ(Sel_Count, 2);
    }
}

TEST_F(Group_Seam_Test, NoWhiteLinesGiveNoItems) {
    Work({{0, 0}, {1000, 0}}, 3);
    // An empty outline is a success and not a refusal, and the seam allowance that follows must
    // cope with zero items.
    ASSERT_TRUE(Group_SA());
    EXPECT_EQ(Item_Count[2], 0);
    EXPECT_EQ(Line_Count[2], 0);
    SA_Dispatch();
    EXPECT_EQ(SA_Count[0], 0);
}

}  // namespace
