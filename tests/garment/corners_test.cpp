// Corner rounding, chamfer and slit: the worked corner of two perpendicular lines, the middle
// point that is split first, the refusals, the orientation of two clicked lines and the
// group that rounding 2 gives its arc.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../commands/point_tools_fixture.h"
#include "app/tool_state.h"
#include "commands/line_join.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "garment/corners.h"

namespace {

class Corners_Test : public Point_Tools_Test {
protected:
    void Command(const std::string& name, const std::string& upper) {
        Cmd_Name = name;
        Mode_Name = name;
        Boxes(upper);
    }
    void Click(float x, float y) {
        Mouse_X = x;
        Mouse_Y = y;
        Corner_Cut_Tool();
    }
    // The worked corner: L1 runs into it from the right, L2 leaves it downwards.
    void Worked_Corner() {
        Add_Points({{300000, 300000}, {200000, 300000}});
        Add_Points({{200000, 300000}, {200000, 400000}});
        Line_Attr[1][1][0] = 5;
        Line_Group[1][1] = 3;
        Line_Group[1][2] = 3;
    }
};

TEST_F(Corners_Test, RoundingAtAJointCutsBothLegsAndJoinsThemWithAQuarterCircle) {
    Worked_Corner();
    Command("角まるめ", "1");
    Click(200000, 300000);
    ASSERT_EQ(Line_Count[1], 3);
    Expect_Points(1, 1, {{300000, 300000}, {210000, 300000}});
    Expect_Points(1, 2, {{200000, 310000}, {200000, 400000}});
    ASSERT_EQ(Line_Npts[1][3], 13);
    EXPECT_NEAR(Line_X[1][3][1], 210000, 0.1);
    EXPECT_NEAR(Line_Y[1][3][13], 310000, 0.1);
    EXPECT_NEAR(Line_X[1][3][7], 202928.9, 1);
    EXPECT_NEAR(Line_Y[1][3][7], 302928.9, 1);
    for (int k = 1; k <= 13; ++k) {
        EXPECT_NEAR(std::hypot(Line_X[1][3][k] - 210000, Line_Y[1][3][k] - 310000), 10000, 1) << k;
    }
    EXPECT_EQ(Line_Attr[1][3][0], 5);
    EXPECT_EQ(Line_Attr[1][3][4], 1);
    EXPECT_EQ(Line_Attr[1][3][3], 0);
    EXPECT_EQ(Line_Group[1][3], 3);
    EXPECT_EQ(Line_Name[1][3], std::string(50, ' '));
    EXPECT_EQ(Snapshots(), 2);
    EXPECT_EQ(Info(), "       < 角まるめ >");
}

TEST_F(Corners_Test, ChamferAndSlitAtTheWorkedCorner) {
    Worked_Corner();
    Command("面取り", "1");
    Click(200000, 300000);
    ASSERT_EQ(Line_Count[1], 3);
    Expect_Points(1, 3, {{210000, 300000}, {200000, 310000}});
    EXPECT_EQ(Line_Attr[1][3][4], 1);

    Line_Count[1] = 0;
    Worked_Corner();
    Line_Attr[1][2][0] = 9;  // the clicked line, the later of the two at the corner
    Command("切り込み", "0.05");
    Click(200000, 300000);
    ASSERT_EQ(Line_Count[1], 3);
    Expect_Points(1, 1, {{300000, 300000}, {200500, 300000}});
    Expect_Points(1, 2, {{200000, 300500}, {200000, 400000}});
    Expect_Points(1, 3, {{200500, 300000}, {194593.1f, 294593.1f}, {200000, 300500}}, 1);
    EXPECT_EQ(Line_Attr[1][3][0], 9);
    EXPECT_EQ(Line_Attr[1][3][4], 2);
}

TEST_F(Corners_Test, SlitTipLiesOnTheSideOfTheClick) {
    Worked_Corner();
    Command("切り込み", "0.05");
    Click(200400, 300400);  // inside the corner, nearer the far tip
    Expect_Points(1, 3, {{200500, 300000}, {205906.9f, 305906.9f}, {200000, 300500}}, 1);
}

TEST_F(Corners_Test, MiddlePointIsSplitFirstWithOneSnapshotBeforeIt) {
    Add_Points({{300000, 300000}, {200000, 300000}, {200000, 400000}});
    Command("角まるめ", "1");
    Click(200000, 300000);
    ASSERT_EQ(Line_Count[1], 3);
    Expect_Points(1, 1, {{300000, 300000}, {210000, 300000}});
    Expect_Points(1, 2, {{200000, 310000}, {200000, 400000}});
    EXPECT_EQ(Line_Npts[1][3], 13);
    EXPECT_EQ(Snapshots(), 2);
}

TEST_F(Corners_Test, Refusals) {
    const std::string too_close = "   < 角まるめ >  指定距離内に点が存在し､角まるめができません。    点を削除するか、より小さい値を入力して下さい。";
    struct Case {
        const char* name;
        const char* upper;
        bool single_line;
        std::string info;
        const char* box_after;
    };
    const Case cases[] = {
        {"empty box", "", false, "       < 角まるめ >" + Msg_Table[4], ""},
        {"199 units", "0.0199", false, "       < 角まるめ >" + Msg_Table[4], ""},
        {"first segment exactly R", "10", false, too_close, "10"},
        {"a joint of one line", "1", true,
         "     < 角まるめ > ができません。   中間点または二本の線が連結する端点をクリックして下さい。", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Line_Count[1] = 0;
        Msg_Text.clear();
        Headless_Drafting().focused.clear();
        if (c.single_line) {
            Add_Points({{300000, 300000}, {200000, 300000}});
        } else {
            Worked_Corner();
        }
        const int lines = Line_Count[1];
        Command("角まるめ", c.upper);
        Click(200000, 300000);
        EXPECT_EQ(Line_Count[1], lines);
        EXPECT_EQ(Msg_Text, c.info);
        EXPECT_EQ(Drafting().Text("Text1"), c.box_after);
        EXPECT_EQ(Headless_Drafting().focused, c.box_after[0] == 0 ? "Text1" : "");
    }
    // A middle point too close to its neighbour: refused before the split.
    Line_Count[1] = 0;
    Add_Points({{300000, 300000}, {200000, 300000}, {200000, 305000}});
    Command("角まるめ", "1");
    Click(200000, 300000);
    EXPECT_EQ(Line_Count[1], 1);
    EXPECT_EQ(Msg_Text, too_close);
    EXPECT_EQ(Snapshots(), 0);
}

TEST_F(Corners_Test, TwoHundredUnitsAreAccepted) {
    Worked_Corner();
    Command("角まるめ", "0.02");
    Click(200000, 300000);
    EXPECT_EQ(Line_Count[1], 3);
}

TEST_F(Corners_Test, PairOrientStartsBothLinesAtTheirNearestEnds) {
    struct Case {
        float b1x, b2x;      // b runs along y = 0 from b1x to b2x
        bool a_first_at_0;   // a runs from (0, 0) to (0, 100000), or the other way
        int nearest_case;
    };
    // a touches the origin with its first (cases 1, 2) or last point (3, 4).
    const Case cases[] = {
        {0, 100000, true, 1}, {100000, 0, true, 2}, {0, 100000, false, 3}, {100000, 0, false, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nearest_case);
        Line_Count[1] = 0;
        if (c.a_first_at_0) {
            Add_Points({{0, 0}, {0, 100000}});
        } else {
            Add_Points({{0, 100000}, {0, 0}});
        }
        Add_Points({{c.b1x, 0}, {c.b2x, 0}});
        Sel_List[1] = 1;
        Sel_List[2] = 2;
        Corner_Pair_Orient();
        EXPECT_EQ(Join_Case[1], c.nearest_case);
        Expect_Points(1, 1, {{0, 0}, {0, 100000}});
        Expect_Points(1, 2, {{0, 0}, {100000, 0}});
    }
    // Equal distances keep the lower case: a closed pair of lines stays as it is.
    Line_Count[1] = 0;
    Add_Points({{0, 0}, {100000, 0}});
    Add_Points({{0, 0}, {100000, 0}});
    Corner_Pair_Orient();
    EXPECT_EQ(Join_Case[1], 1);
    EXPECT_EQ(Join_Case[2], 4);
}

TEST_F(Corners_Test, RoundingTwoGivesTheArcTheGroupOfTheFirstLine) {
    Worked_Corner();
    Add_Points({{0, 0}, {1000, 0}});
    Line_Group[1][1] = 7;
    Line_Group[1][3] = 99;
    Src_Layer = 1;
    Src_Line = 3;  // left by an earlier command
    Sel_List[1] = 2;
    Sel_List[2] = 1;
    Corner_Pair_Orient();
    Cur_Line = 1;
    Command("角まるめ", "1");
    Round_Corner_2Lines();
    ASSERT_EQ(Line_Count[1], 4);
    EXPECT_EQ(Line_Group[1][4], Line_Group[1][2]);
    Expect_Points(1, 2, {{200000, 310000}, {200000, 400000}});
    Expect_Points(1, 1, {{210000, 300000}, {300000, 300000}});
    EXPECT_EQ(Snapshots(), 2);

    // The same line twice: nothing.
    Sel_List[2] = 2;
    Cur_Line = 2;
    Round_Corner_2Lines();
    EXPECT_EQ(Line_Count[1], 4);
}

}  // namespace
