// The sleeve of the block: the cap built over the underarm point and searched to the armhole
// lengths, its split, the body with its cuff and bent seams; and the whole block for the list
// values of every box.
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/basic/shared_state.h"
#include "core/geometry/outline_crossing.h"
#include "core/model/registers.h"
#include "generators/autopanel/block_drafting.h"
#include "block_test_support.h"
#include "generators/autopanel/g_table.h"
#include "generators/drawn_outline_check.h"

namespace {

class Block_Sleeve : public ::testing::Test {
protected:
    void SetUp() override { basic::Reset_Shared_State(); }
    Block_Drafting g;
};

float Dist(const Block_Point& p, float x, float y) { return std::hypot(p.x - x, p.y - y); }

TEST_F(Block_Sleeve, CapStandsOnTheBustLineAtTheArmholeLengthsFromItsTop) {
    struct Case {
        const char* back_ease;
        const char* front_ease;
        float eb, ef;
    };
    // Without eases Z lies at the front armhole's length from W1; an ease moves it by half.
    for (const Case& c : {Case{"0", "0", 0, 0}, Case{"0.5", "1.5", 0.5f, 1.5f}}) {
        SCOPED_TRACE(std::string("eases ") + c.back_ease + " " + c.front_ease);
        Block_Texts texts;
        texts.c_Bイセ_01 = c.back_ease;
        texts.c_Fイセ_01 = c.front_ease;
        ASSERT_TRUE(g.Block_Draft(texts).drafted);
        EXPECT_FLOAT_EQ(g.T.x, g.Q.x);
        EXPECT_FLOAT_EQ(g.T.y, g.Q.y - 12);
        // The search moves W1..W7 in X only, about W8: undo the scale to find the built W1.
        const Block_Point& w1 = g.Cap[1];
        const Block_Point& w8 = g.Cap[8];
        const float built_w1x = w8.x + (w1.x - w8.x) / g.Width_Scale;
        EXPECT_FLOAT_EQ(w1.y, g.Q.y);
        EXPECT_FLOAT_EQ(w8.y, g.Q.y);
        EXPECT_NEAR(std::hypot(built_w1x - g.T.x, w1.y - g.T.y), c.ef + g.Armhole_Length_F, 1e-3);
        EXPECT_NEAR(Dist(g.T, w8.x, w8.y), c.eb + g.Armhole_Length_B, 1e-3);
        EXPECT_GT(w1.x, g.Q.x);
        EXPECT_LT(w8.x, g.Q.x);
        EXPECT_FLOAT_EQ(g.Cap[5].y, g.T.y);

        const Block_Parts& t = g.Parts();
        // F山 from W1 to Z, B山 from Z to W8.
        EXPECT_EQ(t.Part_X[38][1][1], w1.x);
        EXPECT_EQ(t.Part_X[38][1][8], g.Z.x);
        EXPECT_EQ(t.Part_X[38][2][1], g.Z.x);
        EXPECT_NEAR(t.Part_X[38][2][8], w8.x, 1e-4);
        EXPECT_NEAR(t.Part_Y[38][2][8], w8.y, 1e-4);
        // The run leaves polyline 0 reversed: the final cap from W8.
        EXPECT_NEAR(Aux_X[0][1], w8.x, 1e-4);
        EXPECT_NEAR(Aux_X[0][Aux_Count[0]], w1.x, 1e-4);
        // The front takes its length plus half the surplus, within half the last step's change.
        const double from_w1 = g.Cap_Length - Length_Along_Polyline0(g.Z.x, g.Z.y);
        EXPECT_NEAR(from_w1, g.Armhole_Length_F + (c.eb + c.ef) / 2, g.Cap_Step_Change / 2 + 1e-3);
    }
}

TEST_F(Block_Sleeve, BodyHangsFromTheSplitWithACentredCuffAndBentSeams) {
    Block_Texts texts;
    texts.c脇調整_01 = "2";
    ASSERT_TRUE(g.Block_Draft(texts).drafted);
    const Block_Parts& t = g.Parts();
    const float cuff_y = g.Z.y + 50;
    EXPECT_FLOAT_EQ(g.xa, (g.Cap[1].x + g.Cap[8].x) / 2);
    // 袖下軸線 and 袖口線.
    EXPECT_FLOAT_EQ(t.Part_X[38][4][1], g.xa);
    EXPECT_FLOAT_EQ(t.Part_Y[38][4][1], g.Cap[1].y);
    EXPECT_FLOAT_EQ(t.Part_Y[38][4][2], cuff_y);
    EXPECT_FLOAT_EQ(t.Part_X[38][5][1], g.xa - 14);
    EXPECT_FLOAT_EQ(t.Part_X[38][5][2], g.xa + 14);
    EXPECT_FLOAT_EQ(t.Part_Y[38][5][2], cuff_y);
    // The front seam: cuff end, elbow, W1; the elbow 2 cm square off the seam at 65 % of it
    // from the cuff, on the side of the axis.
    const float bx = t.Part_X[38][6][1], by = t.Part_Y[38][6][1];
    const float ex = t.Part_X[38][6][2], ey = t.Part_Y[38][6][2];
    EXPECT_FLOAT_EQ(bx, g.xa + 14);
    EXPECT_EQ(t.Part_X[38][6][3], g.Cap[1].x);
    const float sx = g.Cap[1].x - bx, sy = g.Cap[1].y - by, len = std::hypot(sx, sy);
    const float along = ((ex - bx) * sx + (ey - by) * sy) / len;
    const float off = ((ex - bx) * sy - (ey - by) * sx) / len;
    EXPECT_NEAR(along, 0.65 * len, 1e-3);
    EXPECT_NEAR(std::fabs(off), 2, 1e-3);
    EXPECT_LT(ex, bx + 0.65f * sx);  // towards the axis
    for (int i = 1; i <= 3; ++i) {
        EXPECT_NEAR(t.Part_X[38][7][i], 2 * g.xa - t.Part_X[38][6][i], 1e-4);
        EXPECT_EQ(t.Part_Y[38][7][i], t.Part_Y[38][6][i]);
    }
}

// A circle that just misses by less than the rounding of the discriminant still meets the
// bust line: the cap's target is then shorter than twice its height, which no width reaches.
TEST_F(Block_Sleeve, NarrowingStopsBeforeTheWidthReachesZero) {
    g.Q = {30, 40};
    g.Armhole_Length_B = g.Armhole_Length_F = 20;
    g.Hc = 20.001f;
    g.Eb = g.Ef = 0;
    g.Ls = 50, g.c = 14, g.Sb = 1;
    g.Draft_Sleeve();
    EXPECT_TRUE(g.Cap_Search_Bounded);
    EXPECT_GT(g.Width_Scale, 0);
    EXPECT_LT(g.Width_Scale, 0.001);
    EXPECT_GT(g.Cap_Length, 40);
    for (int i = 1; i <= 8; ++i) EXPECT_TRUE(std::isfinite(g.Cap[i].x));
}

// ---- the whole block over the boxes' list values ----

struct Box_List {
    std::string Block_Texts::*box;
    int from, to, step, divisor;  // entries from/divisor .. to/divisor
};

const std::vector<Box_List>& Lists() {
    static const std::vector<Box_List> lists = {
        {&Block_Texts::c_基寸_01, 20, 120, 1, 2},    {&Block_Texts::cB天巾_01, 40, 150, 1, 10},
        {&Block_Texts::c肩巾_01, 100, 350, 1, 10},   {&Block_Texts::cB衿下_01, 10, 250, 1, 10},
        {&Block_Texts::cF衿下_01, 40, 400, 1, 10},   {&Block_Texts::c着丈_01, 200, 1000, 1, 10},
        {&Block_Texts::cB肩角_01, 0, 300, 5, 10},    {&Block_Texts::cAH基準線_01, 100, 400, 1, 10},
        {&Block_Texts::c山高_01, 30, 200, 5, 10},    {&Block_Texts::c_Bイセ_01, -10, 200, 1, 10},
        {&Block_Texts::c_Fイセ_01, -10, 200, 1, 10}, {&Block_Texts::c袖丈_01, 100, 700, 5, 10},
        {&Block_Texts::c袖口囲_01, 50, 1000, 5, 10}, {&Block_Texts::c脇調整_01, 5, 100, 1, 10},
    };
    return lists;
}

std::string Entry(const Box_List& list, int index) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", double(list.from + index * list.step) / list.divisor);
    return text;
}

