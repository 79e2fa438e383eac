// Inserting a point at a click or a typed distance, dropping close points, deleting a middle
// point and splitting a line at a point.
#include <gtest/gtest.h>

#include <string>

#include "app/drafting_link.h"
#include "app/messages.h"
#include "app/options.h"
#include "app/tool_state.h"
#include "commands/point_edit.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "point_tools_fixture.h"

namespace {

using Point_Edit_Test = Point_Tools_Test;

TEST_F(Point_Edit_Test, ClickInsertionKeepsTheLineDirection) {
    const int other = Add_Line(1, {{0, 50000}, {100000, 50000}});
    const int line = Add_Line(1, {{0, 0}, {100000, 0}});
    // A typed insertion on the other line, clicked near its last point, reverses it for a while.
    Boxes("3");
    Mouse(99000, 50000);
    Pt_Add_Mid();
    Expect_Points(1, other, {{0, 50000}, {70000, 50000}, {100000, 50000}});
    Boxes("");
    Mouse(40000, 0);
    Pt_Add_Mid();
    Expect_Points(1, line, {{0, 0}, {40000, 0}, {100000, 0}});
    EXPECT_EQ(Snapshots(), 4);
    EXPECT_EQ(Sel_Count, 1);
    EXPECT_EQ(Sel_List[1], line);
}

TEST_F(Point_Edit_Test, TypedInsertionMeasuresFromTheClickedEnd) {
    struct Case {
        const char* name;
        const char* upper;
        float unit_factor;  // cm per display unit
        float mouse_x;
        float inserted_x;
    };
    const Case cases[] = {
        {"three_cm_near_last", "3", 1, 99000, 70000},
        {"three_cm_near_first", "3", 1, 1000, 30000},
        {"quarter_in_m", "25%", 100, 99000, 75000},
        {"quarter_in_cm", "25%", 1, 1000, 25000},
        {"quarter_in_mm", "25%", 0.1f, 99000, 75000},
        {"quarter_in_inch", "25%", 2.54f, 1000, 25000},
        {"thirty_mm", "30", 0.1f, 1000, 30000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Unit_Factor = c.unit_factor;
        const int line = Add_Line(1, {{0, 0}, {100000, 0}});
        Boxes(c.upper);
        Mouse(c.mouse_x, 0);
        Pt_Add_Mid();
        Expect_Points(1, line, {{0, 0}, {c.inserted_x, 0}, {100000, 0}});
        EXPECT_EQ(Snapshots(), 2);
    }
}

TEST_F(Point_Edit_Test, TypedValuesThatInsertNothing) {
    struct Case {
        const char* name;
        const char* upper;
        std::string info;       // guidance written
        const char* box_after;  // the upper box afterwards
    };
    const Case cases[] = {
        {"as_long_as_the_line", "10", Msg_Table[11], "10"},
        {"longer_than_the_line", "12", Msg_Table[11], "12"},
        {"hundred_percent", "100%", Msg_Table[11], "100%"},
        {"too_small", "0.05", Msg_Table[4], ""},
        {"too_small_percent", "0.05%", Msg_Table[4], ""},
        {"negative", "-3", "", "-3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        const int line = Add_Line(1, {{0, 0}, {100000, 0}});
        Boxes(c.upper);
        Mouse(99000, 0);
        Pt_Add_Mid();
        Expect_Points(1, line, {{0, 0}, {100000, 0}});
        EXPECT_EQ(Info(), c.info);
        EXPECT_EQ(Drafting().Text("Text1"), c.box_after);
        EXPECT_EQ(Snapshots(), 0);
    }
}

TEST_F(Point_Edit_Test, TypedInsertionOnACurveFollowsTheEvaluatedCurve) {
    const int line = Add_Line(1, {{0, 0}, {50000, 20000}, {100000, 0}}, 0, 1);
    Boxes("25%");
    Mouse(100000, 0);
    Pt_Add_Mid();
    ASSERT_EQ(Line_Npts[1][line], 4);
    // A quarter of the curve from the clicked last end, on the curve above the chord, in the
    // second control span; the line keeps its direction.
    EXPECT_NEAR(Line_X[1][line][3], 75000, 3000);
    EXPECT_GT(Line_Y[1][line][3], 11000);
    EXPECT_EQ(Line_X[1][line][1], 0);
    EXPECT_EQ(Line_X[1][line][2], 50000);
    EXPECT_EQ(Line_X[1][line][4], 100000);
}

TEST_F(Point_Edit_Test, TypedLengthOnACurveIsComparedWithTheCurve) {
    // The chain is 2 x 53851.6 long, the curve itself longer: 10.8 cm lies between the two.
    const int line = Add_Line(1, {{0, 0}, {50000, 20000}, {100000, 0}}, 0, 1);
    Boxes("10.8");
    Mouse(0, 0);
    Pt_Add_Mid();
    EXPECT_EQ(Line_Npts[1][line], 4);
    EXPECT_NE(Info(), Msg_Table[11]);
}

TEST_F(Point_Edit_Test, MarkOnTheLineDoesNotTakeThePoint) {
    const int line = Add_Line(1, {{0, 0}, {100000, 0}});
    const int mark = Add_Line(1, {{40000, 0}, {40000, 12000}, {40000, -12000}});
    Line_Attr[1][mark][6] = 3;
    for (const char* upper : {"", "4"}) {
        SCOPED_TRACE(upper);
        Boxes(upper);
        Mouse(40000, 0);
        Pt_Add_Mid();
        Expect_Points(1, line, {{0, 0}, {40000, 0}, {100000, 0}});
        Expect_Points(1, mark, {{40000, 0}, {40000, 12000}, {40000, -12000}});
        Line_Npts[1][line] = 2;
        Line_X[1][line][2] = 100000;
    }
}

TEST_F(Point_Edit_Test, DropCloseKeepsTheEnds) {
    struct Case {
        const char* name;
        Point_List input;
        Point_List kept;
        int curve_after;
    };
    const Case cases[] = {
        {"nothing_close", {{0, 0}, {5000, 0}, {10000, 0}}, {{0, 0}, {5000, 0}, {10000, 0}}, 1},
        {"999_is_close", {{0, 0}, {999, 0}, {10000, 0}, {20000, 0}}, {{0, 0}, {10000, 0}, {20000, 0}}, 1},
        {"1000_is_not", {{0, 0}, {1000, 0}, {10000, 0}}, {{0, 0}, {1000, 0}, {10000, 0}}, 1},
        // Neighbouring input points are compared, not the last kept point with the next one.
        {"chain_of_close_points", {{0, 0}, {600, 0}, {1200, 0}, {1800, 0}, {20000, 0}}, {{0, 0}, {20000, 0}}, 0},
        {"close_last_point_replaces", {{0, 0}, {40000, 0}, {99500, 0}, {100000, 0}},
         {{0, 0}, {40000, 0}, {100000, 0}}, 1},
        {"all_close", {{0, 0}, {500, 0}, {900, 0}}, {{0, 0}, {900, 0}}, 0},
        {"two_points_untouched", {{0, 0}, {5, 0}}, {{0, 0}, {5, 0}}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        const int line = Add_Points(c.input, 1);
        Cur_Layer = 1;
        Sel_Count = 1;
        Sel_List[1] = static_cast<std::int16_t>(line);
        Sel_Drop_Close_Pts();
        Expect_Points(1, line, c.kept, 0);
        EXPECT_EQ(Line_Attr[1][line][3], c.curve_after);
    }
}

TEST_F(Point_Edit_Test, InsertionCloseToAPointGoesAgain) {
    const int line = Add_Line(1, {{0, 0}, {40000, 0}, {100000, 0}});
    Boxes("");
    Mouse(40500, 0);
    Pt_Add_Mid();
    Expect_Points(1, line, {{0, 0}, {40000, 0}, {100000, 0}});
    // Close to the end: the end stays where it was, joined to what meets it there.
    Mouse(99500, 0);
    Pt_Add_Mid();
    Expect_Points(1, line, {{0, 0}, {40000, 0}, {100000, 0}});
    EXPECT_EQ(Snapshots(), 4);
}

TEST_F(Point_Edit_Test, DeletePointRefusalsAndDeletions) {
    const std::string end_refusal = "        端点は対象外です、中間点をクリックしてください。";
    const std::string closed_refusal =
        "    < 点の削除 > ができません。        （  始点と終点が同位置にあるため処理ができません ）";
    struct Case {
        const char* name;
        Point_List points;
        int curve;
        int point;
        Point_List after;
        std::string info;
        int snapshots;
    };
    const Case cases[] = {
        {"first_point", {{0, 0}, {5000, 0}, {10000, 0}}, 0, 1, {{0, 0}, {5000, 0}, {10000, 0}}, end_refusal, 0},
        {"last_point", {{0, 0}, {5000, 0}, {10000, 0}}, 0, 3, {{0, 0}, {5000, 0}, {10000, 0}}, end_refusal, 0},
        {"two_points", {{0, 0}, {10000, 0}}, 0, 1, {{0, 0}, {10000, 0}}, "", 0},
        {"closed_four", {{0, 0}, {10000, 0}, {5000, 8000}, {0, 0}}, 0, 2,
         {{0, 0}, {10000, 0}, {5000, 8000}, {0, 0}}, closed_refusal, 0},
        {"closed_five", {{0, 0}, {10000, 0}, {10000, 8000}, {0, 8000}, {0, 0}}, 0, 2,
         {{0, 0}, {10000, 8000}, {0, 8000}, {0, 0}}, Msg_Table[57], 2},
        {"curve_of_three", {{0, 0}, {5000, 3000}, {10000, 0}}, 1, 2, {{0, 0}, {10000, 0}}, Msg_Table[57], 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        const int line = Add_Points(c.points, c.curve);
        Line_Attr[1][line][4] = 1;
        Cur_Layer = 1;
        Cur_Line = static_cast<std::int16_t>(line);
        Cur_Point = static_cast<std::int16_t>(c.point);
        Pt_Delete();
        Expect_Points(1, line, c.after, 0);
        EXPECT_EQ(Info(), c.info);
        EXPECT_EQ(Snapshots(), c.snapshots);
        // Refusals on the red background, message 57 on the normal one.
        if (!c.info.empty()) {
            const Rgb shown = Headless_Drafting().back_colours["info"];
            if (c.snapshots > 0) Info_Hilite(); else Info_Msg();
            EXPECT_EQ(Headless_Drafting().back_colours["info"], shown);
        }
        if (c.after.size() == 2 && c.snapshots > 0) {
            EXPECT_EQ(Line_Attr[1][line][3], 0);
            EXPECT_EQ(Line_Attr[1][line][4], 0);
        }
    }
}

TEST_F(Point_Edit_Test, SplitAtAMiddlePoint) {
    const Point_List five = {{0, 0}, {10000, 0}, {20000, 0}, {30000, 5000}, {40000, 0}};
    struct Case {
        const char* name;
        float mx, my;
        int full_to;  // lines put in before the click (the layer's count)
        Point_List kept;
        Point_List added;
    };
    const Case cases[] = {
        {"at_point_3", 20100, 0, 1, {{0, 0}, {10000, 0}, {20000, 0}}, {{20000, 0}, {30000, 5000}, {40000, 0}}},
        {"at_an_end", 100, 0, 1, five, {}},
        {"on_no_line", 20000, 30000, 1, five, {}},
        {"layer_full", 20100, 0, Line_Capacity, five, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        const int line = Add_Line(1, {{0, 0}, {10000, 0}, {20000, 0}, {30000, 5000}, {40000, 0}}, 2, 1);
        Line_Attr[1][line][0] = 12;
        Line_Group[1][line] = 77;
        Line_Count[1] = static_cast<std::int16_t>(c.full_to);
        Mouse(c.mx, c.my);
        Line_Split_At_Pt();
        Expect_Points(1, line, c.kept, 0);
        if (c.added.empty()) {
            EXPECT_EQ(Line_Count[1], c.full_to);
            EXPECT_EQ(Snapshots(), 0);
            continue;
        }
        ASSERT_EQ(Line_Count[1], 2);
        Expect_Points(1, 2, c.added, 0);
        EXPECT_EQ(Cur_Line, 2);
        for (int slot : {0, 2, 3}) EXPECT_EQ(Line_Attr[1][2][slot], Line_Attr[1][line][slot]) << "slot " << slot;
        EXPECT_EQ(Line_Group[1][2], 77);
        EXPECT_EQ(Snapshots(), 2);
    }
}

}  // namespace
