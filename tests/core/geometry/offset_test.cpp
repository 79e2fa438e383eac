/*
 * Checks the offsets to both sides of a polyline, the parallel of the curve buffer and the inset
 * curves of outline items. Each test loads its input into the tables, runs a routine and compares
 * the points left there. Y grows downwards, so the right-hand side of travel towards +X is +Y.
 * Offset_Polyline puts the side nearer the mouse in polyline 1, while Offset_Polyline_B leaves the
 * right side in 1 and the left in 2.
 */
#include <cmath>

#include "core/geometry/curve_buf_offset.h"
#include "core/geometry/offset.h"
#include "geometry_fixture.h"

namespace {

class Offset_Test : public Geometry_Test {
protected:
    // Compares the listed points only and does not read Aux_Count, so a test that cares about the
    // count checks it separately.
    static void Expect_Aux(int p, Pts points, float tolerance = 0.01f) {
        int k = 0;
        for (const auto& [x, y] : points) {
            ++k;
            EXPECT_NEAR(Aux_X[p][k], x, tolerance) << "polyline " << p << " point " << k;
            EXPECT_NEAR(Aux_Y[p][k], y, tolerance) << "polyline " << p << " point " << k;
        }
    }
};

TEST_F(Offset_Test, CornerOffsetOnTheMouseSide) {
    struct Case {
        const char* name;
        float mx, my;
        bool exchanged;
    } const cases[] = {{"mouse on the right-hand side", 500, 300, false},
                       {"mouse on the left-hand side", 500, -300, true}};
    // The sides lie at y = 100 and y = -100 along the first segment. From (500, 300) they are 200
    // and 400 units away; from (500, -300) it is the reverse, so the polylines change places and
    // Cur_Line reads 2.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Set_Trace0({{0, 0}, {1000, 0}, {1000, 1000}});
        Offset_W = 100;
        Mouse(c.mx, c.my);
        Cur_Layer = 1;
        Cur_Line = 1;
        Offset_Polyline();
        const Pts right = {{0, 100}, {900, 100}, {900, 1000}};
        const Pts left = {{0, -100}, {1100, -100}, {1100, 1000}};
        Expect_Aux(1, c.exchanged ? left : right);
        Expect_Aux(2, c.exchanged ? right : left);
        if (c.exchanged) Expect_Aux(0, right);
        EXPECT_EQ(Aux_Count[1], 3);
        EXPECT_EQ(Aux_Count[2], 3);
        EXPECT_EQ(Cur_Line, c.exchanged ? 2 : 1);
        EXPECT_EQ(Arrow_Angle, 15.0f);
        EXPECT_EQ(Kept_Npts, 3);
        EXPECT_EQ(Sel_Count2, 2);
    }
}

TEST_F(Offset_Test, StraightVertexGivesTheCommonOffsetPoint) {
    // The two offset segments lie on one line and have no single intersection, so the join at
    // (500, 100) has to come from their common end.
    Set_Trace0({{0, 0}, {500, 0}, {1000, 0}});
    Offset_W = 100;
    Mouse(500, 300);
    Offset_Polyline();
    Expect_Aux(1, {{0, 100}, {500, 100}, {1000, 100}});
}

TEST_F(Offset_Test, VariantKeepsTheCountsAndTheSides) {
    Set_Trace0({{0, 0}, {1000, 0}, {1000, 1000}});
    Offset_W = 100;
    Mouse(500, -300);
    // Markers: this variant writes three points per side but leaves the counts alone, so they do
    // not give the length of its result.
    Aux_Count[1] = 7;
    Aux_Count[2] = 8;
    Cur_Line = 55;
    Offset_Polyline_B();
    EXPECT_EQ(Aux_Count[1], 7);
    EXPECT_EQ(Aux_Count[2], 8);
    EXPECT_EQ(Cur_Line, 55);
    EXPECT_EQ(Arrow_Angle, 90.0f);
    Expect_Aux(1, {{0, 100}, {900, 100}, {900, 1000}});
    Expect_Aux(2, {{0, -100}, {1100, -100}, {1100, 1000}});
}

