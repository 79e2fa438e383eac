// The block's bodice and the run as a whole: the registration of a part line, the bodice of the
// initial measures, the lines of all three parts in order, and the drafts that are refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/basic/shared_state.h"
#include "core/model/registers.h"
#include "generators/autopanel/block_drafting.h"

namespace {

// The registers are globals that outlive a test, so SetUp resets them; g is a member and therefore
// new for each test.
class Block_Bodice : public ::testing::Test {
protected:
    void SetUp() override { basic::Reset_Shared_State(); }
    Block_Drafting g;
};

// Part, line and point are the table's own indices, with lines and points counted from 1. The
// trace names all three, since a bare coordinate mismatch would not tell which point is off.
void Expect_Point(const Block_Parts& t, int part, int line, int point, float x, float y) {
    SCOPED_TRACE("part " + std::to_string(part) + " line " + std::to_string(line) + " point " +
                 std::to_string(point));
    EXPECT_NEAR(t.Part_X[part][line][point], x, 1e-4);
    EXPECT_NEAR(t.Part_Y[part][line][point], y, 1e-4);
}

// The Reg_ fields and Draw_Colour are the inputs of Part_Line_Add, which takes no arguments. All
// cases register into part 3 of the same g, so each one lands on the next line number.
TEST_F(Block_Bodice, PartLineAddSetsTheAttributesAndResetsTheState) {
    struct Case {
        const char* name;
        std::int16_t colour, npts, style;
        bool curve;
        // Slot 0 holds the colour, 1 the style, 3 the curve flag and 4 the tool state. The curve
        // flag needs both Reg_Curve and enough points: 5 points with it on give 1, 2 points with
        // it on give 0, and 4 points with it off give 0.
        std::vector<std::int16_t> attr;  // slots 0..6 of the new line
        std::int16_t kept_npts;
    };
    const std::vector<Case> cases = {
        {"colour 8 sets the tool state", 8, 2, 0, true, {8, 0, 0, 0, 2, 0, 0}, 2},
        {"a curve of 5 points", 11, 5, 3, true, {11, 3, 0, 1, 0, 0, 0}, 5},
        {"one point becomes a straight two", 15, 1, 0, true, {15, 0, 0, 0, 0, 0, 0}, 2},
        {"curve off stays off", 12, 4, 0, false, {12, 0, 0, 0, 0, 0, 0}, 4},
    };
    int line = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        g.Reg_Part = 3;
        g.Reg_Npts = c.npts;
        g.Reg_Style = c.style;
        g.Reg_Curve = c.curve;
        // Has to be set again for each line, because every registration puts the colour back to
        // 15.
        Draw_Colour = c.colour;
        g.Part_Line_Add();
        ++line;
        const Block_Parts& t = g.Parts();
        ASSERT_EQ(t.Part_Lines[3], line);
        EXPECT_EQ(t.Part_Npts[3][line], c.kept_npts);
        EXPECT_EQ(std::vector<std::int16_t>(t.Part_Attr[3][line], t.Part_Attr[3][line] + 7), c.attr);
        EXPECT_EQ(t.Part_Name[3][line], "");
        // The state returns to its defaults (curve on, style 0, tool state 0, colour 15), so a
        // caller sets only what differs for the next line. Reg_Npts is the exception: it keeps the
        // corrected count, so 1 comes back as 2.
        EXPECT_TRUE(g.Reg_Curve);
        EXPECT_EQ(g.Reg_Style, 0);
        EXPECT_EQ(g.Reg_Tool_State, 0);
        EXPECT_EQ(Draw_Colour, 15);
        EXPECT_EQ(g.Reg_Npts, c.kept_npts);
    }
}

