/*
 * Checks how lines are lengthened, cut or split where they meet another line. The steps under test
 * share global registers: a test fills the traced points, work paths and click positions, runs one
 * step and reads the result back from the layer tables. Tip_Path_Build stretches a line into a
 * work path, Tip_Align looks for the crossing of two such paths, and Line_Extend_Split edits each
 * line there once Point_On_Line_Test allows it. Cut_Pieces_Store and Tip_Align_Run1 are tested
 * apart, on paths the fixtures fill by hand.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/tool_state.h"
#include "commands/canvas_registers.h"
#include "commands/cut_extend.h"
#include "commands/cut_pieces.h"
#include "commands/line_edit.h"
#include "commands/tip_match.h"
#include "commands_fixture.h"
#include "core/geometry/crossing.h"
#include "core/model/registers.h"
#include "core/model/tables.h"

namespace {

using Tip_Match_Test = Commands_Test;

TEST_F(Tip_Match_Test, WorkPathReachesFarBeyondBothEnds) {
    struct Case {
        std::string tool;
        float reach;
    };
    for (const Case& c : {Case{"縫い代の先端合わせ", 80000}, Case{"", 5000000}, Case{"先端合わせ", 5000000}}) {
        SCOPED_TRACE(c.tool);
        Tool_Name = c.tool;
        Set_Trace0({{0, 0}, {100, 0}});
        // With no points in curve 1 the path is built from trace 0. It gains one point beyond each
        // end, so two points become four and the originals move to places 2 and 3.
        Off_Count[1] = 0;
        Work_Idx = 2;
        Tip_Path_Build();
        ASSERT_EQ(Path_Count[2], 4);
        EXPECT_FLOAT_EQ(Path_X[2][1], -c.reach);
        EXPECT_FLOAT_EQ(Path_X[2][2], 0);
        EXPECT_FLOAT_EQ(Path_X[2][3], 100);
        EXPECT_FLOAT_EQ(Path_X[2][4], 100 + c.reach);
        EXPECT_FLOAT_EQ(Path_Y[2][4], 0);
    }
}

TEST_F(Tip_Match_Test, WorkPathTakesTheCurveAndAtMost328Points) {
    // Both sources hold points here, and the curve in Off_X[1] must win over the three points
    // counted in Off_Count[0].
    Off_Count[0] = 3;
    Off_Count[1] = Poly_Capacity;
    for (int k = 1; k <= Poly_Capacity; ++k) {
        Off_X[1][k] = static_cast<float>(k * 100);
        Off_Y[1][k] = 0;
    }
    Work_Idx = 1;
    Tip_Path_Build();
    // The curve alone would fill the path, yet two places are needed for the extensions. Only its
    // first 328 points are taken, and the far extension starts from the 328th, at 32800, not from
    // the curve's real end.
    ASSERT_EQ(Path_Count[1], Poly_Capacity);
    EXPECT_FLOAT_EQ(Path_X[1][2], 100);
    EXPECT_FLOAT_EQ(Path_X[1][Poly_Capacity - 1], 32800);
    EXPECT_FLOAT_EQ(Path_X[1][Poly_Capacity], 32800 + 5000000);
}

// The target (0,0)-(100000,0) of end-mark kind 3 split at (60000,0) as Tip_Align_Run2 leaves it.
class Cut_Pieces_Test : public Commands_Test {
protected:
    // Path 2 holds the part before the crossing and path 3 the part after it, and both include the
    // crossing point. The group and name are set so that a test can see whether an added piece
    // inherits them.
    void Split_Target(std::int16_t kind, int curve = 0) {
        Ref_Layer = 1;
        Arg_Line2 = static_cast<std::int16_t>(Add_Line(1, {{0, 0}, {100000, 0}}, kind, curve));
        Line_Group[1][Arg_Line2] = 7;
        Line_Name[1][Arg_Line2] = "前身頃";
        Path_Count[2] = static_cast<std::int16_t>(Fill(Path_X[2], Path_Y[2], {{0, 0}, {60000, 0}}));
        Path_Count[3] = static_cast<std::int16_t>(Fill(Path_X[3], Path_Y[3], {{60000, 0}, {100000, 0}}));
    }
};

TEST_F(Cut_Pieces_Test, ClickDecidesCutOrSplitAndTheMarkStaysAtItsEnd) {
    Split_Target(3, 1);
    // The click is 30000 from the crossing, so the clicked part is cut away. The end mark sat at
    // (100000, 0) and goes with it, leaving kind 0.
    Mouse(90000, 0);
    Cut_Pieces_Store();
    ASSERT_EQ(Line_Count[1], 1);
    Expect_Points(1, 1, {{0, 0}, {60000, 0}});
    EXPECT_EQ(Line_Attr[1][1][2], 0);
    EXPECT_EQ(Line_Attr[1][1][3], 0) << "two points are straight";

    SetUp();
    Split_Target(3);
    // Only 2000 from the crossing, the click splits the line instead of cutting it. The first
    // piece stays in the target's slot and the second is appended with the mark, group and name.
    Mouse(62000, 0);
    Cut_Pieces_Store();
    ASSERT_EQ(Line_Count[1], 2);
    Expect_Points(1, 1, {{0, 0}, {60000, 0}});
    Expect_Points(1, 2, {{60000, 0}, {100000, 0}});
    EXPECT_EQ(Line_Attr[1][1][2], 0);
    EXPECT_EQ(Line_Attr[1][2][2], 3);
    EXPECT_EQ(Line_Group[1][2], 7);
    EXPECT_EQ(Line_Name[1][2], "前身頃");

    SetUp();
    Split_Target(3);
    // Clicked far out on the other side, the first part goes. The rest moves into the target's own
    // slot and keeps its end mark, since its far end has not changed.
    Mouse(5000, 0);
    Cut_Pieces_Store();
    ASSERT_EQ(Line_Count[1], 1);
    Expect_Points(1, 1, {{60000, 0}, {100000, 0}});
    EXPECT_EQ(Line_Attr[1][1][2], 3);
}

TEST_F(Cut_Pieces_Test, EndMarksFollowTheirEnds) {
    struct Case {
        std::int16_t kind;
        float click;  // near the crossing on either side: both pieces stay
        std::int16_t target, added;
    };
    // The target's slot keeps the piece that was not clicked, and the clicked piece is appended.
    // Kind 2 marks both ends, so a click at 62000 leaves 1 in the target and 3 in the added piece,
    // while 58000 swaps them. Kind 5 belongs to neither end and is copied to both.
    const Case cases[] = {
        {1, 62000, 1, 0}, {2, 62000, 1, 3}, {3, 62000, 0, 3}, {5, 62000, 5, 5},
        {1, 58000, 0, 1}, {2, 58000, 3, 1}, {3, 58000, 3, 0}, {5, 58000, 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " click " + std::to_string(c.click));
        SetUp();
        Split_Target(c.kind);
        Mouse(c.click, 0);
        Cut_Pieces_Store();
        ASSERT_EQ(Line_Count[1], 2);
        EXPECT_EQ(Line_Attr[1][1][2], c.target);
        EXPECT_EQ(Line_Attr[1][2][2], c.added);
    }
}

// Two picked lines as the tip-matching tool leaves them before the edit: piece-buffer lines,
// click points and the work paths, with the crossing found.
class Extend_Split_Test : public Commands_Test {
protected:
    // Buffer w, the click and path w must all describe the same line. Off_Count[1] is set to 0 so
    // that Tip_Path_Build uses the line's own points and not a curve left in the registers.
    void Pick(int w, int line, float click_x, float click_y) {
        Sel_List[w] = static_cast<std::int16_t>(line);
        Idx_List[w] = Line_Npts[1][line];
        Off_Count[0] = Line_Npts[1][line];
        Off_Count[1] = 0;
        for (int k = 1; k <= Idx_List[w]; ++k) {
            Piece_X[w][k] = Off_X[0][k] = Line_X[1][line][k];
            Piece_Y[w][k] = Off_Y[0][k] = Line_Y[1][line][k];
        }
        OffSeg_X3[w] = click_x;
        OffSeg_Y3[w] = click_y;
        Work_Idx = static_cast<std::int16_t>(w);
        Tip_Path_Build();
    }
    // Work_Flag is the gate: Point_On_Line_Test leaves it at 0 when the line already ends on the
    // crossing, and the edit is then skipped.
    void Edit(int w) {
        Work_Idx = static_cast<std::int16_t>(w);
        Point_On_Line_Test();
        if (Work_Flag == 1) Line_Extend_Split();
    }
};

TEST_F(Extend_Split_Test, VariantsKeepOrThrowAwayTheClickedPart) {
    struct Case {
        std::int16_t nearest;
        std::vector<std::pair<float, float>> a;
    };
    // Line a is clicked at 90000 and crossed at 50000. With Tip_Nearest 0 the clicked part is
    // thrown away and 0 to 50000 remains; with -1 the clicked part is what remains.
    for (const Case& c : {Case{0, {{0, 0}, {50000, 0}}}, Case{-1, {{50000, 0}, {100000, 0}}}}) {
        SCOPED_TRACE(c.nearest);
        SetUp();
        Tip_Nearest = c.nearest;
        Cur_Layer = 1;
        const int a = Add_Line(1, {{0, 0}, {100000, 0}});
        // This line stops 10000 short of the other, so they meet only because the work paths reach
        // beyond the ends. Its end is therefore extended, while line a is split.
        const int b = Add_Line(1, {{50000, -50000}, {50000, -10000}});
        Pick(1, a, 90000, 0);
        Pick(2, b, 50000, -20000);
        Cmd_Name = "先端合わせ";
        Mouse(50000, -20000);
        Tip_Align();
        ASSERT_EQ(Hit_Found, -1);
        Edit(1);
        EXPECT_EQ(Msg_Text, "分割");
        Edit(2);
        EXPECT_EQ(Msg_Text, "終点を延長");
        Expect_Points(1, a, c.a);
        Expect_Points(1, b, {{50000, -50000}, {50000, 0}});
    }
}

TEST_F(Extend_Split_Test, StartExtensionAndAnEndAlreadyOnTheCrossing) {
    Cur_Layer = 1;
    const int a = Add_Line(1, {{10000, 0}, {100000, 0}});
    // The start lies 5 units from the crossing at (0, 0), which counts as being on it, so the line
    // keeps its start at (0, 5) and is not pulled onto the exact point.
    const int b = Add_Line(1, {{0, 5}, {0, 50000}});
    Pick(1, a, 90000, 0);
    Pick(2, b, 0, 40000);
    Cmd_Name = "先端合わせ";
    Tip_Align();
    ASSERT_EQ(Hit_Found, -1);
    Edit(1);
    EXPECT_EQ(Msg_Text, "始点を延長");
    // Emptied so that the text from the first edit cannot pass for one from the second.
    Msg_Text.clear();
    Edit(2);
    EXPECT_EQ(Work_Flag, 0);
    EXPECT_EQ(Msg_Text, "");
    Expect_Points(1, a, {{0, 0}, {100000, 0}}, 1);
    Expect_Points(1, b, {{0, 5}, {0, 50000}});
}

TEST_F(Extend_Split_Test, ACutCurveOfTwoPointsBecomesStraight) {
    Cur_Layer = 1;
    Tip_Nearest = 0;
    const int a = Add_Line(1, {{0, 0}, {50000, 0}, {100000, 0}}, 0, 1);
    const int b = Add_Line(1, {{20000, -50000}, {20000, 50000}});
    Pick(1, a, 90000, 0);
    Pick(2, b, 20000, -40000);
    // The crossing is set by hand because Tip_Align is not run here. Cutting at 20000 also drops
    // the curve's middle point at 50000, so two points remain and the curve flag must go.
    Found_X = 20000;
    Found_Y = 0;
    Edit(1);
    Expect_Points(1, a, {{0, 0}, {20000, 0}});
    EXPECT_EQ(Line_Attr[1][a][3], 0);
}

// The boundary (x = 0, path 1 as the canvas builds it) and a target on layer 1.
class Extend_Test : public Commands_Test {
protected:
    // Each call adds a new line and points Arg_Line2 at it, so a test can try several targets
    // against one boundary without undoing the one before.
    void Target(Pts points, float click_x, float click_y) {
        Ref_Layer = 1;
        Arg_Line2 = static_cast<std::int16_t>(Add_Line(1, points));
        Off_Count[0] = static_cast<std::int16_t>(Fill(Off_X[0], Off_Y[0], points));
        Off_Count[1] = 0;
        Path_Count[2] = static_cast<std::int16_t>(Fill(Path_X[2], Path_Y[2], points));
        Mouse(click_x, click_y);
    }
};

TEST_F(Extend_Test, NearerEndMovesOntoTheBoundaryNearestTheBoundaryClick) {
    // A zigzag boundary meets the target's line at x = 0 and x = -30000.
    Path_Count[1] = static_cast<std::int16_t>(
        Fill(Path_X[1], Path_Y[1], {{0, -5000000}, {0, 5000}, {-30000, 5000}, {-30000, -5000000}}));
    // The boundary click is 1000 from the crossing at -30000 and 29000 from the one at 0, so the
    // farther crossing, as seen from the target, is chosen.
    Grip_X = -29000;
    Grip_Y = 0;
    Target({{10000, 0}, {60000, 0}}, 15000, 0);
    Tip_Align_Run1();
    ASSERT_EQ(Hit_Found, -1);
    Expect_Points(1, Arg_Line2, {{-30000, 0}, {60000, 0}}, 1);

    // Clicked near its far end, the target would grow away from the boundary.
    Target({{10000, 0}, {60000, 0}}, 55000, 0);
    // The click at 55000 selects the end at 60000, which can only grow to the right, where there
    // is no boundary.
    Tip_Align_Run1();
    EXPECT_EQ(Hit_Found, 0);
    Expect_Points(1, Arg_Line2, {{10000, 0}, {60000, 0}});
}

TEST_F(Extend_Test, CircleBoundaryRanksByTheTargetClick) {
    // Two boundary crossings ahead of the target, at x = -30000 and x = 0.
    Path_Count[1] = static_cast<std::int16_t>(
        Fill(Path_X[1], Path_Y[1], {{0, -5000000}, {0, 5000}, {-30000, 5000}, {-30000, -5000000}}));
    Grip_X = -29000;
    Grip_Y = 0;
    // This command alone changes the ranking; boundary and clicks are as in the test before.
    // Measured from the target's click at 15000, the crossing at 0 is 15000 away and the one at
    // -30000 is 45000 away, so 0 wins.
    Cmd_Name = "円交点";
    Target({{10000, 0}, {60000, 0}}, 15000, 0);
    Tip_Align_Run1();
    Expect_Points(1, Arg_Line2, {{0, 0}, {60000, 0}}, 1);
}

TEST_F(Extend_Test, TooShortOrNoCrossingLeavesTheTarget) {
    Path_Count[1] = static_cast<std::int16_t>(Fill(Path_X[1], Path_Y[1], {{0, -5000000}, {0, 5000000}}));
    Grip_X = 0;
    // The target's far end lies 150 units from the boundary: 150 units long once extended.
    Target({{150, 0}, {140, 0}}, 145, 0);
    Tip_Align_Run1();
    Expect_Points(1, Arg_Line2, {{150, 0}, {140, 0}});
    // The same boundary does move a long line's start from 10000 to 0, so the refusal above comes
    // from the length and not from the boundary.
    Target({{10000, 100}, {60000, 100}}, 15000, 100);
    Tip_Align_Run1();
    Expect_Points(1, Arg_Line2, {{0, 100}, {60000, 100}}, 1);
    // Parallel to the boundary: no crossing.
    Target({{10000, 0}, {10000, 60000}}, 10000, 1000);
    Tip_Align_Run1();
    EXPECT_EQ(Hit_Found, 0);
    Expect_Points(1, Arg_Line2, {{10000, 0}, {10000, 60000}});
}

}  // namespace
