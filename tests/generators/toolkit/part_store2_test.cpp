// Registration into the two-piece sleeve window's part store: text elements, the line
// adjustments, the reset for the next element and the refusal of what the store cannot hold.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "app/tool_state.h"
#include "core/basic/shared_state.h"
#include "core/model/registers.h"
#include "garment/marks.h"
#include "generators/toolkit/test_generator.h"
#include "render/draw_state.h"

namespace {

using Attr = std::array<std::int16_t, 7>;

// Points store at the sleeve window's part store once the shared registers have been reset.
// Elements are addressed by part and then by number from 1, and registration takes its input
// partly from the store's Next_ fields and partly from globals such as Draw_Colour and Cur_Style,
// so a test has to set both.
class Part_Store : public ::testing::Test {
protected:
    void SetUp() override {
        basic::Reset_Shared_State();
        store = &Generator<Registration_Copy::F袖>();
    }
    void TearDown() override { platform::Forms::Unload_All(); }
    // Borrowed from Generator and fetched again in each SetUp; the fixture does not own or delete
    // it.
    Part_Store2* store = nullptr;
};

// The text's colour 7 replaces the current drawing colour 15, and the five points come from the
// frame, not from Next_Npts. The frame starts at the marker, runs 1 cm in x and 0.5 cm down in y,
// and repeats its first point to close.
TEST_F(Part_Store, ATextElementGetsColour7Kind98AndItsFrame) {
    store->Store2_Part = 4;
    store->Next_Text = "B";
    store->Next_Name = "袖山・文字";
    Draw_Colour = 15;
    Marker_X = 100000;
    Marker_Y = 200000;
    ASSERT_TRUE(store->順路10_zoku登録());
    ASSERT_EQ(store->Store2_Count[4], 1);
    EXPECT_EQ(store->Store2_Npts[4][1], 5);
    EXPECT_EQ(store->Store2_Attr[4][1], (Attr{7, 0, 98, 0, 0, 0, 0}));
    EXPECT_EQ(store->Store2_Text[4][1], "B");
    EXPECT_EQ(store->Store2_Name[4][1], "袖山・文字");
    const float xs[] = {100000, 110000, 110000, 100000, 100000};
    const float ys[] = {200000, 200000, 195000, 195000, 200000};
    for (int k = 1; k <= 5; ++k) {
        EXPECT_FLOAT_EQ(store->Store2_X[4][1][k], xs[k - 1]) << k;
        EXPECT_FLOAT_EQ(store->Store2_Y[4][1][k], ys[k - 1]) << k;
    }
}

// The first four numbers are what the caller sets; npts_out and attr are what must be stored. In
// attr, slot 0 is the colour, slot 1 the line style, slot 2 the kind and slot 3 the curve flag.
struct Line_Case {
    const char* what;
    std::int16_t colour, npts, curve, attr6;
    std::int16_t npts_out;
    Attr attr;
};

// Next_Curve -1 stores a curve flag of 1 and 0 stores 0, but two rules override it: a slot 6 of 3
// forces colour 11 and a straight line, and a single point is raised to a straight line of two.
TEST_F(Part_Store, LineElementsTakeTheirSlotsAndTheNextOneStartsAfresh) {
    const Line_Case cases[] = {
        {"curve", 15, 5, -1, 0, 5, {15, 2, 0, 1, 0, 0, 0}},
        {"colour 8 marks slot 4", 8, 5, -1, 0, 5, {8, 2, 0, 1, 2, 0, 0}},
        {"slot 6 of 3 is a straight colour-11 line", 15, 5, -1, 3, 5, {11, 2, 0, 0, 2, 0, 3}},
        {"one point is a straight two-point line", 15, 1, -1, 0, 2, {15, 2, 0, 0, 0, 0, 0}},
        {"31 points", 15, 31, 0, 0, 31, {15, 2, 0, 0, 0, 0, 0}},
    };
    // The highest part number the store takes; 52 is refused in the test below.
    store->Store2_Part = 51;
    int n = 0;
    for (const Line_Case& c : cases) {
        SCOPED_TRACE(c.what);
        Draw_Colour = c.colour;
        // Style, colour, curve and slot 6 must be set on every turn, because each successful
        // registration puts them back to their defaults.
        Cur_Style = 2;
        store->Next_Npts = c.npts;
        store->Next_Curve = c.curve;
        store->Next_Attr6 = c.attr6;
        store->Next_Name = c.what;
        ASSERT_TRUE(store->順路10_zoku登録());
        ++n;
        ASSERT_EQ(store->Store2_Count[51], n);
        EXPECT_EQ(store->Store2_Npts[51][n], c.npts_out);
        EXPECT_EQ(store->Store2_Attr[51][n], c.attr);
        EXPECT_EQ(store->Store2_Name[51][n], c.what);
        EXPECT_EQ(store->Store2_Text[51][n], "");
        // Ready for the next element; name, point count and part stay.
        EXPECT_EQ(store->Next_Curve, -1);
        EXPECT_EQ(store->Next_Attr4, 0);
        EXPECT_EQ(store->Next_Attr6, 0);
        EXPECT_EQ(Cur_Style, 0);
        EXPECT_EQ(Draw_Colour, 15);
        // The count that stays is the adjusted one: after the one-point case it is 2, not 1.
        EXPECT_EQ(store->Next_Npts, c.npts_out);
        EXPECT_EQ(store->Next_Name, c.what);
        EXPECT_EQ(store->Store2_Part, 51);
    }
}

// A refusal has to come before any adjustment or reset, so that the caller's pending values
// survive it. The 32-point line is one point longer than the longest line accepted above.
TEST_F(Part_Store, WhatTheStoreCannotHoldIsRefusedAndNothingChanges) {
    struct Refusal {
        const char* what;
        std::int16_t part, count, npts;
    };
    const Refusal cases[] = {
        {"part 52", 52, 0, 5},
        {"part -1", -1, 0, 5},
        {"a part of 251 elements", 3, 251, 5},
        {"a line of 32 points", 3, 0, 32},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.what);
        store->Store2_Part = c.part;
        // Parts 52 and -1 have no counter, so the test itself must not index Store2_Count with
        // them.
        if (c.part >= 0 && c.part < Part_Store2::Store2_Parts) store->Store2_Count[c.part] = c.count;
        store->Next_Npts = c.npts;
        // A successful registration would turn this 3 into 0 and colour 8 into 15, so finding both
        // unchanged shows that the reset was not reached.
        store->Next_Attr6 = 3;
        Draw_Colour = 8;
        EXPECT_FALSE(store->順路10_zoku登録());
        if (c.part >= 0 && c.part < Part_Store2::Store2_Parts) EXPECT_EQ(store->Store2_Count[c.part], c.count);
        EXPECT_EQ(store->Next_Attr6, 3);
        EXPECT_EQ(Draw_Colour, 8);
    }
}

