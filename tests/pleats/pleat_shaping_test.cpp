// The top edge of each pleat insert follows the neighbouring top edge folded over the gap: the
// line touching the insert's corner is mirrored about the gap's edge and the insert's fold
// lines end where they meet it.
#include <cmath>

#include "core/geometry/spline.h"
#include "pleats/pleat_fixture.h"
#include "render/spline_curve.h"

namespace {

// A vertical slash line at X 200000 from Y 0 to 200000 opened by 8 cm; the waist rises toward
// the slash line from the left (near side) and falls away more steeply to the right (far
// side). `near_side` are the waist lines left of it, in index order. Returns the slash line.
int Waist_Part(std::initializer_list<Pts> near_side) {
    for (const Pts& line : near_side) Pleat_Test::Part_Line(line);
    Pleat_Test::Part_Line({{200000, 0}, {400000, -100000}});
    Pleat_Test::Part_Line({{200000, 200000}, {400000, 200000}});
    Pleat_Test::Part_Line({{0, 200000}, {200000, 200000}});
    return Pleat_Test::Slash({{200000, 0}, {200000, 200000}});
}

}  // namespace

TEST_F(Pleat_Test, TopEdgeShapingPerType) {
    // Mirrored, the near waist crosses X 240000 at Y -10000 and X 220000 at -5000; the far
    // waist crosses X 240000 at Y -20000 and X 260000 at -10000.
    struct Case {
        const char* name;
        int type;
        Pt_List top;
    };
    const Case cases[] = {
        {"右高: from the far side", 2, {{280000, 0}, {240000, -20000}, {240000, -20000}, {240000, -20000}, {200000, 0}}},
        {"表ピンタック: from the far side", 5, {{280000, 0}, {240000, -20000}, {240000, -20000}, {240000, -20000}, {200000, 0}}},
        {"左高: from the near side", 3, {{280000, 0}, {240000, -10000}, {240000, -10000}, {240000, -10000}, {200000, 0}}},
        {"拝み: point 8 from the far side, 10 from the near", 4,
         {{280000, 0}, {260000, -10000}, {240000, 0}, {220000, -5000}, {200000, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Waist_Part({{{0, -50000}, {200000, 0}}});
        Settings(1, c.type, 80000, 80000, 10000, 200000);
        ASSERT_EQ(Build(), Pleat_Setup_Result::Done);
        ASSERT_EQ(d->Pleat_Count, 6);
        Expect_Near(Pleat(6), c.top, 1.0f);
    }
}

TEST_F(Pleat_Test, TopEdgeShapingTakesTheLastTouchingLine) {
    struct Case {
        const char* name;
        std::initializer_list<Pts> near_side;
        float y;
    };
    const Case cases[] = {
        {"of two touching lines the later", {{{0, -50000}, {200000, 0}}, {{0, -100000}, {200000, 0}}}, -20000},
        {"a line exactly 2000 away does not touch",
         {{{0, -50000}, {200000, 0}}, {{0, -200000}, {198000, 0}}}, -10000},
        {"a line 1999 away touches", {{{0, -50000}, {200000, 0}}, {{0, -200000}, {198001, 0}}}, -38385},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Waist_Part(c.near_side);
        Settings(1, 3, 80000, 80000, 10000, 200000);
        ASSERT_EQ(Build(), Pleat_Setup_Result::Done);
        const Pt_List top = Pleat(d->Pleat_Count);
        ASSERT_EQ(top.size(), 5u);
        EXPECT_NEAR(top[2].first, 240000, 1.0f);
        EXPECT_NEAR(top[2].second, c.y, 1.0f);
    }
}

// A curved neighbour is mirrored as the curve drawn through its points.
TEST_F(Pleat_Test, TopEdgeShapingFollowsACurvedNeighbourAsDrawn) {
    Part_Line({{0, -50000}, {100000, -40000}, {200000, 0}}, 15, 1);
    Waist_Part({});
    Settings(1, 3, 80000, 80000, 10000, 200000);
    ASSERT_EQ(Build(), Pleat_Setup_Result::Done);

    // The drawn curve at X 160000, which the mirror about X 200000 carries to X 240000.
    Ctrl_Count = 2;
    Ctrl_X[0] = 0;
    Ctrl_Y[0] = -50000;
    Ctrl_X[1] = 100000;
    Ctrl_Y[1] = -40000;
    Ctrl_X[2] = 200000;
    Ctrl_Y[2] = 0;
    Draw_Target = "プリンター";
    Spline_Curve();
    float curve_y = 0;
    for (int k = 1; k < Curve_Count; ++k) {
        if (Curve_X[k] <= 160000 && Curve_X[k + 1] >= 160000) {
            const float t = (160000 - Curve_X[k]) / (Curve_X[k + 1] - Curve_X[k]);
            curve_y = Curve_Y[k] + t * (Curve_Y[k + 1] - Curve_Y[k]);
        }
    }
    const float polygon_y = -16000;  // where the straight polygon would put it
    ASSERT_GT(std::fabs(curve_y - polygon_y), 200.0f);

    const Pt_List top = Pleat(d->Pleat_Count);
    EXPECT_NEAR(top[1].first, 240000, 1.0f);
    EXPECT_NEAR(top[1].second, curve_y, 1.0f);
}

// A neighbour that the extended edge does not reach gives no point: the outline stays, rather
// than taking the crossing of whatever segments the search tried last.
TEST_F(Pleat_Test, TopEdgeShapingWithoutACrossingKeepsTheOutline) {
    Waist_Part({{{190000, -10000}, {200000, 0}}});
    Settings(1, 3, 80000, 80000, 10000, 200000);
    ASSERT_EQ(Build(), Pleat_Setup_Result::Done);
    Expect_Near(Pleat(d->Pleat_Count), {{280000, 0}, {240000, 0}, {240000, 0}, {240000, 0}, {200000, 0}});
}

TEST_F(Pleat_Test, PlainSpreadIsNotShaped) {
    Waist_Part({{{0, -50000}, {200000, 0}}});
    Settings(1, 1, 80000, 80000);
    ASSERT_EQ(Build(), Pleat_Setup_Result::Done);
    ASSERT_EQ(d->Pleat_Count, 6);
    Expect_Near(Pleat(5), {{200000, 0}, {200000, 200000}});
    Expect_Near(Pleat(6), {{280000, 200000}, {280000, 0}});
}
