// Finding the point to move by colour, the end-point move of the gathered lines, the
// middle-point move and the segment length of a yellow line.
#include <gtest/gtest.h>

#include <string>

#include "app/menu_registers.h"
#include "app/tool_state.h"
#include "commands/point_move.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "point_tools_fixture.h"

namespace {

class Point_Move_Test : public Point_Tools_Test {
protected:
    static int Coloured(Pts points, int colour, int kind = 0) {
        const int line = Add_Line(1, points, kind);
        Line_Attr[1][line][0] = static_cast<std::int16_t>(colour);
        return line;
    }
    // The end-point move of the given lines at (x, y) by (dx, dy).
    static void Move_Ends(std::initializer_list<int> lines, float x, float y, float dx, float dy) {
        Cur_Layer = 1;
        Ref_Layer = 1;
        Sel_Count = 0;
        for (int line : lines) Sel_List[++Sel_Count] = static_cast<std::int16_t>(line);
        Box_X1 = x;
        Box_Y1 = y;
        PtMove_Prep();
        Geo_X0 = dx;
        Geo_Y0 = dy;
        PtMove_Dist();
    }
};

TEST_F(Point_Move_Test, SnapTakesTheNearestLineOfThePickColour) {
    const int red = Coloured({{0, 0}, {100000, 0}}, 12);
    const int blue = Coloured({{0, 1000}, {50000, 1000}, {100000, 1000}}, 9);
    Coloured({{0, -5000}, {100000, -5000}}, 12, 7);  // kind 7 takes no part
    Mouse(48000, 1900);
    Line_Colour = 0;
    Colour_Vertex_Snap();
    EXPECT_EQ(Pick_Colour, 9);  // the colour of the line nearest the mouse
    EXPECT_EQ(Cur_Line, blue);
    EXPECT_EQ(Cur_Point, 2);
    EXPECT_EQ(Mode_Name, "");
    EXPECT_EQ(Geo_RX, 50000);
    EXPECT_EQ(Geo_RY, 1000);
    EXPECT_EQ(Ref_Point, 2);
    // A chosen colour keeps the pick colour, far from its lines too.
    Line_Colour = 12;
    Pick_Colour = 12;
    Mouse(99000, 1900);
    Colour_Vertex_Snap();
    EXPECT_EQ(Cur_Line, red);
    EXPECT_EQ(Cur_Point, 2);
    EXPECT_EQ(Mode_Name, "端点の処理");
    EXPECT_EQ(Ref_Line, red);
    // No line of the colour.
    Pick_Colour = 3;
    Colour_Vertex_Snap();
    EXPECT_EQ(Cur_Line, 0);
    EXPECT_EQ(Geo_RX, 0);
}

TEST_F(Point_Move_Test, EndMoveSharesTheOffsetAlongTheLine) {
    struct Case {
        const char* name;
        Pts line;
        float x, y;  // the moved end
        Point_List after;
    };
    const Case cases[] = {
        {"straight_from_first", {{0, 0}, {50000, 0}, {100000, 0}}, 0, 0,
         {{0, 10000}, {50000, 5000}, {100000, 0}}},
        {"straight_from_last", {{100000, 0}, {50000, 0}, {0, 0}}, 0, 0,
         {{100000, 0}, {50000, 5000}, {0, 10000}}},
        // Closed: the chord is 0, point k of the turned line follows with (n - k) / (n - 1).
        {"closed_by_index", {{0, 0}, {30000, 0}, {30000, 30000}, {0, 0}}, 0, 0,
         {{0, 0}, {30000, 3333.33f}, {30000, 36666.67f}, {0, 10000}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        const int line = Add_Line(1, c.line);
        Move_Ends({line}, c.x, c.y, 0, 10000);
        Expect_Points(1, line, c.after, 1);
    }
}

TEST_F(Point_Move_Test, TooShortLineRefusesTheWholeMove) {
    const int long_line = Add_Line(1, {{0, 0}, {50000, 0}});
    const int short_line = Add_Line(1, {{-3000, 0}, {-1500, 0}, {0, 0}});
    Move_Ends({long_line, short_line}, 0, 0, -1500, 0);
    EXPECT_EQ(Work_Flag, 1);
    Expect_Points(1, long_line, {{0, 0}, {50000, 0}}, 0);
    Expect_Points(1, short_line, {{-3000, 0}, {-1500, 0}, {0, 0}}, 0);
}

TEST_F(Point_Move_Test, TypedMoveTakesTheEndsOfThePickColourAlong) {
    // Three red lines end at (0, 0), one at (99, 99) and one at (100, 0); a blue one at (0, 0).
    const int a = Coloured({{0, 0}, {50000, 30000}}, 12);
    const int b = Coloured({{0, 40000}, {0, 0}}, 12);
    const int c = Coloured({{0, 0}, {-50000, -30000}}, 12);
    const int near = Coloured({{99, 99}, {60000, 60000}}, 12);
    const int off = Coloured({{100, 0}, {100, -60000}}, 12);
    const int blue = Coloured({{0, 0}, {-60000, 0}}, 9);
    const int mark = Coloured({{0, 0}, {0, -12000}, {0, 12000}}, 12);
    Line_Attr[1][mark][6] = 3;
    Cmd_Name = "点移動 2";
    Line_Colour = 12;
    Pick_Colour = 12;
    Boxes("1", "0");
    Mouse(300, 180);  // on line a
    PtMove_Typed();
    EXPECT_EQ(Sel_Count, 4);
    for (int line : {a, c}) EXPECT_EQ(Points(1, line).front(), std::make_pair(10000.0f, 0.0f)) << line;
    EXPECT_EQ(Points(1, b).back(), std::make_pair(10000.0f, 0.0f));
    EXPECT_EQ(Points(1, near).front(), std::make_pair(10099.0f, 99.0f));
    Expect_Points(1, off, {{100, 0}, {100, -60000}}, 0);
    Expect_Points(1, blue, {{0, 0}, {-60000, 0}}, 0);
    Expect_Points(1, mark, {{0, 0}, {0, -12000}, {0, 12000}}, 0);
    EXPECT_EQ(Snapshots(), 2);
}

TEST_F(Point_Move_Test, TypedMoveOfOneLine) {
    struct Case {
        const char* name;
        const char* command;
        Pts line;
        float mx, my;
        const char* upper;
        const char* angle;
        Point_List after;
    };
    const Case cases[] = {
        {"end_point_move_1", "点移動 1", {{0, 0}, {50000, 0}, {100000, 0}}, 500, 0, "1", "270",
         {{0, 10000}, {50000, 5000}, {100000, 0}}},
        {"middle_point", "点移動 1", {{0, 0}, {50000, 0}, {100000, 0}}, 50500, 0, "2", "90",
         {{0, 0}, {50000, -20000}, {100000, 0}}},
        // Without an angle the move runs along the axis nearest the click's direction.
        {"axis_from_the_click", "点移動 2", {{0, 0}, {50000, 0}, {100000, 0}}, 50100, 3000, "1", "",
         {{0, 0}, {50000, 10000}, {100000, 0}}},
        {"kind_5_refused", "点移動 1", {{0, 0}, {50000, 0}, {100000, 0}}, 500, 0, "1", "270",
         {{0, 0}, {50000, 0}, {100000, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        const int line = Coloured(c.line, 12, std::string(c.name) == "kind_5_refused" ? 5 : 0);
        Cmd_Name = c.command;
        Line_Colour = 0;
        Boxes(c.upper, c.angle);
        Mouse(c.mx, c.my);
        PtMove_Typed();
        Expect_Points(1, line, c.after, 0.5f);
    }
}

TEST_F(Point_Move_Test, TypedMoveShowsTheNewLength) {
    Coloured({{0, 0}, {50000, 0}, {100000, 0}}, 12);
    Cmd_Name = "点移動 1";
    Boxes("3", "0");
    Mouse(99000, 0);
    PtMove_Typed();
    EXPECT_NEAR(Len_Result, 13, 1e-4);  // 130,000 units in the display unit cm
}

TEST_F(Point_Move_Test, EleventhLineStaysBehind) {
    for (int k = 0; k < 11; ++k) Coloured({{0, 0}, {50000, static_cast<float>(k * 5000)}}, 12);
    Cmd_Name = "点移動 2";
    Line_Colour = 12;
    Pick_Colour = 12;
    Boxes("1", "180");
    Mouse(0, 0);
    PtMove_Typed();
    for (int line = 1; line <= 10; ++line) EXPECT_EQ(Line_X[1][line][1], -10000) << line;
    EXPECT_EQ(Line_X[1][11][1], 0);
}

TEST_F(Point_Move_Test, MiddlePointMovesAlone) {
    const int line = Add_Line(1, {{0, 0}, {50000, 0}, {100000, 0}}, 0, 1);
    Ref_Layer = 1;
    Ref_Line = static_cast<std::int16_t>(line);
    Ref_Point = 2;
    PtMove_Copy();
    EXPECT_EQ(Aux_Count[1], 3);
    EXPECT_EQ(Piece_Attr[1][3], 1);
    EXPECT_EQ(Piece_X[1][2], 50000);
    Geo_X0 = 1000;
    Geo_Y0 = -2000;
    PtMove_Apply();
    Expect_Points(1, line, {{0, 0}, {51000, -2000}, {100000, 0}}, 0);
}

TEST_F(Point_Move_Test, YellowSegmentGetsItsLength) {
    struct Case {
        const char* name;
        int segment;
        Point_List after;
        Point_List attached_after;
    };
    const Case cases[] = {
        {"first_segment", 1, {{0, 0}, {20000, 0}, {20000, 5000}}, {{20000, 5000}, {30000, 5000}}},
        {"second_segment", 2, {{0, -10000}, {10000, -10000}, {10000, 5000}}, {{30000, 5000}, {0, -10000}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        const int line = Coloured({{0, 0}, {10000, 0}, {10000, 5000}}, 14);
        const int attached = c.segment == 1 ? Add_Line(1, {{10000, 5000}, {30000, 5000}})
                                            : Add_Line(1, {{30000, 5000}, {0, 0}});
        Cur_Layer = 1;
        Cur_Line = static_cast<std::int16_t>(line);
        Cur_Seg = static_cast<std::int16_t>(c.segment);
        Dist_Arg = c.segment == 1 ? 20000 : 15000;
        Yellow_Line_Move();
        Expect_Points(1, line, c.after, 0.5f);
        Expect_Points(1, attached, c.attached_after, 0.5f);
        EXPECT_EQ(Snapshots(), 2);
    }
    // Another colour: nothing.
    SetUp();
    const int other = Coloured({{0, 0}, {10000, 0}, {10000, 5000}}, 12);
    Cur_Layer = 1;
    Cur_Line = static_cast<std::int16_t>(other);
    Cur_Seg = 1;
    Dist_Arg = 20000;
    Yellow_Line_Move();
    Expect_Points(1, other, {{0, 0}, {10000, 0}, {10000, 5000}}, 0);
}

}  // namespace
