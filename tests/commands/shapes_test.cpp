// The arc through three points, the ellipse, the rectangle and the arrowhead / ease switch.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "commands/commands_fixture.h"
#include "commands/shapes.h"
#include "core/geometry/kernel_math.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "render/draw_state.h"

namespace {

using Shapes_Test = Commands_Test;

// Arc3_Tool takes no arguments: the three picks reach it in slots 1 to 3 of OffSeg_X1 and
// OffSeg_Y1. Argument order is pick order, which the reversed case below depends on.
void Arc_Points(float x1, float y1, float x2, float y2, float x3, float y3) {
    OffSeg_X1[1] = x1; OffSeg_Y1[1] = y1;
    OffSeg_X1[2] = x2; OffSeg_Y1[2] = y2;
    OffSeg_X1[3] = x3; OffSeg_Y1[3] = y3;
}

// The three points lie on the upper half of a circle about (10000, 0). Whichever end is picked
// first, the stored line must start at (0, 0) and pass over the top to (20000, 0), so both cases
// share one set of expectations.
TEST_F(Shapes_Test, ArcThroughThreePointsRunsClockwiseFromTheSameStart) {
    struct Case {
        const char* name;
        bool reversed;
    };
    for (const Case c : {Case{"given_order", false}, Case{"reversed_order", true}}) {
        SCOPED_TRACE(c.name);
        // The registers are globals and gtest runs the fixture's set-up once per test, not once
        // per case. Resetting and setting up again here keeps one case's lines and snapshots out
        // of the next case's counts.
        basic::Reset_Shared_State();
        Commands_Test::SetUp();
        const int source = Add_Line(1, {{0, 50000}, {10000, 50000}});
        // The arc has to take its group from the line named by Src_Layer and Src_Line, so that
        // line gets a value that could not turn up by chance.
        Line_Group[1][source] = 2468101;
        Src_Layer = 1;
        Src_Line = static_cast<std::int16_t>(source);
        Cur_Layer = 1;
        Cmd_Name = "三点円弧";
        if (c.reversed)
            Arc_Points(20000, 0, 10000, 10000, 0, 0);
        else
            Arc_Points(0, 0, 10000, 10000, 20000, 0);
        Arc3_Tool();
        EXPECT_NEAR(Pt_X0, 10000, 0.01);
        EXPECT_NEAR(Pt_Y0, 0, 0.01);
        EXPECT_NEAR(Radius, 10000, 0.01);
        // A half turn is drawn in 12 segments and so 13 points. Point 7 is six steps of 15 degrees
        // from the start, a quarter turn, which puts it at the top, (10000, 10000).
        EXPECT_EQ(Div_Count, 12);
        ASSERT_EQ(Line_Count[1], 2);
        ASSERT_EQ(Line_Npts[1][2], 13);
        EXPECT_NEAR(Line_X[1][2][1], 0, 0.01);
        EXPECT_NEAR(Line_Y[1][2][1], 0, 0.01);
        EXPECT_NEAR(Line_X[1][2][7], 10000, 0.01);
        EXPECT_NEAR(Line_Y[1][2][7], 10000, 0.01);
        EXPECT_NEAR(Line_X[1][2][13], 20000, 0.01);
        EXPECT_NEAR(Line_Y[1][2][13], 0, 0.01);
        for (int k = 1; k <= 13; ++k)
            EXPECT_NEAR(std::hypot(Line_X[1][2][k] - 10000.0, Line_Y[1][2][k]), 10000, 0.05);
        // Slot 0 is the colour and slot 3 the curve flag. Slot 4 is 3 for this arc but 1 for the
        // ellipse tested below, so the two lists are not interchangeable.
        const std::int16_t attrs[7] = {8, 0, 0, 1, 3, 0, 0};
        for (int s = 0; s < 7; ++s) EXPECT_EQ(Line_Attr[1][2][s], attrs[s]);
        EXPECT_EQ(Line_Group[1][2], 2468101);
        EXPECT_EQ(Snapshots(), 2);
    }
}

TEST_F(Shapes_Test, ArcRefusesPointsWithoutACentre) {
    struct Case {
        const char* name;
        float x2, y2, x3, y3;
    };
    // The second case bends by only about 0.6 degrees (100 up over 10000 along). In the last two
    // the third point lies between the first two, so the path doubles back: the directions are
    // opposite, not equal, and a comparison for equal directions alone would let them through.
    const Case cases[] = {
        {"in_order_on_a_line", 10000, 0, 20000, 0},
        {"directions_within_15", 10000, 0, 20000, 100},
        {"middle_outside_horizontal", 20000, 0, 10000, 0},
        {"middle_outside_slanted", 20000, 20000, 10000, 10000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        basic::Reset_Shared_State();
        Commands_Test::SetUp();
        Cur_Layer = 1;
        Cmd_Name = "三点円弧";
        Arc_Points(0, 0, c.x2, c.y2, c.x3, c.y3);
        Arc3_Tool();
        // A refusal must come before anything is stored: no line is added and no snapshot is
        // taken, so there is no empty undo step.
        EXPECT_EQ(Line_Count[1], 0);
        EXPECT_EQ(Snapshots(), 0);
        EXPECT_EQ(Msg_Text, std::string(Arc_Collinear_Text) + "    （ 中断 = 右クリック ）");
    }
}

// Arc3_Compute is called directly here, with the centre, the radius and the two angles in radians
// that Arc3_Tool would otherwise have to work out from three points.
TEST_F(Shapes_Test, ArcStepsAndGroupWithoutASourceLine) {
    struct Case {
        const char* name;
        float sweep;
        int segments;
    };
    // The segment count grows with the sweep: 1.569 is just below a quarter turn (about 1.5708)
    // and gives 8, a half turn gives 12, and 0.05 gives a single chord.
    const Case cases[] = {
        {"just_under_a_quarter", 1.569f, 8},
        {"half_turn", static_cast<float>(kernel::Pi), 12},
        {"tiny", 0.05f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        basic::Reset_Shared_State();
        Commands_Test::SetUp();
        Cur_Layer = 1;
        Src_Line = 0;
        Pt_X0 = 0;
        Pt_Y0 = 0;
        Radius = 50000;
        // Starting at 0.5 instead of 0 separates the sweep from the end angle. In the first case
        // Val_B is 2.069, already past a quarter turn, while the sweep of 1.569 is not.
        Val_A = 0.5f;
        Val_B = 0.5f + c.sweep;
        Arc3_Compute();
        EXPECT_EQ(Div_Count, c.segments);
        ASSERT_EQ(Line_Npts[1][1], c.segments + 1);
        // A line of two points is straight, so the tiny arc with its one segment gets curve flag
        // 0, while those of 9 and 13 points get 1.
        EXPECT_EQ(Line_Attr[1][1][3], c.segments + 1 < 3 ? 0 : 1);
        EXPECT_EQ(Line_Group[1][1], 0.0f);
    }
}

TEST_F(Shapes_Test, EllipseAboutTheMiddleOfTheAxis) {
    struct Case {
        const char* name;
        float a, b;
    };
    // Val_A and Val_B are full diameters, and their order must not matter: in both cases the 20000
    // one lies along X and the 10000 one along Y.
    for (const Case c : {Case{"longer_first", 20000, 10000}, Case{"shorter_first", 10000, 20000}}) {
        SCOPED_TRACE(c.name);
        basic::Reset_Shared_State();
        Commands_Test::SetUp();
        Cur_Layer = 1;
        Cur_Line = static_cast<std::int16_t>(Add_Line(1, {{0, 0}, {20000, 0}}));
        Val_A = c.a;
        Val_B = c.b;
        Angle_Work = 0;
        Group_Value = 1357901;
        Ellipse3_Tool();
        ASSERT_EQ(Line_Count[1], 2);
        // 28 steps plus the closing point make 29. Point 8 is seven steps on, a quarter turn, so
        // its Y is half the short diameter, 5000.
        ASSERT_EQ(Line_Npts[1][2], 29);
        // The closing point is compared exactly, without a tolerance, because even a tiny gap
        // would leave the outline open.
        EXPECT_EQ(Line_X[1][2][29], Line_X[1][2][1]);
        EXPECT_EQ(Line_Y[1][2][29], Line_Y[1][2][1]);
        EXPECT_NEAR(Line_X[1][2][1], 20000, 1);
        EXPECT_NEAR(Line_Y[1][2][1], 0, 1);
        EXPECT_NEAR(Line_Y[1][2][8], 5000, 1);
        const std::int16_t attrs[7] = {8, 0, 0, 1, 1, 0, 0};
        for (int s = 0; s < 7; ++s) EXPECT_EQ(Line_Attr[1][2][s], attrs[s]);
        EXPECT_EQ(Line_Group[1][2], 1357901);
        EXPECT_EQ(Snapshots(), 2);
    }
    // Int floors: the quarter point lies one unit left of the centre.
    basic::Reset_Shared_State();
    Commands_Test::SetUp();
    Cur_Layer = 1;
    Cur_Line = static_cast<std::int16_t>(Add_Line(1, {{0, 0}, {20000, 0}}));
    Val_A = 20000;
    Val_B = 10000;
    Angle_Work = 0;
    Ellipse3_Tool();
    // Compared exactly, since the tolerance of 1 used above would pass 9999 and 10000 alike. An X
    // a hair under 10000 floors to 9999, where rounding would give 10000.
    EXPECT_EQ(Line_X[1][2][8], 9999.0f);
    EXPECT_EQ(Line_Y[1][2][8], 5000.0f);
}

TEST_F(Shapes_Test, RectangleSidesInOrderWithFreshAttributes) {
    Cur_Layer = 1;
    // The first corner has the larger coordinates on purpose: the sides must start at the corner
    // given first and not at a sorted minimum. They run along Y first, and each side begins where
    // the one before it ended.
    Box_X1 = 20000;
    Box_Y1 = 10000;
    Box_X2 = 0;
    Box_Y2 = 0;
    Group_Value = 1122301;
    Rect_Tool();
    ASSERT_EQ(Line_Count[1], 4);
    Expect_Points(1, 1, {{20000, 10000}, {20000, 0}}, 0);
    Expect_Points(1, 2, {{20000, 0}, {0, 0}}, 0);
    Expect_Points(1, 3, {{0, 0}, {0, 10000}}, 0);
    Expect_Points(1, 4, {{0, 10000}, {20000, 10000}}, 0);
    for (int line = 1; line <= 4; ++line) {
        EXPECT_EQ(Line_Attr[1][line][0], 15);
        EXPECT_EQ(Line_Group[1][line], 1122301);
    }
    // Four lines are added but only two snapshots taken, the same number as for a single arc, so
    // the rectangle counts as one command.
    EXPECT_EQ(Snapshots(), 2);
}

// Rect_Tool, Arc3_Compute and Ellipse3_Tool give the fresh attributes on the layer they append
// to; a line of layer 1 in the same slot keeps its own.
TEST_F(Shapes_Test, ShapesOnLayerTwoResetTheirOwnLayer) {
    struct Case {
        const char* name;
        void (*run)();
        int colour;
    };
    // Lambdas without captures convert to plain function pointers, and they can set up a case
    // because the inputs are global registers. Registers a lambda does not set, such as Box_X2 or
    // Angle_Work, keep their values from the reset.
    const Case cases[] = {
        {"rectangle", [] { Box_X1 = 20000; Box_Y1 = 10000; Rect_Tool(); }, 15},
        {"arc", [] { Radius = 10000; Val_A = 0; Val_B = 1; Src_Line = 0; Arc3_Compute(); }, 8},
        {"ellipse", [] { Cur_Line = 1; Val_A = 20000; Val_B = 10000; Ellipse3_Tool(); }, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        basic::Reset_Shared_State();
        Commands_Test::SetUp();
        Layer_Count = 2;
        Add_Line(1, {{0, 0}, {1000, 0}});
        // Layer 1 needs a second line because the shape goes into slot 2 of layer 2. Writing
        // attributes with the wrong layer index would then overwrite this line's marked values.
        Add_Line(1, {{0, 0}, {1000, 0}});
        Line_Attr[1][2][0] = 4;
        Line_Attr[1][2][2] = 3;
        Line_Group[1][2] = 99;
        Line_Name[1][2] = "keep";
        Add_Line(2, {{0, 0}, {20000, 0}});
        for (auto& slot : Line_Attr[2][2]) slot = 6;  // stale attributes in the slot to fill
        Line_Name[2][2] = "stale";
        Cur_Layer = 2;
        c.run();
        // The rectangle brings layer 2 to five lines and the other shapes to two, hence the lower
        // bound. Slots 3 and 4 go unchecked below because they differ between shapes.
        ASSERT_GE(Line_Count[2], 2);
        EXPECT_EQ(Line_Attr[2][2][0], c.colour);
        EXPECT_EQ(Line_Attr[2][2][1], 0);
        EXPECT_EQ(Line_Attr[2][2][2], 0);
        EXPECT_EQ(Line_Attr[2][2][5], 0);
        EXPECT_EQ(Line_Attr[2][2][6], 0);
        EXPECT_EQ(Line_Name[2][2], std::string(50, ' '));
        EXPECT_EQ(Line_Attr[1][2][0], 4);
        EXPECT_EQ(Line_Attr[1][2][2], 3);
        EXPECT_EQ(Line_Group[1][2], 99.0f);
        EXPECT_EQ(Line_Name[1][2], "keep");
    }
}

TEST_F(Shapes_Test, ArrowheadAndEaseSwitch) {
    struct Case {
        const char* name;
        const char* command;
        int kind;
        float mx;  // click along the line (0 .. 100000)
        int expected;
        int snapshots;
    };
    // Kind 1 is a head at the first point, 3 at the last, 2 at both and 0 at neither. The arrow
    // command toggles the head at the clicked end, so 3 clicked near the start becomes 2, and 2
    // clicked there goes back to 3. The ease command sets 4, or clears 4 and 9 to 0. Combinations
    // that change nothing take no snapshot.
    const Case cases[] = {
        {"arrow_at_last_on_plain", "矢印", 0, 90000, 3, 2},
        {"arrow_at_last_again", "矢印", 3, 90000, 0, 2},
        {"arrow_at_first_of_last_head", "矢印", 3, 10000, 2, 2},
        {"arrow_at_first_on_both", "矢印", 2, 10000, 3, 2},
        {"arrow_at_last_on_first_head", "矢印", 1, 90000, 2, 2},
        {"arrow_midway_switches_last", "矢印", 0, 50000, 3, 2},
        {"arrow_on_ease_mark_unchanged", "矢印", 4, 90000, 4, 0},
        {"arrow_on_kind_9_unchanged", "矢印", 9, 90000, 9, 0},
        {"ease_on_both_heads", "イセ", 2, 50000, 4, 2},
        {"ease_again_clears", "イセ", 4, 50000, 0, 2},
        {"ease_on_kind_9_clears", "イセ", 9, 50000, 0, 2},
        {"text_kind_untouched", "イセ", 10, 50000, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        basic::Reset_Shared_State();
        Commands_Test::SetUp();
        Add_Line(1, {{0, 0}, {100000, 0}}, c.kind);
        Cmd_Name = c.command;
        // In this mode a pick may turn the line so that the clicked side becomes its end. The
        // switch must not do so: a click at 10000 would otherwise leave 100000 in point 1, which
        // the last check would catch.
        Hit_End_Mode = "ヒット側を終点にする";
        Mouse(c.mx, 100);
        Arrow_Tool();
        EXPECT_EQ(Line_Attr[1][1][2], c.expected);
        EXPECT_EQ(Snapshots(), c.snapshots);
        EXPECT_EQ(Line_X[1][1][1], 0.0f);  // never reversed by the pick
    }
}

}  // namespace
