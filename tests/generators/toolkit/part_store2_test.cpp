// Registration into the two-piece sleeve window's part store: text elements, the line
// adjustments, the reset for the next element and the refusal of what the store cannot hold.
#include <gtest/gtest.h>

#include <array>

#include "app/tool_state.h"
#include "core/basic/shared_state.h"
#include "generators/toolkit/test_generator.h"
#include "render/draw_state.h"

namespace {

using Attr = std::array<std::int16_t, 7>;

class Part_Store : public ::testing::Test {
protected:
    void SetUp() override {
        basic::Reset_Shared_State();
        store = &Generator<Registration_Copy::F袖>();
    }
    void TearDown() override { platform::Forms::Unload_All(); }
    Part_Store2* store = nullptr;
};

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

struct Line_Case {
    const char* what;
    std::int16_t colour, npts, curve, attr6;
    std::int16_t npts_out;
    Attr attr;
};

TEST_F(Part_Store, LineElementsTakeTheirSlotsAndTheNextOneStartsAfresh) {
    const Line_Case cases[] = {
        {"curve", 15, 5, -1, 0, 5, {15, 2, 0, 1, 0, 0, 0}},
        {"colour 8 marks slot 4", 8, 5, -1, 0, 5, {8, 2, 0, 1, 2, 0, 0}},
        {"slot 6 of 3 is a straight colour-11 line", 15, 5, -1, 3, 5, {11, 2, 0, 0, 2, 0, 3}},
        {"one point is a straight two-point line", 15, 1, -1, 0, 2, {15, 2, 0, 0, 0, 0, 0}},
        {"31 points", 15, 31, 0, 0, 31, {15, 2, 0, 0, 0, 0, 0}},
    };
    store->Store2_Part = 51;
    int n = 0;
    for (const Line_Case& c : cases) {
        SCOPED_TRACE(c.what);
        Draw_Colour = c.colour;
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
        EXPECT_EQ(store->Next_Npts, c.npts_out);
        EXPECT_EQ(store->Next_Name, c.what);
        EXPECT_EQ(store->Store2_Part, 51);
    }
}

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
        if (c.part >= 0 && c.part < Part_Store2::Store2_Parts) store->Store2_Count[c.part] = c.count;
        store->Next_Npts = c.npts;
        store->Next_Attr6 = 3;
        Draw_Colour = 8;
        EXPECT_FALSE(store->順路10_zoku登録());
        if (c.part >= 0 && c.part < Part_Store2::Store2_Parts) EXPECT_EQ(store->Store2_Count[c.part], c.count);
        EXPECT_EQ(store->Next_Attr6, 3);
        EXPECT_EQ(Draw_Colour, 8);
    }
}

}  // namespace
