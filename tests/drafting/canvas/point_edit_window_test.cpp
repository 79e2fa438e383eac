// The point-editing and length tools driven on the drafting window: a row of the main menu or
// the registers its rows set (the follow-ups' Tool_Name comes from the tool menu), presses on
// the canvas in modes 1, 33, 34, 110 and 75, the guidance box, the snapshots and one undo step.
#include <gtest/gtest.h>

#include <string>

#include "app/messages.h"
#include "app/modes.h"
#include "core/basic/basic.h"
#include "app/options.h"
#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "commands/point_edit.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/menus/menu_road_fixture.h"

namespace {

// Clicks the tools that add, delete and split points or change lengths, and checks the point
// lists, guidance text and snapshot count they leave. A tool is chosen through Press_Row or armed
// by writing its registers. The upper box then gives a distance or length, 10000 drawing units to
// the centimetre, and the click decides which line, and often which end, it applies to. A
// completed change adds two snapshots and a refused one none, so the counts also show how many
// clicks took effect.
class Point_Edit_Window : public Menu_Road_Test {
protected:
    // The upper box is written even without a third argument, so an old number cannot stay in it.
    // Mode_Name, Tool_Name and Click_Step are not touched; tests that depend on the names set them
    // after this call.
    void Arm(Tool_Mode_Id mode, const std::string& command, const std::string& upper = "") {
        Tool_Mode = mode;
        Cmd_Name = command;
        form->Text1.Text(upper);
    }
    std::string Info() const { return form->info.Text(); }
};

TEST_F(Point_Edit_Window, MiddlePointAQuarterAlongAndOneUndoStep) {
    Put_Line(1, {{0, 0}, {100000, 0}});
    Press_Row(34);
    EXPECT_EQ(Cmd_Name, "中間点");
    // A quarter of 100000 is 25000, measured from the first end, which is the one nearer the
    // click. The click's own X of 10000 does not become the new point.
    form->Text1.Text("25%");
    gestures->Click(10000, 500);
    Expect_Points(1, {{0, 0}, {25000, 0}, {100000, 0}});
    EXPECT_EQ(Snapshots(), 2);
    EXPECT_EQ(Tool_Mode, Mode_Add_Point);
    Undo_Back();
    Expect_Points(1, {{0, 0}, {100000, 0}});
}

TEST_F(Point_Edit_Window, EndPointSplitsTheLineThere) {
    Put_Line(1, {{0, 0}, {20000, 0}, {40000, 0}, {60000, 0}, {100000, 0}});
    Arm(Mode_Add_Point, "端点", "3");
    // The click is near the last end, so the 3 cm are measured back from there: 100000 - 30000 =
    // 70000. That falls between the points at 60000 and 100000, and the new point ends one line
    // and begins the other.
    gestures->Click(99000, 0);
    ASSERT_EQ(Line_Count[1], 2);
    Expect_Points(1, {{0, 0}, {20000, 0}, {40000, 0}, {60000, 0}, {70000, 0}});
    Expect_Points(2, {{70000, 0}, {100000, 0}});
}

TEST_F(Point_Edit_Window, FullLineAndFullLayerRefuseTheClick) {
    // Points at X 10000 to 320000 fill the line. The click at 105000 falls between the tenth and
    // the eleventh.
    for (int k = 1; k <= 32; ++k) Line_X[1][1][k] = static_cast<float>(k * 10000);
    Line_Npts[1][1] = 32;
    Line_Count[1] = 1;
    Arm(Mode_Add_Point, "中間点");
    gestures->Click(105000, 0);
    EXPECT_EQ(Line_Npts[1][1], 32);
    EXPECT_EQ(Info(), "        " + Msg_Table[2]);
    // The end-point split needs a line more than the full layer has.
    Put_Line(1, {{0, 0}, {100000, 0}});
    // Raising the count is enough to make the layer full; the slots in between stay unfilled.
    Line_Count[1] = Line_Capacity;
    Arm(Mode_Add_Point, "端点");
    gestures->Click(40000, 0);
    EXPECT_EQ(Line_Npts[1][1], 2);
    EXPECT_EQ(Info(), Msg_Table[9]);
    // Neither refusal has taken a snapshot.
    EXPECT_EQ(Snapshots(), 0);
}

TEST_F(Point_Edit_Window, CurveFollowUpStartsACurveAtTheNewPoint) {
    Put_Line(1, {{0, 0}, {100000, 0}});
    Line_Group[1][1] = 42;
    Arm(Mode_Add_Point, "中間点");
    Tool_Name = "追加点より曲線を描き始める";
    // With the upper box empty the new point lands at the clicked X, 40000, and the curve starts
    // from that same point.
    gestures->Click(40000, 0);
    Expect_Points(1, {{0, 0}, {40000, 0}, {100000, 0}});
    EXPECT_EQ(Tool_Mode, Mode_Polyline);
    EXPECT_EQ(Click_Step, 1);
    EXPECT_EQ(Cmd_Name, "曲  線");
    EXPECT_EQ(Rubber_On, -1);
    EXPECT_EQ(Src_Layer, 1);
    // The curve is still being drawn: its first point already stands in slot 2, while Line_Count
    // stays at 1.
    EXPECT_EQ(Line_Npts[1][2], 1);
    EXPECT_FLOAT_EQ(Line_X[1][2][1], 40000);
    // The curve is to carry the part number of the line it starts from.
    EXPECT_EQ(Group_Value, 42);
    EXPECT_EQ(Line_Count[1], 1);
}

TEST_F(Point_Edit_Window, CrossLineFollowUpParksTheUpperBox) {
    Put_Line(1, {{0, 0}, {100000, 0}});
    Arm(Mode_Add_Point, "中間点", "3");
    Tool_Name = "1Cmのクロス線";
    gestures->Click(1000, 0);
    Expect_Points(1, {{0, 0}, {30000, 0}, {100000, 0}});
    ASSERT_EQ(Line_Count[1], 2);
    // The 3 puts the new point at 30000 from the clicked end. The cross line starts there and
    // reaches 12000 units to either side, at right angles to the horizontal line.
    Expect_Points(2, {{30000, 0}, {30000, 12000}, {30000, -12000}});
    EXPECT_EQ(Line_Attr[1][2][0], 11);
    EXPECT_EQ(Line_Attr[1][2][6], 3);
    // The follow-up must leave the typed distance in the box for the next click.
    EXPECT_EQ(form->Text1.Text(), "3");
    EXPECT_EQ(Info(), "3");
}

TEST_F(Point_Edit_Window, DeleteAndSplitAtMiddlePoints) {
    Put_Line(1, {{0, 0}, {20000, 0}, {40000, 0}, {60000, 20000}, {80000, 0}});
    Arm(Mode_Point_Delete, "");
    gestures->Click(0, 0);
    EXPECT_EQ(Info(), "        端点は対象外です、中間点をクリックしてください。");
    gestures->Click(20000, 0);
    Expect_Points(1, {{0, 0}, {40000, 0}, {60000, 20000}, {80000, 0}});
    EXPECT_EQ(Info(), Msg_Table[57]);
    Arm(Mode_Point_Split, "");
    gestures->Click(60000, 20000);
    ASSERT_EQ(Line_Count[1], 2);
    // The split point belongs to both lines, as the last point of one and the first of the other.
    Expect_Points(1, {{0, 0}, {40000, 0}, {60000, 20000}});
    Expect_Points(2, {{60000, 20000}, {80000, 0}});
    // Two for the deletion and two for the split; the refused click on the end adds none.
    EXPECT_EQ(Snapshots(), 4);
}

TEST_F(Point_Edit_Window, LengthAddRowLengthensFromTheEnd) {
    Put_Line(1, {{0, 0}, {100000, 0}});
    Press_Row(8);
    EXPECT_EQ(Tool_Mode, Mode_Length_Change);
    form->Text1.Text("2");
    // The click is near the last end, so the 2 cm are added there: 100000 + 20000 = 120000.
    gestures->Click(99000, 0);
    Expect_Points(1, {{0, 0}, {120000, 0}});
    EXPECT_EQ(Snapshots(), 2);
    Undo_Back();
    Expect_Points(1, {{0, 0}, {100000, 0}});
}

TEST_F(Point_Edit_Window, LengthAddAndSubtract) {
    struct Case {
        const char* name;
        const char* upper;
        float click_x;
        float end_x;  // the line's last point afterwards
        const char* box_after;
    };
    // The place of the click chooses the sign. Near the end, at 99000, the 2 cm are added; towards
    // the middle, at 60000, they are taken off the same end, which leaves 80000. An empty box
    // counts as 1 and is filled in with it.
    const Case cases[] = {
        {"end_lengthens", "2", 99000, 120000, "2"},
        {"middle_shortens", "2", 60000, 80000, "2"},
        {"empty_box_is_one_unit", "", 99000, 110000, "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Put_Line(1, {{0, 0}, {100000, 0}});
        Line_Count[1] = 1;
        Arm(Mode_Length_Change, "線長変更", c.upper);
        Mode_Name = "線長加減";
        gestures->Click(c.click_x, 0);
        Expect_Points(1, {{0, 0}, {c.end_x, 0}});
        EXPECT_EQ(form->Text1.Text(), c.box_after);
        EXPECT_EQ(Tool_Mode, Mode_Length_Change);
    }
    EXPECT_EQ(Info(), "        　　線の長さを  < " + Str_Slots[1] + Unit_Label + ">  に変更しました。");
    // The text comes from the last case, where 110000 units make 11 cm.
    EXPECT_NE(Str_Slots[1].find("11"), std::string::npos);
}

TEST_F(Point_Edit_Window, LengthChangeTargetsAndRefusals) {
    Put_Line(1, {{0, 0}, {100000, 0}});
    Put_Line(2, {{0, 100000}, {60000, 180000}});
    Arm(Mode_Length_Change, "線長変更", "5");
    Mode_Name = "長さ変更";
    gestures->Click(1000, 0);  // near the first end: it moves, the far end and Y stay
    Expect_Points(1, {{50000, 0}, {100000, 0}});
    gestures->Click(58000, 177250);  // a sloped line shortened from its clicked end
    // The line runs (60000, 80000) and is 100000 long. Cut to 50000 it keeps its direction, so its
    // end lies (30000, 40000) from the start.
    Expect_Points(2, {{0, 100000}, {30000, 140000}});
    const std::string too_small = "       < 長さ変更 >" + Msg_Table[4];
    // 0.005 cm is 50 units. Like the 100 units tried next, it is refused with the line unchanged.
    form->Text1.Text("0.005");
    gestures->Click(90000, 0);
    EXPECT_EQ(Info(), too_small);
    form->Text1.Text("0.01");  // 100 units: below the shortest target
    gestures->Click(90000, 0);
    EXPECT_EQ(Info(), too_small);
    Expect_Points(1, {{50000, 0}, {100000, 0}});
    // Only the first two clicks changed a line.
    EXPECT_EQ(Snapshots(), 4);
}

TEST_F(Point_Edit_Window, LengthGuidanceShowsTheLengthReached) {
    // A curve ending in a sharp hook: lengthened from its hooked end it stops short of 15 cm.
    Put_Line(1, {{0, 0}, {100000, 0}, {100000, 1000}});
    // Marks the line as a curve, so its length differs from that of the straight stretches between
    // its points.
    Line_Attr[1][1][3] = 1;
    Arm(Mode_Length_Change, "線長変更", "15");
    Mode_Name = "長さ変更";
    gestures->Click(100000, 1000);
    const double reached = Line_Length_Now(1, 1);
    ASSERT_LT(reached, 149000);
    // The text has to give the length actually reached, not the 15 typed. The tolerance leaves
    // room for rounding to two decimals.
    EXPECT_NEAR(basic::Val(Str_Slots[1]), reached / 10000, 0.006);
    EXPECT_NE(Info().find("< " + Str_Slots[1] + Unit_Label + ">"), std::string::npos);
}

TEST_F(Point_Edit_Window, LengthMatchInTheDisplayUnit) {
    // 50000 units are 5 cm, so the box has to show 50 here.
    Unit_Factor = 0.1f;  // mm
    Put_Line(1, {{0, 0}, {50000, 0}});
    Put_Line(2, {{0, 100000}, {0, 200000}});
    Arm(Mode_Length_Match, "");
    gestures->Click(300000, 300000);  // nothing there: still the first step
    EXPECT_EQ(Click_Step, 0);
    gestures->Click(25000, 0);
    EXPECT_EQ(Click_Step, 1);
    // The length is written with a leading blank, so the number is read through Val and not
    // compared as text.
    EXPECT_EQ(form->Text1.Text().substr(0, 1), " ");
    EXPECT_NEAR(basic::Val(form->Text1.Text()), 50, 1e-4);
    gestures->Click(0, 190000);
    EXPECT_EQ(Click_Step, 0);
    // The second line is clicked near its last end, which moves to match: 100000 + 50000 = 150000.
    Expect_Points(2, {{0, 100000}, {0, 150000}});
    // Reading the first line's length changes nothing, so both clicks together leave two
    // snapshots.
    EXPECT_EQ(Snapshots(), 2);
}

}  // namespace
