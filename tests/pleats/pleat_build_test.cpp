#include <cmath>

#include "app/tool_state.h"
#include "commands/placing.h"
#include "core/geometry/kernel_math.h"
#include "garment/sub_line_table.h"
#include "pleats/pleat_fixture.h"

TEST_F(Pleat_Test, SetupCopiesTheSelectedLinesAndDropsLayerZero) {
    Line_Count[0] = 5;
    Layer_Count = 1;
    Part_Line({{9, 9}, {8, 8}});
    const int curve = Part_Line({{0, 0}, {100, 0}, {200, 50}}, 3, 1);
    Line_Attr[1][curve][4] = 7;
    const int slash = Slash({{0, 0}, {0, 100000}});
    Sel_Count = 2;
    Sel_List[1] = static_cast<std::int16_t>(curve);
    Sel_List[2] = static_cast<std::int16_t>(slash);

    ASSERT_EQ(プリーツ_初期設定(*d), Pleat_Setup_Result::Done);

    EXPECT_EQ(Line_Count[0], 0);
    EXPECT_EQ(Layer_Count, 2);
    EXPECT_EQ(d->Pleat_Count, 2);
    Expect_Near(Pleat(1), {{0, 0}, {100, 0}, {200, 50}}, 0);
    EXPECT_EQ(d->Pleat_Attr[1][0], 3);
    EXPECT_EQ(d->Pleat_Attr[1][3], 1);
    EXPECT_EQ(d->Pleat_Attr[1][4], 7);
    EXPECT_EQ(d->Slash_Count, 1);
    EXPECT_EQ(d->Slash_List[1], 2);
}

// The middle slash line (the Int(n / 2 + 0.5)-th in index order) decides which way they run:
// one horizontal slash line among vertical ones sets the class only from that position.
TEST_F(Pleat_Test, SetupTakesTheDirectionFromTheMiddleSlashLine) {
    struct Case {
        int count, horizontal, expected;
    };
    const Case cases[] = {{0, 0, 90},  {1, 1, 180}, {2, 1, 180}, {2, 2, 90},  {3, 2, 180},
                          {3, 3, 90},  {4, 2, 180}, {4, 3, 90},  {5, 3, 180}, {5, 2, 90}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " slash lines, horizontal one " + std::to_string(c.horizontal));
        SetUp();
        for (int i = 1; i <= c.count; ++i) {
            const float at = 100000.0f * i;
            if (i == c.horizontal)
                Slash({{0, at}, {1000000, at}});
            else
                Slash({{at, 0}, {at, 1000000}});
        }
        Select_All();
        ASSERT_EQ(プリーツ_初期設定(*d), Pleat_Setup_Result::Done);
        EXPECT_EQ(d->Slash_Dir_Class, c.expected);
    }
}

