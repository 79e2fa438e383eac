/*
 * Checks the line pickers, which search the drawing for the line nearest the mouse and leave the
 * hit in global registers. Tests load lines or outline items, set the mouse, run a picker and read
 * back Cur_Layer, Cur_Line and the registers prepared from the hit. The pickers share one tie rule
 * but differ in reach, in the kinds they accept and in which point ends up in Geo_RX. The last
 * test compares Pick_Line_Among with a plain search over every segment. Tests that loop over cases
 * often call SetUp again to empty the tables.
 */
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/geometry/picking.h"
#include "core/geometry/spline.h"
#include "geometry_fixture.h"

namespace {

class Picking_Test : public Geometry_Test {};

using Picker = void (*)();
struct Named_Picker {
    const char* name;
    Picker run;
};
// The order matters: KindFilters pairs these entries by index with its expected flags.
const Named_Picker All_Pickers[] = {{"Pick_Line", &Pick_Line},         {"Pick_Any_Line", &Pick_Any_Line},
                                    {"Pick_Line2", &Pick_Line2},       {"Pick_Line_Swap", &Pick_Line_Swap},
                                    {"Pick_Line3", &Pick_Line3},       {"Pick_Line4", &Pick_Line4}};

TEST_F(Picking_Test, Radii) {
    EXPECT_FLOAT_EQ(Pick_Radius_Near(), 5125.0f / 30);
    EXPECT_FLOAT_EQ(Pick_Radius_Wide(), 5125.0f / 12);
    View_Scale = 2;
    EXPECT_FLOAT_EQ(Pick_Radius_Wide(), 5125.0f / 24);
}

TEST_F(Picking_Test, EqualDistancesGoToTheLaterLine) {
    for (const auto& p : All_Pickers) {
        SCOPED_TRACE(p.name);
        SetUp();
        Add_Line(1, {{0, -100}, {1000, -100}});
        Add_Line(1, {{0, 100}, {1000, 100}});
        Mouse(500, 0);
        p.run();
        EXPECT_EQ(Cur_Layer, 1);
        EXPECT_EQ(Cur_Line, 2);
        EXPECT_EQ(Cand_Count, 0);

        // Added without a reset: the new line ties with the two on layer 1 and wins because its
        // layer comes later.
        Layer_Count = 2;
        Add_Line(2, {{0, -100}, {1000, -100}});
        p.run();
        EXPECT_EQ(Cur_Layer, 2);
        EXPECT_EQ(Cur_Line, 1);
    }
}

TEST_F(Picking_Test, LineBeatsAnOutlineItemAtTheSameDistance) {
    Add_Item(1, {{0, -100}, {1000, -100}});
    Add_Line(1, {{0, 100}, {1000, 100}});
    Mouse(500, 0);
    Pick_Line_Swap();
    EXPECT_EQ(Hit_Kind, "内部線");
    Mouse(500, -90);
    Pick_Line_Swap();
    EXPECT_EQ(Hit_Kind, "外周線");
    EXPECT_EQ(Cur_Line, 1);
    EXPECT_EQ(Off_Count[0], 2);
}

TEST_F(Picking_Test, SegmentDistances) {
    struct Case {
        const char* name;
        Pts line;
        float mx, my;
        float dist;
        float near_x, near_y;
    } const cases[] = {
        {"foot inside the segment", {{0, 0}, {1000, 0}}, 400, 60, 60, 400, 0},
        {"beyond the end", {{0, 0}, {1000, 0}}, 1080, 60, 100, 1000, 0},
        {"before the start", {{0, 0}, {1000, 0}}, -30, 40, 50, 0, 0},
        {"zero-length segment measures to its second point", {{50, 50}, {50, 50}}, 50, 150, 100, 50,
         50},
    };
    // The distances come from right triangles: past the end, offsets of 80 and 60 give 100; before
    // the start, 30 and 40 give 50. All stay under the near radius of 170.83.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Add_Line(1, c.line);
        Mouse(c.mx, c.my);
        Pick_Line();
        EXPECT_EQ(Cur_Line, 1);
        EXPECT_EQ(Cur_Point, 1);
        EXPECT_FLOAT_EQ(Len_B, c.dist);
        EXPECT_FLOAT_EQ(Geo_RX, c.near_x);
        EXPECT_FLOAT_EQ(Geo_RY, c.near_y);
    }
}

