// End to end through the drafting window's own events: a parts menu row, then clicks and a
// drag on the canvas; each road is checked in the line table and undone with one undo step.
#include <gtest/gtest.h>

#include "app/messages.h"
#include "app/modes.h"
#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "core/model/undo.h"
#include "drafting/Form2.h"
#include "drafting/canvas/parts_fixture.h"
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

// Parts row 18, the rough cut: the allowance typed after choosing the row, in the display unit,
// 3 cm when the box holds no positive number; one closed line around the clicked part's extents.
class Rough_Cut_Road : public Parts_Menu_Road {
protected:
    // The part of the three lines (100000,100000)-(300000,100000)-(300000,250000), group Part.
    void SetUp() override {
        Parts_Menu_Road::SetUp();
        Line_Count[1] = 0;
        Put_Line(1, {{100000, 100000}, {300000, 100000}});
        Put_Line(2, {{300000, 100000}, {300000, 250000}});
        Put_Line(3, {{300000, 250000}, {100000, 100000}});
        for (int line = 1; line <= 3; ++line) Line_Group[1][line] = Part;
        Undo_Push();
    }
    static Pairs Around(float a) {
        return {{100000 - a, 100000 - a}, {300000 + a, 100000 - a}, {300000 + a, 250000 + a},
                {100000 - a, 250000 + a}, {100000 - a, 100000 - a}};
    }
};

TEST_F(Rough_Cut_Road, TheAllowanceIsTheTypedLengthOrThreeCentimetres) {
    struct Case {
        const char* name;
        const char* typed;
        float unit_factor;
        float allowance;
    };
    const Case cases[] = {
        {"empty box", "", 1, 30000},
        {"2 cm", "2", 1, 20000},
        {"15 mm", "15", 0.1f, 15000},
        {"not a number", "abc", 1, 30000},
        {"zero", "0", 1, 30000},
        {"negative", "-2", 1, 30000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Unit_Factor = c.unit_factor;
        Parts_Row(18);
        EXPECT_EQ(Tool_Mode, Mode_Rough_Cut);
        EXPECT_EQ(form->info.Text(), Msg_Table[380]);
        // The row's click empties the entry boxes: the allowance is typed before the part click.
        form->Text1.Text(c.typed);
        Click(300000, 180000);
        ASSERT_EQ(Line_Count[1], 4);
        Expect_Points(4, Around(c.allowance));
        EXPECT_EQ(Line_Attr[1][4][0], 15);
        EXPECT_EQ(Line_Attr[1][4][2], 0);
        EXPECT_EQ(Line_Attr[1][4][3], 0);
        EXPECT_EQ(Line_Group[1][4], Part);
        EXPECT_EQ(Line_Name[1][4], std::string(Line_Name_Width, ' '));
        EXPECT_EQ(Sel_Count, 0);
        EXPECT_EQ(Tool_Mode, Mode_Rough_Cut) << "the tool stays armed";
        Undo_Back();
        EXPECT_EQ(Line_Count[1], 3) << "one undo step takes the rectangle away";
    }
}

TEST_F(Rough_Cut_Road, CurveControlPointsCountInTheExtents) {
    Put_Line(4, {{100000, 100000}, {200000, 50000}, {300000, 100000}});
    Line_Attr[1][4][3] = 1;
    Line_Group[1][4] = Part;
    Parts_Row(18);
    Click(300000, 180000);
    ASSERT_EQ(Line_Count[1], 5);
    Expect_Points(5, {{70000, 20000}, {330000, 20000}, {330000, 280000}, {70000, 280000}, {70000, 20000}});
}

// A click on empty canvas far from every line picks no part: nothing is added, no undo step is
// taken and the tool stays armed for the next click, which a click on the part then finds.
TEST_F(Rough_Cut_Road, AClickFarFromEveryLineAddsNothing) {
    Parts_Row(18);
    const std::int16_t undo_pos = Undo_Pos;
    Click(300000 + 150000, 100000 - 150000);
    EXPECT_EQ(Line_Count[1], 3);
    EXPECT_EQ(Undo_Pos, undo_pos);
    EXPECT_EQ(Tool_Mode, Mode_Rough_Cut);
    Click(300000, 180000);
    EXPECT_EQ(Line_Count[1], 4);
}

TEST_F(Rough_Cut_Road, NoPartNoRoomNoRectangle) {
    Parts_Row(18);
    for (int line = 1; line <= 3; ++line) Line_Group[1][line] = 0;
    const std::string guidance = form->info.Text();
    Click(300000, 180000);
    EXPECT_EQ(Line_Count[1], 3) << "a line of group 0 is no part";
    EXPECT_EQ(form->info.Text(), guidance);

    for (int line = 1; line <= 3; ++line) Line_Group[1][line] = Part;
    for (int line = 4; line <= Line_Capacity; ++line) {
        Line_Npts[1][line] = 2;
        Line_X[1][line][1] = Line_X[1][line][2] = 5000000;
        Line_Y[1][line][1] = Line_Y[1][line][2] = 5000000;
        Line_Group[1][line] = 0;
    }
    Line_Count[1] = Line_Capacity;
    Click(300000, 180000);
    EXPECT_EQ(Line_Count[1], Line_Capacity);
    EXPECT_EQ(Msg_Text, Msg_Table[9]);
}
