// Lines of a typed length and angle, perpendiculars of a given length and from a point, and the
// grain-line barb.
#include <gtest/gtest.h>

#include <string>

#include "app/options.h"
#include "app/tool_state.h"
#include "commands/commands_fixture.h"
#include "commands/line_length_angle.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "output/out_line.h"

namespace {

using Line_Length_Angle_Test = Commands_Test;

TEST_F(Line_Length_Angle_Test, TypedAngleTurnsCounterClockwiseOnTheScreen) {
    struct Case {
        const char* name;
        const char* upper;
        const char* lower;
        // Multiplies the typed length, which is then taken at 10000 units per cm: 25 * 0.1 = 2.5
        // gives 25000 units.
        float unit_factor;
        // Canvas y grows downwards, so a counter-clockwise turn makes dy negative: 10 cm at 30
        // degrees is 100000 * 0.866 across and 100000 * 0.5 up.
        float dx, dy;
        double tolerance;
    };
    // 57.295776 degrees per radian leaves 270 degrees a hundredth off the axis.
    const Case cases[] = {
        {"ten_cm_at_30", "10", "30", 1.0f, 86602.54f, -50000.0f, 0.01},
        {"five_cm_at_90", "5", "90", 1.0f, 0.0f, -50000.0f, 0.01},
        {"five_cm_at_180", "5", "180", 1.0f, -50000.0f, 0.0f, 0.01},
        {"five_cm_at_270", "5", "270", 1.0f, 0.0f, 50000.0f, 0.02},
        {"twenty_five_mm_at_0", "25", "0", 0.1f, 25000.0f, 0.0f, 0.01},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Unit_Factor = c.unit_factor;
        Boxes(c.upper, c.lower);
        Line_By_Len_Angle();
        EXPECT_NEAR(Delta_X, c.dx, c.tolerance);
        EXPECT_NEAR(Delta_Y, c.dy, c.tolerance);
        EXPECT_EQ(Angle_Arg, std::stod(c.lower));
    }
}

// The larger of the two mouse offsets picks the axis and its sign the direction: (3000, 10000)
// goes straight down. On a tie x wins, and with no offset at all the line goes right.
TEST_F(Line_Length_Angle_Test, EmptyLowerBoxGoesAlongTheAxisTowardsTheMouse) {
    struct Case {
        const char* name;
        float mx, my;  // mouse minus start point
        float dx, dy;
    };
    constexpr float L = 100000;
    const Case cases[] = {
        {"right_of_start", 10000, 3000, L, 0},     {"below_start", 3000, 10000, 0, L},
        {"left_of_start", -10000, 0, -L, 0},       {"above_start", 0, -10000, 0, -L},
        {"on_the_start", 0, 0, L, 0},              {"diagonal_right_down", 10000, 10000, L, 0},
        {"diagonal_left_down", -10000, 10000, -L, 0}, {"diagonal_left_up", -10000, -10000, -L, 0},
        {"diagonal_right_up", 10000, -10000, L, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boxes("10");
        // The start point is away from zero, so reading the mouse position itself instead of its
        // offset from the start would give wrong directions.
        Box_X1 = 500000;
        Box_Y1 = 400000;
        Mouse(Box_X1 + c.mx, Box_Y1 + c.my);
        Line_By_Len_Angle();
        // Compared exactly, since a line along an axis must not carry a rounding remainder in the
        // other coordinate.
        EXPECT_EQ(Delta_X, c.dx);
        EXPECT_EQ(Delta_Y, c.dy);
    }
}

TEST_F(Line_Length_Angle_Test, PerpendicularOfGivenLength) {
    struct Case {
        const char* name;
        const char* upper;
        float mx, my;
        // Away from a point the far end comes first and the foot last. Standing on a point the
        // order is the other way round, starting at that point.
        std::vector<std::pair<float, float>> line;
    };
    // An empty or negative box falls back to 10 cm, and the sign of the mouse's y sets the side:
    // -3000 gives -100000. A click at (100, 200) is 224 units from the first point, inside the
    // reach, so it snaps there.
    const Case cases[] = {
        // From the foot of the click, 10 cm towards the click, ending on the line.
        {"empty_box_ten_cm", "", 50000, 3000, {{50000, 100000}, {50000, 0}}},
        {"negative_box_ten_cm", "-2", 30000, -3000, {{30000, -100000}, {30000, 0}}},
        {"typed_five_cm", "5", 30000, -3000, {{30000, -50000}, {30000, 0}}},
        // Within Pick_Base / View_Scale / 20 (256.25) of a point: standing on that point.
        {"at_first_point", "5", 100, 200, {{0, 0}, {0, 50000}}},
        {"at_last_point", "5", 100000, -200, {{100000, 0}, {100000, -50000}}},
        {"at_middle_point", "", 50100, -200, {{50000, 0}, {50000, -100000}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        basic::Reset_Shared_State();
        Geometry_Test::SetUp();
        Unit_Factor = 1;
        // The point in the middle lets the snap be tried at an inner point as well as at both
        // ends.
        const int line = Add_Line(1, {{0, 0}, {50000, 0}, {100000, 0}});
        Line_Group[1][line] = 1234501;
        // A current colour of 0 is stored as 15 on the new line, as checked below.
        Line_Colour = 0;
        Cur_Style = 2;
        Boxes(c.upper);
        Mouse(c.mx, c.my);
        Perp_Length_Tool();
        ASSERT_EQ(Line_Count[1], 2);
        Expect_Points(1, 2, c.line);
        EXPECT_EQ(Line_Attr[1][2][0], 15);
        EXPECT_EQ(Line_Attr[1][2][1], 2);
        // The group is taken from the line that the perpendicular stands on.
        EXPECT_EQ(Line_Group[1][2], 1234501);
        EXPECT_EQ(Cur_Line, 2);
        EXPECT_EQ(Snapshots(), 2);
    }
}

TEST_F(Line_Length_Angle_Test, PerpendicularRefusesWithoutChange) {
    struct Case {
        const char* name;
        int kind;
        bool full;
        bool empty_drawing;
    };
    // Three reasons to refuse: nothing to pick, a picked line of kind 10, and no room for another
    // line.
    const Case cases[] = {{"no_line", 0, false, true}, {"text_kind", 10, false, false}, {"full_layer", 0, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        basic::Reset_Shared_State();
        Geometry_Test::SetUp();
        if (!c.empty_drawing) Add_Line(1, {{0, 0}, {100000, 0}}, c.kind);
        // Only the count is raised. The one stored line can still be picked, so the refusal has to
        // come from the limit.
        if (c.full) Line_Count[1] = Line_Capacity;
        const int before = Line_Count[1];
        Mouse(50000, 3000);
        // Both tools run on the same state, because a refusal by the first must leave nothing
        // behind for the second.
        Perp_Length_Tool();
        Point_Branch_Tool();
        EXPECT_EQ(Line_Count[1], before);
        // No snapshot is taken either, so a refused command adds no undo step.
        EXPECT_EQ(Snapshots(), 0);
    }
}

TEST_F(Line_Length_Angle_Test, PerpendicularFromAPoint) {
    struct Case {
        const char* name;
        float px, py;
        float fx, fy;
    };
    // The foot never leaves the line: from (150000, 30000) the plain foot would be at x 150000, so
    // the end at 100000 is used instead.
    const Case cases[] = {
        {"beside_the_line", 40000, 20000, 40000, 0},
        {"beyond_the_end", 150000, 30000, 100000, 0},
        {"on_the_line", 30000, 0, 30000, 0},  // a line of length 0, still added
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        basic::Reset_Shared_State();
        Geometry_Test::SetUp();
        const int line = Add_Line(1, {{0, 0}, {100000, 0}});
        Line_Group[1][line] = 7654301;
        Pt_X1 = c.px;
        Pt_Y1 = c.py;
        // Stands for the state after the first click, when the point is set and the rubber line is
        // on; the tool has to reset both.
        Click_Step = 1;
        Rubber_On = -1;
        // The mouse only chooses the line. The foot comes from the stored point, so x 60000
        // appears in no expected result.
        Mouse(60000, 100);
        Perp_From_Point_Tool();
        ASSERT_EQ(Line_Count[1], 2);
        EXPECT_EQ(Points(1, 2), (std::vector<std::pair<float, float>>{{c.px, c.py}, {c.fx, c.fy}}));
        EXPECT_EQ(Line_Attr[1][2][0], 8);
        EXPECT_EQ(Line_Group[1][2], 7654301);
        EXPECT_EQ(Snapshots(), 2);
        EXPECT_EQ(Click_Step, 0);
        EXPECT_EQ(Rubber_On, 0);
        EXPECT_EQ(Cmd_Name, "直 線");
    }
}

TEST_F(Line_Length_Angle_Test, PerpendicularFromAPointReadsALayerTwoLineOnItsLayer) {
    Layer_Count = 2;
    // These two share their indexes with the lines of layer 2. Reading the picked index 2 on layer
    // 1 would put the foot at y 800000.
    Add_Line(1, {{0, 900000}, {100000, 900000}});
    Add_Line(1, {{0, 800000}, {100000, 800000}});
    Add_Line(2, {{0, 0}, {100000, 0}});
    Add_Line(2, {{0, 10000}, {100000, 10000}});  // nearest the click
    Pt_X1 = 40000;
    Pt_Y1 = 30000;
    Mouse(50000, 10100);
    Perp_From_Point_Tool();
    // The new line goes to layer 1 although the line it meets is on layer 2, and the snapshot is
    // of layer 1 too.
    ASSERT_EQ(Line_Count[1], 3);
    EXPECT_EQ(Points(1, 3), (std::vector<std::pair<float, float>>{{40000, 30000}, {40000, 10000}}));
    EXPECT_EQ(Undo_Slot_Layer(121), 1);
}

TEST_F(Line_Length_Angle_Test, BarbLengthFromTheChord) {
    struct Case {
        float chord, length;
    };
    // Each upper limit belongs to its own band: 20000 still gives 5000 and 20001 gives 1000. The
    // length does not simply grow with the chord, as it drops to 1000 between those limits.
    const Case cases[] = {{19999, 5000},   {20000, 5000},   {20001, 1000},   {30000, 1000},
                          {40000, 1000},   {40001, 15000},  {100000, 15000}, {150000, 20000},
                          {900000, 50000}, {950000, 60000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chord);
        EXPECT_EQ(Barb_Length(c.chord), c.length);
    }
}

TEST_F(Line_Length_Angle_Test, BarbLeansAwayFromTheNearerEndOnTheClickSide) {
    struct Case {
        const char* name;
        float mx, my;
        float chord;
        bool towards_first;  // the barb leans towards the first point
    };
    // A click at x 25000 on a chord of 30000 is nearer the last point, so the barb leans back
    // towards the first; its y of -500 puts the barb above the line.
    const Case cases[] = {
        {"near_last_above", 25000, -500, 30000, true},
        {"near_first_below", 5000, 500, 30000, false},
        {"long_line_near_last", 900000, 500, 950000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        basic::Reset_Shared_State();
        Geometry_Test::SetUp();
        const int line = Add_Line(1, {{0, 0}, {c.chord, 0}});
        Line_Group[1][line] = 3141501;
        Arrow_Angle = 30;
        Mouse(c.mx, c.my);
        Point_Branch_Tool();
        ASSERT_EQ(Line_Count[1], 2);
        const auto barb = Points(1, 2);
        // The barb starts at the foot of the click on the line, not at the mouse.
        EXPECT_EQ(barb[0], (std::pair<float, float>{c.mx, 0}));
        // Taken from the function itself, so this test checks direction and angle and leaves the
        // lengths to the test above.
        const float length = Barb_Length(c.chord);
        // 0.866 and 0.5 are the cosine and sine of the 30 degrees set above. For the first case,
        // with length 1000, the barb ends at about (24134, -500).
        EXPECT_NEAR(barb[1].first - c.mx, (c.towards_first ? -1 : 1) * length * 0.8660254f, 0.05);
        EXPECT_NEAR(barb[1].second, (c.my < 0 ? -1 : 1) * length * 0.5f, 0.05);
        EXPECT_EQ(Line_Attr[1][2][0], 8);
        EXPECT_EQ(Line_Attr[1][2][4], 2);
        EXPECT_EQ(Line_Group[1][2], 3141501);
        EXPECT_EQ(Snapshots(), 2);
    }
}

}  // namespace