// Each table is filled to its last entry, which must still succeed, and then asked for one more.
// The refused call must leave the count at the capacity, or later loops up to that count would run
// past the table.
TEST_F(Block_Bodice, RegistrationPastItsTablesThrows) {
    g.Reg_Part = 1;
    for (int i = 1; i <= Block_Parts::Line_Max; ++i) g.Part_Line_Add();
    EXPECT_THROW(g.Part_Line_Add(), Toolkit_Error);
    EXPECT_EQ(g.Parts().Part_Lines[1], Block_Parts::Line_Max);
    // No line was registered in part 51, so this refusal comes from the part number and not from a
    // full table.
    g.Reg_Part = 51;
    EXPECT_THROW(g.Part_Line_Add(), Toolkit_Error);
    for (int i = 1; i <= Guide_List::Capacity; ++i) g.Block_Seg_Add();
    EXPECT_THROW(g.Block_Seg_Add(), Toolkit_Error);
    EXPECT_EQ(g.Guides().Guide_Count, Guide_List::Capacity);
}

TEST_F(Block_Bodice, InitialTextsGiveTheBlockOfTheirMeasures) {
    ASSERT_TRUE(g.Block_Draft({}).drafted);
    EXPECT_FLOAT_EQ(g.xs, 33);
    EXPECT_FLOAT_EQ(g.yW, 48.5);
    EXPECT_FLOAT_EQ(g.yH, 67.5);
    EXPECT_FLOAT_EQ(g.A.x, 19);
    EXPECT_FLOAT_EQ(g.A.y, 10);
    EXPECT_FLOAT_EQ(g.F.x, 18);
    EXPECT_NEAR(g.S.x, 28, 1e-4);
    // From A at (19, 10) the shoulder runs 9 across at 13 degrees: 10 + 9 x tan 13 = 10 + 2.0778.
    EXPECT_NEAR(g.S.y, 12.0778, 1e-4);
    EXPECT_NEAR(g.S2.x, 27.8307, 1e-4);
    EXPECT_NEAR(g.S2.y, 12.7703, 1e-4);
    EXPECT_NEAR(g.Q.x, 33, 1e-4);  // back on the side line after the front armhole
    EXPECT_NEAR(g.Q.y, 31.4427, 1e-4);

    const Block_Parts& t = g.Parts();
    const std::vector<std::vector<float>> back_neck = {{10, 12.5},        {13.3005, 12.3963}, {14.8473, 12.2133},
                                                       {16.3698, 11.8497}, {17.8082, 11.1180}, {19, 10}};
    // The two necklines run in opposite directions: the back one from x = 10 out to A, the front
    // one from F back to x = 10. Anything joining them to neighbouring lines by first or last
    // point depends on this.
    const std::vector<std::vector<float>> front_neck = {
        {18, 10}, {17.6348, 12.0444}, {15.7406, 14.7486}, {12.9549, 16.4669}, {10, 17}};
    ASSERT_EQ(t.Part_Npts[1][4], 6);
    for (int i = 1; i <= 6; ++i) Expect_Point(t, 1, 4, i, back_neck[i - 1][0], back_neck[i - 1][1]);
    ASSERT_EQ(t.Part_Npts[3][8], 5);
    for (int i = 1; i <= 5; ++i) Expect_Point(t, 3, 8, i, front_neck[i - 1][0], front_neck[i - 1][1]);
    // Armholes from the bust line (the back one 1 cm outside the side line) to the shoulders.
    ASSERT_EQ(t.Part_Npts[1][5], 8);
    Expect_Point(t, 1, 5, 1, 34, 31.4427);
    Expect_Point(t, 1, 5, 8, g.S.x, g.S.y);
    ASSERT_EQ(t.Part_Npts[3][9], 8);
    Expect_Point(t, 3, 9, 1, 33, 31.4427);
    Expect_Point(t, 3, 9, 8, g.S2.x, g.S2.y);
    // The back shoulder runs from A to x = 28 at 13 degrees below the horizontal.
    Expect_Point(t, 1, 2, 1, 19, 10);
    Expect_Point(t, 1, 2, 2, 28, 12.0778);
    // Guides: the neck width and depth, S-Q, T-Q of the sleeve.
    ASSERT_EQ(g.Guides().Guide_Count, 4);
    EXPECT_NEAR(g.Guides().Guide_X2[1], 18.5, 1e-6);
    EXPECT_NEAR(g.Guides().Guide_Y2[2], 12.5, 1e-6);
    EXPECT_EQ(Draw_Colour, 15);
}

