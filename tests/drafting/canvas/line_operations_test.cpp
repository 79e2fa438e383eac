// The canvas branches of the one-line tools: deletion (17) of one line, of a colour or of the
// seam allowance of a group; the join (35); front and back (38); arrows (14); parallel and
// stitch lines (25); the pattern symbols and interfacing lines between two points (48). The tools
// are armed as their menu rows and palettes arm them (Tool_Mode, Cmd_Name, Tool_Name).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/messages.h"
#include "app/modes.h"
#include "app/tool_state.h"
#include "commands/canvas_registers.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "commands/parallel.h"
#include "drafting/canvas/hand_drafting_fixture.h"
#include "drafting/canvas_gestures.h"

namespace {

using G = Canvas_Gestures;

class Line_Operations : public Hand_Drafting_Test {
protected:
    void Arm(Tool_Mode_Id mode, const std::string& command = "") {
        Tool_Mode = mode;
        Cmd_Name = command;
        Click_Step = 0;
        Cur_Layer = 1;
    }
    void Click(float x, float y) { gestures->Click(x, y); }
    // Line `line` of layer 1: a horizontal line at height y of `points` points, 1000 units apart.
    static void Row_Line(int line, float y, int points, std::int16_t colour = 15, float group = 0) {
        Line_Npts[1][line] = static_cast<std::int16_t>(points);
        for (int k = 1; k <= points; ++k) {
            Line_X[1][line][k] = 20000 + 1000.0f * static_cast<float>(k - 1);
            Line_Y[1][line][k] = y;
        }
        Line_Attr[1][line][0] = colour;
        Line_Group[1][line] = group;
        if (Line_Count[1] < line) Line_Count[1] = static_cast<std::int16_t>(line);
    }
    static std::vector<float> Heights() {
        std::vector<float> ys;
        for (int line = 1; line <= Line_Count[1]; ++line) ys.push_back(Line_Y[1][line][1]);
        return ys;
    }
};

TEST_F(Line_Operations, DeleteOneLineAColourOrTheSeamAllowanceOfTheGroup) {
    struct Case {
        const char* command;
        std::vector<float> left;
        int snapshots;
    };
    const Case cases[] = {
        {"単線削除", {20000, 40000, 50000, 60000, 70000}, 1},
        {"色削除", {40000, 50000, 60000, 70000}, 2},
        {"縫い代削除", {20000, 30000, 60000, 70000}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        Line_Count[1] = 0;
        Row_Line(1, 20000, 2, 4, 1);
        Row_Line(2, 30000, 2, 4, 1);    // clicked: colour 4 of group 1
        Row_Line(3, 40000, 2, 14, 1);   // yellow of group 1
        Row_Line(4, 50000, 2, 6, 1);
        Line_Attr[1][4][6] = 2;        // seam-allowance role of group 1
        Row_Line(5, 60000, 2, 4, 2);   // colour 4 of group 2
        Row_Line(6, 70000, 2, 14, 2);  // yellow of group 2
        Arm(Mode_Delete, c.command);
        const int before = Snapshots();
        Click(20500, 30000);
        std::vector<float> left = Heights();
        std::sort(left.begin(), left.end());
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(Snapshots() - before, c.snapshots);
        EXPECT_EQ(Sel_Count, 0);
    }
}

TEST_F(Line_Operations, JoinLineAfterLineUpTo32PointsAndTheRightButtonRearms) {
    Row_Line(1, 20000, 20);
    Row_Line(2, 30000, 14);
    Row_Line(3, 40000, 13);
    // Line 3 continues line 1 at its last point.
    Line_X[1][3][1] = Line_X[1][1][20];
    Line_Y[1][3][1] = 20000;
    Arm(Mode_Join);
    Click(25000, 20000);
    EXPECT_EQ(Click_Step, 1);
    EXPECT_EQ(Cmd_Name, "連結");
    EXPECT_EQ(form->info.Text(), "        < 連結 >" + Msg_Table[16]);
    const int before = Snapshots();
    Click(25000, 20000);
    EXPECT_EQ(Msg_Text, "        " + Msg_Table[12]);
    Click(25000, 30000);
    EXPECT_EQ(Msg_Text, "        " + Msg_Table[2]);
    EXPECT_EQ(Line_Count[1], 3);
    EXPECT_EQ(Snapshots(), before);
    Click(25000, 40000);
    EXPECT_EQ(Line_Count[1], 2);
    EXPECT_EQ(Line_Npts[1][1], 32);
    EXPECT_EQ(Snapshots() - before, 2);
    EXPECT_EQ(Click_Step, 1) << "the chain goes on";
    gestures->Click(150000, 100000, G::Right);
    EXPECT_EQ(Tool_Mode, Mode_Join);
    EXPECT_EQ(Click_Step, 0);
}

TEST_F(Line_Operations, JoinTakesNoLineOfAnotherLayer) {
    Row_Line(1, 20000, 3);
    Row_Line(2, 90000, 3);
    // Line 2 of layer 2 is clicked second: line 2 of layer 1 must not be joined for it.
    Layer_Count = 2;
    Line_Count[2] = 2;
    Line_Npts[2][2] = 2;
    Line_X[2][2][1] = 22000;
    Line_Y[2][2][1] = 30000;
    Line_X[2][2][2] = 40000;
    Line_Y[2][2][2] = 30000;
    Arm(Mode_Join);
    Click(21000, 20000);
    const int before = Snapshots();
    Click(30000, 30000);
    EXPECT_EQ(Line_Npts[1][1], 3);
    EXPECT_EQ(Line_Count[1], 2);
    EXPECT_EQ(Line_Count[2], 2);
    EXPECT_EQ(Snapshots(), before);
    EXPECT_EQ(Click_Step, 1);
}

TEST_F(Line_Operations, LastLineGoesToTheBackAndComesToTheFrontAgain) {
    Row_Line(1, 20000, 2);
    Row_Line(2, 30000, 2);
    Row_Line(3, 40000, 2);
    Arm(Mode_To_Front);
    const int before = Snapshots();
    Click(20500, 40000);
    EXPECT_EQ(Heights(), (std::vector<float>{40000, 20000, 30000}));
    Click(20500, 40000);
    EXPECT_EQ(Heights(), (std::vector<float>{20000, 30000, 40000}));
    EXPECT_EQ(Snapshots(), before);
}

TEST_F(Line_Operations, ArrowAtTheEndNearerTheClick) {
    Row_Line(1, 20000, 2);
    Arm(Mode_Arrow_Ease, "矢印");
    Click(20900, 20000);
    EXPECT_EQ(Line_Attr[1][1][2], 3);
    EXPECT_EQ(Click_Step, 0);
}

TEST_F(Line_Operations, SymbolBetweenTwoPointsTakesItsOrientationFromTheFirstLine) {
    Row_Line(1, 20000, 2);
    Line_Npts[1][2] = 2;
    Line_X[1][2][1] = Line_X[1][2][2] = 80000;
    Line_Y[1][2][1] = 0;
    Line_Y[1][2][2] = 30000;
    Line_Count[1] = 2;
    Arm(Mode_Symbol_2Pt);
    Tool_Name = "ギャザー";
    // The clicked points run up and down, the line nearest the first click lies across.
    Click(40000, 25000);
    EXPECT_EQ(Click_Step, 1);
    EXPECT_EQ(Mode_Name, "横向き");
    EXPECT_EQ(Cmd_Name, "直 線");
    EXPECT_EQ(Rubber_On, -1);
    Pt_X2 = 40000;
    Pt_Y2 = 60000;
    Click(40000, 60000);
    ASSERT_EQ(Line_Count[1], 3);
    EXPECT_EQ(Line_Npts[1][3], 16);
    EXPECT_EQ(Click_Step, 0);
    EXPECT_EQ(Rubber_On, 0);
    Arm(Mode_Symbol_2Pt);
    Click(78000, 10000);
    EXPECT_EQ(Mode_Name, "縦向き");
}

TEST_F(Line_Operations, SymbolRefusedOnAFullLayer) {
    Row_Line(1, 20000, 2);
    Line_Count[1] = Line_Capacity;
    Arm(Mode_Symbol_2Pt);
    Click(25000, 20000);
    EXPECT_EQ(Click_Step, 0);
    EXPECT_EQ(Msg_Text, Msg_Table[9]);
}

TEST_F(Line_Operations, ParallelReadsBothBoxesInModelUnits) {
    Row_Line(1, 20000, 2);
    Arm(Mode_Parallel, "ステッチ");
    form->Text1.Text("1");
    form->Text2.Text("0.5");
    Click(25000, 22000);
    // The first stitch line at the upper box's width, the second at the lower box's.
    EXPECT_FLOAT_EQ(Stitch_W2, 5000);
    EXPECT_EQ(Heights(), (std::vector<float>{20000, 30000, 25000}));
}

TEST_F(Line_Operations, DivisionWithoutALineDoesNothing) {
    Line_Count[1] = 0;
    Msg_Text.clear();
    Arm(Mode_Divide, "");
    Click(20500, 20000);
    EXPECT_EQ(Msg_Text, "");
    EXPECT_EQ(Snapshots(), 0);
    EXPECT_EQ(Tool_Mode, Mode_Divide);
}

// Two clicks of mode 48, the rubber band's end moved to the second point as the move handler
// does.
void Two_Clicks(Canvas_Gestures& gestures, const char* tool, float x1, float y1, float x2, float y2) {
    Tool_Mode = Mode_Symbol_2Pt;
    Tool_Name = tool;
    Click_Step = 0;
    gestures.Press(x1, y1);
    EXPECT_EQ(Click_Step, 1);
    Pt_X2 = x2;
    Pt_Y2 = y2;
    gestures.Press(x2, y2);
    EXPECT_EQ(Click_Step, 0);
    EXPECT_EQ(Rubber_On, 0);
}

TEST_F(Line_Operations, GrainLineRunsFromTheFirstClickToTheSecond) {
    Put_Line(1, {{100000, 100000}, {100000, 500000}});
    Line_Group[1][1] = 808;
    Two_Clicks(*gestures, "地の目", 200000, 200000, 600000, 200000);
    ASSERT_EQ(Line_Count[1], 2);
    Expect_Points(2, {{200000, 200000}, {300000, 200000}, {330000, 192000}, {300000, 200000}, {500000, 200000},
                      {470000, 208000}, {500000, 200000}, {600000, 200000}});
    EXPECT_EQ(Line_Group[1][2], 808);
    EXPECT_EQ(Tool_Mode, Mode_Symbol_2Pt);
}

TEST_F(Line_Operations, InterfacingLinesFollowTheFirstClickedLine) {
    Put_Line(1, {{100000, 100000}, {100000, 500000}});
    Line_Group[1][1] = 808;
    Two_Clicks(*gestures, "3芯", 200000, 200000, 200000, 400000);
    ASSERT_EQ(Line_Count[1], 4);
    // The first clicked line is vertical: the lines are set off along Y.
    EXPECT_EQ(Mode_Name, "縦向き");
    Expect_Points(2, {{200000, 197500}, {200000, 397500}});
    Expect_Points(4, {{200000, 202500}, {200000, 402500}});
    EXPECT_EQ(Line_Group[1][3], 808);
}

}  // namespace
