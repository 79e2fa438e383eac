// End to end through the drafting window's own events: a parts menu row, then clicks and a
// drag on the canvas; each road is checked in the line table and undone with one undo step.
#include <gtest/gtest.h>

#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/canvas/parts_fixture.h"
#include "drafting/canvas/modes.h"
#include "drafting/canvas_gestures.h"
#include "render/draw_state.h"

namespace {

TEST_F(Parts_Menu_Road, UpsideDownOnAThreeLinePart) {
    Parts_Row(12);
    EXPECT_EQ(Tool_Mode, Mode_Part_Flip);
    EXPECT_EQ(Cmd_Name, "上下反転");
    Click(500000, 410000);
    ASSERT_EQ(Line_Count[1], 4);
    Expect_Points(2, {{400000, 500000}, {600000, 500000}});
    Expect_Points(3, {{600000, 500000}, {600000, 400000}});
    Expect_Points(4, {{600000, 400000}, {400000, 500000}});
    Expect_Undone();
}

TEST_F(Parts_Menu_Road, CopyByGripAndTarget) {
    Parts_Row(8);
    EXPECT_EQ(Tool_Mode, Mode_Group_Move);
    EXPECT_EQ(Copy_Mode, 1);
    form->Text1.Text("");
    Click(604000, 401000);
    gestures->Move(700000, 450000, 0);
    Click(800000, 400000);
    ASSERT_EQ(Line_Count[1], 7);
    Expect_Points(5, {{600000, 400000}, {800000, 400000}});
    EXPECT_EQ(Line_Group[1][5], Line_Group[1][7]);
    EXPECT_NE(Line_Group[1][5], Part);
    Expect_Undone();
}

TEST_F(Parts_Menu_Road, ColourMoveTakesOnlyThatColourOfThePart) {
    Line_Attr[1][2][0] = 12;
    Line_Attr[1][4][0] = 12;
    Menu_Row(form->PicMenu4, 5);   // " 色移動"
    EXPECT_EQ(Cmd_Name, "色移動");
    EXPECT_EQ(Copy_Mode, 0);
    form->Text1.Text("");
    Click(601000, 450000);
    EXPECT_EQ(Sel_Count, 1);
    Click(701000, 450000);
    ASSERT_EQ(Line_Count[1], 4);
    Expect_Points(1, {{400000, 400000}, {600000, 400000}});
    Expect_Points(2, {{100000, 100000}, {200000, 100000}});
    Expect_Points(4, {{700000, 400000}, {700000, 500000}});
    EXPECT_EQ(Line_Group[1][4], Part);
    Expect_Undone();
}

TEST_F(Parts_Menu_Road, ManualPartByADraggedBox) {
    Parts_Row(2);
    EXPECT_EQ(Tool_Mode, Mode_Part_Box);
    Sel_Method = 1;
    gestures->Drag(350000, 350000, 650000, 550000);
    EXPECT_NE(Line_Group[1][1], Part);
    EXPECT_EQ(Line_Group[1][1], Line_Group[1][2]);
    EXPECT_EQ(Line_Group[1][1], Line_Group[1][3]);
    EXPECT_EQ(Line_Group[1][4], Other);
    Expect_Undone();
}

// After a fresh start nothing but the menu row arms the box: it takes the lines it touches,
// not only those it holds whole.
TEST_F(Parts_Menu_Road, ManualPartBoxTakesTheLinesItTouchesAfterAFreshStart) {
    ASSERT_EQ(Sel_Method, 0);
    Parts_Row(2);
    gestures->Drag(350000, 350000, 650000, 450000);
    EXPECT_NE(Line_Group[1][1], Part);
    EXPECT_EQ(Line_Group[1][1], Line_Group[1][2]);
    EXPECT_EQ(Line_Group[1][1], Line_Group[1][3]);
    EXPECT_EQ(Line_Group[1][4], Other);
    Expect_Undone();
}

}  // namespace