TEST_F(Offset_Test, SingleSegmentHasNoJoins) {
    Set_Trace0({{0, 0}, {0, 1000}});
    Offset_W = 50;
    Offset_Polyline_B();
    // Travelling +Y (down the canvas), the right-hand side lies towards -X.
    Expect_Aux(1, {{-50, 0}, {-50, 1000}});
    Expect_Aux(2, {{50, 0}, {50, 1000}});
    // Bounds of the trace itself; the offset sides reach out to x = -50.
    EXPECT_EQ(Sel_Xmin, 0);
    EXPECT_EQ(Sel_Ymax, 1000);
}

TEST_F(Offset_Test, ZeroLengthSegmentCountsAsPointingAlongX) {
    Set_Trace0({{10, 10}, {10, 10}});
    Offset_W = 100;
    Offset_Polyline_B();
    Expect_Aux(1, {{10, 110}, {10, 110}});
    Expect_Aux(2, {{10, -90}, {10, -90}});
    EXPECT_EQ(Work_Flag, 1);
}

TEST_F(Offset_Test, TooShortInputChangesNothing) {
    Set_Trace0({{10, 10}});
    Aux_Count[1] = 4;
    Offset_Polyline();
    EXPECT_EQ(Aux_Count[1], 4);
}

TEST_F(Offset_Test, CurveLinesCompareTheSidesAsCurves) {
    Add_Line(1, {{0, 0}, {1000, 500}, {2000, 0}}, 0, 1);
    // The trace has no curve flag of its own; the line added with the same points carries it and
    // is selected by Cur_Layer and Cur_Line.
    Set_Trace0({{0, 0}, {1000, 500}, {2000, 0}});
    Offset_W = 100;
    Mouse(1000, 700);
    Cur_Layer = 1;
    Cur_Line = 1;
    Offset_Polyline();
    EXPECT_EQ(Cur_Line, 1);
    EXPECT_GT(Aux_Y[1][2], 500);
    EXPECT_EQ(Curve_Count, 20);  // the last candidate's curve
}

TEST_F(Offset_Test, SideChoiceTieGoesToTheFirstCandidate) {
    Aux_Count[1] = 2;
    Aux_X[1][1] = 0; Aux_Y[1][1] = 100; Aux_X[1][2] = 1000; Aux_Y[1][2] = 100;
    Aux_Count[2] = 2;
    Aux_X[2][1] = 0; Aux_Y[2][1] = -100; Aux_X[2][2] = 1000; Aux_Y[2][2] = -100;
    Sel_Count2 = 2;
    // Both candidates are 100 away. The earlier one wins here, whereas the line pickers give a tie
    // to the later line.
    Mouse(500, 0);
    Offset_Curve_Help();
    EXPECT_EQ(Cur_Line, 1);
    EXPECT_EQ(Cur_Point, 1);
    EXPECT_FLOAT_EQ(Len_A, 100);
}

TEST_F(Offset_Test, ReversingATrace) {
    Off_Count[0] = 3;
    Off_X[0][1] = 1; Off_Y[0][1] = 1; Off_X[0][2] = 2; Off_Y[0][2] = 2;
    Off_X[0][3] = 3; Off_Y[0][3] = 3;
    Curve_Count = 17;
    Work_Idx = 0;
    Offset_To_Curve();
    EXPECT_EQ(Off_X[0][1], 3);
    EXPECT_EQ(Off_Y[0][2], 2);
    EXPECT_EQ(Off_X[0][3], 1);
    EXPECT_EQ(Curve_Count, 17);
}

