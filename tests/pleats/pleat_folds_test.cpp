#include <cmath>
#include <vector>

#include "core/geometry/kernel_math.h"
#include "pleats/pleat_fixture.h"
#include "pleats/pleat_folds.h"

namespace {

// Slash line 1, first of its list, opened by 80000 with the insert outline of `type`: a
// vertical one from (0, 0) to (0, 200000) opened toward +X, or a horizontal one from (0, 0)
// to (200000, 0) opened toward -Y.
void Opened_Slash(Pleat_Data& d, const char* type, bool horizontal, float fold_len = 200000) {
    Prepare_Outline(d, 1, {0, 0}, horizontal ? std::pair<float, float>{200000, 0} : std::pair<float, float>{0, 200000});
    const bool ogami = std::string(type) == "拝み";
    const float f[] = {0, 0, 0, ogami ? 0.25f : 0.5f, 0.5f, ogami ? 0.75f : 0.5f, 1, 1,
                       ogami ? 0.75f : 0.5f, 0.5f, ogami ? 0.25f : 0.5f};
    for (int p = 3; p <= 10; ++p) {
        if (horizontal)
            d.Pleat_Y[1][p] = -f[p] * 80000;
        else
            d.Pleat_X[1][p] = f[p] * 80000;
    }
    d.Pleat_Count = 1;
    d.Slash_Count = 1;
    d.Slash_List[1] = 1;
    d.Pleat_Line = 1;
    d.Pleat_Type = type;
    d.Pleat_Top = d.Pleat_Bottom = 80000;
    d.Pleat_Top_Ext = 10000;
    d.Pleat_Fold_Len = fold_len;
    Geo_X1 = d.Pleat_X[1][1];
    Geo_Y1 = d.Pleat_Y[1][1];
    Geo_X2 = d.Pleat_X[1][2];
    Geo_Y2 = d.Pleat_Y[1][2];
}

Pt_List Layer0(int k) { return Pleat_Test::Layer_Points(0, k); }

}  // namespace

