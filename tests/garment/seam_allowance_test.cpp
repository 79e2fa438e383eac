// Seam outlines offset from the outline items, the side point, the automatic join and the
// bounds of the seam build.
#include <gtest/gtest.h>

#include <cmath>

#include "app/tool_state.h"
#include "core/model/registers.h"
#include "garment/seam_allowance.h"
#include "render/draw_state.h"
#include "seam_fixture.h"

namespace {

TEST_F(Seam_Test, SidePointLiesOneCentimetreRightOfTheFirstSegmentOnTheCanvas) {
    struct Case {
        const char* name;
        Pt a, b;
        int flip;
        Pt side;
    };
    // Midpoint (10000, 10000); the canvas has Y downward, so right of +X is +Y.
    const Case cases[] = {
        {"east", {0, 10000}, {20000, 10000}, 0, {10000, 20000}},
        {"west", {20000, 10000}, {0, 10000}, 0, {10000, 0}},
        {"north", {10000, 20000}, {10000, 0}, 0, {20000, 10000}},
        {"south", {10000, 0}, {10000, 20000}, 0, {0, 10000}},
        {"east_flipped", {0, 10000}, {20000, 10000}, -1, {10000, 0}},
        {"south_flipped", {10000, 0}, {10000, 20000}, -1, {20000, 10000}},
        {"south_east", {0, 0}, {20000, 20000}, 0, {10000 - 7071.07f, 10000 + 7071.07f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        SA_Side_Flip = static_cast<std::int16_t>(c.flip);
        Item({c.a, c.b});
        EXPECT_EQ(SA_Offset(), 1);
        EXPECT_NEAR(Marker_X, c.side.x, 0.5f);
        EXPECT_NEAR(Marker_Y, c.side.y, 0.5f);
        EXPECT_EQ(Mouse_X, Marker_X);
        EXPECT_EQ(Mouse_Y, Marker_Y);
    }
}

TEST_F(Seam_Test, RectangleOutlinesMeetAtTheCornersOfTheLargerOrSmallerRectangle) {
    struct Case {
        const char* name;
        int flip;
        int tip_nearest;
        Pt lo, hi;  // corners of the rectangle the seam outlines run along
    };
    const Case cases[] = {
        {"outside", 0, 0, {190000, 290000}, {310000, 360000}},
        {"inside", -1, 0, {210000, 310000}, {290000, 340000}},
        {"tip_nearest_-1", 0, -1, {190000, 290000}, {310000, 360000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        SA_Side_Flip = static_cast<std::int16_t>(c.flip);
        Tip_Nearest = static_cast<std::int16_t>(c.tip_nearest);
        Rectangle();
        SA_Dispatch();
        EXPECT_EQ(SA_Count[0], 4);
        EXPECT_EQ(Seam_Count, 0);
        Expect_Outline(1, {{c.hi.x, c.hi.y}, {c.hi.x, c.lo.y}});
        Expect_Outline(2, {{c.hi.x, c.lo.y}, {c.lo.x, c.lo.y}});
        Expect_Outline(3, {{c.lo.x, c.lo.y}, {c.lo.x, c.hi.y}});
        Expect_Outline(4, {{c.lo.x, c.hi.y}, {c.hi.x, c.hi.y}});
        EXPECT_EQ(Line_Count[0], 0);
        EXPECT_EQ(Sel_Count, 0);
        EXPECT_EQ(Tip_Nearest, c.tip_nearest);
        EXPECT_EQ(Cmd_Name, "先端合わせ");
        EXPECT_EQ(Tool_Name, "縫い代の先端合わせ");
        for (int w = 1; w <= 2; ++w) EXPECT_EQ(Line_Attr[0][w][0], 12);
    }
}

TEST_F(Seam_Test, TheWrapAroundOutlineIsMadeBelowFiftyItemsAndNeverCounted) {
    for (const int n : {49, 50}) {
        SCOPED_TRACE(n);
        SetUp();
        Polygon(n, 500000, 200000);
        EXPECT_EQ(SA_Offset(), n);
        EXPECT_EQ(SA_Count[0], n < 50 ? n + 1 : n);
        EXPECT_EQ(SA_Npts[0][n + 1], n < 50 ? 2 : 0);
        SA_Dispatch();
        EXPECT_EQ(SA_Count[0], n);
        // Kind 0 at the last corner closes the chain exactly.
        EXPECT_EQ(SA_X[0][1][1], SA_X[0][n][2]);
        EXPECT_EQ(SA_Y[0][1][1], SA_Y[0][n][2]);
        // Outside: every outline point lies beyond the circle of the polygon's corners.
        EXPECT_GT(std::hypot(SA_X[0][1][2] - 500000, SA_Y[0][1][2] - 500000), 200000);
    }
}

TEST_F(Seam_Test, CornersThatOffsetsLeaveCloseAreJoinedAndKeepKindNine) {
    // The rectangle's top edge in two collinear items: their offsets end and start together.
    Item({{300000, 350000}, {300000, 300000}});
    Item({{300000, 300000}, {250000, 300000}}, 10, 0);
    Item({{250000, 300000}, {200000, 300000}});
    Item({{200000, 300000}, {200000, 350000}});
    Item({{200000, 350000}, {300000, 350000}});
    SA_Dispatch();
    EXPECT_EQ(Item_Attr[2][2][2], 9);
    EXPECT_EQ(Seam_Count, 0);
    Expect_Outline(2, {{310000, 290000}, {250000, 290000}});
    Expect_Outline(3, {{250000, 290000}, {190000, 290000}});
    EXPECT_EQ(Item_Attr[2][1][2], 0);
}

TEST_F(Seam_Test, KindNineBridgesAWideGapAndKindOneLeavesTheOffsets) {
    struct Case {
        int kind;
        int seam_lines;
    };
    for (const Case c : {Case{9, 1}, Case{1, 0}, Case{3, 0}}) {
        SCOPED_TRACE(c.kind);
        SetUp();
        Rectangle(c.kind);
        SA_Dispatch();
        EXPECT_EQ(Seam_Count, c.seam_lines);
        // Corner 1 untouched: outline 1 ends and outline 2 starts where the offsets put them.
        Expect_Outline(1, {{310000, 360000}, {310000, 300000}});
        Expect_Outline(2, {{300000, 290000}, {190000, 290000}});
        if (c.seam_lines == 1) {
            Expect_Seam_Line(1, {{310000, 300000}, {300000, 290000}}, 14, 6);
            EXPECT_EQ(Seam_Attr[1][3], 0);
        }
    }
}

TEST_F(Seam_Test, NoItemsBuildNothing) {
    SA_Dispatch();
    EXPECT_EQ(SA_Count[0], 0);
    EXPECT_EQ(Seam_Count, 0);
}

TEST_F(Seam_Test, AnItemThatCannotBeOffsetEndsTheBuildBeforeIt) {
    Rectangle();
    Item_Npts[2][3] = Point_Capacity + 1;
    SA_Dispatch();
    // Outlines 1 and 2 are built and their shared corner treated; nothing past them.
    EXPECT_EQ(SA_Count[0], 2);
    Expect_Outline(1, {{310000, 350000}, {310000, 290000}});
    Expect_Outline(2, {{310000, 290000}, {200000, 290000}});
}

TEST_F(Seam_Test, SeamLinesStopAtTheTableSizeWithTheItemsUntouched) {
    // 251 corners of kind 5 would need 502 seam lines; alternate widths keep the corners open.
    const int n = 251;
    Polygon(n, 800000, 600000, 5, 10, 20);
    const float x1 = Item_X[2][7][1], y2 = Item_Y[2][7][2];
    SA_Dispatch();
    EXPECT_EQ(Seam_Count, Seam_Line_Capacity);
    EXPECT_EQ(SA_Count[0], n);
    EXPECT_EQ(Item_X[2][7][1], x1);
    EXPECT_EQ(Item_Y[2][7][2], y2);
}

}  // namespace
