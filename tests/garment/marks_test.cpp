// The mark templates turned to the notch direction and stored as mark lines.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/drafting_link.h"
#include "app/options.h"
#include "app/tool_state.h"
#include "core/geometry/geometry_fixture.h"
#include "core/geometry/kernel_math.h"
#include "core/model/registers.h"
#include "commands/line_edit.h"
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

TEST_F(Marks_Test, TheTenTemplatesAsTheyStand) {
    using Points = std::vector<std::pair<float, float>>;
    const Points circle_1200 = {{0, 0}, {-15000, 0}, {10000, 0}, {10229.19f, 705.3438f}, {10829.19f, 1141.281f},
                                {11570.81f, 1141.281f}, {12170.81f, 705.3438f}, {12400, 0}, {12170.81f, -705.3438f},
                                {11570.81f, -1141.281f}, {10829.19f, -1141.281f}, {10229.19f, -705.3438f}, {10000, 0}};
    const struct {
        const char* kind;
        Points points;
    } kinds[] = {
        {"合印_0mm", circle_1200},
        {"合印_10mm", circle_1200},
        {"合印_15mm", circle_1200},
        {"合印_7.5mm", {{0, 0}, {-15000, 0}, {5000, 0}, {5114, 352}, {5414, 570}, {5785, 570}, {6085, 352}, {6200, 0},
                         {6085, -353}, {5785, -571}, {5414, -571}, {5114, -353}, {5000, 0}}},
        {"合印星", {{0, 0}, {-15000, 0}, {10000, 0}, {9122.69f, -1207.438f}, {10542.19f, -746.3125f},
                    {11419.44f, -1953.75f}, {11419.44f, -461.1875f}, {12838.94f, 0}, {11419.44f, 461.1875f},
                    {11419.44f, 1953.688f}, {10542.13f, 746.25f}, {9122.69f, 1207.438f}, {10000, 0}}},
        {"合印大丸", {{0, 0}, {-15000, 0}, {24000, 0}, {24550, -1692}, {25990, -2739}, {27770, -2739}, {29210, -1692},
                      {29760, 0}, {29210, 1692}, {27770, 2739}, {25990, 2739}, {24550, 1692}, {24000, 0}}},
        {"ファスナー止まり", {{0, 0}, {-15000, 0}, {20000, 0}, {26200, -2500}, {26200, 2500}, {20000, 0}}},
        {"5mmのクロス線", {{0, 0}, {-5000, 0}, {5000, 0}}},
        {"1Cmのクロス線", {{0, 0}, {-12000, 0}, {12000, 0}}},
        {"ループ1", {{0, 0}, {0, 2000}, {6000, 2000}, {6517, 1931}, {7000, 1732}, {7414, 1414}, {7732, 1000},
                    {7931, 517}, {8000, 0}, {7931, -517}, {7732, -1000}, {7414, -1414}, {7000, -1732},
                    {6517, -1931}, {6000, -2000}, {0, -2000}, {0, 0}, {6000, 0}}},
        {"行って来い始末", {{0, 0}, {0, -4000}, {45000, -3999.998f}, {48846.88f, -3870.682f}, {52442.30f, -3366.303f},
                           {54545.29f, -2816.075f}, {56501.11f, -2036.578f}, {58241.75f, -1165.381f}, {60000, 0},
                           {58241.75f, 1165.381f}, {56501.11f, 2036.578f}, {54545.29f, 2816.075f},
                           {52442.30f, 3366.303f}, {48846.88f, 3870.682f}, {45000, 3999.998f}, {0, 4000}, {0, 0},
                           {60000, 0}}},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        Tool_Name = k.kind;
        Drafting().Set_Text("Text1", "1.5");
        // Angle_Work pi turns the template by a full circle: the points stand as in the table.
        At(0, 0, Pi);
        Mark_Shape();
        ASSERT_EQ(Mark_Npts, static_cast<int>(k.points.size()));
        for (int p = 1; p <= Mark_Npts; ++p) {
            EXPECT_NEAR(Ctrl_X[p], k.points[p - 1].first, 0.01) << "point " << p;
            EXPECT_NEAR(Ctrl_Y[p], k.points[p - 1].second, 0.01) << "point " << p;
        }
    }
}