TEST_F(Picking_Test, CurvesAreHitAlongTheirEvaluatedShape) {
    // The curve through (0,0), (10000,10000), (20000,0) bulges about 1,300 units beyond its
    // point polygon.
    Add_Line(1, {{0, 0}, {10000, 10000}, {20000, 0}}, 0, 1);
    Mouse(5000, 6880);
    Pick_Line3();
    EXPECT_EQ(Cur_Line, 1);
    EXPECT_LT(std::hypot(Circle_CX - 5000, Circle_CY - 6880), 50);

    // Along its stored points it lies farther away than the radius reaches.
    Pick_Any_Line();
    // The first stored segment lies on y = x, so (5000, 6880) is 1880 divided by the square root
    // of 2, about 1329 units, away from it, more than even the wide radius of 427. From (5000,
    // 5100) it is about 71.
    EXPECT_EQ(Cur_Line, 0);
    Mouse(5000, 5100);
    Pick_Any_Line();
    EXPECT_EQ(Cur_Line, 1);
    EXPECT_EQ(Cur_Seg, 1);
}

TEST_F(Picking_Test, CurveSegmentNumbers) {
    Add_Line(1, {{0, 0}, {1000, 1000}, {2000, 0}}, 0, 1);
    // Evaluated segment 9 (points 9..10) lies just before the knot: segment 1.
    Draw_Target = "プリンター";
    Ctrl_Count = 2;
    Ctrl_X[0] = 0; Ctrl_Y[0] = 0; Ctrl_X[1] = 1000; Ctrl_Y[1] = 1000; Ctrl_X[2] = 2000; Ctrl_Y[2] = 0;
    Spline_Evaluate();
    const float x9 = (Curve_X[9] + Curve_X[10]) / 2, y9 = (Curve_Y[9] + Curve_Y[10]) / 2;
    Mouse(x9, y9 + 1);
    Pick_Line();
    EXPECT_EQ(Cur_Point, 1);
    Pick_Line4();
    EXPECT_EQ(Cur_Seg, 1);
    // On the knot the later segments win the tie: segment 2.
    Mouse(1000, 1000);
    Pick_Line();
    EXPECT_EQ(Cur_Point, 2);
    Pick_Line2();
    EXPECT_EQ(Cur_Seg, 2);
}

TEST_F(Picking_Test, KindFilters) {
    struct Case {
        int kind, flag;
        bool line, any, two, swap, three, four;
    } const cases[] = {
        {0, 0, true, true, true, true, true, true},
        {6, 0, true, true, true, true, true, true},
        {7, 0, false, false, true, false, false, false},
        {8, 0, false, false, true, false, false, false},
        {9, 0, false, false, true, false, true, false},
        {10, 0, false, false, true, false, true, false},
        {98, 0, false, false, true, false, true, false},
        {0, 3, true, true, true, true, true, false},
    };
    for (const auto& c : cases) {
        // Same order as All_Pickers. Kinds 7 and 8 are found by Pick_Line2 alone, kinds 9, 10 and
        // 98 also by Pick_Line3, and a 3 in slot 6 shuts out Pick_Line4 only.
        const bool expected[] = {c.line, c.any, c.two, c.swap, c.three, c.four};
        for (int p = 0; p < 6; ++p) {
            SCOPED_TRACE("kind " + std::to_string(c.kind) + " slot 6 " + std::to_string(c.flag) +
                         ", " + All_Pickers[p].name);
            SetUp();
            const int line = Add_Line(1, {{0, 0}, {1000, 0}}, c.kind);
            Line_Attr[1][line][6] = static_cast<std::int16_t>(c.flag);
            Mouse(500, 20);
            All_Pickers[p].run();
            EXPECT_EQ(Cur_Line, expected[p] ? 1 : 0);
        }
    }
}

TEST_F(Picking_Test, PickersWithoutRadiusReachAnyDistance) {
    Add_Line(1, {{0, 0}, {1000, 0}});
    Mouse(500, 900000);
    for (const auto& p : All_Pickers) {
        SCOPED_TRACE(p.name);
        p.run();
        const std::string name = p.name;
        const bool reaches = name == "Pick_Line2" || name == "Pick_Line_Swap" || name == "Pick_Line4";
        EXPECT_EQ(Cur_Line, reaches ? 1 : 0);
    }
}

