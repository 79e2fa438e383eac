// The facing chain: touching ends, the choice and order of lines 2 and 3, the orientation of
// every line, and incomplete chains that change nothing.
#include <gtest/gtest.h>

#include <string>

#include "app/messages.h"
#include "app/undo_steps.h"
#include "commands/line_edit.h"
#include "core/geometry/geometry_fixture.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "garment/facing.h"

namespace {

class Facing_Test : public Geometry_Test {
protected:
    void SetUp() override {
        Geometry_Test::SetUp();
        Msg_Table_Build();
        Msg_Text.clear();
    }
    // Roll line 1 (given top first or bottom first), lines 2 and 3 from P = (100000, 300000)
    // (found as chain lines 3 and 2, in the order of the smaller sum first), line 4 from the
    // low end of slot 3's geometry, line 5 from line 4's other end.
    static void Chain(bool roll_reversed, float gap_x, float gap_y) {
        if (roll_reversed) Add_Line(1, {{100000, 300000}, {50000, 100000}});
        else Add_Line(1, {{50000, 100000}, {100000, 300000}});
        Add_Line(1, {{100000, 300000}, {120000, 400000}});                          // 2: sum 700,000
        Add_Line(1, {{100000 + gap_x, 300000 + gap_y}, {150000, 250000}}, 0, 1);   // 3: sum 550,000
        Add_Line(1, {{200000, 250000}, {150000, 250000}});                          // 4: by its last point
        Add_Line(1, {{200000, 250000}, {250000, 200000}});                          // 5
        Line_Attr[1][2][0] = 4;
        Line_Attr[1][3][0] = 6;
    }
};

TEST_F(Facing_Test, ChainOrientedOrderedAndHandedOver) {
    struct Case {
        const char* name;
        bool roll_reversed;
        float gap_x, gap_y;
    };
    const Case cases[] = {
        {"roll_top_first", false, 0, 0},
        {"roll_bottom_first", true, 0, 0},
        {"touch_at_1_9_mm", false, 1900, 1900},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Chain(c.roll_reversed, c.gap_x, c.gap_y);
        Cur_Layer = 1;
        Undo_Push();  // the snapshot the last command left
        Cur_Line = 1;
        Facing_Tool();
        EXPECT_FLOAT_EQ(Facing_X, 100000);
        EXPECT_FLOAT_EQ(Facing_Y, 300000);
        EXPECT_FLOAT_EQ(Line_Y[1][1][1], 100000);
        // Chain line 2 (slot 3) found with the smaller sum: slots 3 and 2 exchange geometry and
        // curve flag, each from its larger-Y end; colours stay with the slots.
        EXPECT_FLOAT_EQ(Line_X[1][3][1], 120000);
        EXPECT_FLOAT_EQ(Line_Y[1][3][1], 400000);
        EXPECT_EQ(Line_Attr[1][3][3], 0);
        EXPECT_EQ(Line_Attr[1][2][3], 1);
        EXPECT_EQ(Line_Attr[1][3][0], 6);
        EXPECT_FLOAT_EQ(Line_Y[1][2][1], 300000 + c.gap_y);
        EXPECT_FLOAT_EQ(Line_X[1][2][2], 150000);
        // Line 4 turned to start at line 3's last point; line 5 keeps its order.
        EXPECT_FLOAT_EQ(Line_X[1][4][1], 150000);
        EXPECT_FLOAT_EQ(Line_X[1][5][1], 200000);
        const int expected[6] = {0, 1, 3, 2, 4, 5};
        EXPECT_EQ(Sel_Count, 5);
        for (int w = 1; w <= 5; ++w) EXPECT_EQ(Sel_List[w], expected[w]) << w;
        EXPECT_EQ(Arg_Line5, 5);
        EXPECT_EQ(Cur_Line, 5);
        ASSERT_GE(Undo_Restore_Back(), 0);
        EXPECT_FLOAT_EQ(Line_X[1][4][1], 200000);
    }
}

TEST_F(Facing_Test, OfThreeLinesAtTheJunctionTheTwoHighestWin) {
    Chain(false, 0, 0);
    Add_Line(1, {{100000, 300000}, {90000, 500000}});  // 6: sum 800,000
    Cur_Line = 1;
    Facing_Tool();
    EXPECT_EQ(Sel_List[2], 6);
    EXPECT_EQ(Sel_List[3], 3);
    // Found in the order of the larger sum: nothing exchanged, slot 2 left out.
    EXPECT_FLOAT_EQ(Line_X[1][6][1], 90000);
    EXPECT_FLOAT_EQ(Line_X[1][3][1], 100000);
    EXPECT_FLOAT_EQ(Line_X[1][2][2], 120000);
    EXPECT_EQ(Sel_List[4], 4);
}

TEST_F(Facing_Test, IncompleteChainChangesNothingAndSaysSo) {
    struct Case {
        const char* name;
        float gap_x;
        int drop;  // line moved far away (0: none)
    };
    const Case cases[] = {
        {"2_mm_in_x_does_not_touch", 2000, 0},
        {"no_line_5", 0, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Chain(false, c.gap_x, 0);
        if (c.drop > 0) Line_X[1][c.drop][1] = Line_X[1][c.drop][2] = 900000;
        const bool could_back = Undo_Can_Back();
        Cur_Line = 1;
        Sel_Count = 0;
        Facing_Tool();
        EXPECT_EQ(Msg_Text, Msg_Table[214]);
        EXPECT_EQ(Sel_Count, 0);
        EXPECT_EQ(Undo_Can_Back(), could_back);
        EXPECT_FLOAT_EQ(Line_X[1][3][1], 100000 + c.gap_x);
        EXPECT_FLOAT_EQ(Line_X[1][4][1], 200000);
    }
}

}  // namespace
