/*
 * Exercises procedures that find a point on, beyond or beside a segment, or along a polyline. They
 * take no arguments: a test writes the ends and a distance or length into shared registers, makes
 * the call and reads the point from Geo_RX and Geo_RY. Where a call must write nothing, marker
 * numbers are planted in the results first.
 */
#include <cmath>

#include "core/geometry/points.h"
#include "geometry_fixture.h"

namespace {

class Points_Test : public Geometry_Test {};

// The distance d runs from point 1 towards point 2. In the 3-4-5 case the direction is (0.6, 0.8),
// so 100 gives (60, 80) along the segment and (-60, -80) behind its start.
struct Seg_Case {
    const char* name;
    float x1, y1, x2, y2, d;
    float along_x, along_y, back_x, back_y;
};

TEST_F(Points_Test, AlongAndBehindASegment) {
    const Seg_Case cases[] = {
        {"3-4-5 triangle", 0, 0, 300, 400, 100, 60, 80, -60, -80},
        {"beyond the end", 0, 0, 1000, 0, 1500, 1500, 0, -1500, 0},
        {"negative distance", 0, 0, 0, 1000, -200, 0, -200, 0, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Geo_X1 = c.x1; Geo_Y1 = c.y1; Geo_X2 = c.x2; Geo_Y2 = c.y2; Dist_Arg = c.d;
        Pt_Along_Seg();
        EXPECT_FLOAT_EQ(Geo_RX, c.along_x);
        EXPECT_FLOAT_EQ(Geo_RY, c.along_y);
        // Reads the registers filled once for the case, so the check also relies on Pt_Along_Seg
        // leaving the ends and the distance unchanged.
        Pt_Extend_Back();
        EXPECT_FLOAT_EQ(Geo_RX, c.back_x);
        EXPECT_FLOAT_EQ(Geo_RY, c.back_y);
        EXPECT_FLOAT_EQ(Ext_X, c.back_x);
        EXPECT_FLOAT_EQ(Ext_Y, c.back_y);
    }
}

TEST_F(Points_Test, ShortSegmentLeavesTheResultsAlone) {
    for (auto procedure : {&Pt_Along_Seg, &Pt_Extend_Back}) {
        Geo_RX = 7; Geo_RY = 8; Ext_X = 9; Ext_Y = 10;
        // The ends lie only about 0.005 apart, and the four markers must survive both procedures.
        Geo_X1 = 100; Geo_Y1 = 100; Geo_X2 = 100.005f; Geo_Y2 = 100; Dist_Arg = 50;
        procedure();
        EXPECT_EQ(Geo_RX, 7);
        EXPECT_EQ(Geo_RY, 8);
        EXPECT_EQ(Ext_X, 9);
        EXPECT_EQ(Ext_Y, 10);
    }
}

TEST_F(Points_Test, OnAWorkSegment) {
    struct Case {
        const char* name;
        float ax, ay, bx, by, d, x, y;
    } const cases[] = {
        {"vertical", 100, 0, 100, 500, 200, 100, 200},
        {"coinciding vertices", 100, 50, 100, 50, 30, 70, 50},
        {"horizontal", 0, 0, 1000, 0, 250, 250, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Aux_X[0][3] = c.ax; Aux_Y[0][3] = c.ay; Aux_X[0][4] = c.bx; Aux_Y[0][4] = c.by;
        // Picks the segment from vertex 3 to vertex 4. When the two coincide a point is still
        // expected, at 100 - 30 = 70 with y kept, and Min_Dist must stay finite.
        Seg_Start = 3;
        Dist_Arg = c.d;
        Pt_On_Work_Seg();
        EXPECT_NEAR(Geo_RX, c.x, 0.001);
        EXPECT_NEAR(Geo_RY, c.y, 0.001);
        EXPECT_TRUE(std::isfinite(Min_Dist));
    }
}

TEST_F(Points_Test, OnThePointTable) {
    Piece_X[1][2] = 0; Piece_Y[1][2] = 0; Piece_X[1][3] = 300; Piece_Y[1][3] = 400;
    Seg_Start = 2;
    Dist_Arg = 100;
    Pt_On_Table_Seg();
    EXPECT_FLOAT_EQ(Geo_RX, 60);
    EXPECT_FLOAT_EQ(Geo_RY, 80);

    // Coinciding points give no direction: nothing is written.
    Piece_X[1][3] = 0; Piece_Y[1][3] = 0;
    Geo_RX = 5; Geo_RY = 6;
    Pt_On_Table_Seg();
    EXPECT_EQ(Geo_RX, 5);
    EXPECT_EQ(Geo_RY, 6);
}

TEST_F(Points_Test, AtAPathLength) {
    struct Case {
        const char* name;
        float len, x, y;
        int seg;
        float rest;
    } const cases[] = {
        {"on the second segment", 1500, 1000, 500, 2, 500},
        {"exactly at a vertex: start of the next segment", 1000, 1000, 0, 2, 0},
        {"on the first segment", 250, 250, 0, 1, 250},
        {"past the end: on the last segment's extension", 2300, 1000, 1300, 2, 1300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Two segments of 1000 at a right angle. A length of 1500 leaves 1500 - 1000 = 500 on
        // segment 2, hence (1000, 500); 2300 leaves 1300, which runs past the last vertex.
        Aux_Count[0] = 3;
        Aux_X[0][1] = 0; Aux_Y[0][1] = 0;
        Aux_X[0][2] = 1000; Aux_Y[0][2] = 0;
        Aux_X[0][3] = 1000; Aux_Y[0][3] = 1000;
        Path_Len = c.len;
        Pt_At_Length();
        EXPECT_NEAR(Geo_RX, c.x, 0.01);
        EXPECT_NEAR(Geo_RY, c.y, 0.01);
        EXPECT_EQ(Seg_Start, c.seg);
        EXPECT_EQ(Cur_Point, c.seg);
        EXPECT_EQ(Work_Idx, c.seg - 1);
        // The call replaces Dist_Arg with the length left over on the segment it found.
        EXPECT_FLOAT_EQ(Dist_Arg, c.rest);
    }
}

TEST_F(Points_Test, AtAPathLengthOfAPolylineWithoutSegments) {
    Aux_Count[0] = 1;
    Geo_RX = 3; Geo_RY = 4; Cur_Point = 9;
    Path_Len = 10;
    Pt_At_Length();
    EXPECT_EQ(Geo_RX, 3);
    EXPECT_EQ(Geo_RY, 4);
    EXPECT_EQ(Cur_Point, 9);
}

TEST_F(Points_Test, OnThePerpendicularAtAnEnd) {
    struct Case {
        const char* name;
        float x2, y2;
        int flag;
        float x, y, tolerance;
    } const cases[] = {
        {"vertical, 1", 0, 1000, 1, 100, 0, 0.001f},
        {"vertical, 2", 0, 1000, 2, -100, 0, 0.001f},
        {"vertical, 3", 0, 1000, 3, 100, 1000, 0.001f},
        {"vertical, 4", 0, 1000, 4, -100, 1000, 0.001f},
        {"vertical, other flag", 0, 1000, 0, 0, 0, 0},
        {"horizontal, 1", 1000, 0, 1, 0.01f, 100, 0.0001f},
        {"horizontal, 2", 1000, 0, 2, -0.01f, -100, 0.0001f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Geo_X1 = 0; Geo_Y1 = 0; Geo_X2 = c.x2; Geo_Y2 = c.y2;
        Dist_Arg = 100;
        // Flags 1 and 2 pick the two sides at the start, 3 and 4 those at the end. The results are
        // not reset between cases, so the call with flag 0 must itself bring back (0, 0) after
        // (-100, 1000).
        Work_Flag = static_cast<std::int16_t>(c.flag);
        Pt_Quadrant();
        EXPECT_NEAR(Geo_RX, c.x, c.tolerance);
        EXPECT_NEAR(Geo_RY, c.y, c.tolerance);
    }
}

TEST_F(Points_Test, PerpendicularWithOverflowingInputEndsQuietly) {
    // The difference of the ends, -6e38, exceeds the largest float, about 3.4e38.
    Geo_X1 = 3e38f; Geo_Y1 = 0; Geo_X2 = -3e38f; Geo_Y2 = 0;
    Dist_Arg = 100;
    Work_Flag = 1;
    Pt_Quadrant();
    EXPECT_EQ(Geo_RX, 0);
    EXPECT_EQ(Geo_RY, 0);
}

TEST_F(Points_Test, PerpendicularPointBeyondTheRangeIsNotWritten) {
    // A vertical segment at X = 3e38: the side point at X + 3e38 overflows, so the result
    // stays at (0, 0); on the other side it is written.
    Geo_X1 = 3e38f; Geo_Y1 = 5; Geo_X2 = 3e38f; Geo_Y2 = 1005;
    Dist_Arg = 3e38f;
    Work_Flag = 1;
    Pt_Quadrant();
    EXPECT_EQ(Geo_RX, 0);
    EXPECT_EQ(Geo_RY, 0);
    Work_Flag = 2;
    Pt_Quadrant();
    // X is 3e38 - 3e38 = 0, the same as before the call, so only Y = 5 shows that the point was
    // written.
    EXPECT_EQ(Geo_RX, 0);
    EXPECT_EQ(Geo_RY, 5);
}

}  // namespace