TEST_F(Picking_Test, NothingHitLeavesTheRecord) {
    // Markers that a miss must not touch. Cur_Line is then 0 while these still describe an earlier
    // hit, so code reading them has to look at Cur_Line first.
    Hit_Kind = "外周線";
    Cur_Seg = 7;
    Hit_Attr = 1;
    Geo_RX = 3;
    Cur_Layer = 2;
    Mouse(10, 10);
    for (const auto& p : All_Pickers) {
        SCOPED_TRACE(p.name);
        p.run();
        EXPECT_EQ(Cur_Layer, 1);
        EXPECT_EQ(Cur_Line, 0);
        EXPECT_EQ(Hit_Kind, "外周線");
        EXPECT_EQ(Cur_Seg, 7);
        EXPECT_EQ(Hit_Attr, 1);
    }
    Pick_Line();
    EXPECT_EQ(Cur_Point, 0);
    EXPECT_FLOAT_EQ(Len_B, 1e8f);
    EXPECT_EQ(Geo_RX, 3);
}

TEST_F(Picking_Test, PreparationOfAHit) {
    Add_Line(1, {{0, 0}, {1000, 0}, {1000, 1000}});
    // Segment 1 is 30 away and segment 2 is 100, so the hit is (900, 0) on segment 1; the nearest
    // stored point is point 2, at (1000, 0).
    Mouse(900, 30);
    Pick_Line3();
    EXPECT_EQ(Hit_Kind, "内部線");
    EXPECT_EQ(Cur_Seg, 1);
    EXPECT_EQ(Cur_Point, 2);
    EXPECT_EQ(Arg_Point, 2);
    EXPECT_EQ(Arg_Line1, 1);
    EXPECT_EQ(Geo_RX, 1000);  // the nearest stored point
    EXPECT_EQ(Geo_RY, 0);
    EXPECT_EQ(Base_X, 1000);
    EXPECT_EQ(Circle_CX, 900);  // the point on the line
    EXPECT_EQ(Circle_CY, 0);
    EXPECT_EQ(Off_Count[0], 3);
    EXPECT_EQ(Off_Count[1], 0);

    // Pick_Line4 keeps the point on the line in Geo_RX and Geo_RY, where Pick_Line3 and Pick_Line2
    // put the nearest stored point.
    Pick_Line4();
    EXPECT_EQ(Geo_RX, 900);  // the point on the line stays
    EXPECT_EQ(Geo_RY, 0);
    EXPECT_EQ(Cur_Point, 2);
    EXPECT_DOUBLE_EQ(Len_Result, 2000.0);

    Pick_Line2();
    EXPECT_EQ(Src_Line, 1);
    EXPECT_EQ(Geo_RX, 1000);
    EXPECT_EQ(Base_X, 900);  // stays at the mouse
    EXPECT_FLOAT_EQ(Min_Dist, std::hypot(100.0f, 30.0f));
}

TEST_F(Picking_Test, GroupValueOfTheHitLine) {
    const int line = Add_Line(1, {{0, 0}, {1000, 0}});
    // Floats of this size are 8 apart; 123456712 is 8 times 15432089, so it is held exactly and
    // can be compared exactly.
    Line_Group[1][line] = 123456712.0f;
    Mouse(10, 10);
    Pick_Line4();
    EXPECT_EQ(Group_Value, 123456712.0f);
}