int Entries(const Box_List& list) { return (list.to - list.from) / list.step + 1; }

// A drafted block: 21 lines, the caps meeting at Z, mirrored seams about the axis, a cuff 2c
// long, and a cap as long as its target within the search's last step.
void Expect_Sound_Block(const Block_Drafting& g) {
    const Block_Parts& t = g.Parts();
    int lines = 0;
    for (int p = 0; p <= Block_Parts::Part_Max; ++p) lines += t.Part_Lines[p];
    EXPECT_EQ(lines, 21);
    EXPECT_EQ(t.Part_X[38][1][8], t.Part_X[38][2][1]);
    EXPECT_EQ(t.Part_Y[38][1][8], t.Part_Y[38][2][1]);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_NEAR(t.Part_X[38][6][i] + t.Part_X[38][7][i], 2 * g.xa, 1e-3);
        EXPECT_EQ(t.Part_Y[38][6][i], t.Part_Y[38][7][i]);
    }
    EXPECT_NEAR(t.Part_X[38][5][2] - t.Part_X[38][5][1], 2 * g.c, 1e-3);
    if (g.Cap_Search_Bounded) return;
    const float target = g.Armhole_Length_B + g.Armhole_Length_F + g.Eb + g.Ef;
    EXPECT_LE(std::fabs(g.Cap_Length - target), g.Cap_Step_Change + 1e-4);
    if (g.Width_Scale < 1) EXPECT_LE(g.Cap_Length, target);
    if (g.Width_Scale > 1) EXPECT_GE(g.Cap_Length, target);
}

