// The quadratic B-spline and the two smoothing tools.
#include "commands/smooth.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/messages.h"
#include "point_tools_fixture.h"

namespace {

using Points_List = std::vector<std::pair<float, float>>;

// BSpline_Quadratic overwrites its own input, so after the call this reads the reduced list. The
// Ctrl arrays count from 1, the returned vector from 0.
Points_List Ctrl_Points() {
    Points_List points;
    for (int k = 1; k <= Ctrl_Count; ++k) points.emplace_back(Ctrl_X[k], Ctrl_Y[k]);
    return points;
}

// ASSERT_EQ leaves only this helper, not the calling test, but it does so before the loop could
// index past the shorter list.
void Expect_Near(const Points_List& actual, const Points_List& expected, float tolerance) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
        SCOPED_TRACE("point " + std::to_string(k + 1));
        EXPECT_NEAR(actual[k].first, expected[k].first, tolerance);
        EXPECT_NEAR(actual[k].second, expected[k].second, tolerance);
    }
}

class BSpline_Test : public Commands_Test {};

TEST_F(BSpline_Test, ReducedListKeepsTheNamedCurvePoints) {
    for (int n : {4, 5}) {
        SCOPED_TRACE("n = " + std::to_string(n));
        basic::Reset_Shared_State();
        Ctrl_Count = static_cast<std::int16_t>(n);
        for (int k = 1; k <= n; ++k) {
            // The Y values rise and fall unevenly (31000, 4000, 39000, 16000 and so on), so
            // neighbouring curve points differ and an exact match pins down the point number.
            Ctrl_X[k] = 10000.0f * k;
            Ctrl_Y[k] = (k % 2) * 30000.0f + 1000.0f * k * k;
        }
        BSpline_Quadratic();
        // The curve has 10 * (n - 2) + 2 points, 22 for four control points and 32 for five, of
        // which 2n - 2 remain: 6 and 8. The numbers count from 1, like the Curve arrays.
        const std::vector<int> kept = n == 4 ? std::vector<int>{1, 2, 7, 17, 21, 22} : std::vector<int>{1, 2, 7, 12, 17, 27, 31, 32};
        ASSERT_EQ(Ctrl_Count, 2 * n - 2);
        for (std::size_t i = 0; i < kept.size(); ++i) {
            EXPECT_EQ(Ctrl_X[i + 1], Curve_X[kept[i]]) << "entry " << i + 1;
            EXPECT_EQ(Ctrl_Y[i + 1], Curve_Y[kept[i]]) << "entry " << i + 1;
        }
    }
}