TEST_F(Picking_Test, CurveHitsCarryTheirEvaluatedCurve) {
    struct Case {
        const char* name;
        Picker run;
    } const cases[] = {{"Pick_Any_Line", &Pick_Any_Line},
                       {"Pick_Line_Swap", &Pick_Line_Swap},
                       {"Pick_Line3", &Pick_Line3},
                       {"Pick_Line4", &Pick_Line4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Add_Line(1, {{0, 0}, {1000, 1000}, {2000, 0}}, 0, 1);
        Mouse(990, 950);
        c.run();
        EXPECT_EQ(Cur_Line, 1);
        EXPECT_EQ(Hit_Attr, 1);
        EXPECT_EQ(Cur_Point, 2);
        // The three points evaluate to 19 points on trace 1, and the stored point nearest the
        // click is number 10 of them. The length must exceed the 2828 units of the straight
        // segments.
        EXPECT_EQ(Off_Count[1], 19);
        EXPECT_EQ(Hit_Point, 10);
        EXPECT_GT(Len_Result, 2 * std::hypot(1000.0, 1000.0));
    }
}

TEST_F(Picking_Test, CurveFlagOtherThanOneBuildsNoCurveTrace) {
    Add_Line(1, {{0, 0}, {1000, 1000}, {2000, 0}}, 0, 2);
    Mouse(500, 700);
    Pick_Line3();
    EXPECT_EQ(Cur_Line, 1);
    EXPECT_EQ(Hit_Attr, 2);
    EXPECT_EQ(Off_Count[1], 0);
    EXPECT_EQ(Off_Count[0], 3);
}

TEST_F(Picking_Test, EndOrientation) {
    struct Case {
        const char* name;
        Picker run;
        const char* mode;
        float mx;
        bool reversed;
        const char* mode_after;
    } const cases[] = {
        {"start side, click near the last point", &Pick_Line4, Hit_Side_Start, 900, true, Hit_Swapped},
        {"start side, click near the first point", &Pick_Line4, Hit_Side_Start, 100, false, Hit_Side_Start},
        {"start side, click halfway", &Pick_Line3, Hit_Side_Start, 500, false, Hit_Side_Start},
        {"end side, click near the first point", &Pick_Line3, Hit_Side_End, 100, true, Hit_Swapped},
        {"swap, end side, click near the last point", &Pick_Line_Swap, Hit_Side_End, 900, false, ""},
        {"line 3, end side, click near the last point", &Pick_Line3, Hit_Side_End, 900, false, Hit_Side_End},
        {"swap, start side, click near the last point", &Pick_Line_Swap, Hit_Side_Start, 900, true, Hit_Swapped},
        {"no request", &Pick_Line_Swap, "", 900, false, ""},
    };
    // A start request puts the clicked end first in trace 0, an end request puts it last. A click
    // at x = 900 with a start request therefore reverses the trace and sets Hit_Swapped, while x =
    // 500 is a tie and keeps the order. Without a reversal Pick_Line_Swap clears the request, and
    // Pick_Line3 and Pick_Line4 leave it standing.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Add_Line(1, {{0, 0}, {500, 0}, {1000, 0}});
        Hit_End_Mode = c.mode;
        Mouse(c.mx, 20);
        c.run();
        EXPECT_EQ(Off_X[0][1], c.reversed ? 1000 : 0);
        EXPECT_EQ(Off_X[0][3], c.reversed ? 0 : 1000);
        EXPECT_EQ(Hit_End_Mode, c.mode_after);
        EXPECT_EQ(Line_X[1][1][1], 0);  // the table keeps its order
    }
}

TEST_F(Picking_Test, SwapAlwaysHitsThePaperFrame) {
    Add_Item(1, {{0, 0}, {0, 821000}});
    Mouse(500000, 400000);
    Pick_Line_Swap();
    EXPECT_EQ(Cur_Line, 1);
    EXPECT_EQ(Hit_Kind, "外周線");
}

}  // namespace

