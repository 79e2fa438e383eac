// Leader dimensions: the measured points, the placement by the mouse, the label box and the
// four lines of a finished dimension.
#include "commands/leader_dims.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/tool_state.h"
#include "commands_fixture.h"
#include "render/font.h"

namespace {

// Takes a leader dimension from the picked segment to the finished lines. Measure makes a new line
// current and has Line_Pick_Ends put the measured ends in Leader_X/Y[1] and [4]; Track then places
// points 2 and 3 and the label box from the mouse; Leader_Dim_Make turns that state into table
// lines. All of it passes through shared globals, so the calls must come in this order, and the
// tests that loop over placements reset the state for each case.
class Leader_Dims_Test : public Commands_Test {
protected:
    // The measured points of segment `seg` of a new line of layer 1.
    static void Measure(Pts points, int seg = 1, int curve = 0) {
        // Line_Pick_Ends takes no arguments and works on the current layer, line and segment, so
        // these are set first.
        Cur_Layer = 1;
        Cur_Line = static_cast<std::int16_t>(Add_Line(1, points, 0, curve));
        Cur_Seg = static_cast<std::int16_t>(seg);
        Line_Pick_Ends();
    }
    // One mouse move of the tracking, the first after the press (nothing to erase).
    static void Track(float x, float y) {
        Mouse(x, y);
        Drag_Count = 1;
        Leader_Dim_Track();
    }
};

TEST_F(Leader_Dims_Test, MeasuredPointsRunLeftToRightAndUpFromTheLowerEnd) {
    struct Case {
        const char* name;
        Pts points;
        int seg, curve;
        float p1x, p1y, p2x, p2y;
    };
    // Segment 2 runs from (50000, 0) to (20000, 30000), so its left end comes first. The last case
    // leans only 100 units over a height of 40000: there the end with the greater Y leads,
    // although its X of 1100 is the larger.
    const Case cases[] = {
        {"polyline segment 2", {{0, 0}, {50000, 0}, {20000, 30000}}, 2, 0, 20000, 30000, 50000, 0},
        {"curve: first and last point", {{0, 0}, {50000, 9000}, {90000, 0}}, 1, 1, 0, 0, 90000, 0},
        {"near-vertical from its lower end", {{1000, 0}, {1100, 40000}}, 1, 0, 1100, 40000, 1000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Measure(c.points, c.seg, c.curve);
        EXPECT_EQ(Off_Count[0], 2);
        EXPECT_EQ(Leader_X[1], c.p1x);
        EXPECT_EQ(Leader_Y[1], c.p1y);
        EXPECT_EQ(Leader_X[4], c.p2x);
        EXPECT_EQ(Leader_Y[4], c.p2y);
        EXPECT_EQ(Leader_X[2], c.p1x);
        EXPECT_EQ(Ctrl_X[3], c.p2x);
    }
}

// Past an end the larger offset decides: (40000, 110000) is 60000 to the left but only 10000 down,
// a sideways move that puts points 2 and 3 together at X 40000. Between the ends only the distance
// counts, so Y 50000 and Y 150000 both place the line at 150000.
TEST_F(Leader_Dims_Test, PlacementFollowsTheRegionOfTheMouse) {
    struct Case {
        const char* name;
        float mx, my;
        const char* kind;
        float l2x, l2y, l3x, l3y;
    };
    // The horizontal line (100000, 100000)-(300000, 100000).
    const Case cases[] = {
        {"between the ends, greater Y", 200000, 150000, "線の正面", 100000, 150000, 300000, 150000},
        {"between the ends, smaller Y: same side", 200000, 50000, "線の正面", 100000, 150000, 300000, 150000},
        {"beyond the left end, sideways", 40000, 110000, "始点_横移動", 40000, 100000, 40000, 100000},
        {"beyond the left end, mostly down", 90000, 160000, "始点_縦移動", 100000, 160000, 300000, 160000},
        {"beyond the right end, mostly up", 310000, 20000, "終点_縦移動", 100000, 20000, 300000, 20000},
        {"beyond the right end, sideways", 380000, 90000, "終点_横移動", 380000, 100000, 380000, 100000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        basic::Reset_Shared_State();
        Commands_Test::SetUp();
        Measure({{100000, 100000}, {300000, 100000}});
        Track(c.mx, c.my);
        EXPECT_EQ(Move_Kind, c.kind);
        EXPECT_NEAR(Leader_X[2], c.l2x, 0.5);
        EXPECT_NEAR(Leader_Y[2], c.l2y, 0.5);
        EXPECT_NEAR(Leader_X[3], c.l3x, 0.5);
        EXPECT_NEAR(Leader_Y[3], c.l3y, 0.5);
        EXPECT_EQ(Work_Flag, 1);
    }
}

TEST_F(Leader_Dims_Test, LabelBoxSitsBesideTheMiddleByTheFlipRule) {
    Measure({{100000, 100000}, {300000, 100000}});
    // Above the line (smaller Y) the box lies beyond the dimension line, away from the line.
    Track(80000, 40000);
    ASSERT_EQ(Move_Kind, "始点_縦移動");
    EXPECT_NEAR(Ctrl_X[0], 200000, 0.5);
    EXPECT_NEAR(Ctrl_Y[0], 39000, 0.5);
    // Below it (greater Y) the flip puts the box between the dimension line and the line.
    Track(80000, 160000);
    // The shift is 1000 towards smaller Y on both sides: 40000 gave 39000, and 160000 gives
    // 159000.
    EXPECT_NEAR(Ctrl_Y[0], 159000, 0.5);
    const float h = Units_Per_Cm * Text_Size;
    EXPECT_NEAR(Ctrl_X[1] - Ctrl_X[2], Text_Width, 1);
    EXPECT_NEAR(Ctrl_Y[0] - Ctrl_Y[3], -h, 1);
    EXPECT_EQ(Ctrl_X[5], Ctrl_X[1]);
    // The bounds follow the dimension and not the mouse, which is at X 80000.
    EXPECT_FLOAT_EQ(Sel_Xmin, 100000);
    EXPECT_FLOAT_EQ(Sel_Ymax, 160000);
}

TEST_F(Leader_Dims_Test, MakeAppendsFourLinesThatOneUndoStepRemoves) {
    // The two lengths lie either side of 9999, where slot 2 of the dimension line changes from 0
    // to 2.
    for (const float distance : {5000.0f, 40000.0f}) {
        SCOPED_TRACE(distance);
        basic::Reset_Shared_State();
        Commands_Test::SetUp();
        Measure({{100000, 100000}, {100000 + distance, 100000}});
        Group_Value = 7;
        Track(100000 + distance / 2, 130000);
        Leader_Dim_Make();
        ASSERT_EQ(Line_Count[1], 5);
        EXPECT_EQ(Snapshots(), 2);
        Expect_Points(1, 2, {{100000, 130000}, {100000 + distance, 130000}});
        EXPECT_EQ(Line_Attr[1][2][2], distance > 9999 ? 2 : 0);
        // Each extension line starts 1800 past the measured point and ends 1800 past the dimension
        // line: 100000 gives 101800 and 130000 gives 131800.
        Expect_Points(1, 3, {{100000, 101800}, {100000, 131800}});
        Expect_Points(1, 4, {{100000 + distance, 101800}, {100000 + distance, 131800}});
        for (int line = 2; line <= 4; ++line) {
            EXPECT_EQ(Line_Attr[1][line][0], 8);
            EXPECT_EQ(Line_Attr[1][line][4], 2);
            EXPECT_EQ(Line_Group[1][line], 7);
        }
        EXPECT_EQ(Line_Attr[1][5][2], 99);
        EXPECT_EQ(Line_Attr[1][5][0], 15);
        EXPECT_EQ(Line_Npts[1][5], 6);
        EXPECT_EQ(Line_Name[1][5].size(), 50u);
        EXPECT_EQ(Line_Name[1][5].substr(0, Str_Slots[1].size()), Str_Slots[1]);
        // An empty label would pass the prefix check above, so the text must hold something
        // besides blanks.
        EXPECT_NE(Str_Slots[1].find_first_not_of(' '), std::string::npos);
        EXPECT_EQ(Cur_Line, 4);
        EXPECT_EQ(Ref_Line, 5);
        Undo_Back();
        EXPECT_EQ(Line_Count[1], 1);
    }
}

}  // namespace