TEST_F(BSpline_Test, PointsOfTheCurveAndTheReducedList) {
    struct Case {
        const char* name;
        Points_List control;
        Points_List reduced;
    };
    // With four points, entry 3 weighs the first three by 1/8, 3/4 and 1/8: X = 30000 + 5000 =
    // 35000, Y = 5000. With three, the middle entry lies a quarter of the way from the control
    // point to the chord's middle: (40000, 80000) towards (80000, 20000) gives (50000, 65000).
    // When the ends have equal Y it moves in Y only, so X stays 40000.
    const Case cases[] = {
        {"four points", {{0, 0}, {40000, 0}, {40000, 40000}, {80000, 40000}},
         {{0, 0}, {20000, 0}, {35000, 5000}, {45000, 35000}, {56200, 39800}, {80000, 40000}}},
        {"three points", {{0, 0}, {40000, 80000}, {160000, 40000}}, {{0, 0}, {50000, 65000}, {160000, 40000}}},
        {"three points, ends of equal Y", {{0, 0}, {40000, 80000}, {160000, 0}}, {{0, 0}, {40000, 60000}, {160000, 0}}},
        {"three points, ends of equal X", {{0, 0}, {40000, 80000}, {0, 160000}}, {{0, 0}, {30000, 80000}, {0, 160000}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ctrl_Count = static_cast<std::int16_t>(c.control.size());
        for (std::size_t k = 0; k < c.control.size(); ++k) {
            Ctrl_X[k + 1] = c.control[k].first;
            Ctrl_Y[k + 1] = c.control[k].second;
        }
        BSpline_Quadratic();
        Expect_Near(Ctrl_Points(), c.reduced, 0.01f);
        EXPECT_EQ(Curve_X[1], c.control.front().first);
        // Number of the last curve point, 12 for three control points and 22 for four. The curve
        // must end exactly on the last control point, so these checks have no tolerance.
        const int m = 10 * (static_cast<int>(c.control.size()) - 2) + 2;
        EXPECT_EQ(Curve_X[m], c.control.back().first);
        EXPECT_EQ(Curve_Y[m], c.control.back().second);
    }
}

class Smooth_Test : public Point_Tools_Test {
protected:
    // Points k = first .. last at (10000 k, 20000 for odd k, else 0).
    static Point_List Zigzag(int first, int last) {
        Point_List points;
        for (int k = first; k <= last; ++k) points.emplace_back(10000.0f * k, (k % 2) * 20000.0f);
        return points;
    }
};

TEST_F(Smooth_Test, Smooth2TurnsAPolylineIntoACurveInOneUndoStep) {
    const int line = Add_Line(1, {{0, 0}, {40000, 0}, {40000, 40000}, {80000, 40000}});
    Line_Attr[1][line][0] = 15;
    Mouse(20000, 0);
    Smooth2_Tool();
    Expect_Points(1, line, {{0, 0}, {20000, 0}, {35000, 5000}, {45000, 35000}, {56200, 39800}, {80000, 40000}}, 0.01f);
    EXPECT_EQ(Line_Attr[1][line][3], 1);
    EXPECT_EQ(Line_Attr[1][line][0], 15);
    EXPECT_EQ(Snapshots(), 2);
    EXPECT_EQ(Sel_Count, 1);
    EXPECT_EQ(Sel_List[1], line);
    EXPECT_EQ(Info(), Msg_Table[41]);
    // One step back must restore the points and the curve flag together, which shows that the two
    // snapshots belong to a single undo step.
    Undo_Back();
    Expect_Points(1, line, {{0, 0}, {40000, 0}, {40000, 40000}, {80000, 40000}});
    EXPECT_EQ(Line_Attr[1][line][3], 0);
}

TEST_F(Smooth_Test, Smooth2OnFifteenPointsGivesTwentyEight) {
    // Fifteen points is the most the tool takes, as sixteen are refused below. The result has 2 *
    // 15 - 2 = 28 points and still ends at X = 14 * 10000.
    const int line = Add_Points(Zigzag(0, 14));
    Mouse(0, 0);
    Smooth2_Tool();
    EXPECT_EQ(Line_Npts[1][line], 28);
    EXPECT_EQ(Line_X[1][line][28], 140000.0f);
}

TEST_F(Smooth_Test, RefusalsLeaveTheLineAndSayWhy) {
    struct Case {
        const char* name;
        int points;
        int curve;
        int kind;
        std::string message;  // empty: silent
    };
    const std::string too_many = Msg_Table[2] + std::string(8, ' ');
    const Case cases[] = {
        {"sixteen points", 16, 0, 0, too_many},
        {"a curve", 5, 1, 0, Msg_Table[42]},
        {"two points", 2, 0, 0, Msg_Table[42]},
        {"a symbol", 5, 0, 7, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        basic::Reset_Shared_State();
        // This is the fixture's own SetUp, not the one of Commands_Test, because the message table
        // has to be built again after the reset.
        SetUp();
        const int line = Add_Points(Zigzag(1, c.points), c.curve);
        Line_Attr[1][line][2] = static_cast<std::int16_t>(c.kind);
        // Emptied first so that the silent case really proves silence and does not read a text
        // left by SetUp.
        Drafting().Set_Text("info", "");
        // (20000, 0) is point 2 of the zigzag, so the click hits the line in every case, the
        // two-point one included.
        Mouse(20000, 0);
        Smooth2_Tool();
        EXPECT_EQ(Line_Npts[1][line], c.points);
        EXPECT_EQ(Line_Attr[1][line][3], c.curve);
        EXPECT_EQ(Snapshots(), 0);
        EXPECT_EQ(Info(), c.message);
    }
}

// Points 5 units from an end are dropped before the count is checked. Four points become two, too
// few for a curve, so the tool refuses; the line stays shortened although no snapshot was taken.
TEST_F(Smooth_Test, CloseEndPointsAreDroppedAndStayDroppedOnRefusal) {
    const int line = Add_Line(1, {{0, 0}, {5, 0}, {100, 0}, {105, 0}});
    Mouse(50, 0);
    Smooth2_Tool();
    Expect_Points(1, line, {{0, 0}, {105, 0}});
    EXPECT_EQ(Info(), Msg_Table[42]);
    EXPECT_EQ(Snapshots(), 0);
}

TEST_F(Smooth_Test, Smooth1TwiceGivesThePolylineBack) {
    const int line = Add_Line(1, {{0, 0}, {40000, 0}, {40000, 40000}});
    Mouse(40000, 0);
    Smooth1_Tool();
    EXPECT_EQ(Line_Attr[1][line][3], 1);
    EXPECT_EQ(Info(), Msg_Table[40]);
    // The second run finds the curve flag set and clears it. Each run takes two snapshots, which
    // makes four, and the click far from any line afterwards must add none.
    Smooth1_Tool();
    EXPECT_EQ(Line_Attr[1][line][3], 0);
    Expect_Points(1, line, {{0, 0}, {40000, 0}, {40000, 40000}});
    EXPECT_EQ(Snapshots(), 4);
    Mouse(900000, 900000);
    Smooth1_Tool();
    EXPECT_EQ(Snapshots(), 4);
}

}  // namespace
