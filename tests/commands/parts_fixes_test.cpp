// Slant correction of a part and the connection records with their release.
#include <gtest/gtest.h>

#include <cmath>

#include "app/drafting_link.h"
#include "commands/commands_fixture.h"
#include "commands/parts_fixes.h"
#include "core/geometry/kernel_math.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "output/out_line.h"

namespace {

constexpr double Rad = kernel::Pi / 180;
constexpr float Group_A = 1234501;

class Parts_Fixes_Test : public Commands_Test {
protected:
    // A part of two lines: the base segment from (100000, 100000) along `deg` degrees for
    // 20,000 units, and a second line hanging off its end.
    static void Put_Slanted_Part(double deg) {
        const float x2 = static_cast<float>(100000 + 20000 * std::cos(deg * Rad));
        const float y2 = static_cast<float>(100000 + 20000 * std::sin(deg * Rad));
        Add_Line(1, {{100000, 100000}, {x2, y2}});
        Add_Line(1, {{x2, y2}, {x2 + 5000, y2 + 9000}});
        Line_Group[1][1] = Line_Group[1][2] = Group_A;
    }
    static double Direction_Deg(int line) {
        const double d = std::atan2(Line_Y[1][line][2] - Line_Y[1][line][1], Line_X[1][line][2] - Line_X[1][line][1]) / Rad;
        return d < 0 ? d + 360 : d;
    }
    static double Mod360(double a) { return std::fmod(std::fmod(a, 360) + 360, 360); }
};

TEST_F(Parts_Fixes_Test, SlantTableTurnsToTheNearerAxis) {
    struct Case {
        double theta, turn;   // degrees
    };
    const Case cases[] = {{30, -30}, {60, 30},  {45, 45},   {135, 45},  {200, -20},
                          {250, 20}, {300, -30}, {340, 20}, {315, 45}, {100, -10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.theta);
        Geo_X0 = static_cast<float>(1000 * std::cos(c.theta * Rad));
        Geo_Y0 = static_cast<float>(1000 * std::sin(c.theta * Rad));
        EXPECT_NEAR(Mod360(Slant_Angle() / Rad), Mod360(c.turn), 0.01);
    }
    for (auto [x, y] : {std::pair{1000.0f, 0.0f}, {0.0f, -1000.0f}}) {
        Geo_X0 = x;
        Geo_Y0 = y;
        EXPECT_EQ(Slant_Angle(), 0);
    }
}

TEST_F(Parts_Fixes_Test, TurnsThePartAboutTheCentreNearestTheClick) {
    const double c = std::cos(30 * Rad), s = std::sin(30 * Rad);
    struct Case {
        const char* name;
        float click_along;        // distance of the click along the segment from its start
        float fixed_x, fixed_y;   // the point that stays put
    };
    const Case cases[] = {
        {"start", 1000, 100000, 100000},
        {"middle", 10000, static_cast<float>(100000 + 10000 * c), static_cast<float>(100000 + 10000 * s)},
        {"end", 19000, static_cast<float>(100000 + 20000 * c), static_cast<float>(100000 + 20000 * s)},
        // Halfway between start and middle: the earlier (the start) wins.
        {"tie", 5000, 100000, 100000},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        basic::Reset_Shared_State();
        View_Scale = 1.0f;
        Pick_Base = 5125.0f;
        Layer_Count = 1;
        Put_Slanted_Part(30);
        Cmd_Name = "Grup傾き修正";
        Mouse(static_cast<float>(100000 + k.click_along * c), static_cast<float>(100000 + k.click_along * s));
        const int finishes = Headless_Drafting().botton_2_calls;
        Group_Slant_Tool();
        EXPECT_EQ(Sel_Count, 2);
        EXPECT_NEAR(Mod360(Direction_Deg(1)), 0, 0.01);
        EXPECT_NEAR(Box_X3, k.fixed_x, 0.5);
        EXPECT_NEAR(Box_Y3, k.fixed_y, 0.5);
        const float t = k.fixed_x == 100000 ? 0 : (k.fixed_x - 100000) / static_cast<float>(c);
        EXPECT_NEAR(Line_X[1][1][1] + t, k.fixed_x, 1);
        EXPECT_NEAR(Line_Y[1][1][1], k.fixed_y, 1);
        EXPECT_NEAR(Line_Y[1][1][2], k.fixed_y, 1);
        EXPECT_EQ(Snapshots(), 2);
        EXPECT_EQ(Headless_Drafting().botton_2_calls, finishes);   // the tool stays armed
    }
}

TEST_F(Parts_Fixes_Test, BatchSlantTurnsTheSelectionOnceAndEnds) {
    Put_Slanted_Part(60);
    Add_Line(1, {{0, 0}, {0, 10000}});
    Cmd_Name = "一括処理";
    Sel_Count = 1;
    Sel_List[1] = 2;   // only the hanging line moves
    Mouse(100000, 100000);
    const int finishes = Headless_Drafting().botton_2_calls;
    Group_Slant_Tool();
    EXPECT_EQ(Headless_Drafting().botton_2_calls, finishes + 1);
    EXPECT_NEAR(Direction_Deg(1), 60, 0.01);   // the clicked line is not selected
    // An axis-parallel segment turns nothing and ends the command too.
    const auto before = Points(1, 2);
    Mouse(0, 5000);
    Group_Slant_Tool();
    EXPECT_EQ(Points(1, 2), before);
    EXPECT_EQ(Headless_Drafting().botton_2_calls, finishes + 2);
}

TEST_F(Parts_Fixes_Test, ClickOnAnOutlineItemIsNoHit) {
    Put_Slanted_Part(30);
    Add_Item(1, {{300000, 300000}, {320000, 310000}});
    Cmd_Name = "Grup傾き修正";
    Mouse(310000, 305000);
    const auto before = Points(1, 1);
    Group_Slant_Tool();
    EXPECT_EQ(Points(1, 1), before);
    EXPECT_EQ(Snapshots(), 0);
}

// A connection record made by Group_Join_Fix: the selection shifted, then turned.
void Record(std::initializer_list<int> lines, float dx, float dy, double angle, float x3, float y3) {
    Sel_Count = 0;
    for (int line : lines) Sel_List[++Sel_Count] = static_cast<std::int16_t>(line);
    ++Link_Count;
    Delta_X = Link_DX[Link_Count] = dx;
    Delta_Y = Link_DY[Link_Count] = dy;
    Angle_Arg = Link_Angle[Link_Count] = angle;
    Pt_X3 = Link_X[Link_Count] = x3;
    Pt_Y3 = Link_Y[Link_Count] = y3;
    Group_Join_Fix();
}

TEST_F(Parts_Fixes_Test, ReleaseBringsEveryRecordedPartBack) {
    Put_Slanted_Part(30);
    Add_Line(1, {{500000, 500000}, {510000, 520000}, {530000, 515000}});
    const auto one = Points(1, 1), two = Points(1, 2), three = Points(1, 3);
    Record({1, 2}, 20000, -5000, 0.1, 300000, 400000);
    EXPECT_EQ(Link_Lines[1], 2);
    EXPECT_EQ(Base_X, 300000);
    EXPECT_GT(std::fabs(Line_X[1][1][1] - one[0].first), 1000);
    // A second fix of the same part, and one of another part.
    Record({1, 2}, -7000, 3000, -0.4, 120000, 90000);
    Record({3}, 1000, 1000, 1.2, 0, 0);
    Cur_Layer = 2;   // the release works on layer 1, where the records point
    Link_Release();
    EXPECT_EQ(Link_Count, 0);
    Expect_Points(1, 1, {one.begin(), one.end()}, 1);
    Expect_Points(1, 2, {two.begin(), two.end()}, 1);
    Expect_Points(1, 3, {three.begin(), three.end()}, 1);
    const auto after = Points(1, 1);
    Link_Release();   // nothing recorded: nothing moves
    EXPECT_EQ(Points(1, 1), after);
    EXPECT_EQ(Snapshots(), 0);
}

}  // namespace