// Unlike the collar window's centimetres, this window's shapes are in units of 1/10,000 cm: the 15
// mm mark's stroke ends at 100000 + 15000 = 115000.
TEST_F(Part_Store, TheSleeveWindowsMarksLieAtTheTracePointInModelUnits) {
    struct Case {
        const char* tool;
        int points;
        int k;        // a point of the shape
        float x, y;   // where it lies
    };
    // The notch point (100000, 200000); Angle_Work 0 turns every shape half around.
    const Case cases[] = {
        {"合印_15mm", 13, 2, 115000, 200000},
        {"合印_7.5mm", 13, 3, 95000, 200000},
        {"ファスナー止まり", 6, 4, 73800, 202500},
        {"行って来い始末", 18, 9, 40000, 200000},
        {"合印_10mm", 7, 5, 100000, 200000},  // not a sleeve mark: collapsed, count kept
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        // Selects which entry of Off_X and Off_Y is the notch point.
        Cur_Point = 3;
        Off_X[0][3] = 100000;
        Off_Y[0][3] = 200000;
        Angle_Work = 0;
        // Set again on every turn because a known mark replaces it with its own count. The last
        // case relies on finding 7 still there.
        Mark_Npts = 7;
        Tool_Name = c.tool;
        store->Auto_ノッチ作成();
        EXPECT_EQ(Mark_Npts, c.points);
        EXPECT_NEAR(Ctrl_X[c.k], c.x, 0.05);
        EXPECT_NEAR(Ctrl_Y[c.k], c.y, 0.05);
        // The notch point's x is also left in Box_X1.
        EXPECT_FLOAT_EQ(Box_X1, 100000);
        EXPECT_EQ(store->Store2_Count[0], 0);  // nothing stored
    }
}

