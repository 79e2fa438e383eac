// Distance along a line: the stretch between two points of a polyline or a curve, measured
// whichever point was clicked first.
#include "commands/measure_along.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/options.h"
#include "app/tool_state.h"
#include "commands_fixture.h"

namespace {

// Plays the second click of the tool: Measure puts the registers where a first click leaves them,
// moves the mouse and calls Measure_Along_Line. The tests then read Measure_Total, the ordered
// point pair and, for a curve, the stretch in Off_X and Off_Y.
class Measure_Along_Test : public Commands_Test {
protected:
    void SetUp() override {
        Commands_Test::SetUp();
        Unit_Name = "Cm";
    }
    // First click on point `first`, second click at (x, y).
    static void Measure(int line, int first, float x, float y) {
        Cur_Layer = 1;
        Cur_Line = static_cast<std::int16_t>(line);
        Ref_Point = static_cast<std::int16_t>(first);
        Click_Step = 1;
        Rubber_On = -1;
        Mouse(x, y);
        Measure_Along_Line();
    }
};

TEST_F(Measure_Along_Test, PolylineStretchInEitherOrder) {
    struct Case {
        const char* name;
        int first;
        float x, y;
        double length;
    };
    // The first three clicks land beside their point, so the point is found by nearness: (299000,
    // 201000) is 1000 off point 4 on each axis. Points 2 to 4 then give 100000 + 100000 = 200000.
    const Case cases[] = {
        {"points 2 to 4", 2, 299000, 201000, 200000},
        {"points 4 to 2", 4, 201000, 99000, 200000},
        {"the same point twice", 3, 200500, 200500, 0},
        {"points 1 to 2", 1, 200000, 100000, 100000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp has to follow the reset, so that every case starts with its settings in place and
        // a fresh total.
        basic::Reset_Shared_State();
        SetUp();
        const int line = Add_Line(1, {{100000, 100000}, {200000, 100000}, {200000, 200000}, {300000, 200000}});
        Measure(line, c.first, c.x, c.y);
        // The total is in cm of 10,000 units, so the tolerance is half a model unit.
        EXPECT_NEAR(Measure_Total * 10000, c.length, 0.5);
        // Clicking 4 and then 2 must leave the pair as 2 and 4; equality allows for the same point
        // clicked twice.
        EXPECT_LE(Ref_Point, Cur_Point);
        EXPECT_EQ(Off_Count[1], 0);
        EXPECT_EQ(Click_Step, 0);
        EXPECT_EQ(Rubber_On, 0);
    }
}

TEST_F(Measure_Along_Test, CaptionOnAFreshTotal) {
    const int line = Add_Line(1, {{100000, 100000}, {200000, 100000}, {200000, 200000}, {300000, 200000}});
    Measure(line, 2, 300000, 200000);
    EXPECT_EQ(Drafting().Text("Text1"), " 20.00Cm(計20.00) ");
}

TEST_F(Measure_Along_Test, CurveStretchesEndExactlyAtTheCurveEnds) {
    const int line = Add_Line(1, {{0, 0}, {100000, 60000}, {200000, 0}, {300000, 80000}}, 0, 1);
    struct Case {
        const char* name;
        int first;
        float x, y;
        bool starts_at_first, ends_at_last;
    };
    // The flags follow the ordered pair, not the clicks: 4 then 2 is stored as 2 to 4, so it ends
    // at the last point but does not start at the first.
    const Case cases[] = {
        {"first to last point", 1, 300000, 80000, true, true},
        {"last to middle point", 4, 100000, 60000, false, true},
        {"first to middle point", 1, 200000, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Measure(line, c.first, c.x, c.y);
        ASSERT_GE(Off_Count[1], 2);
        // The stretch is stored from index 1, so the count is also the index of its last point.
        const int n = Off_Count[1];
        if (c.starts_at_first) {
            EXPECT_EQ(Off_X[1][1], 0);
            EXPECT_EQ(Off_Y[1][1], 0);
        }
        if (c.ends_at_last) {
            EXPECT_EQ(Off_X[1][n], 300000);
            EXPECT_EQ(Off_Y[1][n], 80000);
        }
        // Every end of the stretch lies on its line point.
        EXPECT_NEAR(Off_X[1][1], Line_X[1][line][Ref_Point], 100);
        EXPECT_NEAR(Off_X[1][n], Line_X[1][line][Cur_Point], 100);
    }
}

}  // namespace
