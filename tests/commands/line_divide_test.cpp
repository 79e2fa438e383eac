// Equal division of polylines and curves: the number of parts, the refusals, the points
// inserted, the cross notches on a curve and the undo snapshots around the whole division.
#include <gtest/gtest.h>

#include <string>

#include "app/drafting_link.h"
#include "app/messages.h"
#include "app/tool_state.h"
#include "commands/line_divide.h"
#include "core/geometry/kernel_math.h"
#include "core/geometry/picking.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "point_tools_fixture.h"

namespace {

class Line_Divide_Test : public Point_Tools_Test {
protected:
    // Divides line `line` of layer 1 as the canvas does after its pick.
    static void Divide(int line) {
        Cur_Layer = 1;
        Cur_Line = static_cast<std::int16_t>(line);
        Line_Divide();
    }
    static std::string Done(const std::string& parts) { return "     < 等分割 >     " + parts + "等分しました。"; }
};

TEST_F(Line_Divide_Test, PolylinesFallIntoTheTypedNumberOfParts) {
    struct Case {
        const char* name;
        const char* upper;
        Point_List line;
        Point_List after;
        const char* box_after;
    };
    const Case cases[] = {
        {"empty_box_halves", "", {{0, 0}, {100000, 0}}, {{0, 0}, {50000, 0}, {100000, 0}}, "2"},
        {"one_halves", "1", {{0, 0}, {100000, 0}}, {{0, 0}, {50000, 0}, {100000, 0}}, "2"},
        {"not_a_number_halves", "x", {{0, 0}, {100000, 0}}, {{0, 0}, {50000, 0}, {100000, 0}}, "2"},
        {"whole_part_of_2.9", "2.9", {{0, 0}, {100000, 0}}, {{0, 0}, {50000, 0}, {100000, 0}}, "2.9"},
        {"four_over_old_segments",
         "4",
         {{0, 0}, {30000, 0}, {100000, 0}},
         {{0, 0}, {25000, 0}, {30000, 0}, {50000, 0}, {75000, 0}, {100000, 0}},
         "4"},
        {"bent_chain_in_three",
         "3",
         {{0, 0}, {0, 30000}, {30000, 30000}},
         {{0, 0}, {0, 20000}, {0, 30000}, {10000, 30000}, {30000, 30000}},
         "3"},
        // The new midpoint lies within 999 units after the old middle point: the old one stays.
        {"new_point_close_after_a_point", "2", {{0, 0}, {49500, 0}, {100000, 0}}, {{0, 0}, {49500, 0}, {100000, 0}}, "2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        const int line = Add_Points(c.line);
        Boxes(c.upper);
        Divide(line);
        Expect_Points(1, line, c.after, 0.5f);
        EXPECT_EQ(Drafting().Text("Text1"), c.box_after);
        EXPECT_EQ(Info(), Done(c.box_after));
        EXPECT_EQ(Snapshots(), 2);
        EXPECT_EQ(Sel_Count, 1);
        EXPECT_EQ(Sel_List[1], line);
        EXPECT_EQ(Line_Count[1], 1);
    }
}

TEST_F(Line_Divide_Test, RefusalsLeaveTheLineAsItWas) {
    struct Case {
        const char* name;
        int points;    // along X, 10,000 apart (the last at `length`)
        float length;
        const char* upper;
        bool divided;
        std::string info;
    };
    const std::string too_many = "      < 等分割 > できません。        " + Msg_Table[2];
    const std::string too_short = "    < 等分割 >    指定された線は短すぎるため処理できません。" + Msg_Table[7];
    const Case cases[] = {
        {"31_points_in_3", 31, 405000, "3", false, too_many},
        {"31_points_in_2", 31, 405000, "2", true, Done("2")},
        {"exactly_2000_long", 2, 2000, "", false, too_short},
        {"just_over_2000", 2, 2001, "", true, Done("2")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Point_List points;
        for (int k = 1; k < c.points; ++k) points.emplace_back(10000.0f * (k - 1), 0.0f);
        points.emplace_back(c.length, 0.0f);
        const int line = Add_Points(points);
        Boxes(c.upper);
        Divide(line);
        EXPECT_EQ(Line_Npts[1][line], c.divided ? c.points + 1 : c.points);
        EXPECT_EQ(Info(), c.info);
        EXPECT_EQ(Snapshots(), c.divided ? 2 : 0);
    }
}

TEST_F(Line_Divide_Test, CurveGetsPointsAndNotchesInOneUndoStep) {
    const int line = Add_Points({{0, 0}, {60000, 30000}, {120000, 0}}, 1);
    Line_Group[1][line] = 4;
    Boxes("3", "");
    Divide(line);
    // Two new points, either side of the old middle point.
    ASSERT_EQ(Line_Npts[1][line], 5);
    EXPECT_EQ(Line_Attr[1][line][3], 1);
    // Two 5 mm notches across the curve at the division points, on the divided line's group.
    ASSERT_EQ(Line_Count[1], 3);
    for (int notch = 2; notch <= 3; ++notch) {
        SCOPED_TRACE(notch);
        const int at = notch == 2 ? 2 : 4;
        EXPECT_EQ(Line_Npts[1][notch], 3);
        EXPECT_NEAR(Line_X[1][notch][1], Line_X[1][line][at], 2);
        EXPECT_NEAR(Line_Y[1][notch][1], Line_Y[1][line][at], 2);
        EXPECT_NEAR(kernel::Dist(Line_X[1][notch][2], Line_Y[1][notch][2], Line_X[1][notch][3], Line_Y[1][notch][3]),
                    10000, 2);
        EXPECT_EQ(Line_Attr[1][notch][0], 11);
        EXPECT_EQ(Line_Attr[1][notch][6], 3);
        EXPECT_EQ(Line_Group[1][notch], 4);
    }
    // The division points part the curve into three roughly equal lengths: along X, the
    // points lie about a third and two thirds of the way.
    EXPECT_NEAR(Line_X[1][line][2], 35000, 3000);
    EXPECT_NEAR(Line_X[1][line][4], 85000, 3000);
    EXPECT_NEAR(Line_X[1][line][3], 60000, 0.01);
    EXPECT_EQ(Snapshots(), 2);
    EXPECT_EQ(Sel_Count, 1);
    EXPECT_EQ(Sel_List[1], line);
    EXPECT_EQ(Cur_Line, line);
    EXPECT_EQ(Drafting().Text("Text1"), "3");
    EXPECT_EQ(Info(), Done("3"));
    EXPECT_EQ(Tool_Name, "5mmのクロス線");
    EXPECT_EQ(Cmd_Name, "等分割へクロスノッチ");
}

TEST_F(Line_Divide_Test, CurvePointsAndNotchesGoOnTheDividedLineOnly) {
    // Line 2 is a copy of the divided curve drawn after it: it would win every pick on the curve.
    const Point_List curve = {{200000, 300000}, {250000, 320000}, {300000, 300000}};
    const int line = Add_Points(curve, 1);
    const int copy = Add_Points(curve, 1);
    Boxes("4", "");
    Divide(line);
    EXPECT_EQ(Line_Npts[1][line], 5);
    EXPECT_EQ(Line_Npts[1][copy], 3);
    ASSERT_EQ(Line_Count[1], 5);
    for (int notch = 3; notch <= 5; ++notch) EXPECT_EQ(Line_Npts[1][notch], 3);
}

TEST_F(Line_Divide_Test, AnEndOrientationLeftByAnotherToolTurnsNothing) {
    const int line = Add_Points({{0, 0}, {30000, 0}, {100000, 0}});
    Hit_End_Mode = Hit_Side_Start;
    Boxes("4");
    Divide(line);
    Expect_Points(1, line, {{0, 0}, {25000, 0}, {30000, 0}, {50000, 0}, {75000, 0}, {100000, 0}}, 0.5f);
}

}  // namespace
