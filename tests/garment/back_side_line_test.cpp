// The back side line with its second curve, the ease label and symbol, and the template rows
// chosen by the horizontal distance of the third click.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/drafting_link.h"
#include "app/layout_table.h"
#include "app/menu_registers.h"
#include "app/options.h"
#include "app/undo_steps.h"
#include "commands/canvas_registers.h"
#include "core/geometry/geometry_fixture.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "garment/back_side_line.h"

namespace {

class Back_Side_Line_Test : public Geometry_Test {
protected:
    void SetUp() override {
        Geometry_Test::SetUp();
        Set_Drafting_Link(nullptr);
        Unit_Factor = 1.0f;
        Group_Value = 4;
    }
    static void Clicks(float x1, float y1, float x2, float y2, float x3, float y3) {
        Grip_X = x1; Grip_Y = y1;
        Grip_X2 = x2; Grip_Y2 = y2;
        Pan_X = x3; Pan_Y = y3;
    }
};

TEST_F(Back_Side_Line_Test, WorkedSideLineSecondCurveAndEase) {
    Clicks(300000, 500000, 360573, 252185, 330000, 500000);
    Back_Dart_Tool();
    ASSERT_EQ(Line_Count[1], 4);
    // Points count from 1, so entry 0 is padding. The expected points make the side line about
    // 256,354 long and the second curve 251,058; the difference of 5,296 is the 0.53 in the label,
    // at 10,000 units to 1.
    const float side[6][2] = {{0, 0}, {300000, 500000}, {302500, 466052}, {322500, 360000}, {343000, 296785}, {360573, 252185}};
    const float second[6][2] = {{0, 0}, {330000, 500000}, {329150.6f, 438342.7f}, {333093.5f, 376518.1f}, {351310.8f, 283351.8f}, {360573, 252185}};
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(Line_X[1][1][k], side[k][0], 0.5);
        EXPECT_NEAR(Line_Y[1][1][k], side[k][1], 0.5);
        EXPECT_NEAR(Line_X[1][2][k], second[k][0], 1);
        EXPECT_NEAR(Line_Y[1][2][k], second[k][1], 1);
    }
    // Both curves take their group from Group_Value, which SetUp sets to 4.
    for (int line : {1, 2}) {
        EXPECT_EQ(Line_Attr[1][line][0], 15);
        EXPECT_EQ(Line_Attr[1][line][3], 1);
        EXPECT_FLOAT_EQ(Line_Group[1][line], 4);
    }
    auto& window = Headless_Drafting();
    EXPECT_EQ(window.texts["Text1"], " 0.53イセ");
    EXPECT_EQ(window.texts["Text送る"], "0.53イセ");
    EXPECT_EQ(window.texts["Text5"], "5");
    EXPECT_DOUBLE_EQ(window.left["Frm_Auto作図"], layout::Off_Screen);
    EXPECT_EQ(Line_Npts[1][3], 5);
    EXPECT_EQ(Line_Attr[1][3][0], 8);
    EXPECT_EQ(Line_Attr[1][3][2], 98);
    // The label is 10 bytes in UTF-8, four ASCII characters and two of three bytes, so whatever
    // follows it in the name is not compared.
    EXPECT_EQ(Line_Name[1][3].substr(0, 10), "0.53イセ");
    EXPECT_EQ(Line_Npts[1][4], 9);
    EXPECT_EQ(Line_Attr[1][4][0], 8);
    EXPECT_EQ(Line_Attr[1][4][4], 2);
    // The symbol's bar is 40,000 long with the arrow tips 4,000 beyond its ends.
    EXPECT_NEAR(std::hypot(Line_X[1][4][6] - Line_X[1][4][1], Line_Y[1][4][6] - Line_Y[1][4][1]), 40000, 1);
    // A step back and forward brings all four lines back.
    ASSERT_GE(Undo_Restore_Back(), 0);
    EXPECT_EQ(Line_Count[1], 0);
    ASSERT_GE(Undo_Restore_Forward(), 0);
    EXPECT_EQ(Line_Count[1], 4);
    EXPECT_EQ(Line_Npts[1][4], 9);
}

// With the end clicks swapped, point 1 must still be the end at y 500000 and point 5 the end at
// 252185.
TEST_F(Back_Side_Line_Test, ClickOrderOfTheSideLineDoesNotMatter) {
    Clicks(360573, 252185, 300000, 500000, 330000, 500000);
    Back_Dart_Tool();
    EXPECT_NEAR(Line_X[1][1][1], 300000, 0.5);
    EXPECT_NEAR(Line_Y[1][1][5], 252185, 0.5);
}

TEST_F(Back_Side_Line_Test, TemplateRowsByTheThirdClicksDistance) {
    // The second curve of a W equals the row's template fitted from the third click to the top.
    struct Case {
        const char* name;
        float w;
        // Offsets of template points 2 to 5 from point 1 at the origin; their y values are the
        // same for each row.
        float x2, x3, x4, x5;  // the row expected
    };
    // The distance 150000 expects the same row as 95000, so a click beyond the table falls back on
    // the last row.
    const Case cases[] = {
        {"far_left", -45000, -6882, -21734, -34658, -31849},
        {"on_bound_minus_30000", -30000, -4383, -16714, -25916, -21849},
        {"zero", 0, -1057, -4756, 1083, 8150},
        {"last_row", 95000, 7805, 31464, 80008, 98150},
        {"beyond_the_table", 150000, 7805, 31464, 80008, 98150},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs an empty layer again, or the count of 4 below would fail.
        SetUp();
        // W is the x of the top end minus that of the third click: 260000 - (260000 - w) = w.
        Clicks(200000, 500000, 260000, 250000, 260000 - c.w, 500000);
        Back_Dart_Tool();
        ASSERT_EQ(Line_Count[1], 4);
        const float tx[6] = {0, 0, c.x2, c.x3, c.x4, c.x5};
        const float ty[6] = {0, 0, -60000, -120000, -210000, -240000};
        Ctrl_Count = 5;
        for (int k = 1; k <= 5; ++k) {
            Aux_X[1][k] = tx[k];
            Aux_Y[1][k] = ty[k];
        }
        // Polyline 2 gives only the two ends to fit to; the fitted row is read back from polyline
        // 1.
        Aux_X[2][1] = 260000 - c.w; Aux_Y[2][1] = 500000;
        Aux_X[2][5] = 260000; Aux_Y[2][5] = 250000;
        Aux_Poly_Fit();
        for (int k = 1; k <= 5; ++k) {
            EXPECT_NEAR(Line_X[1][2][k], Aux_X[1][k], 0.5) << k;
            EXPECT_NEAR(Line_Y[1][2][k], Aux_Y[1][k], 0.5) << k;
        }
    }
}

TEST_F(Back_Side_Line_Test, FullLayerChangesNothing) {
    // Three free places are one short of the four lines, so the tool must add none of them and
    // leave the label box empty.
    Line_Count[1] = Line_Capacity - 3;
    Clicks(300000, 500000, 360573, 252185, 330000, 500000);
    Back_Dart_Tool();
    EXPECT_EQ(Line_Count[1], Line_Capacity - 3);
    EXPECT_TRUE(Headless_Drafting().texts["Text1"].empty());
}

}  // namespace
