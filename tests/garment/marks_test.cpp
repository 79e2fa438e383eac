// The mark templates turned to the notch direction and stored as mark lines.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/drafting_link.h"
#include "app/options.h"
#include "app/tool_state.h"
#include "core/geometry/geometry_fixture.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "garment/marks.h"

namespace {

class Marks_Test : public Geometry_Test {
protected:
    void SetUp() override {
        Geometry_Test::SetUp();
        Unit_Factor = 1.0f;
    }
    // The vertex (vx, vy) as point 1 of trace 0, the notch direction angle.
    static void At(float vx, float vy, double angle) {
        Set_Trace0({{vx, vy}});
        Cur_Point = 1;
        Angle_Work = angle;
    }
};

constexpr double Pi = 3.14159265358979;

TEST_F(Marks_Test, TemplatesTurnedToTheNotchDirection) {
    struct Case {
        const char* name;
        const char* kind;
        const char* upper;
        float unit_factor;
        double angle;  // notch end -> vertex
        int npts;
        int probe;     // a point to check
        float px, py;  // where it lands (vertex (50000, 20000))
    };
    const Case cases[] = {
        // Angle_Work pi: the notch end lies on +X, so the template's +X runs along +X.
        {"cross_1cm_along_x", "1Cmのクロス線", "1", 1, Pi, 3, 3, 62000, 20000},
        {"cross_1cm_second_point", "1Cmのクロス線", "1", 1, Pi, 3, 2, 38000, 20000},
        // Notch end below the vertex (+Y): the cross runs down.
        {"cross_5mm_along_y", "5mmのクロス線", "", 1, 3 * Pi / 2, 3, 3, 50000, 25000},
        {"match_15mm_cm", "合印_15mm", "1.5", 1, Pi, 13, 2, 35000, 20000},
        {"match_15mm_mm", "合印_15mm", "1.5", 0.1f, Pi, 13, 2, 48500, 20000},
        {"match_0mm_empty_box", "合印_0mm", "", 1, Pi, 13, 2, 50000, 20000},
        {"zipper_tip", "ファスナー止まり", "1.5", 1, Pi, 6, 4, 76200, 17500},
        {"loop_end", "ループ1", "", 1, Pi, 18, 18, 56000, 20000},
        {"turned_edge_tip", "行って来い始末", "", 1, 0, 18, 9, -10000, 20000},
        {"unknown_kind", "なし", "", 1, Pi, 13, 7, 50000, 20000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Unit_Factor = c.unit_factor;
        Tool_Name = c.kind;
        Drafting().Set_Text("Text1", c.upper);
        At(50000, 20000, c.angle);
        Mark_Shape();
        EXPECT_EQ(Mark_Npts, c.npts);
        EXPECT_NEAR(Ctrl_X[1], 50000, 0.01);
        EXPECT_NEAR(Ctrl_Y[1], 20000, 0.01);
        EXPECT_NEAR(Ctrl_X[c.probe], c.px, 0.05);
        EXPECT_NEAR(Ctrl_Y[c.probe], c.py, 0.05);
        EXPECT_EQ(Box_X1, 50000);
        EXPECT_EQ(Box_Y1, 20000);
    }
}

TEST_F(Marks_Test, AppendStoresAMarkLine) {
    Line_Count[2] = 4;
    Cur_Layer = 2;
    Group_Value = 123;
    Mark_Npts = 3;
    const float xs[] = {0, 1, 2, 3}, ys[] = {0, 4, 5, 6};
    for (int k = 1; k <= 3; ++k) {
        Ctrl_X[k] = xs[k];
        Ctrl_Y[k] = ys[k];
    }
    Line_Attr[2][5][3] = 1;  // left from an earlier line in the slot
    Mark_Append();
    EXPECT_EQ(Line_Count[2], 5);
    EXPECT_EQ(Cur_Line, 5);
    EXPECT_EQ(Line_Npts[2][5], 3);
    EXPECT_EQ(Line_X[2][5][3], 3);
    EXPECT_EQ(Line_Y[2][5][1], 4);
    const std::int16_t attrs[7] = {11, 0, 0, 0, 2, 0, 3};
    for (int s = 0; s < 7; ++s) EXPECT_EQ(Line_Attr[2][5][s], attrs[s]) << "slot " << s;
    EXPECT_EQ(Line_Group[2][5], 123);
    EXPECT_EQ(Line_Name[2][5], std::string(50, ' '));
}

TEST_F(Marks_Test, CrossLineStandsAcrossTheLineAtThePoint) {
    const int line = Add_Line(1, {{0, 0}, {40000, 0}, {100000, 0}});
    Cur_Layer = 1;
    Prev_Line = static_cast<std::int16_t>(line);
    Group_Value = 5;
    Tool_Name = "1Cmのクロス線";
    Drafting().Set_Text("Text1", "1");
    Geo_RX = 40000;
    Geo_RY = 0;
    Mouse(40000, 0);
    Cross_Line_1cm();
    ASSERT_EQ(Line_Count[1], 2);
    const float xs[] = {40000, 40000, 40000}, ys[] = {0, 12000, -12000};
    for (int k = 1; k <= 3; ++k) {
        EXPECT_NEAR(Line_X[1][2][k], xs[k - 1], 1) << k;
        EXPECT_NEAR(Line_Y[1][2][k], ys[k - 1], 1) << k;
    }
    EXPECT_EQ(Line_Attr[1][2][0], 11);
    EXPECT_EQ(Line_Attr[1][2][4], 2);
    EXPECT_EQ(Line_Attr[1][2][6], 3);
    EXPECT_EQ(Line_Group[1][2], 5);
}

TEST_F(Marks_Test, CrossLineNearTheEndsOfTheCurve) {
    struct Case {
        const char* name;
        float x, y;
        bool made;
    };
    // The line's curve has points every 5,000 units along X; the second lies at 5,000.
    const Case cases[] = {
        {"on_the_first_point", 0, 0, false},
        {"next_to_the_first_point", 5000, 0, true},
        {"off_every_curve_point", 32000, 3000, true},
        {"on_the_last_point", 100000, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        const int line = Add_Line(1, {{0, 0}, {50000, 0}, {100000, 0}});
        Cur_Layer = 1;
        Prev_Line = static_cast<std::int16_t>(line);
        Tool_Name = "1Cmのクロス線";
        Geo_RX = c.x;
        Geo_RY = c.y;
        Mouse(c.x, c.y + 100);
        Cross_Line_1cm();
        EXPECT_EQ(Line_Count[1], c.made ? 2 : 1);
        if (!c.made) continue;
        // Across the line at the nearest curve point, on the side of the mouse (+Y).
        EXPECT_NEAR(Line_X[1][2][2], Line_X[1][2][1], 1);
        EXPECT_NEAR(Line_Y[1][2][2] - Line_Y[1][2][1], -12000, 1);
        EXPECT_NEAR(Line_Y[1][2][1], 0, 1);
    }
}

}  // namespace
