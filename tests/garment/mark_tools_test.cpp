// The sewing-mark tools: a mark at a point of a line or at a joint, the two-line match mark
// and the centre marks, with their picks, refusals and undo snapshots.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/drafting_link.h"
#include "app/messages.h"
#include "app/options.h"
#include "app/tool_state.h"
#include "commands/line_edit.h"
#include "commands/point_tools_fixture.h"
#include "core/geometry/kernel_math.h"
#include "core/geometry/picking.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "garment/mark_tools.h"

namespace {

constexpr const char* End_Refusal = "        中間点または二本の線が連結する端点をクリックして下さい。";

class Mark_Tools_Test : public Point_Tools_Test {
protected:
    // A mark line of layer 1 (colour 11, slot 6 = 3) whose points are line `line`.
    static void Expect_Mark(int line, float group = 0) {
        EXPECT_EQ(Line_Attr[1][line][0], 11);
        EXPECT_EQ(Line_Attr[1][line][4], 2);
        EXPECT_EQ(Line_Attr[1][line][6], 3);
        EXPECT_EQ(Line_Group[1][line], group);
    }
};

TEST_F(Mark_Tools_Test, MatchMarkAtAMiddlePoint) {
    struct Case {
        const char* name;
        float unit_factor;
        float stroke_y;  // where the protrusion ends
    };
    const Case cases[] = {{"cm", 1, 285000}, {"mm", 0.1f, 298500}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Unit_Factor = c.unit_factor;
        Add_Line(1, {{200000, 300000}, {250000, 300000}, {300000, 300000}});
        Tool_Name = "合印_15mm";
        Group_Value = 7;
        Boxes("1.5");
        Mouse(250000, 303000);
        Cross_Notch_Tool();
        ASSERT_EQ(Line_Count[1], 2);
        ASSERT_EQ(Line_Npts[1][2], 13);
        Expect_Mark(2, 7);
        EXPECT_NEAR(Line_X[1][2][2], 250000, 0.5);
        EXPECT_NEAR(Line_Y[1][2][2], c.stroke_y, 0.5);
        EXPECT_NEAR(Line_X[1][2][3], 250000, 0.5);
        EXPECT_NEAR(Line_Y[1][2][3], 310000, 0.5);
        // The figure's ten points lie on a circle of radius 1,200 centred at (250000, 311200).
        for (int k = 4; k <= 12; ++k) {
            EXPECT_NEAR(kernel::Dist(Line_X[1][2][k], Line_Y[1][2][k], 250000, 311200), 1200, 1) << k;
        }
        EXPECT_EQ(Snapshots(), 2);
        EXPECT_EQ(Sel_Count, 1);
        EXPECT_EQ(Sel_List[1], 1);
        EXPECT_EQ(Str_Slots[0], "点の処理");
    }
}

TEST_F(Mark_Tools_Test, SnapshotsRoomAndTheMarkUnderTheClick) {
    struct Case {
        const char* name;
        const char* command;
        bool full_layer;
        float mouse_x;   // 250000: the middle point; 200000: the free first point
        int lines_after;
        int snapshots;
    };
    const Case cases[] = {
        {"own_snapshots", "", false, 250000, 2, 2},
        {"division_takes_none", "等分割へクロスノッチ", false, 250000, 2, 0},
        {"free_end_still_two_snapshots", "", false, 200000, 1, 2},
        {"full_layer", "", true, 250000, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        const int line = Add_Line(1, {{200000, 300000}, {250000, 300000}, {300000, 300000}});
        if (c.full_layer) Line_Count[1] = Line_Capacity;
        Tool_Name = "5mmのクロス線";
        Cmd_Name = c.command;
        Cur_Layer = 1;
        Sel_List[1] = static_cast<std::int16_t>(line);
        Sel_Count = 1;
        Mouse(c.mouse_x, 301000);
        Cross_Notch_Tool();
        if (!c.full_layer) EXPECT_EQ(Line_Count[1], c.lines_after);
        if (c.full_layer) EXPECT_EQ(Line_Count[1], Line_Capacity);
        EXPECT_EQ(Snapshots(), c.snapshots);
        EXPECT_EQ(Str_Slots[0], "点の処理");
    }
    // A second click on the marked point picks the seam line, not the mark that starts there.
    SetUp();
    Add_Line(1, {{200000, 300000}, {250000, 300000}, {300000, 300000}});
    Tool_Name = "5mmのクロス線";
    Mouse(250000, 301000);
    Cross_Notch_Tool();
    Cross_Notch_Tool();
    EXPECT_EQ(Line_Count[1], 3);
    EXPECT_EQ(Arg_Line1, 1);
    Expect_Points(1, 3, {{250000, 300000}, {250000, 295000}, {250000, 305000}});
}

TEST_F(Mark_Tools_Test, AnEndOrientationLeftByAnotherToolMovesNoMark) {
    Add_Line(1, {{0, 0}, {10000, 0}, {20000, 0}, {100000, 0}});
    Hit_End_Mode = Hit_Side_End;
    Tool_Name = "5mmのクロス線";
    Mouse(20000, 1000);
    Cross_Notch_Tool();
    ASSERT_EQ(Line_Count[1], 2);
    EXPECT_FLOAT_EQ(Line_X[1][2][1], 20000);
}

TEST_F(Mark_Tools_Test, DivisionNotchGoesOnTheDividedLineOnly) {
    // Line 2 lies on top of the divided line 1 (drawn later, so it would win the pick).
    const int divided = Add_Line(1, {{0, 0}, {50000, 0}, {100000, 0}});
    Add_Line(1, {{0, 0}, {50000, 0}, {100000, 0}});
    Tool_Name = "5mmのクロス線";
    Cmd_Name = "等分割へクロスノッチ";
    Cur_Layer = 1;
    Sel_List[1] = static_cast<std::int16_t>(divided);
    Sel_Count = 1;
    Mouse(49990, -10);
    Cross_Notch_Tool();
    EXPECT_EQ(Arg_Line1, divided);
    ASSERT_EQ(Line_Count[1], 3);
    Expect_Points(1, 3, {{50000, 0}, {50000, 5000}, {50000, -5000}});
}

TEST_F(Mark_Tools_Test, MarkOnAnOutlineItemPoint) {
    Add_Line(1, {{0, 900000}, {1000, 900000}});
    Add_Item(1, {{200000, 300000}, {250000, 300000}, {300000, 300000}});
    Tool_Name = "5mmのクロス線";
    Mouse(250000, 301000);
    Cross_Notch_Tool();
    EXPECT_EQ(Hit_Kind, "外周線");
    ASSERT_EQ(Line_Count[1], 2);
    Expect_Points(1, 2, {{250000, 300000}, {250000, 295000}, {250000, 305000}});
}

// Mode 3050: the canvas's pick of point `point` of line `line` of layer 1, then the tool.
void Point_Mark_At(int line, int point) {
    Cur_Layer = 1;
    Cur_Line = static_cast<std::int16_t>(line);
    Cur_Point = static_cast<std::int16_t>(point);
    Geo_RX = Line_X[1][line][point];
    Geo_RY = Line_Y[1][line][point];
    Mouse_X = Geo_RX + 500;
    Mouse_Y = Geo_RY + 500;
    Point_Mark_Tool();
}

TEST_F(Mark_Tools_Test, PointMarkAtMiddlePointsAndJoints) {
    struct Case {
        const char* name;
        float ox, oy;  // the second line's first point; it runs on to (ox, -40000)
        int point;     // clicked point of line 1
        bool made;
    };
    const Case cases[] = {
        {"middle_point", 0, 50000, 2, true},
        {"free_end", 0, 50000, 1, false},
        {"second_end_99_away", 99, 99, 1, true},
        {"second_end_100_away_in_x", 100, 0, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Add_Line(1, {{0, 0}, {20000, 0}, {40000, 0}});
        Add_Line(1, {{c.ox, c.oy}, {c.ox, -40000}});
        Tool_Name = "5mmのクロス線";
        Point_Mark_At(1, c.point);
        EXPECT_EQ(Line_Count[1], c.made ? 3 : 2);
        EXPECT_EQ(Drafting().Text("info"), c.made ? "" : End_Refusal);
        EXPECT_EQ(Snapshots(), c.made ? 2 : 0);
    }
}

TEST_F(Mark_Tools_Test, PointMarkAtAJointOfThreeLines) {
    // Lines 1..3 end at (0, 0); line 1 is a mark-kind line the joint search passes over.
    Add_Line(1, {{0, 0}, {0, 40000}}, 1);
    Add_Line(1, {{0, 0}, {-40000, 0}});
    const int picked = Add_Line(1, {{0, 0}, {40000, 0}});
    Add_Line(1, {{0, -40000}, {0, 0}});
    Tool_Name = "5mmのクロス線";
    Point_Mark_At(picked, 1);
    // The count stopped at two lines (1 and 2); the mark joins line 3 with line 2, a straight run.
    EXPECT_EQ(Arg_Line2, 2);
    ASSERT_EQ(Line_Count[1], 5);
    Expect_Points(1, 5, {{0, 0}, {0, -5000}, {0, 5000}}, 1);
}

TEST_F(Mark_Tools_Test, TwoLineMatchMarkAtTheFirstLinesClickedEnd) {
    // Three lines meet at (0, 0). The first click took line 1 (to (40000, 0)); the second
    // line (to (0, 40000)) was picked with its clicked end first.
    Add_Line(1, {{0, 0}, {40000, 0}});
    Add_Line(1, {{0, 0}, {0, -40000}});
    const int second = Add_Line(1, {{0, 0}, {0, 40000}});
    Sel_List[1] = 1;
    Box_X1 = 40000; Box_Y1 = 0;
    Box_X2 = 0;     Box_Y2 = 0;
    Cur_Layer = 1;
    Cur_Line = static_cast<std::int16_t>(second);
    Set_Trace0({{0, 0}, {0, 40000}});
    Off_Count[1] = 0;
    Click_Step = 1;
    Tool_Name = "二線合印";
    Boxes("1.5");
    Mouse(2000, 2000);
    Two_Line_Mark();
    EXPECT_FLOAT_EQ(Box_X3, 0);
    EXPECT_FLOAT_EQ(Box_Y3, 40000);
    EXPECT_EQ(Off_Count[0], 3);
    EXPECT_FLOAT_EQ(Off_X[0][1], 40000);
    EXPECT_EQ(Click_Step, 2);
    EXPECT_EQ(Sel_Count, 0);
    EXPECT_EQ(Tool_Name, "合印_15mm");
    EXPECT_EQ(Cur_Point, 2);
    EXPECT_EQ(Snapshots(), 2);
    ASSERT_EQ(Line_Count[1], 4);
    ASSERT_EQ(Line_Npts[1][4], 13);
    // The stroke runs along the bisector of the right angle, the figure inside it.
    const float d = 10000 / std::sqrt(2.0f);
    EXPECT_NEAR(Line_X[1][4][3], d, 1);
    EXPECT_NEAR(Line_Y[1][4][3], d, 1);
    EXPECT_NEAR(Line_X[1][4][2], -15000 / std::sqrt(2.0f), 1);

    // Without room nothing is highlighted, marked or snapshotted.
    Line_Count[1] = Line_Capacity;
    Click_Step = 1;
    Two_Line_Mark();
    EXPECT_EQ(Click_Step, 1);
    EXPECT_EQ(Snapshots(), 2);
}

TEST_F(Mark_Tools_Test, CentreMarksOneCentimetreApartAroundTheMiddle) {
    struct Case {
        const char* name;
        float unit_factor;
        float mouse_x;
        const char* box_after;
    };
    const Case cases[] = {
        {"near_the_first_end", 1, 20000, "4.5"},
        {"near_the_last_end", 1, 90000, "4.5"},
        {"in_mm", 0.1f, 20000, "45"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Unit_Factor = c.unit_factor;
        Add_Line(1, {{0, 0}, {100000, 0}});
        Tool_Name = "1Cmのクロス線";
        Mouse(c.mouse_x, 300);
        Centre_Marks_Tool();
        // The end nearer the click decides the order; the places are the same either way.
        const bool from_first = c.mouse_x < 50000;
        Expect_Points(1, 1, {{0, 0}, {45000, 0}, {55000, 0}, {100000, 0}});
        ASSERT_EQ(Line_Count[1], 3);
        EXPECT_NEAR(Line_X[1][2][1], from_first ? 55000 : 45000, 1);
        EXPECT_NEAR(Line_X[1][3][1], from_first ? 45000 : 55000, 1);
        EXPECT_NEAR(std::fabs(Line_Y[1][2][2] - Line_Y[1][2][3]), 24000, 1);
        Expect_Mark(2);
        EXPECT_EQ(Drafting().Text("Text1"), c.box_after);
        EXPECT_EQ(Snapshots(), 4);
    }
}

TEST_F(Mark_Tools_Test, CentreMarksRefuseBeforeTheFirstChange) {
    struct Case {
        const char* name;
        float length;  // of the line from (0, 0) along X
        int points;    // of the line
        bool full_layer;
        std::string info;
    };
    const Case cases[] = {
        {"thirty_one_points", 100000, 31, false, "        " + Msg_Table[2]},
        {"thirty_points_fit", 100000, 30, false, ""},
        {"no_room_for_two_lines", 100000, 2, true, ""},
        {"too_short_for_the_second_point", 11000, 2, false, ""},
        {"not_longer_than_a_centimetre", 10000, 2, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        const int line = ++Line_Count[1];
        // Points 1 mm apart from the first end, the last one at the length.
        for (int k = 1; k < c.points; ++k) Line_X[1][line][k] = 1000.0f * (k - 1);
        Line_X[1][line][c.points] = c.length;
        Line_Npts[1][line] = static_cast<std::int16_t>(c.points);
        if (c.full_layer) Line_Count[1] = Line_Capacity - 1;
        const int lines = Line_Count[1];
        Tool_Name = "1Cmのクロス線";
        Mouse(1000, 0);
        Centre_Marks_Tool();
        const bool made = c.name == std::string("thirty_points_fit");
        EXPECT_EQ(Line_Npts[1][line], made ? c.points + 2 : c.points);
        EXPECT_EQ(Line_Count[1], made ? lines + 2 : lines);
        EXPECT_EQ(Snapshots(), made ? 4 : 0) << Drafting().Text("info");
        if (!made) EXPECT_EQ(Drafting().Text("info"), c.info);
    }
    // No line under the mouse.
    SetUp();
    Mouse(1000, 0);
    Centre_Marks_Tool();
    EXPECT_EQ(Line_Count[1], 0);
    EXPECT_EQ(Snapshots(), 0);
}

}  // namespace
