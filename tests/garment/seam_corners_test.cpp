// The corner treatments on the worked rectangle and on shapes that show each rule: the meet at
// convex and concave corners, squared corners, mirrored folds and their failure.
#include <gtest/gtest.h>

#include "garment/seam_corners.h"
#include "seam_fixture.h"

namespace {

TEST_F(Seam_Test, KindZeroMeetsAtConvexAndConcaveCorners) {
    // An L: the rectangle without its top-left quarter; the corner at (250000, 325000) is concave.
    Item({{300000, 350000}, {300000, 300000}}, 15);
    Item({{300000, 300000}, {250000, 300000}});
    Item({{250000, 300000}, {250000, 325000}});
    Item({{250000, 325000}, {200000, 325000}});
    Item({{200000, 325000}, {200000, 350000}});
    Item({{200000, 350000}, {300000, 350000}});
    SA_Dispatch();
    EXPECT_EQ(Seam_Count, 0);
    Expect_Outline(1, {{315000, 360000}, {315000, 290000}});
    Expect_Outline(2, {{315000, 290000}, {240000, 290000}});
    Expect_Outline(3, {{240000, 290000}, {240000, 315000}});
    Expect_Outline(4, {{240000, 315000}, {190000, 315000}});
    Expect_Outline(6, {{190000, 360000}, {315000, 360000}});
}

TEST_F(Seam_Test, KindZeroMovesTheEndControlPointsOfCurvesOntoTheCrossing) {
    // The rectangle's edges as curves of three control points on a straight line.
    Item({{300000, 350000}, {300000, 325000}, {300000, 300000}}, 10, 0, 1);
    Item({{300000, 300000}, {250000, 300000}, {200000, 300000}}, 10, 0, 1);
    Item({{200000, 300000}, {200000, 325000}, {200000, 350000}}, 10, 0, 1);
    Item({{200000, 350000}, {250000, 350000}, {300000, 350000}}, 10, 0, 1);
    SA_Dispatch();
    Expect_Outline(1, {{310000, 360000}, {310000, 325000}, {310000, 290000}}, 2.0f);
    Expect_Outline(2, {{310000, 290000}, {250000, 290000}, {190000, 290000}}, 2.0f);
    EXPECT_EQ(SA_Curve[0][1], 1);
}

TEST_F(Seam_Test, SquaredAndFoldedCornersAddTheirSeamLines) {
    struct Line {
        std::vector<Pt> points;
        int colour, kind;
    };
    struct Case {
        int kind;
        std::vector<Pt> outline1, outline2;
        std::vector<Line> lines;
    };
    const Case cases[] = {
        {5, {{310000, 360000}, {310000, 300000}}, {{300000, 290000}, {190000, 290000}},
         {{{{310000, 300000}, {310000, 290000}, {300000, 290000}}, 14, 6},
          {{{300000, 290000}, {300000, 300000}, {310000, 300000}}, 5, 6}}},
        {6, {{310000, 360000}, {310000, 300000}}, {{300000, 290000}, {190000, 290000}},
         {{{{310000, 300000}, {310000, 290000}, {300000, 290000}}, 14, 6},
          {{{300000, 290000}, {300000, 300000}, {310000, 300000}}, 8, 6}}},
        // Folded about the top edge: the mirror of outline 1 runs up from the fold to outline 2.
        {7, {{310000, 360000}, {310000, 300000}}, {{310000, 290000}, {190000, 290000}},
         {{{{310000, 290000}, {310000, 300000}}, 14, 0}, {{{300000, 300000}, {310000, 300000}}, 8, 6}}},
        // Folded about the right edge: the mirror of outline 2 runs right from the fold to outline 1.
        {8, {{310000, 360000}, {310000, 290000}}, {{300000, 290000}, {190000, 290000}},
         {{{{300000, 290000}, {310000, 290000}}, 14, 0}, {{{300000, 300000}, {300000, 290000}}, 8, 6}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        SetUp();
        Rectangle(c.kind);
        SA_Dispatch();
        Expect_Outline(1, c.outline1);
        Expect_Outline(2, c.outline2);
        ASSERT_EQ(Seam_Count, static_cast<int>(c.lines.size()));
        for (int m = 1; m <= Seam_Count; ++m) {
            Expect_Seam_Line(m, c.lines[m - 1].points, c.lines[m - 1].colour, c.lines[m - 1].kind);
        }
        // The item reversed during a kind-5 corner runs in its own direction again.
        Expect_Points(Item_X[2][1], Item_Y[2][1], Item_Npts[2][1], {{300000, 350000}, {300000, 300000}});
        EXPECT_EQ(Line_Count[0], 0);
        EXPECT_EQ(SA_Count[0], 4);
    }
}

TEST_F(Seam_Test, SquaredCornerUsesTheWidthOfItsSide) {
    // Kind 5 squares at the own width (15 mm), kind 6 at the next item's (15 mm).
    Rectangle(5);
    Item_Attr[2][1][1] = 15;
    SA_Dispatch();
    Expect_Seam_Line(1, {{315000, 300000}, {315000, 290000}, {300000, 290000}}, 14, 6);
    SetUp();
    Rectangle(6);
    Item_Attr[2][2][1] = 15;
    SA_Dispatch();
    Expect_Seam_Line(1, {{310000, 300000}, {310000, 285000}, {300000, 285000}}, 14, 6);
}

TEST_F(Seam_Test, AFoldAlongAParallelSeamLineEndsTheBuildAtThatCorner) {
    for (const int kind : {7, 8}) {
        SCOPED_TRACE(kind);
        SetUp();
        // The top edge in two collinear items of different widths, folded at their corner.
        Item({{300000, 350000}, {300000, 300000}});
        Item({{300000, 300000}, {250000, 300000}}, 10, kind);
        Item({{250000, 300000}, {200000, 300000}}, 15);
        Item({{200000, 300000}, {200000, 350000}});
        Item({{200000, 350000}, {300000, 350000}});
        SA_Dispatch();
        EXPECT_EQ(Seam_Count, 0);
        EXPECT_EQ(SA_Count[0], 6);
        Expect_Outline(2, {{310000, 290000}, {250000, 290000}});
        Expect_Outline(3, {{250000, 285000}, {200000, 285000}});
        EXPECT_EQ(Item_Attr[2][2][2], kind);
    }
}

}  // namespace