TEST_F(Block_Sleeve, EveryBoxAtTheEndsAndMiddleOfItsListDraftsOrRefuses) {
    int drafted = 0;
    for (const auto& list : Lists()) {
        for (int index : {0, (Entries(list) - 1) / 2, Entries(list) - 1}) {
            Block_Texts texts;
            texts.*list.box = Entry(list, index);
            SCOPED_TRACE(texts.*list.box);
            const Draft_Outcome out = g.Block_Draft(texts);
            if (!out.drafted) continue;
            ++drafted;
            Expect_Sound_Block(g);
        }
    }
    EXPECT_GT(drafted, 30);
}

TEST_F(Block_Sleeve, RandomChoicesFromAllListsDraftOrRefuse) {
    std::mt19937 random(83);
    int drafted = 0;
    for (int run = 0; run < 200; ++run) {
        Block_Texts texts;
        std::string trace;
        for (const auto& list : Lists()) {
            texts.*list.box = Entry(list, std::uniform_int_distribution<int>(0, Entries(list) - 1)(random));
            trace += texts.*list.box + " ";
        }
        SCOPED_TRACE(trace);
        const Draft_Outcome out = g.Block_Draft(texts);
        if (!out.drafted) {
            EXPECT_FALSE(out.reason.empty());
            continue;
        }
        ++drafted;
        Expect_Sound_Block(g);
    }
    // The eases past about 6 cm of the lists fold the cap back, and blocks whose outline lines
    // cross are refused.
    EXPECT_GT(drafted, 30);
}

// The two ease boxes' list entries in pairs (every entry of each against every stride-th of the
// other, moving on with each entry), the entries of the window's own table: the block is
// refused, or its sleeve's outline (the cap halves, the cuff, the seams) is sound by the test's
// own check of the curves as drawn. The caps of a back ease of 9.5 or 20 or a front ease of
// -1 or 9.5 with a back ease of 20 used to fold back over the cap top.
TEST_F(Block_Sleeve, EasePairsDraftASoundCapOrAreRefused) {
    const auto list_of = [](std::string_view name) {
        for (const block_window::Box_List& list : block_window::Lists)
            if (list.box == name) return list;
        ADD_FAILURE() << name;
        return block_window::Lists.front();
    };
    const block_window::Box_List back = list_of("c_Bイセ_01"), front = list_of("c_Fイセ_01");
    std::vector<std::pair<std::string, std::string>> pairs = {{"9.5", "0"}, {"20", "0"}, {"20", "-1"}, {"0", "9.5"}};
    const int nb = block_window::List_Count(back), nf = block_window::List_Count(front);
    const int stride = std::max(1, nb * nf / 600);
    for (int i = 0; i < nb; ++i)
        for (int j = i % stride; j < nf; j += stride)
            pairs.push_back({block_window::List_Entry(back, i), block_window::List_Entry(front, j)});
    std::vector<std::string> broken;
    int drafted = 0;
    for (const auto& [b, f] : pairs) {
        Block_Texts texts;
        texts.c_Bイセ_01 = b;
        texts.c_Fイセ_01 = f;
        if (!g.Block_Draft(texts).drafted) continue;
        ++drafted;
        // The sleeve's lines as piece lines 1..7 in model units, curves where the part says.
        const Block_Parts& t = g.Parts();
        for (int l = 1; l <= 7; ++l) {
            Aux_Count[l] = t.Part_Npts[38][l];
            for (int k = 1; k <= t.Part_Npts[38][l]; ++k)
                Piece_X[l][k] = t.Part_X[38][l][k] * 10000, Piece_Y[l][k] = t.Part_Y[38][l][k] * 10000;
            Piece_Attr[l][3] = t.Part_Attr[38][l][3];
        }
        const std::string fault = drawn_outline::Outline_Fault({1, 2, 5, 6, 7}, 500, 5000);
        if (!fault.empty()) broken.push_back(b + " / " + f + ": " + fault);
    }
    EXPECT_EQ(broken, std::vector<std::string>{});
    EXPECT_GT(drafted, 100);
}

}  // namespace