TEST_F(Block_Bodice, PartsHoldTheirLinesInOrder) {
    ASSERT_TRUE(g.Block_Draft({}).drafted);
    struct Line {
        const char* name;
        std::int16_t colour, tool_state, npts;
    };
    const std::vector<std::pair<int, std::vector<Line>>> parts = {
        {1, {{"後中心線", 15, 0, 2}, {"B肩線", 11, 0, 2}, {"B裾線", 11, 0, 2}, {"B衿ぐり", 11, 0, 6},
             {"Bアームホール", 11, 0, 8}}},
        {3, {{"F肩線", 15, 0, 2}, {"BL", 12, 0, 2}, {"WL", 11, 0, 2}, {"F裾線", 15, 0, 2}, {"脇案内線", 12, 0, 2},
             {"脇線(上)", 14, 0, 2}, {"脇線(下)", 13, 0, 2}, {"F衿ぐり", 15, 0, 5}, {"Fアームホール", 15, 0, 8}}},
        {38, {{"F山", 15, 0, 8}, {"B山", 15, 0, 8}, {"袖巾線", 8, 2, 2}, {"袖下軸線", 8, 2, 2}, {"袖口線", 15, 0, 2},
              {"袖右脇線", 15, 0, 3}, {"袖左脇線", 15, 0, 3}}},
    };
    const Block_Parts& t = g.Parts();
    int points = 0, lines = 0;
    // The totals run over every part, not just the three listed. Those hold 5 + 9 + 7 = 21 lines
    // and 20 + 27 + 28 = 75 points, so equal totals show that no other part received a line.
    for (int p = 0; p <= Block_Parts::Part_Max; ++p) {
        lines += t.Part_Lines[p];
        for (int l = 1; l <= t.Part_Lines[p]; ++l) points += t.Part_Npts[p][l];
    }
    EXPECT_EQ(lines, 21);
    EXPECT_EQ(points, 75);
    for (const auto& [part, want] : parts) {
        ASSERT_EQ(t.Part_Lines[part], int(want.size()));
        for (int l = 1; l <= int(want.size()); ++l) {
            const Line& w = want[l - 1];
            SCOPED_TRACE(w.name);
            const std::int16_t* a = t.Part_Attr[part][l];
            EXPECT_EQ(t.Part_Npts[part][l], w.npts);
            // The curve flag follows from the point count: a side line of 3 points expects {15, 0,
            // 0, 1, 0, 0, 0}, a straight line of 2 has 0 in slot 3. Tool state 2 goes with the
            // lines of colour 8.
            EXPECT_EQ(std::vector<std::int16_t>(a, a + 7),
                      (std::vector<std::int16_t>{w.colour, 0, 0, std::int16_t(w.npts >= 3), w.tool_state, 0, 0}));
            EXPECT_EQ(t.Part_Name[part][l], "");
        }
    }
}

TEST_F(Block_Bodice, LenientBoxesReadTheLeadingNumber) {
    Block_Texts texts;
    // Letters are no width: the box is refused by its name, nothing drafted.
    texts.c肩巾_01 = "abc";
    const Draft_Outcome refused = g.Block_Draft(texts);
    EXPECT_FALSE(refused.drafted);
    EXPECT_TRUE(refused.box_refused);
    EXPECT_NE(refused.reason.find("肩巾"), std::string::npos) << refused.reason;
    // The same texts object is changed step by step, so an earlier change stays in force until its
    // box is set again.
    texts.cB天巾_01 = "";  // an empty box drafts with a neck width of 0
    texts.c肩巾_01 = "17.5cm";
    ASSERT_TRUE(g.Block_Draft(texts).drafted);
    EXPECT_FLOAT_EQ(g.Bn, 0);
    EXPECT_FLOAT_EQ(g.A.x, 11);
    EXPECT_FLOAT_EQ(g.Sw, 17.5);
    // A shoulder narrower than the neck puts S left of A: the back's outline lines cross, and
    // the block is refused with the window's own message, the last one kept.
    const float kept_s = g.S.x;
    texts.c肩巾_01 = "10";
    texts.cB天巾_01 = "10";
    const Draft_Outcome narrow = g.Block_Draft(texts);
    EXPECT_FALSE(narrow.drafted);
    // Tells the two kinds of refusal apart: here both boxes held readable numbers and the geometry
    // failed, whereas "abc" above was refused as a box.
    EXPECT_FALSE(narrow.box_refused);
    EXPECT_FLOAT_EQ(g.S.x, kept_s);
}