// A = 360 - the direction of point 1 - point 2, in degrees to 0.1; the diagonals keep the
// class the data held.
TEST_F(Pleat_Test, SetupDirectionClassBounds) {
    struct Case {
        double a;
        int expected;
    };
    const Case cases[] = {{10, 1},    {44.9, 1},   {45, 270},    {45.1, 90},  {134.9, 90},  {135, 270}, {135.1, 180},
                          {224.9, 180}, {225, 270}, {225.1, 270}, {314.9, 270}, {315, 270}, {315.1, 1}, {360, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE("A = " + std::to_string(c.a));
        SetUp();
        d->Slash_Dir_Class = 270;
        const double theta = (360.0 - c.a) * kernel::Pi / 180.0;
        float vx = static_cast<float>(100000.0 * std::cos(theta));
        float vy = static_cast<float>(100000.0 * std::sin(theta));
        if (std::fmod(c.a, 45.0) == 0.0 && std::fmod(c.a, 90.0) != 0.0) {
            vx = vx > 0 ? 100000.0f : -100000.0f;  // exact diagonals
            vy = vy > 0 ? 100000.0f : -100000.0f;
        }
        Slash({{500000 + vx, 500000 + vy}, {500000, 500000}});
        Select_All();
        ASSERT_EQ(プリーツ_初期設定(*d), Pleat_Setup_Result::Done);
        EXPECT_EQ(d->Slash_Dir_Class, c.expected);
    }
}

TEST_F(Pleat_Test, SetupSortsAcrossTheDirectionAndOrientsEachSlashLine) {
    struct Case {
        const char* name;
        bool vertical;
    };
    for (const Case c : {Case{"vertical", true}, Case{"horizontal", false}}) {
        SCOPED_TRACE(c.name);
        SetUp();
        // 10, 20, 30, 40 cm across; the first drawn against the setup's orientation.
        for (int i = 1; i <= 4; ++i) {
            const float at = 100000.0f * i;
            const float from = i == 1 ? 300000.0f : 0.0f, to = i == 1 ? 0.0f : 300000.0f;
            if (c.vertical)
                Slash({{at, from}, {at, to}});
            else
                Slash({{from, at}, {to, at}});
        }
        Select_All();
        ASSERT_EQ(プリーツ_初期設定(*d), Pleat_Setup_Result::Done);
        ASSERT_EQ(d->Slash_Count, 4);
        EXPECT_EQ(d->Slash_Dir_Class, c.vertical ? 90 : 180);
        for (int i = 1; i <= 4; ++i) EXPECT_EQ(d->Slash_List[i], 5 - i);
        if (c.vertical)
            Expect_Near(Pleat(1), {{100000, 0}, {100000, 300000}}, 0);
        else
            Expect_Near(Pleat(1), {{0, 100000}, {300000, 100000}}, 0);
    }
}

// The tables hold 100 slash lines and 500 lines, and a build adds one line per slash line: a
// part that does not fit is refused before anything changes.
TEST_F(Pleat_Test, SetupAndBuildRefuseAPartThatOverrunsTheTables) {
    struct Case {
        const char* name;
        int slash, other;
        Pleat_Setup_Result expected;
    };
    const Case cases[] = {
        {"101 slash lines", 101, 0, Pleat_Setup_Result::Too_Many_Slash_Lines},
        {"451 lines and 50 slash lines", 50, 401, Pleat_Setup_Result::Too_Many_Lines},
        {"600 lines", 0, 600, Pleat_Setup_Result::Too_Many_Lines},
        {"450 lines and 50 slash lines", 50, 400, Pleat_Setup_Result::Done},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        for (int i = 0; i < c.slash; ++i) Slash({{1000.0f * i, 0}, {1000.0f * i, 100000}});
        for (int i = 0; i < c.other; ++i) Part_Line({{0, 1000.0f * i}, {500, 1000.0f * i}});
        Select_All();
        d->Pleat_Count = 7;
        Line_Count[0] = 3;
        Layer_Count = 1;
        Mode_Name = "";
        EXPECT_EQ(Pleat_Build(*d, "裾まで"), c.expected);
        if (c.expected == Pleat_Setup_Result::Done) continue;
        EXPECT_EQ(プリーツ_初期設定(*d), c.expected);
        EXPECT_EQ(d->Pleat_Count, 7);
        EXPECT_EQ(Line_Count[0], 3);
        EXPECT_EQ(Layer_Count, 1);
        EXPECT_EQ(Mode_Name, "");
        EXPECT_EQ(Snapshots(), 0);
    }
}

// The whole road on one part: the right half opens by 8 cm as a pleat laid to the left.
TEST_F(Pleat_Test, BuildOpensARectangleIntoALeftLaidPleat) {
    Split_Rectangle();
    Settings(1, 3, 80000, 80000, 10000, 200000);
    const Pt_List layer1_before = Layer_Points(1, 2);

    ASSERT_EQ(Build(), Pleat_Setup_Result::Done);

    EXPECT_EQ(Mode_Name, "値と点を表示しない");
    ASSERT_EQ(d->Pleat_Count, 8);
    Expect_Near(Pleat(1), {{0, 0}, {200000, 0}});
    Expect_Near(Pleat(2), {{280000, 0}, {480000, 0}});
    Expect_Near(Pleat(3), {{480000, 0}, {480000, 200000}});
    Expect_Near(Pleat(4), {{480000, 200000}, {280000, 200000}});
    Expect_Near(Pleat(5), {{200000, 200000}, {0, 200000}});
    Expect_Near(Pleat(6), {{0, 200000}, {0, 0}});
    Expect_Near(Pleat(7), {{200000, 200000}, {280000, 200000}});
    Expect_Near(Pleat(8), {{280000, 0}, {240000, 0}, {240000, 0}, {240000, 0}, {200000, 0}});
    for (int a = 0; a < Pleat_Attr_Slots; ++a) {
        SCOPED_TRACE("slot " + std::to_string(a));
        EXPECT_EQ(d->Pleat_Attr[7][a], a == 0 ? 15 : 0);
        EXPECT_EQ(d->Pleat_Attr[8][a], a == 0 ? 15 : (a == 4 ? 1 : 0));
    }

    ASSERT_EQ(Line_Count[0], 5);
    const Pt_List layer0[] = {{{280000, -10000}, {280000, 200000}},
                              {{240000, -10000}, {240000, 200000}},
                              {{200000, -10000}, {200000, 200000}},
                              {{200000, 65000}, {280000, 145000}},
                              {{200000, 73000}, {280000, 153000}}};
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE("layer 0 line " + std::to_string(k));
        Expect_Near(Layer_Points(0, k), layer0[k - 1]);
    }

    // The drawing itself is untouched; one snapshot of it.
    EXPECT_EQ(Line_Count[1], 7);
    EXPECT_EQ(Layer_Points(1, 2), layer1_before);
    EXPECT_EQ(Line_Attr[1][7][0], 12);
    EXPECT_EQ(Cur_Layer, 1);
    EXPECT_EQ(Snapshots(), 1);
}