TEST_F(Offset_Test, CurveBufferParallel) {
    struct Case {
        const char* name;
        Pts in;
        Pts out;
    } const cases[] = {
        {"towards +X", {{0, 0}, {10000, 0}}, {{-1, -100}, {9999, -100}}},
        {"towards -X", {{10000, 0}, {0, 0}}, {{9999, 100}, {-1, 100}}},
        {"corner", {{0, 0}, {10000, 0}, {10000, 10000}}, {{-1, -100}, {10100, -100}, {10100, 9999}}},
        {"down the canvas", {{0, 0}, {0, 1000000}}, {{100, -1}, {100, 999999}}},
        {"a hair off the vertical", {{0, 0}, {-0.0625f, 1000000}}, {{100, -1}, {99.9375f, 999999}}},
    };
    // Each segment moves 100 to its left, and the outer ends also shift by -1 along X or Y,
    // whichever way the segment runs: (10000, 0) heading for -X becomes (9999, 100). The corner is
    // where the moved segments cross, (10100, -100), without that shift.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int k = Fill(Curve_X, Curve_Y, c.in);
        Curve_Count = static_cast<std::int16_t>(k);
        Curve_Buf_Offset();
        EXPECT_EQ(Curve_Count, k);
        k = 0;
        for (const auto& [x, y] : c.out) {
            ++k;
            EXPECT_NEAR(Curve_X[k], x, 0.01) << k;
            EXPECT_NEAR(Curve_Y[k], y, 0.01) << k;
        }
        // This is 2 even for the corner case, whose buffer holds three points.
        EXPECT_EQ(Aux_Count[1], 2);
    }
}

TEST_F(Offset_Test, CurveBufferOfOnePointIsLeftAlone) {
    Curve_Count = 1;
    Curve_X[1] = 5;
    Curve_Y[1] = 6;
    Curve_Buf_Offset();
    EXPECT_EQ(Curve_X[1], 5);
    EXPECT_EQ(Curve_Y[1], 6);
}

// Item 1 runs down the left edge, so its left-hand side faces into the sheet, and the others
// follow round the frame in the same sense. Moving 100 inwards on both axes takes its end from (0,
// 821000) to (100, 820900).
TEST_F(Offset_Test, ItemCurvesOfThePaperFrameAreInsetAndJoined) {
    Add_Item(1, {{0, 0}, {0, 821000}});
    Add_Item(1, {{0, 821000}, {1169000, 821000}});
    Add_Item(1, {{1169000, 821000}, {1169000, 0}});
    Add_Item(1, {{1169000, 0}, {0, 0}});
    Cur_Layer = 0;
    Item_Curves_Rebuild();
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(Item_Curve_Npts[1][i], 2);
    // Item 1 ends where the moved items 1 and 2 cross; item 4 closes onto item 1.
    EXPECT_NEAR(Item_Curve_X[1][1][2], 100, 0.5);
    EXPECT_NEAR(Item_Curve_Y[1][1][2], 820900, 0.5);
    EXPECT_EQ(Item_Curve_X[1][2][1], Item_Curve_X[1][1][2]);
    EXPECT_NEAR(Item_Curve_X[1][4][2], 100, 0.5);
    EXPECT_NEAR(Item_Curve_Y[1][4][2], 100, 0.5);
    EXPECT_EQ(Item_Curve_Y[1][1][1], Item_Curve_Y[1][4][2]);
}

TEST_F(Offset_Test, ItemCurvesOfACurvedItemAreThinned) {
    Add_Item(1, {{0, 0}, {100000, 50000}, {200000, 0}}, 1);
    Cur_Layer = 1;
    Item_Curves_Rebuild();
    EXPECT_EQ(Item_Curve_Npts[1][1], 19);
    EXPECT_EQ(Off_Count[1], 19);
}

TEST_F(Offset_Test, ItemCurvesStopQuietlyAtACurveOfMoreThan33Points) {
    Add_Item(1, {{0, 0}, {100000, 50000}, {200000, 0}, {300000, 50000}, {400000, 0}}, 1);
    Cur_Layer = 1;
    Item_Curves_Rebuild();
    // The count is stored in full although the points stop at index 33, so here it exceeds the
    // number of points written.
    EXPECT_GT(Item_Curve_Npts[1][1], 33);
    EXPECT_NE(Item_Curve_Y[1][1][33], 0);
    EXPECT_EQ(Item_Curve_Y[1][1][34], 0);
}

TEST_F(Offset_Test, ItemCurvesStopQuietlyPastTheTenthItem) {
    for (int i = 0; i < 11; ++i) Add_Item(1, {{1000.0f * i, 0}, {1000.0f * i + 500, 0}});
    Cur_Layer = 1;
    Item_Curves_Rebuild();
    EXPECT_EQ(Item_Curve_Npts[1][10], 2);
    EXPECT_EQ(Item_Curve_Npts[1][11], 0);
    EXPECT_EQ(Item_Curve_Y[1][1][1], 0);  // the later steps did not run
}

}  // namespace