// A draft is all or nothing: whether a box cannot be read or a later geometric step fails, lines,
// guides, points and lengths must remain those of the last good draft. Each case starts from fresh
// default texts, so only its own change can cause the refusal.
TEST_F(Block_Bodice, RefusedDraftsKeepThePreviousBlock) {
    struct Case {
        const char* name;
        void (*change)(Block_Texts&);
        const char* reason_names;  // a word the reason must hold
    };
    const std::vector<Case> cases = {
        {"base width not a number", [](Block_Texts& t) { t.c_基寸_01 = "23a"; }, "基寸"},
        {"cap height empty", [](Block_Texts& t) { t.c山高_01 = ""; }, "山高"},
        {"cuff not a number", [](Block_Texts& t) { t.c袖口囲_01 = "abc"; }, "袖口囲"},
        {"front ease overflows", [](Block_Texts& t) { t.c_Fイセ_01 = "1E400"; }, "Fイセ"},
        {"armhole reference short of the side line", [](Block_Texts& t) { t.c_基寸_01 = "60", t.cAH基準線_01 = "10"; },
         "cAH基準線_01"},
        {"front cap radius shorter than the cap height", [](Block_Texts& t) { t.c_Fイセ_01 = "-1", t.c山高_01 = "40"; },
         "front sleeve cap"},
        {"back cap radius shorter than the cap height", [](Block_Texts& t) { t.c_Bイセ_01 = "-15"; }, "back sleeve cap"},
        {"cap height 0 erects a perpendicular on a horizontal segment", [](Block_Texts& t) { t.c山高_01 = "0"; },
         "division by zero"},
    };
    ASSERT_TRUE(g.Block_Draft({}).drafted);
    const Block_Parts& t = g.Parts();
    // Copied into plain floats before the loop, so the comparison cannot follow the tables if a
    // refused draft alters them.
    const float back_neck_x = t.Part_X[1][4][2], cap_x = t.Part_X[38][1][4];
    const float q_y = g.Q.y, lb = g.Armhole_Length_B;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Block_Texts texts;
        c.change(texts);
        const Draft_Outcome out = g.Block_Draft(texts);
        EXPECT_FALSE(out.drafted);
        EXPECT_NE(out.reason.find(c.reason_names), std::string::npos) << out.reason;
        const Block_Parts& now = g.Parts();
        EXPECT_EQ(now.Part_Lines[1], 5);
        EXPECT_EQ(now.Part_Lines[3], 9);
        EXPECT_EQ(now.Part_Lines[38], 7);
        // Compared exactly, without a tolerance: a refused draft must not touch the values, so
        // even a rounding difference would mean they were written again.
        EXPECT_EQ(now.Part_X[1][4][2], back_neck_x);
        EXPECT_EQ(now.Part_X[38][1][4], cap_x);
        EXPECT_EQ(g.Guides().Guide_Count, 4);
        EXPECT_EQ(g.Q.y, q_y);
        EXPECT_EQ(g.Armhole_Length_B, lb);
        // The draft switches colours as it registers lines, so a run that stops half-way must
        // still end with the default colour.
        EXPECT_EQ(Draw_Colour, 15);
    }
}

}  // namespace