namespace {

// Every pair of the fourteen boxes' lists (every entry of each against every stride-th entry of
// the other, moving on with each entry): the block is refused with a reason, or what 実行 would
// hand over (every line of every part, in part order) passes the check the placing door holds
// a drafted piece to, and by the test's own check the back's and the front's outline lines
// neither fold back nor cross each other and the sleeve's outline closes without crossing.
TEST_F(Block_Sleeve, EveryPairOfListEntriesDraftsASoundBlockOrIsRefused) {
    constexpr int Pair_Budget = 150;
    // Model units: lines drawn to one corner may overlap there by under a millimetre (a
    // thousandth of the block's extent).
    constexpr double Mm = 1000, Half_Cm = 5000;
    // The parts' outline lines by part and line number: the back, the front, the sleeve.
    const struct {
        int part;
        std::vector<int> lines;
        bool closed;
    } outlines[] = {{1, {1, 2, 3, 4, 5}, false}, {3, {1, 4, 5, 8, 9}, false}, {38, {1, 2, 5, 6, 7}, true}};
    const std::vector<Box_List>& lists = Lists();
    int drafted = 0;
    for (std::size_t a = 0; a < lists.size(); ++a)
        for (std::size_t b = a + 1; b < lists.size(); ++b) {
            const int na = Entries(lists[a]), nb = Entries(lists[b]);
            const int stride = std::max(1, na * nb / Pair_Budget);
            std::vector<std::string> broken;
            for (int i = 0; i < na; ++i)
                for (int j = i % stride; j < nb; j += stride) {
                    Block_Texts texts;
                    texts.*lists[a].box = Entry(lists[a], i);
                    texts.*lists[b].box = Entry(lists[b], j);
                    const std::string what = texts.*lists[a].box + " / " + texts.*lists[b].box;
                    const Draft_Outcome out = g.Block_Draft(texts);
                    if (!out.drafted) {
                        if (out.reason.empty()) broken.push_back(what + ": refused without a reason");
                        continue;
                    }
                    ++drafted;
                    // The piece buffer as the hand-over fills it, in model units.
                    const Block_Parts& t = g.Parts();
                    int n = 0;
                    std::map<std::pair<int, int>, int> line_of;
                    for (int p = 0; p <= Block_Parts::Part_Max; ++p)
                        for (int l = 1; l <= t.Part_Lines[p]; ++l) {
                            line_of[{p, l}] = ++n;
                            Aux_Count[n] = t.Part_Npts[p][l];
                            for (int k = 1; k <= t.Part_Npts[p][l]; ++k)
                                Piece_X[n][k] = t.Part_X[p][l][k] * Units_Per_Cm,
                                Piece_Y[n][k] = t.Part_Y[p][l][k] * Units_Per_Cm;
                            for (int s = 0; s < 7; ++s) Piece_Attr[n][s] = t.Part_Attr[p][l][s];
                        }
                    std::string fault = Piece_Buffer_Drafted_Sound(n) ? "" : "the door's check fails";
                    for (const auto& o : outlines) {
                        std::vector<int> numbers;
                        for (int l : o.lines) numbers.push_back(line_of[{o.part, l}]);
                        if (fault.empty())
                            if (std::string f = drawn_outline::Outline_Fault(numbers, Mm, Half_Cm, o.closed); !f.empty())
                                fault = "part " + std::to_string(o.part) + ": " + f;
                    }
                    if (!fault.empty()) broken.push_back(what + ": " + fault);
                }
            EXPECT_EQ(broken, std::vector<std::string>{}) << "box " << a + 1 << " x box " << b + 1;
        }
    EXPECT_GT(drafted, 5000);
}

}  // namespace
