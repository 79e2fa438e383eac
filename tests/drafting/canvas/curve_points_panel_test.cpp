// Keeping chosen middle points of a curve (mode 2010) and the front panel line from four clicked
// lines (mode 3000), driven by presses on the drafting window.
#include <gtest/gtest.h>

#include "app/modes.h"
#include "app/tool_state.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/canvas/hand_drafting_fixture.h"
#include "platform/dialogs.h"

namespace {

class Curve_Points_Window : public Hand_Drafting_Test {
protected:
    // A six-point polyline of layer 1, as a DXF import leaves a curve.
    static void Wavy_Line() {
        Put_Line(1, {{100000, 100000}, {120000, 110000}, {140000, 100000}, {160000, 110000}, {180000, 100000},
                     {200000, 110000}});
    }
};

TEST_F(Curve_Points_Window, StartTwoMiddlePointsAndEndLeaveAFourPointCurveThroughThem) {
    Wavy_Line();
    Tool_Mode = Mode_Clean_Mid_Points;
    gestures->Click(100000, 100000);
    EXPECT_EQ(Click_Step, 1);
    gestures->Click(140000, 100000);
    gestures->Click(160000, 110000);
    EXPECT_EQ(Line_Npts[1][1], 6);  // nothing changes before the end point
    EXPECT_EQ(Sel_Count, 1);
    gestures->Click(200000, 110000);
    Expect_Points(1, {{100000, 100000}, {140000, 100000}, {160000, 110000}, {200000, 110000}});
    EXPECT_EQ(Line_Attr[1][1][3], 1);
    EXPECT_EQ(Click_Step, 0);
    EXPECT_EQ(Sel_Count, 0);
    EXPECT_EQ(Snapshots(), 2);
    EXPECT_EQ(Tool_Mode, Mode_Clean_Mid_Points);
}

TEST_F(Curve_Points_Window, AnEndPointAsSecondClickAsksForAMiddlePointAndRestarts) {
    Wavy_Line();
    Tool_Mode = Mode_Clean_Mid_Points;
    gestures->Click(100000, 100000);
    platform::Dialog_Script::Answer_Message(platform::vbTryAgain);
    gestures->Click(200000, 110000);
    EXPECT_TRUE(platform::Dialog_Script::Empty());
    EXPECT_EQ(Work_Int, platform::vbTryAgain);
    EXPECT_EQ(Click_Step, 0);
    EXPECT_EQ(Line_Npts[1][1], 6);
    EXPECT_EQ(Snapshots(), 0);
}

class Panel_Line_Window : public Hand_Drafting_Test {
protected:
    // Two vertical panel seams of 10 cm upper and lower parts, at x = 100000 and 300000.
    static void Four_Lines() {
        Put_Line(1, {{100000, 0}, {100000, 100000}});
        Put_Line(2, {{100000, 100000}, {100000, 200000}});
        Put_Line(3, {{300000, 0}, {300000, 100000}});
        Put_Line(4, {{300000, 100000}, {300000, 200000}});
    }
};

TEST_F(Panel_Line_Window, FourStraightLinesInOrderBecomeTwoPanelLines) {
    Four_Lines();
    Tool_Mode = Mode_Panel_Line;
    gestures->Click(100000, 50000);
    gestures->Click(100000, 150000);
    gestures->Click(300000, 50000);
    EXPECT_EQ(Line_Npts[1][1], 2);  // nothing is drafted before the fourth line
    gestures->Click(300000, 150000);
    EXPECT_EQ(Line_Npts[1][1], 5);
    EXPECT_EQ(Line_Attr[1][1][3], 1);
    EXPECT_EQ(Line_Npts[1][3], 4);
    EXPECT_EQ(Line_Attr[1][3][3], 1);
    EXPECT_EQ(Click_Step, 0);
    EXPECT_EQ(Tool_Mode, Mode_Panel_Line);
    EXPECT_EQ(Snapshots(), 2);
}

TEST_F(Panel_Line_Window, ACurveAsThirdLineEndsTheCommandAndForgetsTheFirstTwo) {
    Four_Lines();
    Put_Line(3, {{300000, 0}, {310000, 50000}, {300000, 100000}});
    Tool_Mode = Mode_Panel_Line;
    gestures->Click(100000, 50000);
    gestures->Click(100000, 150000);
    platform::Dialog_Script::Answer_Message(platform::vbCancel);
    gestures->Click(310000, 50000);
    EXPECT_TRUE(platform::Dialog_Script::Empty());
    EXPECT_EQ(Tool_Mode, 0);
    EXPECT_EQ(Click_Step, 0);
    EXPECT_EQ(Line_Npts[1][1], 2);
    EXPECT_EQ(Line_Npts[1][3], 3);
    EXPECT_EQ(Snapshots(), 0);
}

}  // namespace