// What each type leaves of the slash line: a plain spread keeps both sides of the gap as
// lines, every other type the insert's bottom edge and its top line.
TEST_F(Pleat_Test, BuildResultLinesPerType) {
    struct Case {
        int type;
        int layer0;
    };
    const Case cases[] = {{1, 0}, {2, 5}, {3, 5}, {4, 7}, {5, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type));
        SetUp();
        Split_Rectangle();
        Settings(1, c.type, 80000, 80000, 10000, 200000);
        ASSERT_EQ(Build(), Pleat_Setup_Result::Done);
        EXPECT_EQ(Line_Count[0], c.layer0);
        ASSERT_EQ(d->Pleat_Count, 8);
        EXPECT_EQ(d->Pleat_Attr[7][0], 15);
        EXPECT_EQ(d->Pleat_Attr[8][0], 15);
        if (c.type == 1) {
            Expect_Near(Pleat(7), {{200000, 0}, {200000, 200000}});
            Expect_Near(Pleat(8), {{280000, 200000}, {280000, 0}});
            EXPECT_EQ(d->Pleat_Attr[8][4], 0);
        } else {
            Expect_Near(Pleat(7), {{200000, 200000}, {280000, 200000}});
            EXPECT_EQ(d->Pleat_Npts[8], 5);
            EXPECT_EQ(d->Pleat_Attr[8][4], 1);
        }
    }
}

TEST_F(Pleat_Test, BuildWithoutSlashLinesChangesNothing) {
    Part_Line({{0, 0}, {100000, 0}});
    Part_Line({{100000, 0}, {100000, 50000}});
    ASSERT_EQ(Build(), Pleat_Setup_Result::Done);
    EXPECT_EQ(d->Pleat_Count, 2);
    Expect_Near(Pleat(2), {{100000, 0}, {100000, 50000}}, 0);
    EXPECT_EQ(Line_Count[0], 0);
    EXPECT_EQ(Snapshots(), 1);
}