TEST_F(Pleat_Test, FoldLinesAndMarksPerType) {
    const Pt_List folds3[] = {{{80000, -10000}, {80000, 200000}},
                              {{40000, -10000}, {40000, 200000}},
                              {{0, -10000}, {0, 200000}}};
    struct Case {
        const char* name;
        const char* type;
        bool horizontal;
        std::vector<Pt_List> marks;  // after the fold lines
        const char* dir;
    };
    const Case cases[] = {
        {"左高", "左高", false, {{{0, 65000}, {80000, 145000}}, {{0, 73000}, {80000, 153000}}}, "横切り開き"},
        {"右高", "右高", false, {{{0, 145000}, {80000, 65000}}, {{0, 153000}, {80000, 73000}}}, "横切り開き"},
        {"拝み", "拝み", false,
         {{{20000, 0}, {20000, 200000}},
          {{60000, 0}, {60000, 200000}},
          {{0, 65000}, {40000, 105000}, {80000, 65000}},
          {{0, 73000}, {40000, 113000}, {80000, 73000}}},
         "横切り開き"},
        {"表ピンタック", "表ピンタック", false,
         {{{0, 100000}, {40000, 68000}, {80000, 100000}}, {{0, 101700}, {40000, 69700}, {80000, 101700}}},
         "横切り開き"},
        {"表ピンタック along +X", "表ピンタック", true,
         {{{100000, 0}, {68000, -40000}, {100000, -80000}}, {{101700, 0}, {69700, -40000}, {101700, -80000}}},
         "縦切り開き"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Opened_Slash(*d, c.type, c.horizontal);
        const Pt_List before = Pleat(1);
        プリーツ_折り山線と倒し記号の作成(*d, "裾まで");
        EXPECT_EQ(d->Pleat_Dir, c.dir);
        ASSERT_EQ(Line_Count[0], 3 + static_cast<int>(c.marks.size()));
        for (int k = 1; k <= 3; ++k) {
            SCOPED_TRACE("fold line " + std::to_string(k));
            Pt_List expected = folds3[k - 1];
            if (c.horizontal)  // the same lines turned onto the X axis, the insert on -Y
                for (auto& [x, y] : expected) std::tie(x, y) = std::make_pair(y, -x);
            Expect_Near(Layer0(k), expected);
        }
        for (std::size_t m = 0; m < c.marks.size(); ++m) {
            SCOPED_TRACE("line " + std::to_string(4 + m));
            Expect_Near(Layer0(4 + static_cast<int>(m)), c.marks[m]);
        }
        for (int k = 1; k <= Line_Count[0]; ++k) {
            for (int a = 0; a < 7; ++a) EXPECT_EQ(Line_Attr[0][k][a], a == 0 ? 8 : (a == 4 ? 3 : 0));
            EXPECT_EQ(Line_Group[0][k], Group_Value);
            EXPECT_EQ(Line_Name[0][k], std::string(50, ' '));
        }
        Expect_Near(Pleat(1), before, 0);
    }
}

TEST_F(Pleat_Test, PlainSpreadGetsNoFoldLines) {
    Opened_Slash(*d, "切り開き", false);
    const Pt_List before = Pleat(1);
    プリーツ_折り山線と倒し記号の作成(*d, "裾まで");
    EXPECT_EQ(Line_Count[0], 0);
    Expect_Near(Pleat(1), before, 0);
}

// The fold length box decides at build time: "裾まで" ends every fold line at its bottom point
// whatever length was stored; otherwise the stored length counts from the top point.
TEST_F(Pleat_Test, FoldLineLength) {
    struct Case {
        const char* box;
        float stored, end_y;
    };
    for (const Case c : {Case{"裾+2", 220000, 220000}, Case{"裾まで", 50000, 200000}, Case{" 5", 50000, 50000}}) {
        SCOPED_TRACE(c.box);
        SetUp();
        Opened_Slash(*d, "左高", false, c.stored);
        プリーツ_折り山線と倒し記号の作成(*d, c.box);
        for (int k = 1; k <= 3; ++k) EXPECT_NEAR(Layer0(k)[1].second, c.end_y, 0.5f);
    }
}

TEST_F(Pleat_Test, FoldLinesThatFindLayerZeroFullAreDropped) {
    Line_Count[0] = Line_Capacity - 2;
    Opened_Slash(*d, "拝み", false);
    プリーツ_折り山線と倒し記号の作成(*d, "裾まで");
    EXPECT_EQ(Line_Count[0], Line_Capacity);
    Expect_Near(Layer0(Line_Capacity - 1), {{80000, -10000}, {80000, 200000}});
    Expect_Near(Layer0(Line_Capacity), {{40000, -10000}, {40000, 200000}});
}

// An edge too short for a direction has no extension point: its fold line starts at the top
// point, not at a point left in the extension registers by an earlier call.
TEST_F(Pleat_Test, FoldLineOfADegenerateEdgeStartsAtItsTopPoint) {
    Prepare_Outline(*d, 1, {50000, 50000}, {50000, 50000});
    d->Slash_Count = 1;
    d->Slash_List[1] = 1;
    d->Pleat_Line = 1;
    d->Pleat_Type = "左高";
    d->Pleat_Top_Ext = 10000;
    Geo_X1 = Geo_X2 = Geo_Y1 = Geo_Y2 = 50000;
    Ext_X = 999;
    Ext_Y = 999;
    プリーツ_折り山線と倒し記号の作成(*d, "裾まで");
    ASSERT_EQ(Line_Count[0], 5);
    for (int k = 1; k <= 3; ++k) Expect_Near(Layer0(k), {{50000, 50000}, {50000, 50000}});
}

// On an oblique slash line the fold lines follow the slash line's own direction, 0, 4 and 8 cm
// from it across the gap.
TEST_F(Pleat_Test, FoldLinesOfAnObliqueSlashLineFollowIt) {
    const double t = 60 * kernel::Pi / 180;
    const float ux = static_cast<float>(std::cos(t)), uy = static_cast<float>(std::sin(t));
    Slash({{100000, 100000}, {100000 + 200000 * ux, 100000 + 200000 * uy}});
    Settings(1, 3, 80000, 80000, 10000, 200000);
    ASSERT_EQ(Build(), Pleat_Setup_Result::Done);
    ASSERT_EQ(Line_Count[0], 5);
    const float across[] = {80000, 40000, 0};
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE("fold line " + std::to_string(k));
        const Pt_List line = Layer0(k);
        const float dx = line[1].first - line[0].first, dy = line[1].second - line[0].second;
        EXPECT_NEAR(std::hypot(dx, dy), 210000, 1.0f);
        EXPECT_NEAR(dx * uy - dy * ux, 0, 1.0f);  // parallel to the slash line
        // Distance of its end from the slash line's line.
        const float ex = line[1].first - 100000, ey = line[1].second - 100000;
        EXPECT_NEAR(std::fabs(ex * uy - ey * ux), across[k - 1], 1.0f);
    }
}