// The line's two ends are passed in the Box registers. On this 20 cm line the barbs start 5 cm in
// from either end and run 1 cm towards the middle and 0.27 cm sideways, to opposite sides, so the
// figure looks the same when turned half around its centre.
TEST_F(Part_Store, AGrainLineIsThreeStraightElementsWithItsBarbs) {
    store->Store2_Part = 2;
    store->Next_Name = "地ノ目";
    Box_X1 = Box_X2 = 100000;
    Box_Y1 = 0;
    Box_Y2 = 200000;
    store->Auto_地ノ目作成1();
    ASSERT_EQ(store->Store2_Count[2], 3);
    const float ends[3][4] = {{100000, 0, 100000, 200000}, {100000, 50000, 102700, 60000}, {100000, 150000, 97300, 140000}};
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(store->Store2_Npts[2][n], 2);
        // Colour 8 brings the 2 in slot 4, as for any line element of that colour.
        EXPECT_EQ(store->Store2_Attr[2][n], (Attr{8, 0, 0, 0, 2, 0, 0}));
        EXPECT_EQ(store->Store2_Name[2][n], "地ノ目");
        EXPECT_NEAR(store->Store2_X[2][n][1], ends[n - 1][0], 0.01);
        EXPECT_NEAR(store->Store2_Y[2][n][1], ends[n - 1][1], 0.01);
        EXPECT_NEAR(store->Store2_X[2][n][2], ends[n - 1][2], 0.01);
        EXPECT_NEAR(store->Store2_Y[2][n][2], ends[n - 1][3], 0.01);
    }
}

// The height picks the gap: 0.3 and 0.34 give 700 units, 0.35 gives 1000, and 0.4 and 0.5 give
// 2000. A height of 3 is cut to 0.5 first, so its gap is the one for 0.5.
TEST_F(Part_Store, ATextRunsAlongItsSegmentAtAGapSetByItsHeight) {
    struct Case {
        float height, height_out, gap;
        float x1, y1, x2, y2;
    };
    const Case cases[] = {
        {3, 0.5f, 2000, 0, 100000, 100000, 100000},
        {3, 0.5f, 2000, 100000, 100000, 0, 100000},  // drawn right to left: the same direction
        {0.3f, 0.3f, 700, 0, 100000, 100000, 0},
        {0.34f, 0.34f, 700, 100000, 0, 0, 100000},
        {0.35f, 0.35f, 1000, 0, 0, 100000, 100000},
        {0.4f, 0.4f, 2000, 100000, 100000, 0, 0},
    };
    store->Store2_Part = 1;
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.height) + " " + std::to_string(c.x1) + "," + std::to_string(c.y1));
        // The routine writes the cut height back here and empties Next_Text, so both are set anew
        // for each case.
        store->Store2_Text_Height = c.height;
        store->Next_Text = "袖";
        Draw_Colour = 15;
        Geo_X1 = c.x1, Geo_Y1 = c.y1, Geo_X2 = c.x2, Geo_Y2 = c.y2;
        ASSERT_TRUE(store->Auto_テキスト配置_傾き取得タイプ());
        ++n;
        EXPECT_FLOAT_EQ(store->Store2_Text_Height, c.height_out);
        EXPECT_EQ(store->Store2_Npts[1][n], 5);
        EXPECT_EQ(store->Store2_Attr[1][n], (Attr{7, 0, 98, 0, 0, 0, 0}));
        EXPECT_EQ(store->Store2_Text[1][n], "袖");
        EXPECT_EQ(store->Next_Text, "");
        const auto& x = store->Store2_X[1][n];
        const auto& y = store->Store2_Y[1][n];
        // The anchor, the middle of the frame's base, lies the gap away from the segment end.
        const double px = (x[1] + x[2]) / 2, py = (y[1] + y[2]) / 2;
        // Measured from the segment's second end, so swapping the ends in the first two cases
        // moves the text to the other end although its direction stays the same.
        EXPECT_NEAR(std::hypot(px - c.x2, py - c.y2), c.gap, 1);
        // The base runs along the segment, 2 cm long, from left to right (upwards when vertical).
        const double bx = x[2] - x[1], by = y[2] - y[1];
        EXPECT_NEAR(std::hypot(bx, by), 20000, 1);
        // The cross product of base and segment is zero when they are parallel. The margin is
        // scaled by both lengths, which allows an angle of about a thousandth of a radian between
        // them.
        EXPECT_NEAR(bx * (c.y2 - c.y1) - by * (c.x2 - c.x1), 0, 20000 * 1e-3 * std::hypot(c.x2 - c.x1, c.y2 - c.y1));
        // No case is vertical, so the sign of x alone settles the reading direction.
        EXPECT_GT(bx, 0);
        // The frame is the text height tall.
        EXPECT_NEAR(std::hypot(x[3] - x[2], y[3] - y[2]), c.height_out * 10000, 1);
    }
}

}  // namespace
