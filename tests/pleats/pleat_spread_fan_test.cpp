#include <cmath>

#include "pleats/pleat_fixture.h"
#include "pleats/pleat_spreads.h"

namespace {

using Spread = void (*)(const Pleat_View&);

// Slash line 1 of `count` (the other entries name line 9, which has no points) prepared as an
// outline from a to b, with the amounts t (at a) and b (at b).
void Fan_Setup(Pleat_Data& d, std::pair<float, float> a, std::pair<float, float> b, float top, float bottom,
               int no = 1, int count = 1, const char* type = "右高") {
    Prepare_Outline(d, 1, a, b);
    d.Slash_Count = static_cast<std::int16_t>(count);
    for (int i = 1; i <= count; ++i) d.Slash_List[i] = 9;
    d.Slash_List[no] = 1;
    d.Slash_No = static_cast<std::int16_t>(no);
    d.Pleat_Top = top;
    d.Pleat_Bottom = bottom;
    d.Pleat_Type = type;
    d.Pleat_Count = 9;
}

}  // namespace

// Slash line (0, 0)-(0, 100000), t 40000, b 80000, first half: the pivot is (0, -100000) and
// the lines on the right turn by -0.4 rad about it.
TEST_F(Pleat_Test, FanSpreadWorkedExample) {
    Fan_Setup(*d, {0, 0}, {0, 100000}, 40000, 80000, 1, 1, "左高");
    Put(2, {{10000, 50000}, {-10000, 50000}});  // reaches into the staying side: stays
    Put(3, {{10000, 50000}});
    プリーツ_横回転(d->View());

    Expect_Near(Pleat(3), {{67623.4f, 34265.0f}});
    Expect_Near(Pleat(2), {{10000, 50000}, {-10000, 50000}}, 0);
    const Pt_List s = Pleat(1);
    const std::pair<int, std::pair<float, float>> expected[] = {
        {1, {0, 0}},
        {2, {0, 100000}},
        {4, {39733.9f, 96013.3f}},
        {6, {77883.7f, 84212.2f}},
        {7, {38941.8f, -7893.9f}},
        {9, {19866.9f, -1993.3f}},
        {11, {0, 0}},
    };
    for (const auto& [p, xy] : expected) {
        SCOPED_TRACE("point " + std::to_string(p));
        EXPECT_NEAR(s[p - 1].first, xy.first, 0.5f);
        EXPECT_NEAR(s[p - 1].second, xy.second, 0.5f);
    }
    // Every other type puts points 3..5 and 8..10 on the half angle.
    for (int p : {3, 5}) EXPECT_NEAR(s[p - 1].first, 39733.9f, 0.5f);
    for (int p : {8, 10}) EXPECT_NEAR(s[p - 1].first, 19866.9f, 0.5f);
}

TEST_F(Pleat_Test, FanSpreadOgamiMarksTheQuarterAngles) {
    Fan_Setup(*d, {0, 0}, {0, 100000}, 40000, 80000, 1, 1, "拝み");
    プリーツ_横回転(d->View());
    // Point 10 at a quarter of -0.4 rad about (0, -100000), point 8 at three quarters.
    EXPECT_NEAR(d->Pleat_X[1][10], 100000 * std::sin(0.1), 0.5);
    EXPECT_NEAR(d->Pleat_X[1][8], 100000 * std::sin(0.3), 0.5);
    EXPECT_NEAR(d->Pleat_X[1][3], 200000 * std::sin(0.1), 0.5);
    EXPECT_NEAR(d->Pleat_X[1][5], 200000 * std::sin(0.3), 0.5);
}

