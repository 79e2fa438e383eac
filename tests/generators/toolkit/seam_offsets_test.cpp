// Seam allowances of the collar pieces: offsets growing with the point index, corners closed
// by a crossing, by extension and cutting, or by a step, and the copy entry after the last item.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/basic/shared_state.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "generators/toolkit/length_members.h"
#include "generators/toolkit/seam_offset_members.h"

namespace {

// Checks how the offset lines of a window's items are built, cut and joined at their corners.
// Items go into 1-based tables of layer 1, the whole routine or a single step runs on a window
// made of the member classes, and the offset table is read back as points. The routines also work
// through shared globals such as Cur_Layer, Aux_X and Seg_X1, so shared state is reset and the
// window rebuilt before new items are loaded. Collected messages tell a corner closed directly
// from one that needed extending.
struct Text_Record : Eri_Text_Link {
    std::vector<std::string> text1;
    void Text1(const std::string& t) override { text1.push_back(t); }
    void Text2(const std::string&) override {}
};

struct Window : Text_Record, Length_Members, Seam_Offset_Members {
    std::int16_t colour = 15;
    // The bases are constructed before colour receives its 15, so they may keep a reference to it
    // here but must not read it yet.
    Window() : Seam_Offset_Members(*this, *this, colour) {}
};

struct Pt {
    float x, y;
};

struct Item {
    std::vector<Pt> pts;
    float w0 = 1, w1 = 1;
    bool curve = false;
    // With 0 the corner between this item's end and the next item is closed, with 1 it stays open;
    // after the last item the next one is item 1.
    std::int16_t corner = 0;
};

constexpr int L = 1;

class Seam_Offsets : public ::testing::Test {
protected:
    void SetUp() override {
        basic::Reset_Shared_State();
        w = std::make_unique<Window>();
        Cur_Layer = L;
    }
    // The counts are written in full even when the data does not fit, so an oversized list still
    // reaches the routine as oversized, while the skipped items and points keep these writes
    // inside the tables.
    void Load(const std::vector<Item>& items) {
        w->Eri_SA_Count[L] = std::int16_t(items.size());
        for (size_t k = 0; k < items.size(); ++k) {
            const int e = int(k) + 1;
            const Item& it = items[k];
            if (e > Seam_Offset_Members::SA_Items) continue;
            w->Eri_SA_Curve[L][e] = it.curve ? 1 : 0;
            w->Eri_SA_Src_Npts[L][e] = std::int16_t(it.pts.size());
            // An item longer than the source table gets its count but only the points that fit.
            for (size_t j = 0; j < it.pts.size() && j + 1 < std::size(w->Eri_SA_Src_X[L][e]); ++j) {
                w->Eri_SA_Src_X[L][e][j + 1] = it.pts[j].x;
                w->Eri_SA_Src_Y[L][e][j + 1] = it.pts[j].y;
            }
            w->Eri_SA_Width[L][e][1] = it.w0;
            w->Eri_SA_Width[L][e][2] = it.w1;
            w->Eri_SA_Corner[L][e] = it.corner;
        }
    }
    std::vector<Pt> Offset(int e) const {
        std::vector<Pt> out;
        for (int i = 1; i <= int(w->Eri_SA_Npts[L][e]); ++i) out.push_back({w->Eri_SA_X[L][e][i], w->Eri_SA_Y[L][e][i]});
        return out;
    }
    static void Expect_Points(const std::vector<Pt>& got, const std::vector<Pt>& want, float tol,
                              const std::string& what) {
        // A failed size check leaves this helper, so got is not read past its end, but the calling
        // test goes on. A tolerance of 0 demands equal values.
        ASSERT_EQ(got.size(), want.size()) << what;
        for (size_t i = 0; i < want.size(); ++i) {
            EXPECT_NEAR(got[i].x, want[i].x, tol) << what << " point " << i + 1;
            EXPECT_NEAR(got[i].y, want[i].y, tol) << what << " point " << i + 1;
        }
    }
    std::unique_ptr<Window> w;
};

// The points go round the strip: left of the start, right of the start, right of the end, left of
// the end, with left at +90 degrees to the direction. From (0,0) to (3,4) the length is 5, so
// width 5 gives the left vector (-4,3); added to and taken from both ends it yields the last row.
TEST_F(Seam_Offsets, SidePointsLieSquareToTheSegmentOnBothSides) {
    struct Case {
        Pt s1, s2;
        float width;
        Pt p1, p2, p3, p4;
    };
    const Case cases[] = {
        {{0, 0}, {10, 0}, 1, {0, 1}, {0, -1}, {10, -1}, {10, 1}},
        {{10, 0}, {0, 0}, 1, {10, -1}, {10, 1}, {0, 1}, {0, -1}},
        {{0, 0}, {0, 10}, 2, {-2, 0}, {2, 0}, {2, 10}, {-2, 10}},
        {{0, 10}, {0, 0}, 2, {2, 10}, {-2, 10}, {-2, 0}, {2, 0}},
        {{0, 0}, {3, 4}, 5, {-4, 3}, {4, -3}, {7, 1}, {-1, 7}},
    };
    for (const Case& c : cases) {
        Seg_X1 = c.s1.x, Seg_Y1 = c.s1.y, Seg_X2 = c.s2.x, Seg_Y2 = c.s2.y;
        Offset_W = c.width;
        Arrow_Angle = 0;
        w->A0矢印を描く();
        Expect_Points({{Pt_X1, Pt_Y1}, {Pt_X2, Pt_Y2}, {Pt_X3, Pt_Y3}, {Pt_X4, Pt_Y4}},
                      {c.p1, c.p2, c.p3, c.p4}, 1e-4f, "segment");
        EXPECT_EQ(Arrow_Angle, 90);
        EXPECT_EQ(w->colour, 0);
    }
}

// Straight items with their corners left open: the width runs with the point index, each
// offset point square to the segment that starts at it, the last to the one that ends at it.
TEST_F(Seam_Offsets, WidthGrowsWithThePointIndex) {
    // In the bent case the widths are 0, 1 and 2. Point 2 takes its direction from the segment
    // going up, so (10,0) moves to (9,0) and not to (10,1); the last point moves by 2 to (8,10).
    struct Case {
        const char* name;
        Item item;
        std::vector<Pt> offset;
    };
    const Case cases[] = {
        {"even width", {{{0, 0}, {10, 0}}, 1, 1, false, 1}, {{0, 1}, {10, 1}}},
        {"growing width", {{{0, 0}, {10, 0}}, 1, 3, false, 1}, {{0, 1}, {10, 3}}},
        {"running in -X", {{{10, 0}, {0, 0}}, 1, 1, false, 1}, {{10, -1}, {0, -1}}},
        {"bent, 0 to 2", {{{0, 0}, {10, 0}, {10, 10}}, 0, 2, false, 1}, {{0, 0}, {9, 0}, {8, 10}}},
    };
    for (const Case& c : cases) {
        // The test framework runs SetUp once per test, so without this call the counts and offsets
        // of the previous case would still be in the tables.
        SetUp();
        Load({c.item});
        w->A0縫代の平行線処理();
        Expect_Points(Offset(1), c.offset, 1e-4f, c.name);
        Expect_Points(Offset(2), Offset(1), 0, std::string(c.name) + " copy");
        EXPECT_EQ(Aux_Count[1], std::int16_t(c.item.pts.size())) << c.name;
        EXPECT_EQ(Offset_Mode, 2);
        EXPECT_EQ(Idx_Layer, L);
    }
}

TEST_F(Seam_Offsets, CurveItemsAreSplinedThinnedAndOffsetAtTheirWidths) {
    Item curve{{{0, 0}, {3, 1}, {6, 0.5f}, {9, 2}}, 0.5f, 1.5f, true, 1};
    Load({curve});
    w->A0縫代の平行線処理();
    const int n = int(w->Eri_SA_Npts[L][1]);
    ASSERT_EQ(n, Aux_Count[1]);
    ASSERT_GT(n, 20);
    EXPECT_EQ(Aux_X[1][n], 9);
    EXPECT_EQ(Aux_Y[1][n], 2);
    for (int i = 1; i <= n; ++i) {
        // Point i is offset square to segment i (the last to segment n - 1).
        const int s = i < n ? i : n - 1;
        const float dx = Aux_X[1][s + 1] - Aux_X[1][s], dy = Aux_Y[1][s + 1] - Aux_Y[1][s];
        const float ox = w->Eri_SA_X[L][1][i] - Aux_X[1][i], oy = w->Eri_SA_Y[L][1][i] - Aux_Y[1][i];
        // The width rises from 0.5 at point 1 to 1.5 at point n in equal steps by index, not by
        // distance along the curve; with n = 21, point 11 would get 1.0.
        const float width = 0.5f + 1.0f * float(i - 1) / float(n - 1);
        EXPECT_NEAR(std::hypot(ox, oy), width, 1e-4) << i;
        EXPECT_NEAR(ox * dx + oy * dy, 0, 1e-4) << i;
        EXPECT_GT(dx * oy - dy * ox, 0) << "on the +90 degree side, point " << i;
    }
    EXPECT_EQ(w->colour, 0);
}

// The square runs anticlockwise, so its offsets lie inside and already overlap. Item 1's offset,
// (0,1) to (10,1), and item 2's, (9,0) to (9,10), cross at (9,1) and are both cut there; the
// corner after item 4 likewise moves the start of item 1 to (1,1), which the copy entry must show
// too.
TEST_F(Seam_Offsets, StraightOffsetsOfASquareMeetAtTheirCrossings) {
    const std::vector<Item> square = {{{{0, 0}, {10, 0}}},
                                      {{{10, 0}, {10, 10}}},
                                      {{{10, 10}, {0, 10}}},
                                      {{{0, 10}, {0, 0}}}};
    Load(square);
    w->A0縫代の平行線処理();
    Expect_Points(Offset(1), {{1, 1}, {9, 1}}, 1e-4f, "item 1");
    Expect_Points(Offset(2), {{9, 1}, {9, 9}}, 1e-4f, "item 2");
    Expect_Points(Offset(3), {{9, 9}, {1, 9}}, 1e-4f, "item 3");
    Expect_Points(Offset(4), {{1, 9}, {1, 1}}, 1e-4f, "item 4");
    Expect_Points(Offset(5), {{1, 1}, {9, 1}}, 1e-4f, "copy entry");
    EXPECT_TRUE(w->text1.empty());
}

// In the first case the offsets do cross, at (9,1), yet the flag keeps them whole. In the second
// the flag asks for closing, but the ends lie 0.04 apart and count as touching, so nothing is cut
// or added.
TEST_F(Seam_Offsets, CornersLeftOpenByTheirFlagOrATouchingEnd) {
    struct Case {
        const char* name;
        std::vector<Item> items;
        std::vector<Pt> first, second;
    };
    const Case cases[] = {
        {"corner flag", {{{{0, 0}, {10, 0}}, 1, 1, false, 1}, {{{10, 0}, {10, 10}}, 1, 1, false, 1}},
         {{0, 1}, {10, 1}}, {{9, 0}, {9, 10}}},
        {"gap of 0.04", {{{{0, 0}, {10, 0}}, 1, 1, false, 0}, {{{10.04f, 0}, {20, 0}}, 1, 1, false, 1}},
         {{0, 1}, {10, 1}}, {{10.04f, 1}, {20, 1}}},
    };
    for (const Case& c : cases) {
        SetUp();
        Load(c.items);
        w->A0縫代の平行線処理();
        Expect_Points(Offset(1), c.first, 1e-4f, c.name);
        Expect_Points(Offset(2), c.second, 1e-4f, c.name);
    }
}

// Offsets of three points that miss each other at the outer corners of a clockwise outline
// are extended until they cross and cut there: neighbouring ends meet at a point 1 from both
// sources; after the last item, item 1 and the copy entry start alike.
TEST_F(Seam_Offsets, LongerOffsetsAreExtendedAndCutAtTheirCrossing) {
    const std::vector<Item> outline = {{{{0, 0}, {1, 5}, {2, 10}}},
                                       {{{2, 10}, {7, 11}, {12, 12}}},
                                       {{{12, 12}, {6, 6.3f}, {0, 0}}}};
    Load(outline);
    w->A0縫代の平行線処理();
    // Distance of p from the line through a and b.
    const auto off_line = [](Pt p, Pt a, Pt b) {
        return std::fabs((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) / std::hypot(b.x - a.x, b.y - a.y);
    };
    for (int e = 1; e <= 3; ++e) {
        SCOPED_TRACE(e);
        const int next = e % 3 + 1;
        const std::vector<Pt> mine = Offset(e), theirs = Offset(next);
        ASSERT_GE(mine.size(), 2u);
        const Pt end = mine.back(), start = theirs.front();
        EXPECT_NEAR(end.x, start.x, 2e-3);
        EXPECT_NEAR(end.y, start.y, 2e-3);
        const auto& src = outline[e - 1].pts;
        const auto& next_src = outline[next - 1].pts;
        // A shared end alone would not prove a proper corner: the point must also lie 1 from the
        // last source segment of this item and 1 from the first segment of the next, as the
        // crossing of the two offset lines does.
        EXPECT_NEAR(off_line(end, src[1], src[2]), 1, 2e-3);
        EXPECT_NEAR(off_line(start, next_src[0], next_src[1]), 1, 2e-3);
    }
    Expect_Points(Offset(4), Offset(1), 0, "copy entry");
    EXPECT_EQ(w->text1, std::vector<std::string>(3, "交点をみつけました"));
}

TEST_F(Seam_Offsets, OffsetsThatNeverCrossAreJoinedByAStep) {
    // Both items run straight up, at x = 0 and x = 5, so their offsets at x = -1 and x = 4 are
    // parallel and no extension makes them meet. The step adds item 2's start, (4,10), to item 1
    // as a fourth point and leaves item 2 unchanged.
    Load({{{{0, 0}, {0, 5}, {0, 10}}, 1, 1, false, 0}, {{{5, 10}, {5, 15}, {5, 20}}, 1, 1, false, 1}});
    w->A0縫代の平行線処理();
    Expect_Points(Offset(1), {{-1, 0}, {-1, 5}, {-1, 10}, {4, 10}}, 1e-4f, "item 1");
    Expect_Points(Offset(3), Offset(1), 0, "copy entry");
    Expect_Points(Offset(2), {{4, 10}, {4, 15}, {4, 20}}, 1e-4f, "item 2");
    ASSERT_FALSE(w->text1.empty());
    EXPECT_EQ(w->text1.back(), "交点が有りません!!");
}

// What is left behind shows the order of work. The item of one point fails while offsets are being
// made, after item 1 got its own. The oversized items fail before item 1 has an offset, and with
// 36 items the point count of item 2 is already filled in but its offset is not.
TEST_F(Seam_Offsets, FailuresStopAtTheirStepAndWriteNothingBeyondIt) {
    struct Case {
        const char* name;
        std::vector<Item> items;
        float npts2;  // point count of item 2 left behind
        bool item1_offset;
    };
    std::vector<Pt> many(36);
    for (int i = 0; i < 36; ++i) many[i] = {float(i), 0};
    std::vector<Pt> controls(34);
    for (int i = 0; i < 34; ++i) controls[i] = {2.0f * i, float(std::sin(i))};
    const Item plain{{{0, 0}, {10, 0}}, 1, 1, false, 1};
    const Case cases[] = {
        {"item of one point", {plain, {{{10, 0}}, 1, 1, false, 1}}, 1, true},
        {"36 source points", {plain, {many, 1, 1, false, 1}}, 0, false},
        {"curve of 34 control points", {plain, {controls, 1, 1, true, 1}}, 0, false},
        {"36 items", std::vector<Item>(36, plain), 2, false},
    };
    for (const Case& c : cases) {
        SetUp();
        Load(c.items);
        EXPECT_THROW(w->A0縫代の平行線処理(), Toolkit_Error) << c.name;
        EXPECT_EQ(w->Eri_SA_Npts[L][2], c.npts2) << c.name;
        EXPECT_EQ(w->Eri_SA_Y[L][1][1], c.item1_offset ? 1 : 0) << c.name;
        EXPECT_EQ(w->Eri_SA_X[L][2][1], 0) << c.name;
        // Entry 3 is the place of the copy when there are two items; with 36 items it belongs to
        // an item of the list, so the check is left out.
        if (c.items.size() == 2) EXPECT_EQ(w->Eri_SA_Npts[L][3], 0) << c.name << ": no copy entry";
    }
    SetUp();
    Cur_Layer = 3;
    EXPECT_THROW(w->A0縫代の平行線処理(), Toolkit_Error);
    // A step past the offset table's end.
    SetUp();
    w->Eri_SA_Count[L] = 2;
    w->Eri_SA_Item = 2;
    Idx_Layer = L;
    w->Eri_SA_Npts[L][2] = Seam_Offset_Members::SA_Points;
    EXPECT_THROW(w->A0縫代角_段差(), Toolkit_Error);
    EXPECT_EQ(w->Eri_SA_Npts[L][2], Seam_Offset_Members::SA_Points);
}

}  // namespace
