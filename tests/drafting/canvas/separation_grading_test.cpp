// The fabric-class, separation, size take-out, text-edit and armhole tools end to end through the drafting window's events.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/modes.h"
#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/canvas/parts_fixture.h"
#include "drafting/canvas_gestures.h"
#include "garment/fabric.h"
#include "garment/grading.h"
#include "garment/std_curve.h"
#include "render/font.h"
#include "platform/simulate.h"
#include "render/draw_state.h"

namespace {

// Drives the tools with simulated menu presses and canvas clicks, then checks the line, group and
// panel state they leave in layer 1. The fabric-class, separation and take-out tests pick their
// tool from a row of PicMenu6, while the text-edit and armhole tests set Tool_Mode directly.
// Derived fixtures reuse the menu setup and swap in their own drawing, ending with Undo_Push so
// that a later Undo_Back has that drawing to return to. The last two digits of a line's group hold
// its fabric class, which is why many checks take the group modulo 100.
class Fabric_Class_Road : public Parts_Test {
protected:
    void SetUp() override {
        Parts_Test::SetUp();
        form->PicMenu6.Move(0, 300, 1575, 29 * 255);
        // The vertical scale runs from 0 to 29, so one scale unit is exactly one menu row;
        // Parts_Row relies on this.
        form->PicMenu6.Scale(0, 0, 1, 29);
    }
    void Parts_Row(int row) {
        // Rows count from 1, and subtracting a half aims at the middle of the row: row 19 is
        // pressed at 18.5, clear of both neighbours.
        const int y = static_cast<int>(form->PicMenu6.Event_Y_To_Pixel(static_cast<float>(row) - 0.5f));
        platform::Simulate::Mouse_Down(form->PicMenu6, 5, y);
        platform::Simulate::Mouse_Up(form->PicMenu6, 5, y);
    }
};

TEST_F(Fabric_Class_Road, ClickGivesThePartTheOuterFabricClass) {
    Parts_Row(19);
    EXPECT_EQ(Tool_Mode, Mode_Fabric_Class);
    gestures->Click(500000, 401000);
    const float group = Line_Group[1][1];
    // The class is the remainder, so 1234501 has class 1 and a part given the outer fabric ends in
    // 15.
    EXPECT_EQ(std::fmod(group, 100.0f), 15);
    EXPECT_NE(group, Part);
    EXPECT_EQ(Line_Group[1][2], group);
    EXPECT_EQ(Line_Group[1][3], group);
    EXPECT_EQ(Line_Group[1][4], Other);
    EXPECT_EQ(Draw_Colour, 15);
    EXPECT_EQ(Cmd_Name, "生地区分");
    // The mode survives the click, unlike the separation tool, which returns to mode 0 after one
    // cut.
    EXPECT_EQ(Tool_Mode, Mode_Fabric_Class);
    Expect_Undone();
}

TEST_F(Fabric_Class_Road, ChosenClassEndsTheGroupOtherPartsKeepTheirs) {
    Parts_Row(19);
    // Set after the menu row is chosen, so this is the code in force when the click lands; "09"
    // must come out as the number 9.
    Fabric_Code = "09";
    gestures->Click(150000, 101000);
    EXPECT_EQ(std::fmod(Line_Group[1][4], 100.0f), 9);
    EXPECT_EQ(Line_Group[1][1], Part);
}

// A 20 x 10 cm square of group 1234501 with a vertical cut across it, drawn from its part.
class Separation_Road : public Fabric_Class_Road {
protected:
    void SetUp() override {
        Fabric_Class_Road::SetUp();
        // Empties the layer first, so the lines of the base fixture do not mix with the square.
        Line_Count[1] = 0;
        Put_Line(1, {{200000, 300000}, {400000, 300000}});
        Put_Line(2, {{400000, 300000}, {400000, 400000}});
        Put_Line(3, {{400000, 400000}, {200000, 400000}});
        Put_Line(4, {{200000, 400000}, {200000, 300000}});
        Put_Line(5, {{300000, 280000}, {300000, 420000}});
        for (int line = 1; line <= 5; ++line) Line_Group[1][line] = Part;
        Undo_Push();
    }
};

TEST_F(Separation_Road, CutSplitsThePartAndMovesTheRightSide) {
    Parts_Row(16);
    EXPECT_EQ(Tool_Mode, Mode_Part_Separate);
    form->Text1.Text("");
    gestures->Click(300000, 350000);
    // Five lines become eight: the top and bottom edges are each split in two, and the cut line is
    // doubled so that both halves have an edge.
    ASSERT_EQ(Line_Count[1], 8);
    Expect_Points(1, {{200000, 300000}, {300000, 300000}});
    Expect_Points(3, {{300000, 400000}, {200000, 400000}});
    Expect_Points(4, {{200000, 400000}, {200000, 300000}});
    Expect_Points(7, {{300000, 280000}, {300000, 420000}});
    // The right side moves by 150000 units, or 15 cm: its edge goes from x 400000 to 550000, and
    // its copy of the cut from 300000 to 450000.
    Expect_Points(2, {{550000, 300000}, {550000, 400000}});
    Expect_Points(5, {{450000, 300000}, {550000, 300000}});
    Expect_Points(6, {{550000, 400000}, {450000, 400000}});
    Expect_Points(8, {{450000, 280000}, {450000, 420000}});
    for (int line : {1, 3, 4, 7}) EXPECT_EQ(Line_Group[1][line], Part) << line;
    const float moved = Line_Group[1][2];
    EXPECT_NE(moved, Part);
    // The moved half gets a new group number but keeps fabric class 1, so it is a separate part of
    // the same fabric.
    EXPECT_EQ(std::fmod(moved, 100.0f), 1);
    for (int line : {5, 6, 8}) EXPECT_EQ(Line_Group[1][line], moved) << line;
    EXPECT_EQ(Line_Attr[1][7][0], 15);
    EXPECT_EQ(Line_Attr[1][8][0], 15);
    EXPECT_EQ(Tool_Mode, 0);
    Undo_Back();
    EXPECT_EQ(Line_Count[1], 5);
    Expect_Points(5, {{300000, 280000}, {300000, 420000}});
}

// The three-line part graded to one size twice as large about (400000, 400000): line 5 and on
// hold the base label "< Size 9 >", lines 6..8 the copy, line 9 its label "< Size 5 >".
class Take_Out_Road : public Fabric_Class_Road {
protected:
    void SetUp() override {
        Fabric_Class_Road::SetUp();
        Grade_Table[1 + 11 * 10] = 2;
        for (int row = 1; row <= 4; ++row) Grade_Table[1 + 11 * row] = 2;
        // Grade_Tool takes no line or group as a parameter, so these registers must be set before
        // the call.
        Arg_Line1 = 1, Arg_Point = 1, Cur_Layer = 1, Group_Value = Part;
        Grade_Tool({"5", "7", "9", "11", "13", "15"});
        Undo_Push();
    }
};

TEST_F(Take_Out_Road, TwoClicksMoveOneSizeAndOneUndoPutsItBack) {
    ASSERT_EQ(Line_Count[1], 9);
    Expect_Points(7, {{800000, 400000}, {800000, 600000}});
    Parts_Row(26);
    EXPECT_EQ(Tool_Mode, Mode_Grade_End);
    gestures->Click(801000, 500000);
    EXPECT_EQ(Str_Buf, "< Size 5 >");
    EXPECT_EQ(Sel_Count, 4);
    // The mouse travels from 801000 to 901000, so the size shifts by 100000; the 1000 units by
    // which the first click missed the line cancel out.
    gestures->Move(901000, 500000, 0);
    gestures->Click(901000, 500000);
    Expect_Points(7, {{900000, 400000}, {900000, 600000}});
    Expect_Points(2, {{600000, 400000}, {600000, 500000}});
    EXPECT_EQ(Click_Step, 0);
    Undo_Back();
    Expect_Points(7, {{800000, 400000}, {800000, 600000}});
}

TEST_F(Take_Out_Road, SecondClickWithoutAMoveLeavesThePartsWhereTheyAre) {
    Parts_Row(26);
    gestures->Click(801000, 500000);
    // The click lands 100000 units away, yet nothing shifts: the displacement comes from mouse
    // moves, not from the position of the second click.
    gestures->Click(901000, 500000);
    Expect_Points(7, {{800000, 400000}, {800000, 600000}});
}

// A click on a vector text opens the change panel with its text and its height in mm.
TEST_F(Fabric_Class_Road, TextEditOpensThePanelWithTextAndSize) {
    struct Case {
        float height;
        int kind;
        const char* size;  // nullptr: the click does nothing
    };
    // At 1000 units a millimetre, 4990 shows as 5 but 4989 as 4.9, which pins the rounding limit;
    // rounding to the nearest tenth would give 5 for both. Kinds 99 and 0 have the same shape as
    // kind 98 and must not open the panel.
    const Case cases[] = {{4990, 98, "5"}, {4989, 98, "4.9"}, {4990, 99, nullptr}, {4990, 0, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height + c.kind);
        Line_Count[1] = 4;
        Put_Line(5, {{800000, 800000}, {830000, 800000}, {830000, 800000 - c.height}, {800000, 800000 - c.height},
                     {800000, 800000}}, c.kind);
        // The name is padded to 50 characters, with blanks on both sides, to show that the panel
        // receives the trimmed text.
        Line_Name[1][5] = "  ABC" + std::string(45, ' ');
        form->Frm_Txt変更.Visible(false);
        form->Text4.Text("");
        Tool_Mode = Mode_Text_Edit;
        Cmd_Name = "x";
        gestures->Click(815000, 800000);
        EXPECT_EQ(form->Frm_Txt変更.Visible(), c.size != nullptr);
        // Leaves before the text checks, because a null size cannot be compared with a string.
        if (!c.size) continue;
        EXPECT_EQ(form->Text_Txt変更.Text(), "ABC");
        EXPECT_EQ(form->Text4.Text(), c.size);
        EXPECT_EQ(form->Text5.Text(), c.size);
        EXPECT_EQ(Cmd_Name, "");
    }
}

// Shoulder line then side line: the back armhole joins them; another name only redraws.
TEST_F(Fabric_Class_Road, ArmholeBetweenShoulderAndSideLines) {
    for (const char* name : {"平付けBAH", "袖"}) {
        SCOPED_TRACE(name);
        Line_Count[1] = 0;
        Put_Line(1, {{400000, 400000}, {300000, 400000}});
        Put_Line(2, {{450000, 800000}, {450000, 600000}});
        Std_Curve_Name = name;
        Tool_Mode = Mode_Armhole_Curve;
        Click_Step = 0;
        // The order matters: the first click takes the shoulder and moves to step 1, the second
        // takes the side line and ends the sequence. Each lands 1000 units off its line.
        gestures->Click(350000, 401000);
        EXPECT_EQ(Click_Step, 1);
        EXPECT_EQ(Cmd_Name, "測定グループ");
        gestures->Click(451000, 700000);
        EXPECT_EQ(Click_Step, 0);
        const bool built = std::string(name) == "平付けBAH";
        // Both names reset the click step, so only the line count tells them apart: a third line
        // of seven points, or still just two lines.
        ASSERT_EQ(Line_Count[1], built ? 3 : 2);
        if (built) EXPECT_EQ(Line_Npts[1][3], 7);
    }
}

}  // namespace