// Where the pivot lies and which way each procedure and half turns: points 7 (end A at the
// full width) and 6 (end B at the full width) end on the moved side.
TEST_F(Pleat_Test, FanSpreadPivotAndSense) {
    struct Case {
        const char* name;
        Spread spread;
        std::pair<float, float> a, b;
        float top, bottom;
        int no, count;
        std::pair<float, float> p7, p6;
    };
    const Case cases[] = {
        {"horizontal, second half", プリーツ_横回転, {0, 0}, {0, 100000}, 40000, 80000, 2, 2,
         {-38941.8f, -7893.9f}, {-77883.7f, 84212.2f}},
        {"top 0: hinged at point 1", プリーツ_横回転, {0, 0}, {0, 100000}, 0, 80000, 1, 1,
         {0, 0}, {71735.6f, 69670.7f}},
        {"bottom 0: hinged at point 2", プリーツ_横回転, {0, 0}, {0, 100000}, 40000, 0, 1, 1,
         {38941.8f, 7893.9f}, {0, 100000}},
        {"top wider: pivot beyond point 2", プリーツ_横回転, {0, 0}, {0, 100000}, 80000, 40000, 1, 1,
         {77883.7f, 15787.8f}, {38941.8f, 107893.9f}},
        {"vertical, first half", プリーツ_縦回転, {0, 0}, {100000, 0}, 40000, 80000, 1, 1,
         {-7893.9f, 38941.8f}, {84212.2f, 77883.7f}},
        {"vertical, second half", プリーツ_縦回転, {0, 0}, {100000, 0}, 40000, 80000, 2, 2,
         {-7893.9f, -38941.8f}, {84212.2f, -77883.7f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Fan_Setup(*d, c.a, c.b, c.top, c.bottom, c.no, c.count);
        c.spread(d->View());
        Expect_Near({{d->Pleat_X[1][7], d->Pleat_Y[1][7]}, {d->Pleat_X[1][6], d->Pleat_Y[1][6]}}, {c.p7, c.p6});
        Expect_Near({{d->Pleat_X[1][1], d->Pleat_Y[1][1]}, {d->Pleat_X[1][2], d->Pleat_Y[1][2]}}, {c.a, c.b}, 0);
    }
}

TEST_F(Pleat_Test, FanSpreadTurnsAWholeLineOfTheMovingSide) {
    Fan_Setup(*d, {0, 0}, {100000, 0}, 40000, 80000);
    Put(2, {{50000, 10000}, {50000, -1999}});
    Put(3, {{50000, 10000}, {50000, -2000}});  // 2000 into the staying side: stays
    プリーツ_縦回転(d->View());
    Expect_Near(Pleat(2), {{34265.0f, 67623.4f}, {38937.6f, 56571.6f}});
    Expect_Near(Pleat(3), {{50000, 10000}, {50000, -2000}}, 0);
}

// A slash line shorter than 1 unit has no pivot: with unequal amounts it opens in parallel by
// its top amount instead of dividing by zero.
TEST_F(Pleat_Test, FanSpreadOfAVeryShortSlashLineOpensInParallel) {
    struct Case {
        const char* name;
        Spread spread;
        std::pair<float, float> b;
        std::pair<float, float> p6, moved;
    };
    const Case cases[] = {
        {"horizontal", プリーツ_横回転, {100000, 100000.5f}, {130000, 100000.5f}, {180000, 150000}},
        {"vertical", プリーツ_縦回転, {100000.5f, 100000}, {100000.5f, 100000}, {150000, 180000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Fan_Setup(*d, {100000, 100000}, c.b, 30000, 60000);
        Put(2, {{150000, 150000}});
        c.spread(d->View());
        Expect_Near({{d->Pleat_X[1][6], d->Pleat_Y[1][6]}}, {c.p6}, 0.01f);
        Expect_Near(Pleat(2), {c.moved}, 0.01f);
    }
}

// The build relies on the spreads leaving the tilt turn and the slash line's ends alone.
TEST_F(Pleat_Test, SpreadsLeaveTheTurnAndTheSlashRegisters) {
    const std::pair<const char*, Spread> spreads[] = {{"横移動", プリーツ_横移動},
                                                      {"縦移動", プリーツ_縦移動},
                                                      {"横回転", プリーツ_横回転},
                                                      {"縦回転", プリーツ_縦回転}};
    for (const auto& [name, spread] : spreads) {
        SCOPED_TRACE(name);
        SetUp();
        Fan_Setup(*d, {0, 0}, {3000, 100000}, 40000, 80000);
        Put(2, {{50000, 50000}, {60000, 60000}});
        Angle_Work = 0.25;
        Geo_X1 = 1;
        Geo_Y1 = 2;
        Geo_X2 = 3;
        Geo_Y2 = 4;
        spread(d->View());
        EXPECT_EQ(Angle_Work, 0.25);
        EXPECT_EQ(Geo_X1, 1);
        EXPECT_EQ(Geo_Y1, 2);
        EXPECT_EQ(Geo_X2, 3);
        EXPECT_EQ(Geo_Y2, 4);
    }
}
