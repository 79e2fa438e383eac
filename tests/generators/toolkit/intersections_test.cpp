// Crossings of lines and polylines, the crossing test and the extension of two paths until
// they meet, in the collar window's and the two-piece sleeve window's variants.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/basic/shared_state.h"
#include "core/model/registers.h"
#include "generators/toolkit/intersection_members.h"

namespace {

struct Text_Record : Eri_Text_Link {
    std::vector<std::string> text1;
    std::vector<std::string> text2;
    void Text1(const std::string& text) override { text1.push_back(text); }
    void Text2(const std::string& text) override { text2.push_back(text); }
};

// Text_Record must stay the first base: it is then already built when *this is handed to
// Intersection_Members as the text link.
struct Window : Text_Record, Intersection_Members {
    explicit Window(Cross_Lists lists = Cross_Lists::Eri) : Intersection_Members(lists, *this) {}
};

struct Pt {
    float x, y;
};

void Load_Lines(Pt p1, Pt p2, Pt p3, Pt p4) {
    Geo_X1 = p1.x, Geo_Y1 = p1.y, Geo_X2 = p2.x, Geo_Y2 = p2.y;
    Geo_X3 = p3.x, Geo_Y3 = p3.y, Geo_X4 = p4.x, Geo_Y4 = p4.y;
}

// Path points count from 1: entry i of the vector goes to slot i + 1, and Path_Count is also the
// last point's index.
void Load_Path(int k, const std::vector<Pt>& pts) {
    Path_Count[k] = std::int16_t(pts.size());
    for (size_t i = 0; i < pts.size(); ++i) {
        Path_X[k][i + 1] = pts[i].x;
        Path_Y[k][i + 1] = pts[i].y;
    }
}

class Intersections : public ::testing::Test {
protected:
    // The registers are global, so values left by an earlier test would otherwise steer this one.
    void SetUp() override { basic::Reset_Shared_State(); }
};

TEST_F(Intersections, TwoLinesCrossWithoutSnappingAndTradePlacesOnlyWhenLineOneIsOblique) {
    struct Case {
        const char* name;
        Pt p1, p2, p3, p4;
        Pt result;
        float line1_y1;  // Geo_Y1 after the call: 5 when the horizontal line moved to line 1
        std::vector<std::string> text;
    };
    // Both lines count as endless: the third case crosses at (10.5, 0), beyond the end of each
    // segment. Parallel lines give the midpoint of their closest pair of ends, so (10, 0) and (10,
    // 0.5) give (10, 0.25). In the last case P1-P3 and P2-P4 are both 1 apart, and (10, 0.5) comes
    // from the later pair.
    const std::vector<Case> cases = {
        {"oblique and horizontal trade", {0, 0}, {10, 10}, {0, 5}, {10, 5}, {5, 5}, 5, {}},
        {"vertical and horizontal stay", {3, 0}, {3, 10}, {0, 5}, {10, 5}, {3, 5}, 0, {}},
        {"near ends are not snapped", {0, 0}, {10, 0}, {10.5f, 0.5f}, {10.5f, 10}, {10.5f, 0}, 0, {}},
        {"parallel: nearest ends P2, P3", {0, 0}, {10, 0}, {10, 0.5f}, {20, 0.5f}, {10, 0.25f}, 0,
         {"２直線は平行です"}},
        {"parallel: the last equal pair wins", {0, 0}, {10, 0}, {0, 1}, {10, 1}, {10, 0.5f}, 0,
         {"２直線は平行です"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Window w;
        Load_Lines(c.p1, c.p2, c.p3, c.p4);
        w.A0交点を求める();
        EXPECT_NEAR(Geo_RX, c.result.x, 1e-5);
        EXPECT_NEAR(Geo_RY, c.result.y, 1e-5);
        EXPECT_EQ(Geo_Y1, c.line1_y1);
        EXPECT_EQ(w.text1, c.text);
    }
}

TEST_F(Intersections, PolylinesKeepFiveCrossingsInTheirWindowsList) {
    // A zigzag crossing a horizontal line seven times, at x = 5, 15, .. 65.
    std::vector<Pt> zigzag;
    for (int i = 0; i < 8; ++i) zigzag.push_back({float(10 * i), i % 2 ? 10.f : -10.f});
    for (auto lists : {Window::Cross_Lists::Eri, Window::Cross_Lists::F二枚袖}) {
        basic::Reset_Shared_State();
        Window w(lists);
        Load_Path(1, zigzag);
        Load_Path(2, {{-10, 0}, {1000, 0}});
        w.交点計算式を現実的に応用する方法_sub();
        const bool eri = lists == Window::Cross_Lists::Eri;
        // The collar variant counts its crossings in Work_Int, the sleeve variant in
        // Cross_List_Count; the reset above makes the idle counter checkable.
        EXPECT_EQ(eri ? Work_Int : w.Cross_List_Count, 5);
        EXPECT_EQ(eri ? w.Cross_List_Count : Work_Int, 0);  // the other window's list untouched
        const float* xs = eri ? w.Eri_Cross_X : w.Cross_List_X;
        // Seven crossings meet five entries: the first four stay, and the fifth ends up holding
        // the last crossing, 65, not 45. Slot 0 is filler.
        const float expected[] = {0, 5, 15, 25, 35, 65};
        for (int k = 1; k <= 5; ++k) EXPECT_NEAR(xs[k], expected[k], 1e-4) << k;
        EXPECT_NEAR(Cross_X, 5, 1e-4);
    }
}

TEST_F(Intersections, PolylineCrossingsCountTheEndOfPathOneAndTheStartOfPathTwo) {
    struct Case {
        const char* name;
        std::vector<Pt> path1, path2;
        int count;
    };
    // A crossing at the end of a path 1 segment counts, one at its start does not. In the first
    // case (0, 0) is therefore found by the segment ending there and passed over by the one
    // starting there. A crossing on the very first point of path 1 is lost by the same rule.
    const std::vector<Case> cases = {
        {"inner point of path 1 counted once", {{0, -10}, {0, 0}, {0, 10}}, {{-10, 0}, {10, 0}}, 1},
        {"first point of path 1 not counted", {{0, 0}, {0, 10}}, {{-10, 0}, {10, 0}}, 0},
        {"first point of path 2 counted", {{0, -10}, {0, 10}}, {{0, 0}, {10, 0}}, 1},
        {"zero-length segment skipped", {{0, -10}, {0, -10}}, {{-10, -10}, {10, -10}}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        basic::Reset_Shared_State();
        Window w(Window::Cross_Lists::F二枚袖);
        // Cross_X is taken from entry 1 even when nothing was found, so the count has to be read
        // before Cross_X is used.
        w.Cross_List_X[1] = 42;  // what entry 1 held before
        Load_Path(1, c.path1);
        Load_Path(2, c.path2);
        w.交点計算式を現実的に応用する方法_sub();
        EXPECT_EQ(w.Cross_List_Count, c.count);
        if (c.count == 0) {
            EXPECT_EQ(Cross_X, 42);
        }
    }
}

// Pass k moves the end of path 1 and the start of path 2 by 0.01 · (k + 1) cm, so the steps grow.
// Twenty passes add up to 0.01 · 20 · 21 / 2 = 2.10, which leaves both ends 0.10 beyond the
// crossing.
TEST_F(Intersections, PathsEndingTwoCentimetresShortMeetOnTheTwentiethPass) {
    Window w;
    Load_Path(1, {{0, 0}, {8, 0}});
    Load_Path(2, {{10, 2}, {10, 10}});
    w.A02本の線が交わるまで延長();
    EXPECT_EQ(Work_Val, 1);
    EXPECT_EQ(Work_Idx, 19);  // passes 0..19: 1.90 cm after 19, 2.10 cm after the 20th
    EXPECT_NEAR(Path_X[1][2], 10.10, 1e-4);
    EXPECT_NEAR(Path_Y[2][1], -0.10, 1e-4);
    EXPECT_NEAR(Geo_RX, 10, 1e-4);
    EXPECT_NEAR(Geo_RY, 0, 1e-4);
}

TEST_F(Intersections, ParallelPathsNeverMeetAndKeepTheirMovedEnds) {
    Window w;
    Load_Path(1, {{0, 0}, {10, 0}});
    Load_Path(2, {{20, 5}, {30, 5}});
    w.A02本の線が交わるまで延長();
    EXPECT_EQ(Work_Val, 0);
    // Passes 0..200 have run out, so the index stands one past the last pass. The end has moved
    // 203.01 cm by then and is not put back.
    EXPECT_EQ(Work_Idx, 201);
    EXPECT_NEAR(Path_X[1][2], 10 + 0.01 * 201 * 202 / 2, 1e-2);
    ASSERT_FALSE(w.text1.empty());
    EXPECT_EQ(w.text1.back(), "２直線は平行です");
}

TEST_F(Intersections, ZeroLengthSegmentExtendsFromTheStartButFailsAtTheEnd) {
    Window w;
    w.Eri_Ext_Step = 0.5f;
    Load_Lines({1, 2}, {1, 2}, {}, {});
    w.A0縫代の始点を伸ばす();
    // A segment without a direction is treated as lying along X: the start goes back from 1 to
    // 0.5.
    EXPECT_NEAR(Geo_RX, 0.5, 1e-6);
    EXPECT_EQ(Geo_RY, 2);
    Geo_RX = Geo_RY = 7;
    EXPECT_THROW(w.A0縫代の終点を伸ばす(), Toolkit_Error);
    EXPECT_EQ(Geo_RX, 7);
    EXPECT_EQ(Geo_RY, 7);
    // Inside the extension passes the failure stops the first pass before path 1 is moved.
    Load_Path(1, {{0, 0}, {5, 5}, {5, 5}});
    Load_Path(2, {{10, 2}, {10, 10}});
    EXPECT_THROW(w.A02本の線が交わるまで延長(), Toolkit_Error);
    EXPECT_EQ(Path_X[1][3], 5);
}

}  // namespace