// Less than 1 unit across an axis makes a slash line run along that axis; under 1 unit both
// ways it counts as running along X. Seen from where a line beside it goes.
TEST_F(Pleat_Test, BuildDirectionThresholds) {
    struct Case {
        const char* name;
        float dx, dy;
        const char* dir;
    };
    const Case cases[] = {{"0.9 across in X", 0.9f, 100000, "横切り開き"},
                          {"0.9 across in Y", 100000, 0.9f, "縦切り開き"},
                          {"under 1 unit both ways", 0.5f, 0.5f, "縦切り開き"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Slash({{100000, 100000}, {100000 + c.dx, 100000 + c.dy}});
        Part_Line({{150000, 150000}, {160000, 160000}});
        Settings(1, 1, 30000, 30000);
        ASSERT_EQ(Build(), Pleat_Setup_Result::Done);
        const bool along_x = std::string(c.dir) == "横切り開き";
        Expect_Near(Pleat(2), {{along_x ? 180000.0f : 150000.0f, along_x ? 150000.0f : 180000.0f},
                               {along_x ? 190000.0f : 160000.0f, along_x ? 160000.0f : 190000.0f}});
    }
}

// The turn of the tilt correction by the row of A = 360 - direction: the slash line then runs
// along an axis. A direction that rounds to A = 360 is turned onto the X axis like its
// neighbours instead of staying oblique.
TEST_F(Pleat_Test, TiltCorrectionTurnsTheSlashLineOntoAnAxis) {
    struct Case {
        const char* name;
        float dx, dy;
        const char* dir;
    };
    const Case cases[] = {
        {"30 degrees", 86602.54f, 50000, "縦切り開き"},    {"60 degrees", 50000, 86602.54f, "横切り開き"},
        {"120 degrees", -50000, 86602.54f, "横切り開き"},  {"150 degrees", -86602.54f, 50000, "縦切り開き"},
        {"210 degrees", -86602.54f, -50000, "縦切り開き"}, {"240 degrees", -50000, -86602.54f, "横切り開き"},
        {"300 degrees", 50000, -86602.54f, "横切り開き"},  {"330 degrees", 86602.54f, -50000, "縦切り開き"},
        {"45 degrees", 100000, 100000, "横切り開き"},      {"A rounds to 360", 1000000, 1, "縦切り開き"},
        {"A rounds to 0", 2000000, -1, "縦切り開き"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Put(1, {{0, 0}, {c.dx, c.dy}}, 12);
        Put(2, {{c.dx, 0}, {0, c.dy}});
        d->Pleat_Count = 2;
        Geo_X1 = 0;
        Geo_Y1 = 0;
        Geo_X2 = c.dx;
        Geo_Y2 = c.dy;
        傾き修正(*d);
        EXPECT_EQ(d->Pleat_Dir, c.dir);
        EXPECT_NE(Angle_Work, 0.0);
        const Pt_List s = Pleat(1);
        if (std::string(c.dir) == "縦切り開き")
            EXPECT_NEAR(s[0].second, s[1].second, 0.5f);
        else
            EXPECT_NEAR(s[0].first, s[1].first, 0.5f);
        // Turned about the midpoint, and back again.
        EXPECT_NEAR((s[0].first + s[1].first) / 2, c.dx / 2, 0.5f);
        EXPECT_NEAR((s[0].second + s[1].second) / 2, c.dy / 2, 0.5f);
        傾きを戻す(*d);
        Expect_Near(Pleat(1), {{0, 0}, {c.dx, c.dy}}, 0.5f);
        Expect_Near(Pleat(2), {{c.dx, 0}, {0, c.dy}}, 0.5f);
    }
}

// An oblique slash line opens square to itself: with amount 0 everything returns to its place,
// with amount a a line beside it moves a along the slash line's normal.
TEST_F(Pleat_Test, BuildOpensAnObliqueSlashLineSquareToItself) {
    struct Case {
        const char* name;
        float angle_deg;
        float side;  // which side of the slash line opens: its normal (sin, -cos) times this
    };
    for (const Case c : {Case{"30 degrees", 30, -1}, Case{"60 degrees", 60, 1}}) {
        for (const float amount : {0.0f, 50000.0f}) {
            SCOPED_TRACE(std::string(c.name) + ", amount " + std::to_string(amount));
            SetUp();
            const double t = c.angle_deg * kernel::Pi / 180;
            const float ux = static_cast<float>(std::cos(t)), uy = static_cast<float>(std::sin(t));
            Slash({{100000, 100000}, {100000 + 200000 * ux, 100000 + 200000 * uy}});
            // A short line beside the slash line on the side that moves.
            const float bx = 100000 + 100000 * ux + c.side * 30000 * uy;
            const float by = 100000 + 100000 * uy - c.side * 30000 * ux;
            Part_Line({{bx, by}, {bx + 1000 * ux, by + 1000 * uy}});
            Settings(1, 1, amount, amount);
            ASSERT_EQ(Build(), Pleat_Setup_Result::Done);
            const Pt_List moved = Pleat(2);
            EXPECT_NEAR(std::hypot(moved[0].first - bx, moved[0].second - by), amount, 1.0f);
            EXPECT_NEAR(std::hypot(moved[1].first - moved[0].first, moved[1].second - moved[0].second), 1000, 1.0f);
            if (amount == 0) {
                Expect_Near(Pleat(1), {{100000, 100000}, {100000 + 200000 * ux, 100000 + 200000 * uy}}, 1.0f);
                Expect_Near(Pleat(3), {{100000 + 200000 * ux, 100000 + 200000 * uy}, {100000, 100000}}, 1.0f);
            }
        }
    }
}

TEST_F(Pleat_Test, MirrorReflectsAuxiliaryPolylineOne) {
    struct Case {
        const char* name;
        float x1, y1, x2, y2;
        Pt_List expected;
    };
    const Case cases[] = {
        {"vertical axis X = 100", 100, 0, 100, 50, {{200, 7}, {150, -3}}},
        {"the diagonal Y = X", 0, 0, 10, 10, {{7, 0}, {-3, 50}}},
        {"horizontal axis Y = 10", 0, 10, 30, 10, {{0, 13}, {50, 23}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Aux_Count[1] = 2;
        Aux_X[1][1] = 0;
        Aux_Y[1][1] = 7;
        Aux_X[1][2] = 50;
        Aux_Y[1][2] = -3;
        Geo_X1 = c.x1;
        Geo_Y1 = c.y1;
        Geo_X2 = c.x2;
        Geo_Y2 = c.y2;
        ミラー();
        Expect_Near({{Aux_X[1][1], Aux_Y[1][1]}, {Aux_X[1][2], Aux_Y[1][2]}}, c.expected, 0.001f);
    }
}

TEST_F(Pleat_Test, SlashLineSearchFindsTheNearestSlashLine) {
    Put(1, {{0, 0}, {0, 100000}}, 12);
    Put(2, {{50000, 0}, {50000, 100000}}, 12);
    Put(3, {{20000, 0}, {20000, 100000}}, 15);  // nearer, not a slash line
    Put(4, {{-50000, 0}, {-50000, 0}, {-50000, 100000}}, 12);
    d->Pleat_Count = 4;
    for (int k = 1; k <= 4; ++k) Sub_Npts[k] = d->Pleat_Npts[k];
    struct Case {
        const char* name;
        float gx, gy;
        int found;
        float hit_x, hit_y;
    };
    const Case cases[] = {
        {"beside line 1", 10000, 30000, 1, -50000, 30000},
        {"equally near lines 1 and 2: the later", 25000, 30000, 2, -50000, 30000},
        {"above the ends: the end point", 45000, -9000, 2, -50000, 0},
        {"beside line 4's second segment", -40000, 60000, 4, -50000, 60000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Grip_X = c.gx;
        Grip_Y = c.gy;
        プリーツ線の検索(d->View());
        EXPECT_EQ(d->Pleat_Line, c.found);
        // The point of the last segment examined (line 4's last segment).
        EXPECT_NEAR(d->Pleat_Hit_X, c.hit_x, 0.5f);
        EXPECT_NEAR(d->Pleat_Hit_Y, c.hit_y, 0.5f);
    }

    // The point counts come from the working copy: a line shorter there is searched shorter.
    Sub_Npts[4] = 2;
    Grip_X = -40000;
    Grip_Y = 60000;
    プリーツ線の検索(d->View());
    EXPECT_EQ(d->Pleat_Line, 1);
    // No slash line: nothing found.
    for (int k = 1; k <= 4; ++k) d->Pleat_Attr[k][0] = 15;
    プリーツ線の検索(d->View());
    EXPECT_EQ(d->Pleat_Line, 0);
}

TEST_F(Pleat_Test, PointAlongASegment) {
    struct Case {
        const char* name;
        float x1, y1, x2, y2, dist;
        float x, y;
    };
    const Case cases[] = {
        {"within", 0, 0, 0, 100000, 30000, 0, 30000},
        {"beyond point 2", 0, 0, 30000, 40000, 100000, 60000, 80000},
        {"behind point 1", 10000, 0, 20000, 0, -5000, 5000, 0},
        {"zero length: -X", 7000, 8000, 7000, 8000, 3000, 4000, 8000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Aux_Count[0] = 2;
        Aux_X[0][1] = c.x1;
        Aux_Y[0][1] = c.y1;
        Aux_X[0][2] = c.x2;
        Aux_Y[0][2] = c.y2;
        Dist_Arg = c.dist;
        DLX線上に点を追加(d->View());
        EXPECT_NEAR(d->Pleat_Hit_X, c.x, 0.01f);
        EXPECT_NEAR(d->Pleat_Hit_Y, c.y, 0.01f);
    }
}
