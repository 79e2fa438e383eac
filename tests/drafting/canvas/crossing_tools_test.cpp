// The canvas branches of the tools that make lines meet: tip matching (10000), extend/cut/split
// against a boundary line or a circle (1210) and for many targets (3046), and the replacement of
// a line (3048). The tools are armed as their menu rows arm them (Tool_Mode, Cmd_Name,
// Tip_Nearest); the view has room below the X axis.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/messages.h"
#include "app/modes.h"
#include "app/options.h"
#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "commands/canvas_registers.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/canvas/hand_drafting_fixture.h"
#include "drafting/canvas_gestures.h"
#include "render/draw_state.h"

namespace {

using G = Canvas_Gestures;

// Drives tools that need two picks through the window's gestures and compares the global line
// tables, indexed as layer, line and point, with the expected shape. A test fills line slots, arms
// a tool by writing its registers and clicks in model coordinates. The first click picks a line or
// places a circle and moves Click_Step to 1; the second picks the partner and does the work. A
// finished pair returns to step 0, while the chain tool and some rejected picks stay at 1. Tables
// and registers carry over between the cases of a loop, so each case must set up again what it
// depends on.
class Crossing_Tools : public Hand_Drafting_Test {
protected:
    // The base SetUp runs first, so that the view and the layer chosen here are the ones every
    // test starts with. Several tests click at negative Y, which this view has to show.
    void SetUp() override {
        Hand_Drafting_Test::SetUp();
        gestures->Set_Up(0.004f, 0, 100000);
        Cur_Layer = 1;
    }
    // Resetting Click_Step matters when a case ended after its first pick: without it the next
    // click would count as a second pick. Lines, Text1 and the message registers are left as they
    // are, so a test that depends on them sets them itself.
    void Arm(Tool_Mode_Id mode, const std::string& command = "", std::int16_t nearest = 0) {
        Tool_Mode = mode;
        Cmd_Name = command;
        Tip_Nearest = nearest;
        Click_Step = 0;
    }
    void Click(float x, float y) { gestures->Click(x, y); }
    // Snapshots taken since the last Mark.
    void Mark() { base_ = Snapshots(); }
    // Without a call of Mark the base is 0 and this is the fixture's whole count. A completed
    // change counts as 2 in these tests, and a refused pick mostly as 0.
    int Taken() const { return Snapshots() - base_; }
    int base_ = 0;
    void Tip_Match_Pinned(std::int16_t nearest, const Pairs& a, int guidance);
    // Layer 2 in use with one line.
    static void Layer_2_Line(const Pairs& points) {
        // Fills the registers by hand. Points count from 1 in the tables but from 0 in the vector,
        // hence k + 1. Layer_Count has to be 2 as well, or layer 2 would not be in use.
        Layer_Count = 2;
        Line_Count[2] = 1;
        Line_Npts[2][1] = static_cast<std::int16_t>(points.size());
        for (std::size_t k = 0; k < points.size(); ++k) {
            Line_X[2][1][k + 1] = points[k].first;
            Line_Y[2][1][k + 1] = points[k].second;
        }
        Line_Attr[2][1][0] = 15;
    }
};

// ---- Tip matching ----

// Variant 1 throws the clicked part of A away, variant 2 keeps it; B is lengthened.
void Crossing_Tools::Tip_Match_Pinned(std::int16_t nearest, const Pairs& a, int guidance) {
    // B stops at y = -10000, so its extension meets A at (50000, 0). The click at x = 90000 lies
    // on the right part of A: variant 1 leaves 0 to 50000, variant 2 leaves 50000 to 100000. B
    // ends at the crossing in both.
    Put_Line(1, {{0, 0}, {100000, 0}});
    Put_Line(2, {{50000, -50000}, {50000, -10000}});
    Arm(Mode_Tip_Align, "", nearest);
    Click(90000, 0);
    EXPECT_EQ(Click_Step, 1);
    EXPECT_EQ(form->info.Text(), "        < 先端合わせ >" + Msg_Table[16]);
    Click(50000, -20000);
    Expect_Points(1, a);
    Expect_Points(2, {{50000, -50000}, {50000, 0}});
    EXPECT_EQ(Msg_Text, "終点を延長");
    EXPECT_EQ(Taken(), 2);
    EXPECT_EQ(Click_Step, 0) << "ready for the next pair";
    EXPECT_EQ(form->info.Text(), Msg_Table[guidance]);
    // One undo step has to bring back both lines, although the change took two snapshots.
    Undo_Back();
    Expect_Points(1, {{0, 0}, {100000, 0}});
    Expect_Points(2, {{50000, -50000}, {50000, -10000}});
}

TEST_F(Crossing_Tools, TipMatching1ThrowsTheClickedPartAway) { Tip_Match_Pinned(0, {{0, 0}, {50000, 0}}, 70); }
TEST_F(Crossing_Tools, TipMatching2KeepsTheClickedPart) { Tip_Match_Pinned(-1, {{50000, 0}, {100000, 0}}, 71); }

// The three cases stop at different points. Parallel lines have no crossing and take no snapshot.
// In ends_within_10 the tips are 5 units apart, so A keeps its points, yet the two snapshots are
// taken. The same line again leaves the tool at step 1, still waiting for a partner.
TEST_F(Crossing_Tools, TipMatchingThatChangesNothing) {
    struct Case {
        const char* name;
        Pairs b;
        float b_click_x, b_click_y;
        int snapshots, step;
    };
    const Case cases[] = {
        {"parallel", {{0, -30000}, {100000, -30000}}, 40000, -30000, 0, 0},
        {"ends_within_10", {{100005, -50000}, {100005, 0}}, 100005, -20000, 2, 0},
        {"same_line", {}, 40000, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mark();
        // Emptying the layer removes line B of the case before; same_line has no B and must run
        // with A alone.
        Line_Count[1] = 0;
        Put_Line(1, {{0, 0}, {100000, 0}});
        if (!c.b.empty()) {
            Line_Npts[1][2] = 2;
            Line_X[1][2][1] = c.b[0].first;
            Line_Y[1][2][1] = c.b[0].second;
            Line_X[1][2][2] = c.b[1].first;
            Line_Y[1][2][2] = c.b[1].second;
            Line_Count[1] = 2;
        }
        Arm(Mode_Tip_Align);
        Click(20000, 0);
        Click(c.b_click_x, c.b_click_y);
        Expect_Points(1, {{0, 0}, {100000, 0}});
        EXPECT_EQ(Taken(), c.snapshots);
        EXPECT_EQ(Click_Step, c.step);
    }
    // Checked after the loop, so it sees the message of the last case only; same_line has to stay
    // last in the table.
    EXPECT_EQ(form->info.Text(), "        < 先端合わせ > ができません。  同一線が選択されました。");
}

// The click at (50000, -20000) can only hit the line of layer 2, as the nearest line of layer 1 is
// 30000 away. It is passed over without losing the first pick, so the next click completes the
// pair and cuts A at x = 20000.
TEST_F(Crossing_Tools, TipMatchingWaitsForASecondLineOnTheFirstLayer) {
    Put_Line(1, {{0, 0}, {100000, 0}});
    Layer_2_Line({{50000, -50000}, {50000, -10000}});
    Put_Line(2, {{20000, -50000}, {20000, -10000}});
    Arm(Mode_Tip_Align);
    Click(90000, 0);
    Click(50000, -20000);
    EXPECT_EQ(Click_Step, 1);
    EXPECT_EQ(Taken(), 0);
    EXPECT_EQ(Line_Y[2][1][2], -10000) << "the line of layer 2 is not changed";
    Expect_Points(1, {{0, 0}, {100000, 0}});
    Click(20000, -20000);
    Expect_Points(1, {{0, 0}, {20000, 0}});
    Expect_Points(2, {{20000, -50000}, {20000, 0}});
}

// ---- Extend, cut, split against a boundary ----

// The boundary x = 60000 and the target (0,0)-(100000,0) of end-mark kind 3.
class Cut_Extend : public Crossing_Tools {
protected:
    void Boundary_And_Target(float target_end = 100000) {
        Line_Count[1] = 0;
        Put_Line(1, {{60000, -50000}, {60000, 50000}});
        Put_Line(2, {{0, 0}, {target_end, 0}});
        Line_Attr[1][2][2] = 3;
    }
};

// Where the target is clicked decides the result. At 95000 or 3000 the click is close to an end
// and the part on that side is dropped. At 62000 it is 2000 past the crossing and 38000 from the
// end, so both parts stay and the second takes slot 3. The short target has no crossing yet and
// grows from 40000 to 60000.
TEST_F(Cut_Extend, TargetIsCutSplitOrExtended) {
    struct Case {
        const char* name;
        float target_end, click_x;
        std::vector<Pairs> lines;
    };
    const Case cases[] = {
        {"cut_far_end", 100000, 95000, {{{60000, -50000}, {60000, 50000}}, {{0, 0}, {60000, 0}}}},
        {"cut_near_start", 100000, 3000, {{{60000, -50000}, {60000, 50000}}, {{60000, 0}, {100000, 0}}}},
        {"split", 100000, 62000,
         {{{60000, -50000}, {60000, 50000}}, {{0, 0}, {60000, 0}}, {{60000, 0}, {100000, 0}}}},
        {"extend", 40000, 35000, {{{60000, -50000}, {60000, 50000}}, {{0, 0}, {60000, 0}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mark();
        Boundary_And_Target(c.target_end);
        Arm(Mode_Cut_Extend);
        form->Text1.Text("");
        Click(60000, 40000);
        EXPECT_EQ(Click_Step, 1);
        EXPECT_EQ(form->info.Text(), Msg_Table[58]);
        Click(c.click_x, 0);
        // An ASSERT, because the loop below would otherwise read slots that were not filled.
        ASSERT_EQ(Line_Count[1], static_cast<int>(c.lines.size()));
        for (std::size_t k = 0; k < c.lines.size(); ++k) Expect_Points(static_cast<int>(k + 1), c.lines[k]);
        EXPECT_EQ(Taken(), 2);
        EXPECT_EQ(Click_Step, 0);
        EXPECT_EQ(form->info.Text(), Msg_Table[113]);
    }
}

TEST_F(Cut_Extend, BoundaryClickedAgainIsDeletedAMissIsIgnored) {
    Boundary_And_Target();
    Put_Line(3, {{0, -90000}, {10000, -90000}});
    Arm(Mode_Cut_Extend);
    Click(60000, 40000);
    // Far from every line within the capture radius of the target pick.
    Click(195000, 58000);
    EXPECT_EQ(Click_Step, 1);
    EXPECT_EQ(Taken(), 0);
    EXPECT_EQ(Line_Count[1], 3);
    Click(60000, 30000);
    EXPECT_EQ(Line_Count[1], 2);
    EXPECT_EQ(Taken(), 2);
    EXPECT_EQ(Line_X[1][2][2], 100000) << "the target stays";
}

TEST_F(Cut_Extend, ChainTakesManyTargetsAndTheRightButtonRearms) {
    Line_Count[1] = 0;
    Put_Line(1, {{60000, -50000}, {60000, 50000}});
    Put_Line(2, {{0, 0}, {100000, 0}});
    Put_Line(3, {{0, 20000}, {100000, 20000}});
    Put_Line(4, {{0, -20000}, {40000, -20000}});
    Arm(Mode_Cut_Extend_Chain);
    Click(60000, 45000);
    EXPECT_EQ(Click_Step, 1);
    Click(95000, 0);
    Click(95000, 20000);
    Click(35000, -20000);
    EXPECT_EQ(Taken(), 6);
    Expect_Points(2, {{0, 0}, {60000, 0}});
    Expect_Points(3, {{0, 20000}, {60000, 20000}});
    Expect_Points(4, {{0, -20000}, {60000, -20000}});
    Click(60000, 45000);
    EXPECT_EQ(Line_Count[1], 4) << "the boundary clicked as target stays";
    // Clicking the boundary as a target changes no line here but still takes its two snapshots, so
    // 6 becomes 8. The single tool deletes the boundary on the same click.
    EXPECT_EQ(Taken(), 8);
    EXPECT_EQ(Click_Step, 1);
    gestures->Click(150000, 0, G::Right);
    EXPECT_EQ(Tool_Mode, Mode_Cut_Extend_Chain);
    EXPECT_EQ(Click_Step, 0);
}

TEST_F(Cut_Extend, SameLineVerdictInEachToolsWords) {
    struct Case {
        const char* name;
        Tool_Mode_Id tool;
        float target_x, target_y;
        const char* verdict;
    };
    const Case cases[] = {
        {"boundary_again", Mode_Cut_Extend, 60000, 30000, "同じ内部線をヒットしました"},
        {"other_line", Mode_Cut_Extend, 95000, 0, "2線は違う線です"},
        {"chain_boundary_again", Mode_Cut_Extend_Chain, 60000, 30000, "同じ内部線をクリックしました"},
        {"chain_other_line", Mode_Cut_Extend_Chain, 95000, 0, "2線は違う線です"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boundary_And_Target();
        Arm(c.tool);
        form->Text1.Text("");
        // Cleared so that a verdict left by an earlier case cannot pass for this one. The lines
        // are rebuilt for a similar reason, since the boundary_again case deletes its boundary.
        Str_Slots[1].clear();
        Click(60000, 40000);
        Click(c.target_x, c.target_y);
        EXPECT_EQ(Str_Slots[1], c.verdict);
    }
}

TEST_F(Cut_Extend, ChainIgnoresATargetOnAFullLayer) {
    Line_Count[1] = 0;
    Put_Line(1, {{60000, -50000}, {60000, 50000}});
    Layer_2_Line({{0, 0}, {100000, 0}});
    Arm(Mode_Cut_Extend_Chain);
    Click(60000, 45000);
    // The layer is filled after the boundary pick, so only the second click meets it full. That
    // click is 2000 past the crossing, the place where a target is split and needs a free slot;
    // the target must stay whole and no snapshot may be taken.
    Line_Count[2] = Line_Capacity;
    Line_Npts[2][Line_Capacity] = 0;
    Click(62000, 0);
    EXPECT_EQ(Taken(), 0);
    EXPECT_EQ(Line_X[2][1][2], 100000);
    EXPECT_EQ(Line_Count[2], Line_Capacity);
}

TEST_F(Cut_Extend, CircleBoundaryOfTheTypedRadius) {
    struct Case {
        const char* text;
        bool placed;
    };
    // The display unit is cm: 199 units = 0.0199 cm.
    for (const Case& c : {Case{"0.0199", false}, Case{"0.01995", true}, Case{"2", true}}) {
        SCOPED_TRACE(c.text);
        Arm(Mode_Cut_Extend, "円");
        form->Text1.Text(c.text);
        Radius = 0;  // no preview ran: the typed radius, a circle
        Scale_V = 0;
        Click(100000, 0);
        if (!c.placed) {
            EXPECT_EQ(Click_Step, 0);
            EXPECT_EQ(form->Text1.Text(), "");
            EXPECT_EQ(Msg_Text, "        " + Msg_Table[4]);
            continue;
        }
        EXPECT_EQ(Click_Step, 1);
        EXPECT_EQ(Cmd_Name, "円交点");
        // The circle goes into slot 0, outside the counted lines. Its 29 points are 28 segments,
        // with the last point repeating the first to close it.
        ASSERT_EQ(Line_Npts[1][0], 29);
        // Input_Model holds the typed radius in model units, so one check serves each accepted
        // text; "2" gives 20000.
        const float r = static_cast<float>(Input_Model);
        EXPECT_NEAR(Line_X[1][0][1], 100000, 1);
        EXPECT_NEAR(Line_Y[1][0][1], -r, 1);
        EXPECT_EQ(Line_X[1][0][29], Line_X[1][0][1]);
        EXPECT_EQ(Line_Attr[1][0][0], 0) << "drawn in colour 14, then the background";
        EXPECT_EQ(Line_Attr[1][0][3], 1);
        EXPECT_EQ(form->info.Text(), Msg_Table[115]);
    }
    // A target crossing the 2 cm circle: cut at the crossing nearer its click.
    Mark();
    Put_Line(1, {{0, 0}, {100000, 0}});
    Click(95000, 0);
    // The circle around x = 100000 with radius 20000 meets the X axis at 80000 and 120000. Only
    // 80000 lies on the target, and the clicked part inside the circle is removed.
    Expect_Points(1, {{0, 0}, {80000, 0}});
    EXPECT_EQ(Line_Npts[1][0], 0);
    EXPECT_EQ(Cmd_Name, "円");
    EXPECT_EQ(Click_Step, 0);
    EXPECT_EQ(Taken(), 2);
}

TEST_F(Cut_Extend, CircleOnLayer2StaysInLayer2sScratchSlot) {
    Layer_2_Line({{0, 0}, {100000, 0}});
    // The 3 and the 9 are marks in slot 0 of layer 1. A circle written to the wrong layer, or a
    // clean-up of the wrong slot, would change them.
    Line_Npts[1][0] = 3;
    Line_Attr[1][0][0] = 9;
    Arm(Mode_Cut_Extend, "円");
    form->Text1.Text("2");
    Cur_Layer = 2;
    Click(100000, 0);
    ASSERT_EQ(Line_Npts[2][0], 29);
    EXPECT_EQ(Line_Attr[2][0][3], 1);
    EXPECT_EQ(Line_Attr[2][0][4], 2);
    EXPECT_EQ(Line_Npts[1][0], 3);
    EXPECT_EQ(Line_Attr[1][0][0], 9);
    Click(95000, 0);
    EXPECT_NEAR(Line_X[2][1][2], 80000, 0.5);
    EXPECT_EQ(Line_Npts[2][0], 0);
    EXPECT_EQ(Line_Npts[1][0], 3);
}

TEST_F(Cut_Extend, LineBoundaryAfterAnEndedCircleIsNoCircle) {
    Arm(Mode_Cut_Extend, "円");
    form->Text1.Text("2");
    Click(100000, 0);
    ASSERT_EQ(Cmd_Name, "円交点");
    gestures->Click(150000, 50000, G::Right);
    Boundary_And_Target();
    Arm(Mode_Cut_Extend);
    form->Text1.Text("");
    Click(60000, 40000);
    Click(95000, 0);
    // The cut at 60000 proves that the line was used: the earlier circle, 20000 around x = 100000,
    // would have cut the target at 80000.
    Expect_Points(2, {{0, 0}, {60000, 0}});
    EXPECT_EQ(Cmd_Name, "切取/延長1");
    EXPECT_EQ(form->info.Text(), Msg_Table[113]);
}

// ---- Intersection ----

TEST_F(Crossing_Tools, IntersectionAddsTheCrossingToTheFirstLine) {
    // The crossing must lie on the first line itself, while the second may fall short of it and
    // counts as if lengthened. The second line's own points never change. In the last case B
    // crosses A at y = 0 and again at y = 20000; only the earlier segment gets a point.
    struct Case {
        const char* name;
        Pairs a, b;
        Pairs a_after;
        int snapshots;
    };
    const Case cases[] = {
        {"crossing", {{0, 0}, {100000, 0}}, {{50000, -50000}, {50000, 50000}},
         {{0, 0}, {50000, 0}, {100000, 0}}, 2},
        {"second_reaches_when_lengthened", {{0, 0}, {100000, 0}}, {{50000, -50000}, {50000, -10000}},
         {{0, 0}, {50000, 0}, {100000, 0}}, 2},
        {"first_would_need_lengthening", {{0, 0}, {40000, 0}}, {{50000, -50000}, {50000, 50000}},
         {{0, 0}, {40000, 0}}, 0},
        {"earliest_segment_of_two", {{0, 0}, {100000, 0}, {100000, 20000}, {0, 20000}},
         {{50000, -50000}, {50000, 50000}}, {{0, 0}, {50000, 0}, {100000, 0}, {100000, 20000}, {0, 20000}}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mark();
        Line_Count[1] = 0;
        Put_Line(1, {});
        Line_Npts[1][1] = static_cast<std::int16_t>(c.a.size());
        for (std::size_t k = 0; k < c.a.size(); ++k) {
            Line_X[1][1][k + 1] = c.a[k].first;
            Line_Y[1][1][k + 1] = c.a[k].second;
        }
        Put_Line(2, {{c.b[0].first, c.b[0].second}, {c.b[1].first, c.b[1].second}});
        Arm(Mode_Intersection);
        Click(10000, 0);
        EXPECT_EQ(Click_Step, 1);
        EXPECT_EQ(form->info.Text(), "        < 交  点 >        交差する線を選択して下さい。");
        Click(c.b[0].first, c.b[0].second + 5000);
        Expect_Points(1, c.a_after);
        Expect_Points(2, c.b);
        EXPECT_EQ(Taken(), c.snapshots);
        EXPECT_EQ(Click_Step, 0);
        if (c.snapshots == 0)
            EXPECT_EQ(Msg_Text, "        < 交  点 >  選択された二線は交差しません。" + Msg_Table[7]);
    }
}

TEST_F(Crossing_Tools, IntersectionTakesLinesUpTo31Points) {
    // The crossing adds one point, so 31 points become 32. A line that already has 32 is refused
    // at the first click and the tool stays at step 0.
    for (const int points : {31, 32}) {
        SCOPED_TRACE(points);
        Mark();
        Line_Count[1] = 0;
        Put_Line(1, {});
        Line_Npts[1][1] = static_cast<std::int16_t>(points);
        for (int k = 1; k <= points; ++k) {
            Line_X[1][1][k] = 5000.0f * static_cast<float>(k - 1);
            Line_Y[1][1][k] = 0;
        }
        Put_Line(2, {{2500, -50000}, {2500, 50000}});
        Arm(Mode_Intersection);
        Click(60000, 0);
        if (points == 32) {
            EXPECT_EQ(Click_Step, 0);
            EXPECT_EQ(Msg_Text, "        " + Msg_Table[2]);
            continue;
        }
        Click(2500, 40000);
        EXPECT_EQ(Line_Npts[1][1], 32);
        EXPECT_FLOAT_EQ(Line_X[1][1][2], 2500);
    }
}

TEST_F(Crossing_Tools, IntersectionWithALineOfLayer2LeavesBothLayersElseAlone) {
    Put_Line(1, {{0, 0}, {100000, 0}});
    Put_Line(2, {{0, 30000}, {100000, 30000}});
    Layer_2_Line({{50000, -50000}, {50000, -10000}});
    Arm(Mode_Intersection);
    Click(10000, 0);
    Click(50000, -20000);
    Expect_Points(1, {{0, 0}, {50000, 0}, {100000, 0}});
    Expect_Points(2, {{0, 30000}, {100000, 30000}});
    EXPECT_EQ(Line_Y[2][1][1], -50000);
    EXPECT_EQ(Line_Y[2][1][2], -10000);
    EXPECT_EQ(Line_Count[1], 2);
    EXPECT_EQ(Line_Count[2], 1);
}

TEST_F(Crossing_Tools, IntersectionOfALineWithItself) {
    Put_Line(1, {{0, 0}, {100000, 0}});
    Arm(Mode_Intersection);
    Click(10000, 0);
    Click(60000, 0);
    EXPECT_EQ(Msg_Text, "        < 交  点 >      同一線が選択されました。" + Msg_Table[7]);
    Expect_Points(1, {{0, 0}, {100000, 0}});
    EXPECT_EQ(Taken(), 0);
}

// ---- Line replacement ----

TEST_F(Crossing_Tools, ReplacementKeepsGroupAndTextOfTheSlot) {
    // The line clicked first supplies the points; the one clicked second is replaced and passes on
    // its group and name. Two lines become one, which ends up in slot 1.
    Put_Line(1, {{0, 0}, {100000, 0}});
    Put_Line(2, {{0, 30000}, {100000, 30000}});
    Line_Group[1][2] = 5;
    Line_Name[1][2] = "後身頃";
    Arm(Mode_Line_Swap);
    Click(50000, 0);
    EXPECT_EQ(Click_Step, 1);
    Click(50000, 0);
    EXPECT_EQ(Msg_Text, "        < 線 入 替 >      同一線が選択されました。" + Msg_Table[7]);
    EXPECT_EQ(Click_Step, 0);
    // The refused pair also dropped the first pick, so both lines are clicked anew.
    Click(50000, 0);
    Click(50000, 30000);
    ASSERT_EQ(Line_Count[1], 1);
    Expect_Points(1, {{0, 0}, {100000, 0}});
    EXPECT_EQ(Line_Group[1][1], 5);
    EXPECT_EQ(Line_Name[1][1], "後身頃");
    EXPECT_EQ(Taken(), 2);
}

TEST_F(Crossing_Tools, ReplacementWaitsForALineOnTheFirstLayer) {
    Put_Line(1, {{0, 0}, {100000, 0}});
    Layer_2_Line({{0, 30000}, {100000, 30000}});
    Arm(Mode_Line_Swap);
    Click(50000, 0);
    Click(50000, 30000);
    EXPECT_EQ(Click_Step, 1);
    EXPECT_EQ(Line_Count[1], 1);
    EXPECT_EQ(Line_Count[2], 1);
    EXPECT_EQ(Taken(), 0);
}

}  // namespace
