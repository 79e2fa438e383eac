// The corner, slit, thinning and shape-changing branches driven on the drafting window: the
// toolbox and DXF palette rows end to end, presses in modes 4050, 68, 2000, 3032, 3038 and
// 3050, the lines they leave and one undo step.
#include <gtest/gtest.h>

#include <string>

#include "app/messages.h"
#include "app/modes.h"
#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "commands/canvas_registers.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/canvas/hand_drafting_fixture.h"
#include "platform/simulate.h"

namespace {

class Corners_Window : public Hand_Drafting_Test {
protected:
    // A press on row `row` of a drawn menu or palette laid out as 30 rows of 20 pixels.
    static void Row(platform::PictureBox& menu, int row) {
        menu.Move(0, 0, 1500, 30 * 20 * 15);
        menu.Scale(0, 0, 1, 30);
        const int y = static_cast<int>(menu.Event_Y_To_Pixel(static_cast<float>(row) - 0.5f));
        platform::Simulate::Mouse_Down(menu, 5, y, 1);
        platform::Simulate::Mouse_Up(menu, 5, y, 1);
    }
    void Worked_Corner() {
        Put_Line(1, {{300000, 300000}, {200000, 300000}});
        Put_Line(2, {{200000, 300000}, {200000, 400000}});
    }
    void Arm(Tool_Mode_Id mode, const char* command, const char* upper) {
        Tool_Mode = mode;
        Cmd_Name = command;
        Mode_Name = command;
        form->Text1.Text(upper);
    }
};

TEST_F(Corners_Window, ToolboxRoundingOneRoundsTheJointAndOneUndoStepRestoresIt) {
    Worked_Corner();
    Row(form->PicMenu4, 10);
    ASSERT_EQ(Tool_Mode, Mode_Slit);
    form->Text1.Text("1");
    gestures->Click(200000, 300000);
    ASSERT_EQ(Line_Count[1], 3);
    Expect_Points(1, {{300000, 300000}, {210000, 300000}});
    Expect_Points(2, {{200000, 310000}, {200000, 400000}});
    EXPECT_EQ(Line_Npts[1][3], 13);
    EXPECT_EQ(Tool_Mode, Mode_Slit);
    Undo_Back();
    ASSERT_EQ(Line_Count[1], 2);
    Expect_Points(1, {{300000, 300000}, {200000, 300000}});
    Expect_Points(2, {{200000, 300000}, {200000, 400000}});
}

TEST_F(Corners_Window, DxfRowTwoSplitsARectangleAndRowFourThinsClickedLines) {
    Put_Line(1, {{200000, 300000}, {300000, 300000}, {300000, 350000}, {200000, 350000}, {200000, 300000}});
    Row(form->Pic_DXF, 2);
    ASSERT_EQ(Line_Count[1], 4);
    for (int line = 1; line <= 4; ++line) EXPECT_EQ(Line_Npts[1][line], 2) << line;
    EXPECT_EQ(form->info.Text(), Msg_Table[294]);

    Put_Line(5, {{0, 0}, {10000, 1000}, {20000, 0}, {30000, 1000}});
    Row(form->Pic_DXF, 4);
    ASSERT_EQ(Tool_Mode, Mode_Thin_Points);
    gestures->Click(20000, 0);
    Expect_Points(5, {{0, 0}, {20000, 0}, {30000, 1000}});
    EXPECT_EQ(Line_Attr[1][5][3], 1);
    EXPECT_EQ(Tool_Mode, Mode_Thin_Points);
}

TEST_F(Corners_Window, ThinningAndRoundingTwoIgnoreLinesOfLayerTwo) {
    // Line 1 of layer 1 lies far away; the click lands on line 1 of layer 2.
    Put_Line(1, {{0, 0}, {10000, 1000}, {20000, 0}, {30000, 1000}});
    Layer_Count = 2;
    Line_Count[2] = 1;
    Line_Npts[2][1] = 2;
    Line_X[2][1][1] = 100000;
    Line_Y[2][1][1] = 200000;
    Line_X[2][1][2] = 200000;
    Line_Y[2][1][2] = 200000;
    Tool_Mode = Mode_Thin_Points;
    gestures->Click(150000, 200000);
    EXPECT_EQ(Line_Npts[1][1], 4);
    Arm(Mode_Corner_Mark, "角まるめ", "1");
    gestures->Click(150000, 200000);
    EXPECT_EQ(Click_Step, 0);
}

TEST_F(Corners_Window, RoundingTwoJoinsTheTwoClickedLines) {
    Worked_Corner();
    Arm(Mode_Corner_Mark, "角まるめ", "1");
    Tool_Name = "";
    gestures->Click(250000, 300000);
    EXPECT_EQ(Click_Step, 1);
    gestures->Click(200000, 350000);
    ASSERT_EQ(Line_Count[1], 3);
    Expect_Points(1, {{210000, 300000}, {300000, 300000}});
    Expect_Points(2, {{200000, 310000}, {200000, 400000}});
    EXPECT_EQ(Line_Npts[1][3], 13);
    EXPECT_EQ(Click_Step, 0);
    EXPECT_EQ(Snapshots(), 2);
}

TEST_F(Corners_Window, SlashSpreadHemAndMarkBranches) {
    Worked_Corner();
    // Slash and spread: ignored without a selection or without an amount.
    Arm(Mode_Slash_Spread, "", "1");
    Sel_Count = 0;
    gestures->Click(250000, 300000);
    EXPECT_EQ(Click_Step, 0);
    Sel_Count = 1;
    Sel_List[1] = 1;
    form->Text1.Text("0");
    gestures->Click(250000, 300000);
    EXPECT_EQ(Click_Step, 0);
    form->Text1.Text("1");
    gestures->Click(250000, 300000);
    EXPECT_EQ(Click_Step, 1);
    EXPECT_EQ(form->info.Text(), Msg_Table[147]);
    EXPECT_EQ(Cmd_Name, "寸法回転");
    EXPECT_EQ(Rubber_On, -1);

    // Hem curve: the same line twice is refused.
    Click_Step = 0;
    Rubber_On = 0;
    Arm(Mode_Hem_Flare, "裾フレアー", "");
    gestures->Click(250000, 300000);
    EXPECT_EQ(Click_Step, 1);
    EXPECT_EQ(form->info.Text(), "        < 裾フレアー >" + Msg_Table[16]);
    gestures->Click(250000, 300000);
    EXPECT_EQ(Click_Step, 1);
    EXPECT_EQ(form->info.Text(), "        < 裾フレアー >" + Msg_Table[12]);
    // The side line: the hem arc is added and the tool waits for the next centre line.
    gestures->Click(200000, 350000);
    EXPECT_EQ(Line_Count[1], 3);
    EXPECT_EQ(Click_Step, 0);
    EXPECT_EQ(form->info.Text(), Msg_Table[213]);
    Line_Count[1] = 2;

    // Marks: a text is ignored; the zipper stop at the joint, then its name to the text stamp.
    Click_Step = 0;
    Put_Line(3, {{500000, 500000}, {510000, 500000}}, 10);
    Arm(Mode_Point_Mark, "", "");
    Tool_Name = "ファスナー止まり";
    gestures->Click(505000, 500000);
    EXPECT_EQ(Tool_Mode, Mode_Point_Mark);
    EXPECT_EQ(Line_Count[1], 3);
    gestures->Click(200000, 300000);
    ASSERT_EQ(Line_Count[1], 4);
    EXPECT_EQ(Line_Attr[1][4][6], 3);
    EXPECT_EQ(form->Text3.Text(), "ファスナー止まり");
    EXPECT_EQ(form->Text5.Text(), "4");
    EXPECT_EQ(Cmd_Name, "text_回転");
    EXPECT_EQ(Text_Pending, -1);
    EXPECT_EQ(Line_Colour, 7);
    EXPECT_EQ(Tool_Mode, Mode_Text_Stamp);
}

TEST_F(Corners_Window, TwoLineMarkMarksEveryFurtherLineAgainstTheFirst) {
    Worked_Corner();
    Put_Line(3, {{200000, 300000}, {100000, 300000}});
    Arm(Mode_Corner_Mark, "", "");
    Mode_Name = "";
    Tool_Name = "二線合印";
    gestures->Click(250000, 300000);
    gestures->Click(200000, 350000);
    ASSERT_EQ(Line_Count[1], 4);
    EXPECT_EQ(Line_Attr[1][4][6], 3);
    EXPECT_EQ(Click_Step, 1);
    EXPECT_EQ(Tool_Name, "二線合印");
    gestures->Click(150000, 300000);
    ASSERT_EQ(Line_Count[1], 5);
    EXPECT_EQ(Line_Attr[1][5][6], 3);
}

}  // namespace
