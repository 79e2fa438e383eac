// The measuring tools driven on the drafting window: the boxes they fill and the steps they
// go through. The tools are armed as the ruler menu's rows arm them (Tool_Mode, Cmd_Name).
#include <gtest/gtest.h>

#include <string>

#include "app/modes.h"
#include "app/options.h"
#include "app/tool_state.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/canvas/hand_drafting_fixture.h"
#include "commands/measure_along.h"

namespace {

// Plays mouse moves and clicks on the drafting canvas and checks what the measuring tools leave in
// the text boxes and the shared tool state. A test puts down the lines it needs, arms a mode, then
// clicks point by point or line by line. Click_Step tells how far the tool has got, and its return
// to 0 shows that the next click starts a new measurement. Coordinates are model units, 10000 to
// the centimetre, so a distance of 30000 reads 3.00.
class Measuring_Tools_Window : public Hand_Drafting_Test {
protected:
    void SetUp() override {
        Hand_Drafting_Test::SetUp();
        // The model origin 100 pixels in from the canvas's corner.
        gestures->Set_Up(0.004f, 25000, 25000);
        Unit_Name = "Cm";
    }
    // Comes in from the left in three moves, at x - 2000, x - 1000 and x, so the tool sees the
    // pointer travel before the click.
    void Move_And_Click(float x, float y) {
        for (int k = 1; k <= 3; ++k) gestures->Move(x - 1000.0f * (3 - k), y, 0);
        gestures->Click(x, y);
    }
    // Click_Step goes back to 0 so that the next click counts as the tool's first.
    void Arm(int mode) {
        Tool_Mode = static_cast<Tool_Mode_Id>(mode);
        Cmd_Name = "測定グループ";
        Click_Step = 0;
    }
};

TEST_F(Measuring_Tools_Window, XYDifferenceInTheDisplayUnit) {
    Arm(Mode_Measure_XY);
    Move_And_Click(0, 0);
    EXPECT_EQ(Rubber_On, -1);
    // Y runs from 0 to -20000, yet its box reads 2.00: the differences are shown without sign.
    Move_And_Click(30000, -20000);
    EXPECT_EQ(form->Text1.Text(), " X =3.00");
    EXPECT_EQ(form->Text2.Text(), " Y =2.00");
    EXPECT_EQ(form->Text_線長.Text(), "3.00");
    EXPECT_EQ(form->Text_角度.Text(), "2.00");
    EXPECT_EQ(Click_Step, 0);
    EXPECT_EQ(Rubber_On, 0);
    EXPECT_TRUE(gestures->Xor_Leftovers().empty());
}

TEST_F(Measuring_Tools_Window, ThreePointAngleCutNotRounded) {
    Arm(Mode_Measure_Angle3);
    // Away from the paper frame's corner, which would capture the clicks.
    Move_And_Click(110000, 100000);
    // The second click is the corner of the angle, with one arm along X and the other along Y.
    Move_And_Click(100000, 100000);
    Move_And_Click(100000, 110000);
    EXPECT_EQ(form->Text2.Text(), " 三点の角度 = 90.00度");
    // The same angle is rounded in the label but cut to two decimals here, so a value just under
    // 90 gives 89.99.
    EXPECT_EQ(form->Text_角度.Text(), "89.99");
    EXPECT_EQ(Band_Pts[0], 9999.0f);
    EXPECT_EQ(Click_Step, 0);
}

TEST_F(Measuring_Tools_Window, PointToSegmentBeyondItsEndMeasuresToTheEnd) {
    Arm(Mode_Measure_Pt_Line);
    Move_And_Click(0, 0);
    Move_And_Click(100000, 0);
    // Beyond the end at 100000 the distance runs to that end: 30000 across and 40000 up give
    // 50000, or 5 cm, not the 4 cm to the extended line.
    Move_And_Click(130000, 40000);
    EXPECT_NEAR(Measure_Total, 5.0, 1e-6);
    EXPECT_EQ(Click_Step, 0);
}

TEST_F(Measuring_Tools_Window, TwoPointsAddToTheTotal) {
    Arm(Mode_Measure_2Pt);
    Move_And_Click(0, 0);
    Move_And_Click(30000, 40000);
    EXPECT_EQ(form->Text1.Text(), " 5.00Cm(計5.00) ");
}

TEST_F(Measuring_Tools_Window, AnglesOfTwoLinesFoldedToRightAngles) {
    // This line runs at 135 degrees, folded to 45; the next falls by 57735 over 100000, which
    // folds to 30.
    Put_Line(1, {{100000, 0}, {0, 100000}});
    Put_Line(2, {{0, 100000}, {100000, 100000 - 57735.03f}});
    Arm(Mode_Size_Measure2);
    Move_And_Click(50000, 50000);
    EXPECT_EQ(form->Text_線長.Text(), "45");
    EXPECT_EQ(Click_Step, 1);
    Move_And_Click(50000, 100000 - 28867.5f);
    EXPECT_EQ(form->txt10.Text().substr(0, 5), "45/30");
    // The second line ends the tool itself, whereas the difference and ratio tools stay armed.
    EXPECT_EQ(Tool_Mode, 0);
}

TEST_F(Measuring_Tools_Window, DifferenceAndRatioOfTwoLines) {
    struct Case {
        const char* name;
        int mode;
        float length2;
        const char* text1;
        const char* text2;  // null: the line's angles, as the measuring writes them
        const char* send;
    };
    const Case cases[] = {
        {"difference, longer line second", Mode_Measure_Diff, 50000, " 差 = -2.00", nullptr, "-2.00"},
        {"ratio cut to four decimals", Mode_Measure_Ratio, 70000, " 比率 =.4285", " 比率 =2.3333", ".4285"},
        {"ratio with a line of length 0: no ratio", Mode_Measure_Ratio, 0, "", nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the lines of the case before, so both lines are put down afresh as 1 and 2.
        Line_Count[1] = 0;
        Put_Line(1, {{0, 0}, {30000, 0}});
        Put_Line(2, {{0, 60000}, {c.length2, 60000}});
        Arm(c.mode);
        Move_And_Click(15000, 0);
        EXPECT_EQ(Click_Step, 1);
        EXPECT_EQ(Sel_List[1], 1);
        // Emptied between the clicks, so the checks below see what the second click writes; the
        // case of length 0 expects the boxes still empty.
        form->Text1.Text("");
        form->Text2.Text("");
        form->Text送る.Text("");
        Move_And_Click(c.length2 / 2, 60000);
        EXPECT_EQ(form->Text1.Text(), c.text1);
        if (c.text2 != nullptr) EXPECT_EQ(form->Text2.Text(), c.text2);
        EXPECT_EQ(form->Text送る.Text(), c.send);
        EXPECT_EQ(Click_Step, 0);
        EXPECT_EQ(Tool_Mode, c.mode);
    }
}

TEST_F(Measuring_Tools_Window, SizeOfTwoLines) {
    Put_Line(1, {{0, 0}, {30000, 0}});
    Put_Line(2, {{0, 60000}, {50000, 60000}});
    Arm(Mode_Size_Measure1);
    Move_And_Click(15000, 0);
    EXPECT_EQ(form->Text_線長.Text(), "3");
    Move_And_Click(25000, 60000);
    // The register keeps model units, while the box shows the same length as 5.
    EXPECT_EQ(Gen_Len2, 50000);
    EXPECT_EQ(form->Text_線長.Text(), "3");
    EXPECT_EQ(form->Text_角度.Text(), "5") << "the second line's length, for the size table's pair cells";
    EXPECT_EQ(Click_Step, 0);
}

TEST_F(Measuring_Tools_Window, AlongALine) {
    Put_Line(1, {{0, 0}, {100000, 0}, {100000, 100000}, {200000, 100000}});
    Arm(Mode_Measure_On_Line);
    // Starts at the line's second point, so two stretches of 100000 count: 20 cm along the line,
    // not the straight 14.14.
    Move_And_Click(100000, 0);
    EXPECT_EQ(Click_Step, 1);
    Move_And_Click(200000, 100000);
    EXPECT_EQ(form->Text1.Text(), " 20.00Cm(計20.00) ");
    EXPECT_EQ(Click_Step, 0);
}

}  // namespace