TEST_F(Marks_Test, PaletteDefaultsOfTheProtrusion) {
    const struct {
        const char* kind;
        std::optional<float> protrusion;
    } cases[] = {
        {"合印_0mm", 0.0f},       {"合印_7.5mm", 0.75f},  {"合印_10mm", 1.0f},        {"合印_15mm", 1.5f},
        {"合印星", 1.5f},         {"合印大丸", 1.5f},     {"ファスナー止まり", 1.5f}, {"5mmのクロス線", std::nullopt},
        {"ループ1", std::nullopt}, {"二線合印", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(Mark_Default_Protrusion(c.kind), c.protrusion) << c.kind;
}

// The picked line's trace as the pick leaves it: trace 0 its points, trace 1 empty.
void Picked(int line) {
    Cur_Layer = 1;
    Arg_Line1 = static_cast<std::int16_t>(line);
    Hit_Kind = "内部線";
    Off_Count[0] = Line_Npts[1][line];
    for (int k = 1; k <= Off_Count[0]; ++k) {
        Off_X[0][k] = Line_X[1][line][k];
        Off_Y[0][k] = Line_Y[1][line][k];
    }
    Off_Count[1] = 0;
}

TEST_F(Marks_Test, JointOfTwoLinesStandsOnTheirBisector) {
    struct Case {
        const char* name;
        float ox, oy;   // the other line's end near the joint (0, 0); it runs on to (ox, 40000)
        int kind;       // the other line's kind code
        bool made;
    };
    const Case cases[] = {
        {"ends_coincide", 0, 0, 0, true},
        {"within_the_window", 99.9f, -99.9f, 0, true},
        {"hundred_in_x_alone", 100, 0, 0, false},
        {"hundred_in_y_alone", 0, -100, 0, false},
        {"other_line_of_kind_1", 0, 0, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Tool_Name = "5mmのクロス線";
        Drafting().Set_Text("Text1", "");
        const int picked = Add_Line(1, {{0, 0}, {40000, 0}});
        Add_Line(1, {{c.ox, 40000}, {c.ox, c.oy}}, c.kind);  // its joint end is its last point
        Picked(picked);
        Cur_Point = 1;
        Mouse(1000, 1000);  // inside the corner
        Mark_At_End();
        EXPECT_EQ(Line_Count[1], c.made ? 3 : 2);
        EXPECT_EQ(Arg_Line2, c.made ? 2 : 0);
        if (!c.made) continue;
        // Along the bisector of the right angle at the joint, from (0, 0) both ways.
        EXPECT_EQ(Cur_Point, 2);
        EXPECT_NEAR(Off_X[0][2], 0, 0.01);
        const float d = 5000 / std::sqrt(2.0f);
        EXPECT_NEAR(Line_X[1][3][3], d, 10);
        EXPECT_NEAR(Line_Y[1][3][3], d, 10);
        EXPECT_NEAR(Line_X[1][3][2], -d, 10);
    }
}

TEST_F(Marks_Test, JointPartnerIsTheLowestNumberedLineThroughItsCurve) {
    Tool_Name = "5mmのクロス線";
    // The picked line ends at (40000, 0); lines 1 and 3 end there too, a mark (line 2) as well.
    Add_Line(1, {{40000, 0}, {40000, -40000}});
    Add_Line(1, {{40000, 0}, {50000, 0}}, 0);
    Line_Attr[1][2][2] = 9;  // kind 9: passed over
    const int picked = Add_Line(1, {{0, 0}, {40000, 0}});
    Add_Line(1, {{40000, 0}, {40000, 40000}});
    Picked(picked);
    Cur_Point = 2;
    Mouse(39000, -1000);
    Mark_At_End();
    EXPECT_EQ(Arg_Line2, 1);
    // The picked line was turned so its clicked end comes first.
    EXPECT_FLOAT_EQ(Base_X, 40000);
    EXPECT_FLOAT_EQ(Off_X[0][3], 0);

    // A curve partner gives its direction at the joint from its evaluated curve: the curve
    // through (40000, 0), (50000, -30000), (40000, -60000) leaves the joint towards +X and -Y,
    // its second point lies near the joint, not at the second control point.
    SetUp();
    Tool_Name = "5mmのクロス線";
    Add_Line(1, {{40000, -60000}, {50000, -30000}, {40000, 0}}, 0, 1);
    const int straight = Add_Line(1, {{0, 0}, {40000, 0}});
    Picked(straight);
    Cur_Point = 2;
    Mouse(39000, -1000);
    Mark_At_End();
    ASSERT_EQ(Arg_Line2, 1);
    EXPECT_GT(Off_Count[2], 3);
    EXPECT_GT(Off_X[0][1], 40000);
    EXPECT_LT(Off_Y[0][1], 0);
    EXPECT_LT(kernel::Dist(Off_X[0][1], Off_Y[0][1], 40000, 0), 5000);
    EXPECT_EQ(Line_Count[1], 3);
}

TEST_F(Marks_Test, ShortPartnerTurnsItsJointEndFirstWhereverTheMouseIs) {
    Tool_Name = "5mmのクロス線";
    const int picked = Add_Line(1, {{0, 0}, {40000, 0}});
    Add_Line(1, {{0, 0}, {0, 300}});
    Picked(picked);
    Cur_Point = 1;
    // Nearer the partner's far end than its joint end.
    Mouse(50, 280);
    Mark_At_End();
    ASSERT_EQ(Line_Count[1], 3);
    EXPECT_FLOAT_EQ(Off_Y[0][1], 300);
    // Across the right angle, on its bisector.
    EXPECT_NEAR(std::fabs(Line_X[1][3][3]), std::fabs(Line_Y[1][3][3]), 10);
    EXPECT_NEAR(std::fabs(Line_X[1][3][3]), 5000 / std::sqrt(2.0f), 10);
}

}  // namespace
