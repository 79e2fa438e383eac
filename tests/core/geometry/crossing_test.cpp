/*
 * Checks how a path is cut where another crosses it, and how a segment is extended to a corner on
 * a drawn line. A test fills paths, traces or lines, sets the mouse, runs a routine and reads the
 * result from global registers. Path 1 is the boundary, path 2 the target that is shortened, and
 * path 3 receives the part cut off. Hit_Found reads -1 for a hit and 0 for none.
 */
#include "core/geometry/crossing.h"
#include "core/model/registers.h"
#include "geometry_fixture.h"

namespace {

class Crossing_Test : public Geometry_Test {
protected:
    static void Path(int p, Pts points) {
        Path_Count[p] = static_cast<std::int16_t>(Fill(Path_X[p], Path_Y[p], points));
    }
};

TEST_F(Crossing_Test, CrossingNearestTheMouseSplitsPath2) {
    Path(1, {{0, 500}, {3000, 500}});
    // Crosses y = 500 at x = 100 on segment 1 and at x = 2000 on segment 3. From the mouse these
    // are about 1803 and 141 units away, so path 2 keeps points 1 to 3 plus the crossing, and path
    // 3 runs from the crossing to (2000, 0).
    Path(2, {{100, 0}, {100, 1000}, {2000, 1000}, {2000, 0}});
    Cmd_Name = "直 線";
    Mouse(1900, 400);
    Tip_Align();
    EXPECT_EQ(Hit_Found, -1);
    EXPECT_EQ(Found_X, 2000);
    EXPECT_EQ(Found_Y, 500);
    EXPECT_EQ(Cur_Line, 3);
    ASSERT_EQ(Path_Count[2], 4);
    EXPECT_EQ(Path_X[2][4], 2000);
    EXPECT_EQ(Path_Y[2][4], 500);
    ASSERT_EQ(Path_Count[3], 2);
    EXPECT_EQ(Path_Y[3][1], 500);
    EXPECT_EQ(Path_Y[3][2], 0);
}

TEST_F(Crossing_Test, TipAlignmentOnlyFindsTheCrossing) {
    Path(1, {{0, 500}, {3000, 500}});
    Path(2, {{100, 0}, {100, 1000}});
    Cmd_Name = "先端合わせ";
    Tip_Align();
    EXPECT_EQ(Hit_Found, -1);
    EXPECT_EQ(Path_Count[2], 2);
    EXPECT_EQ(Path_Count[3], 0);
}

TEST_F(Crossing_Test, CrossingOnAStoredPointCutsThere) {
    Path(1, {{0, 1000}, {3000, 1000}});
    Path(2, {{100, 0}, {100, 1000}, {2000, 1000}, {2000, 2000}});
    Mouse(100, 1000);
    Tip_Align();
    EXPECT_EQ(Cut_Found, 1);
    EXPECT_EQ(Cur_Line, 2);
    // The cut falls on stored point 2, which is not doubled: path 2 ends there and path 3 takes it
    // as the first of its three points.
    EXPECT_EQ(Path_Count[2], 2);
    EXPECT_EQ(Path_Count[3], 3);
    EXPECT_EQ(Path_X[3][1], 100);
}

TEST_F(Crossing_Test, CrossingAtTheOriginIsFound) {
    Path(1, {{-1000, 0}, {1000, 0}});
    Path(2, {{0, -1000}, {0, 1000}});
    Tip_Align();
    // Zeros are a valid result here, yet a miss also leaves Found_X at 0, so only Hit_Found tells
    // the two apart.
    EXPECT_EQ(Hit_Found, -1);
    EXPECT_EQ(Found_X, 0);
    EXPECT_EQ(Found_Y, 0);
}

TEST_F(Crossing_Test, CrossingsNearTheEndsOfPath2DoNotCount) {
    Path(1, {{0, 5}, {3000, 5}});
    Path(2, {{100, 0}, {100, 1000}});
    Tip_Align_2();
    EXPECT_EQ(Hit_Found, 0);
    Tip_Align();
    EXPECT_EQ(Hit_Found, 0);
    EXPECT_EQ(Found_X, 0);
}

TEST_F(Crossing_Test, CrossingTestStopsAtTheFirstPair) {
    Path(1, {{0, 500}, {3000, 500}});
    Path(2, {{100, 0}, {100, 1000}, {2000, 1000}, {2000, 0}});
    Tip_Align_2();
    EXPECT_EQ(Hit_Found, -1);
    // x = 2000 is crossed too, but segment 1 comes first; the mouse plays no part, unlike in
    // Tip_Align.
    EXPECT_EQ(Cross_X, 100);
}

TEST_F(Crossing_Test, CurveTargetSplitsOnItsDrawnCurve) {
    struct Case {
        const char* name;
        Pts curve;
        float end_x, end_y;
    } const cases[] = {
        {"the drawn curve meets the boundary", {{0, 0}, {500, 30}, {1000, 0}}, 500, 30},
        {"only the point polygon meets it", {{0, 100}, {400, 100}}, 500, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Trace 0 meets x = 500 at (500, 0). In the second case the curve stops at x = 400, so the
        // cut falls on trace 0's crossing instead.
        Off_Count[0] = static_cast<std::int16_t>(Fill(Off_X[0], Off_Y[0], {{0, 0}, {1000, 0}}));
        Off_Count[1] = static_cast<std::int16_t>(Fill(Off_X[1], Off_Y[1], c.curve));
        Path(1, {{500, -1000}, {500, 1000}});
        Path(2, c.curve);
        Cmd_Name = "延長";
        Mouse(300, 0);
        Tip_Align_Run2();
        EXPECT_EQ(Hit_Found, -1);
        ASSERT_EQ(Path_Count[2], 2);
        ASSERT_EQ(Path_Count[3], 2);
        EXPECT_EQ(Path_X[2][2], c.end_x);
        EXPECT_EQ(Path_Y[2][2], c.end_y);
        EXPECT_EQ(Path_X[3][1], c.end_x);
        EXPECT_EQ(Path_Y[3][1], c.end_y);
    }
}

TEST_F(Crossing_Test, CornerOfACurve) {
    Add_Line(1, {{5000, -3000}, {5600, 0}, {5000, 3000}}, 0, 1);
    // Stops short of the curve, so only its extension can reach the corner; the end point itself
    // must stay where it is.
    Pt_X1 = 0; Pt_Y1 = 1000; Pt_X2 = 4900; Pt_Y2 = 1000;
    Mouse(5300, 1000);
    Tip_Corner();
    EXPECT_EQ(Hit_Found, -1);
    // The drawn curve bulges beyond its point polygon, which meets y = 1000 at x = 5400.
    EXPECT_GT(Geo_RX, 5420);
    EXPECT_LT(Geo_RX, 5600);
    EXPECT_NEAR(Geo_RY, 1000, 0.01);
    EXPECT_NEAR(Len_C[0], Geo_RX - 5300, 0.01);
    EXPECT_EQ(Pt_X2, 4900);
    EXPECT_EQ(Pt_Y2, 1000);
}

TEST_F(Crossing_Test, CornerWhileTipAlignmentRuns) {
    // Under "先端合わせ" the crossing finder does not split; the corner is its crossing.
    Add_Line(1, {{5000, -3000}, {5000, 3000}});
    Cmd_Name = "先端合わせ";
    Pt_X1 = 0; Pt_Y1 = 0; Pt_X2 = 4900; Pt_Y2 = 0;
    Mouse(5100, 10);
    Tip_Corner();
    EXPECT_EQ(Hit_Found, -1);
    EXPECT_EQ(Geo_RX, 5000);
    EXPECT_EQ(Geo_RY, 0);
}

TEST_F(Crossing_Test, NoCornerWithoutALine) {
    Pt_X1 = 0; Pt_Y1 = 0; Pt_X2 = 4900; Pt_Y2 = 0;
    Geo_RX = 7;
    Mouse(5300, 0);
    Tip_Corner();
    EXPECT_EQ(Hit_Found, 0);
    EXPECT_FLOAT_EQ(Len_C[0], 1e8f);
    EXPECT_EQ(Geo_RX, 7);
    EXPECT_EQ(Pt_X2, 4900);
}

TEST_F(Crossing_Test, NoCornerForASegmentWithoutDirection) {
    Add_Line(1, {{5000, -3000}, {5000, 3000}});
    // Both ends coincide, so there is no direction to extend along, although the line is only 100
    // units away.
    Pt_X1 = 4900; Pt_Y1 = 0; Pt_X2 = 4900; Pt_Y2 = 0;
    Mouse(5000, 0);
    Tip_Corner();
    EXPECT_EQ(Hit_Found, 0);
}

}  // namespace