namespace {

// What the nearest-line search over every line finds, worked out segment by segment with each
// curve evaluated afresh: the oracle for the search along kept curves that skips far lines.
struct Nearest {
    int line = 0;
    float best = 1e8f;
    float rx = 0, ry = 0;
    float last[4] = {};   // the last segment examined
};

// Walks layer 1 in index order, taking the stored points of a straight line or the evaluated
// points of a curve, and keeps the nearest point found within the radius. As a side effect the
// curve registers hold the last curve evaluated, which the test then compares.
Nearest Nearest_By_Every_Segment(float radius) {
    Nearest r;
    for (int i = 1; i <= Line_Count[1]; ++i) {
        const float* xs = Line_X[1][i];
        const float* ys = Line_Y[1][i];
        int n = Line_Npts[1][i];
        if (Line_Attr[1][i][3] != 0) {
            Spline_Of_Points(xs, ys, n);
            // Each evaluation overwrites this buffer, so the pointers serve the current line only.
            xs = Curve_X;
            ys = Curve_Y;
            n = Curve_Count;
        }
        for (int k = 1; k < n; ++k) {
            const float x1 = xs[k], y1 = ys[k], x2 = xs[k + 1], y2 = ys[k + 1];
            const float dot = (Mouse_Y - y1) * (y2 - y1) + (Mouse_X - x1) * (x2 - x1);
            const float l2 = (y1 - y2) * (y1 - y2) + (x1 - x2) * (x1 - x2);
            // A segment without length is measured to its second point, which also avoids a
            // division by zero.
            float fx = x2, fy = y2;
            if (l2 != 0.0f) {
                // Beyond either end the stored end point is returned, not an interpolated one. The
                // test compares with EXPECT_EQ, so a formula that is equal only on paper could
                // fail in the last bit.
                const float t = dot / l2;
                fx = t < 0.0f ? x1 : (t > 1.0f ? x2 : (1.0f - t) * x1 + t * x2);
                fy = t < 0.0f ? y1 : (t > 1.0f ? y2 : (1.0f - t) * y1 + t * y2);
            }
            const double dx = static_cast<double>(fx) - Mouse_X, dy = static_cast<double>(fy) - Mouse_Y;
            const auto d = static_cast<float>(std::sqrt(dx * dx + dy * dy));
            // Recorded before the radius test, because the picker's Geo_X1 to Geo_Y2 are expected
            // to hold the last segment even when it is out of reach.
            r.last[0] = x1, r.last[1] = y1, r.last[2] = x2, r.last[3] = y2;
            // Strict against the radius, but a distance equal to the best still wins, which
            // favours the later line. The negated form also drops a distance that is not a number.
            if (!(radius > d) || !(d <= r.best)) continue;
            r.best = d;
            r.line = i;
            r.rx = fx;
            r.ry = fy;
        }
    }
    return r;
}

TEST_F(Picking_Test, KeptCurvesAndSkippedLinesFindWhatEverySegmentFinds) {
    View_Scale = 0.01f;   // a radius of 17,083 units: most lines are within it
    for (int i = 1; i <= 60; ++i) {
        const float x0 = 9000.0f * (i % 8), y0 = 7000.0f * (i / 8);
        Add_Line(1, {{x0, y0}, {x0 + 3000, y0 + 2500 * std::sin(0.7f * i)}, {x0 + 6000, y0 + 1000}, {x0 + 8000, y0 - 1500}},
                 0, i % 3 == 0 ? 1 : 0);
    }
    // A line drawn twice: the later one wins the tie.
    Add_Line(1, {{20000, 30000}, {24000, 33000}, {30000, 29000}}, 0, 1);
    Add_Line(1, {{20000, 30000}, {24000, 33000}, {30000, 29000}}, 0, 1);
    struct Edit {
        const char* name;
        void (*write)();
    };
    const Edit edits[] = {
        {"as drawn", [] {}},
        {"a curve point moved in the tables", [] { Line_Y[1][30][2] += 4000; }},
        {"a point added to a curve", [] {
             Line_X[1][60][5] = Line_X[1][60][4] + 2000;
             Line_Y[1][60][5] = Line_Y[1][60][4] + 2000;
             Line_Npts[1][60] = 5;
         }},
        {"a straight line made a curve", [] { Line_Attr[1][31][3] = 1; }},
        {"a curve made straight", [] { Line_Attr[1][33][3] = 0; }},
        {"coinciding curve points", [] { Line_X[1][27][2] = Line_X[1][27][1], Line_Y[1][27][2] = Line_Y[1][27][1]; }},
    };
    // The last mouse and (-40000, -40000) are farther than the radius from every line, so they
    // cover the miss.
    const std::pair<float, float> mice[] = {{23500, 32800}, {15000, 20000}, {3000, 1000}, {70000, 50000},
                                            {-40000, -40000}, {33000, 15000}, {200000, 200000}};
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.name);
        edit.write();
        for (const auto& [mx, my] : mice) {
            SCOPED_TRACE(testing::Message() << "mouse " << mx << ", " << my);
            Mouse(mx, my);
            const Nearest expected = Nearest_By_Every_Segment(Pick_Radius_Near());
            // The registers the last curve's evaluation leaves.
            const int curve_count = Curve_Count, ctrl_count = Ctrl_Count;
            const std::vector<float> curve_x(Curve_X + 1, Curve_X + 1 + curve_count);
            // Cleared so that the count left by the oracle cannot pass for the picker's own.
            Curve_Count = 0;
            Pick_Line_Among(nullptr);
            EXPECT_EQ(Cur_Line, expected.line);
            EXPECT_EQ(Len_B, expected.best);
            // A miss leaves Geo_RX and Geo_RY from an earlier pick, so they are compared on a hit
            // only.
            if (expected.line > 0) {
                EXPECT_EQ(Geo_RX, expected.rx);
                EXPECT_EQ(Geo_RY, expected.ry);
            }
            // These must match even when the last line was skipped as too far away.
            EXPECT_EQ(Geo_X1, expected.last[0]);
            EXPECT_EQ(Geo_Y1, expected.last[1]);
            EXPECT_EQ(Geo_X2, expected.last[2]);
            EXPECT_EQ(Geo_Y2, expected.last[3]);
            EXPECT_EQ(Ctrl_Count, ctrl_count);
            ASSERT_EQ(Curve_Count, curve_count);
            EXPECT_EQ(std::vector<float>(Curve_X + 1, Curve_X + 1 + curve_count), curve_x);
            EXPECT_EQ(Draw_Target, "");
        }
    }
}

}  // namespace
