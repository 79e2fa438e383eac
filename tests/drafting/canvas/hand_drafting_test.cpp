// The hand-drafting branches of the canvas: two-click and typed-length lines (mode 4), the
// polyline and curve (mode 5) and the rectangle by corners or of a typed size (mode 30).
// Between presses the tests put the rubber band's end where the move handler would (P2, or
// the second corner), so each branch is seen on its own.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/messages.h"
#include "app/modes.h"
#include "app/options.h"
#include "app/tool_state.h"
#include "commands/canvas_registers.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "core/model/undo.h"
#include "drafting/Form2.h"
#include "drafting/canvas/hand_drafting_fixture.h"
#include "drafting/canvas_gestures.h"
#include "output/out_line.h"

namespace {

using G = Canvas_Gestures;

// The capture radius at the test view (250 units a pixel): 5125 / 0.004 / 80 = 16,015.6 units.
// Presses here keep farther than that from stored points unless they mean to capture one.
class Hand_Drafting : public Hand_Drafting_Test {
protected:
    void Press(float x, float y, int shift = 0) { gestures->Press(x, y, G::Left, shift); }
    // The press after the rubber band was moved to (x, y).
    void Band_To_And_Press(float x, float y, int shift = 0) {
        // P2 is set before the press because the branch runs inside the press and takes the band's
        // end from there.
        Pt_X2 = x;
        Pt_Y2 = y;
        Press(x, y, shift);
    }
    // Arming puts the tool at its first click with the pen unset; the new lines are then expected
    // in colour 15. The command name may stay empty, as after a menu row.
    void Arm(Tool_Mode_Id mode, const std::string& command = "") {
        Tool_Mode = mode;
        Cmd_Name = command;
        Click_Step = 0;
        Line_Colour = 0;
    }
    // The upper box holds a length or width, the lower one an angle or height. Both are always
    // written, so no text from an earlier case can turn a click into a typed one.
    void Boxes(const std::string& upper, const std::string& lower = "") {
        form->Text1.Text(upper);
        form->Text2.Text(lower);
    }
};

TEST_F(Hand_Drafting, TwoClickLineLongerThan200Units) {
    struct Case {
        const char* name;
        float dx;
        int lines, snapshots;
    };
    // The distance must exceed 200 units: 250 makes a line, while exactly 200 makes none and takes
    // no snapshot.
    const Case cases[] = {{"250_apart", 250, 1, 2}, {"150_apart", 150, 0, 0}, {"200_apart", 200, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Line_Count[1] = 0;
        // This line is too far away for its ends to be captured, but as the only line it is the
        // nearest to the start, so the new line takes over its group.
        Put_Line(1, {{600000, 600000}, {700000, 600000}});
        Line_Group[1][1] = 1212101;
        const int before = Snapshots();
        Arm(Mode_Line);
        Boxes("");
        Press(300000, 300000);
        EXPECT_EQ(Click_Step, 1);
        EXPECT_EQ(Rubber_On, -1);
        EXPECT_EQ(Cmd_Name, "直 線");
        EXPECT_EQ(form->info.Text(), Msg_Table[38]);
        Band_To_And_Press(300000 + c.dx, 300000);
        EXPECT_EQ(Line_Count[1], 1 + c.lines);
        EXPECT_EQ(Snapshots() - before, c.snapshots);
        EXPECT_EQ(Click_Step, 0);
        EXPECT_EQ(Rubber_On, 0);
        EXPECT_EQ(Tool_Mode, Mode_Line);
        EXPECT_EQ(form->info.Text(), Msg_Table[37]);
        // A refused span ends the case here, since there is no second line to examine.
        if (c.lines == 0) continue;
        Expect_Points(2, Pairs{{300000, 300000}, {300000 + c.dx, 300000}});
        // The pen settings, colour 15 for an unset pen, the group of the line nearest the start.
        EXPECT_EQ(Line_Attr[1][2][0], 15);
        EXPECT_EQ(Line_Group[1][2], 1212101.0f);
        EXPECT_EQ(Cur_Line, 2);
    }
}

TEST_F(Hand_Drafting, TwoClickLineEndsOnACapturedPointUnlessAModifierIsHeld) {
    Put_Line(1, {{600000, 600000}, {700000, 600000}});
    Arm(Mode_Line);
    Press(300000, 300000);
    // The press is 5,000 and 3,000 units off the stored end, about 5,831 in all and well inside
    // the capture radius of 16,015.6.
    Band_To_And_Press(605000, 603000);  // within reach of (600000, 600000)
    Expect_Points(2, Pairs{{300000, 300000}, {600000, 600000}});

    Press(300000, 300000);
    Band_To_And_Press(605000, 603000, G::Shift);
    Expect_Points(3, Pairs{{300000, 300000}, {605000, 603000}});
}

TEST_F(Hand_Drafting, TypedLengthLine) {
    struct Case {
        const char* name;
        const char* upper;
        const char* lower;
        float px, py;      // press; (600000, 600000) is the stored point captured
        Pairs line;
    };
    // Ten centimetres are 100,000 units. At 30 degrees that is 86,602.54 across and 50,000 up, and
    // Y grows downwards, so 600000 becomes 550000. With no angle the line follows the axis on
    // which the press lies farther from the captured point: (10000, 3000) gives right, (3000,
    // 10000) gives down.
    const Case cases[] = {
        {"angle_30_from_capture", "10", "30", 605000, 603000, {{600000, 600000}, {686602.54f, 550000}}},
        {"angle_30_free", "10", "30", 300000, 300000, {{300000, 300000}, {386602.54f, 250000}}},
        {"axis_right_of_point", "10", "", 610000, 603000, {{600000, 600000}, {700000, 600000}}},
        {"axis_below_point", "10", "", 603000, 610000, {{600000, 600000}, {600000, 700000}}},
        {"axis_left_of_point", "10", "", 590000, 601000, {{600000, 600000}, {500000, 600000}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Line_Count[1] = 0;
        Put_Line(1, {{600000, 600000}, {600000, 900000}});
        const int before = Snapshots();
        Arm(Mode_Line, "直 線");
        Boxes(c.upper, c.lower);
        // One press makes the whole line; no rubber band or second click is involved.
        Press(c.px, c.py);
        ASSERT_EQ(Line_Count[1], 2);
        const Pairs made = Points(1, 2);
        ASSERT_EQ(made.size(), 2u);
        for (int k = 0; k < 2; ++k) {
            // The tolerance is about one float step: neighbouring floats are 0.03125 apart near
            // 386602 and 0.0625 apart near 686602.
            EXPECT_NEAR(made[k].first, c.line[k].first, 0.05);
            EXPECT_NEAR(made[k].second, c.line[k].second, 0.05);
        }
        EXPECT_EQ(Snapshots() - before, 2);
        EXPECT_EQ(Angle_Arg, 0);
        EXPECT_EQ(Click_Step, 0);
    }
}

TEST_F(Hand_Drafting, TypedLengthTooSmallIsRefusedNamingTheLineTool) {
    // The menu row arms the tool without a command name: the refusal names it all the same.
    for (const char* command : {"直 線", ""})
    for (const char* upper : {"0.02", "-3"}) {
        SCOPED_TRACE(std::string(command) + " " + upper);
        Arm(Mode_Line, command);
        // 0.02 cm is 200 units, the length that two clicks refuse as well. The angle is valid, so
        // the refusal comes from the length alone.
        Boxes(upper, "30");
        Press(300000, 300000);
        EXPECT_EQ(Line_Count[1], 0);
        EXPECT_EQ(Snapshots(), 0);
        // The refused value is cleared from the box, so the next press does not meet it again.
        EXPECT_EQ(form->Text1.Text(), "");
        EXPECT_EQ(form->info.Text(), "       < 直 線 >" + Msg_Table[4]);
    }
}

TEST_F(Hand_Drafting, CreatingClickOnAFullLayerChangesNothing) {
    struct Case {
        const char* name;
        Tool_Mode_Id mode;
        const char* upper;
    };
    const Case cases[] = {{"line", Mode_Line, ""}, {"typed_line", Mode_Line, "10"}, {"polyline", Mode_Polyline, ""},
                          {"rectangle", Mode_Rectangle, ""}, {"typed_rectangle", Mode_Rectangle, "10"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Line_Count[1] = Line_Capacity - 1;
        Put_Line(Line_Capacity - 1, {{600000, 600000}, {700000, 600000}});
        // A rectangle needs four line numbers, so one free number is already too few for it. The
        // other tools need one, so for them the layer is filled completely.
        if (c.mode != Mode_Rectangle) Line_Count[1] = Line_Capacity;
        Arm(c.mode);
        Boxes(c.upper);
        Press(300000, 300000);
        EXPECT_EQ(Line_Count[1], c.mode == Mode_Rectangle ? Line_Capacity - 1 : Line_Capacity);
        // The refusal comes on the first click, before a rubber band or a half-made element
        // exists.
        EXPECT_EQ(Click_Step, 0);
        EXPECT_EQ(Snapshots(), 0);
        EXPECT_EQ(form->info.Text(), Msg_Table[9]);
    }
}

TEST_F(Hand_Drafting, PolylineAndCurve) {
    for (const char* command : {"折れ線", "曲  線"}) {
        SCOPED_TRACE(command);
        Line_Count[1] = 0;
        const int before = Snapshots();
        Arm(Mode_Polyline, command);
        // Text is put in both boxes to show that the first click of this tool empties them.
        Boxes("5", "7");
        Press(300000, 300000);
        EXPECT_EQ(form->Text1.Text(), "");
        EXPECT_EQ(form->Text2.Text(), "");
        EXPECT_EQ(Poly_Rearm, -1);
        EXPECT_EQ(Line_Count[1], 0);  // not counted before the second point
        EXPECT_EQ(Rubber_On, -1);
        Band_To_And_Press(400000, 300000);
        EXPECT_EQ(Line_Count[1], 1);
        EXPECT_EQ(Line_Attr[1][1][3], 0);  // two points: straight
        // The first snapshot belongs to the second point, when the element begins to count as a
        // line; the other one comes with the right click.
        EXPECT_EQ(Snapshots() - before, 1);
        Band_To_And_Press(400000, 400000);
        // The curve flag waits for the third point, because two points can only give a straight
        // piece.
        EXPECT_EQ(Line_Attr[1][1][3], std::string(command) == "曲  線" ? 1 : 0);
        EXPECT_EQ(form->info.Text(), "    < " + std::string(command) +
                                         " >  現在3個 の点を保有しています。　あと29個 の点を保有できます。    （ 中断 = 右クリック ）");
        // The right click goes through the finisher, which keeps the three points and leaves the
        // tool armed for another element.
        gestures->Press(400000, 400000, G::Right);
        Expect_Points(1, Pairs{{300000, 300000}, {400000, 300000}, {400000, 400000}});
        EXPECT_EQ(Snapshots() - before, 2);
        EXPECT_EQ(Tool_Mode, Mode_Polyline);
        EXPECT_EQ(Click_Step, 0);
        EXPECT_EQ(Poly_Rearm, 0);
    }
}

TEST_F(Hand_Drafting, PolylineIgnoresAClickNearThePreviousPointByTheMouse) {
    Arm(Mode_Polyline, "折れ線");
    Press(300000, 300000);
    Band_To_And_Press(400000, 300000);
    // The band's end lies far off, but the mouse is on point 2.
    Pt_X2 = 500000;
    Pt_Y2 = 500000;
    // Measured from the band's end, the distance to point 2 would be about 223,607 units and the
    // click would count. Measured from the mouse it is zero, so the click is ignored.
    Press(400000, 300000);
    EXPECT_EQ(Click_Step, 2);
    EXPECT_EQ(Line_Npts[1][1], 2);
    // The next click stores its point under number 3.
    Band_To_And_Press(450000, 400000);
    Expect_Points(1, Pairs{{300000, 300000}, {400000, 300000}, {450000, 400000}});
}

TEST_F(Hand_Drafting, PolylineCaptureOfItsOwnPreviousPointStoresTheMousePoint) {
    Arm(Mode_Polyline, "折れ線");
    Press(300000, 300000);
    Band_To_And_Press(400000, 300000);
    // The press is about 6,403 units from point 2. Capturing it would store the same point twice
    // in a row, so the mouse position is stored instead.
    Band_To_And_Press(405000, 304000);  // within reach of point 2, more than 200 units away
    const Pairs made = Points(1, 1);
    ASSERT_EQ(made.size(), 3u);
    EXPECT_FLOAT_EQ(made[2].first, 405000);
    EXPECT_FLOAT_EQ(made[2].second, 304000);
}

TEST_F(Hand_Drafting, PolylineThirtySecondClickFinishesWithoutAPoint) {
    Arm(Mode_Polyline, "折れ線");
    const int before = Snapshots();
    Press(100000, 100000);
    // Neighbouring points are at least 22,361 units apart, beyond the capture radius, so no press
    // is pulled onto an earlier point. The first press and these 30 make 31 points.
    for (int k = 2; k <= 31; ++k) Band_To_And_Press(100000 + 20000.0f * k, 100000 + 10000.0f * (k % 2));
    EXPECT_EQ(Line_Npts[1][1], 31);
    Band_To_And_Press(900000, 500000);
    EXPECT_EQ(Line_Npts[1][1], 31);
    EXPECT_EQ(Line_Count[1], 1);
    EXPECT_EQ(Click_Step, 0);
    EXPECT_EQ(Tool_Mode, Mode_Polyline);
    // One snapshot from the second point and one from the finish, just as when a right click ends
    // the element.
    EXPECT_EQ(Snapshots() - before, 2);
    // The next click starts a new element.
    Press(300000, 700000);
    Band_To_And_Press(400000, 700000);
    EXPECT_EQ(Line_Count[1], 2);
}

TEST_F(Hand_Drafting, RectangleByTwoCorners) {
    struct Case {
        const char* name;
        float x2, y2;
        bool made;
    };
    // The last two cases have a width or a height of zero, and either one is enough to refuse the
    // rectangle.
    const Case cases[] = {{"down_right", 500000, 400000, true}, {"up_left", 100000, 250000, true},
                          {"too_narrow", 300000, 400000, false}, {"too_flat", 500000, 300000, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Line_Count[1] = 0;
        const int before = Snapshots();
        Arm(Mode_Rectangle);
        Boxes("");
        Press(300000, 300000);
        EXPECT_EQ(Cmd_Name, "四角形");
        EXPECT_EQ(Rubber_Rect, -1);
        EXPECT_EQ(form->info.Text(), "        <四角形>" + Msg_Table[8]);
        // The second corner is taken from the box registers, so they must be set before the press.
        Box_X2 = c.x2;  // where the move handler leaves the rubber rectangle
        Box_Y2 = c.y2;
        Press(c.x2, c.y2);
        EXPECT_EQ(Rubber_Rect, 0);
        EXPECT_EQ(Cmd_Name, "");
        EXPECT_EQ(Click_Step, 0);
        EXPECT_EQ(Tool_Mode, Mode_Rectangle);
        if (!c.made) {
            EXPECT_EQ(Line_Count[1], 0);
            EXPECT_EQ(Snapshots() - before, 0);
            continue;
        }
        ASSERT_EQ(Line_Count[1], 4);
        // The outline starts at the corner with the larger X and Y whichever way it was dragged.
        // For up_left that is (300000, 300000), with (100000, 250000) opposite.
        const float x1 = std::max(300000.0f, c.x2), x2 = std::min(300000.0f, c.x2);
        const float y1 = std::max(300000.0f, c.y2), y2 = std::min(300000.0f, c.y2);
        Expect_Points(1, Pairs{{x1, y1}, {x1, y2}});
        Expect_Points(2, Pairs{{x1, y2}, {x2, y2}});
        Expect_Points(3, Pairs{{x2, y2}, {x2, y1}});
        Expect_Points(4, Pairs{{x2, y1}, {x1, y1}});
        for (int line = 1; line <= 4; ++line) EXPECT_EQ(Line_Attr[1][line][0], 15);
        // The four sides share two snapshots, as many as a single line takes.
        EXPECT_EQ(Snapshots() - before, 2);
    }
}

TEST_F(Hand_Drafting, RectangleOfTypedSize) {
    Put_Line(1, {{600000, 600000}, {600000, 900000}});
    Arm(Mode_Rectangle, "四角形");
    // Width 10 cm, no height: a square centred on a free click.
    Boxes("10");
    Press(300000, 300000);
    ASSERT_EQ(Line_Count[1], 5);
    Expect_Points(2, Pairs{{350000, 350000}, {350000, 250000}});
    Expect_Points(4, Pairs{{250000, 250000}, {250000, 350000}});
    EXPECT_EQ(Click_Step, 0);
    EXPECT_EQ(Snapshots(), 2);

    // Near a stored point: the tool waits for the position, then places what the move
    // handler left in the box registers.
    Boxes("10", "4");
    Press(605000, 603000);
    EXPECT_EQ(Click_Step, 1);
    EXPECT_EQ(Grip_X, 600000.0f);
    EXPECT_EQ(Grip_Y, 600000.0f);
    EXPECT_EQ(form->info.Text(), Msg_Table[313]);
    EXPECT_EQ(Line_Count[1], 5);
    // The typed 10 by 4 cm, laid out from the captured point: 100,000 units to the right and
    // 40,000 down.
    Box_X1 = 700000;
    Box_Y1 = 640000;
    Box_X2 = 600000;
    Box_Y2 = 600000;
    // This press only confirms the place. Its own position does not appear in the corners, which
    // come from the box.
    Press(650000, 620000);
    ASSERT_EQ(Line_Count[1], 9);
    Expect_Points(6, Pairs{{700000, 640000}, {700000, 600000}});
    EXPECT_EQ(Click_Step, 0);
}

TEST_F(Hand_Drafting, AnchoredRectangleRefusesANarrowWidth) {
    Put_Line(1, {{600000, 600000}, {600000, 900000}});
    Arm(Mode_Rectangle, "四角形");
    Boxes("0.09");  // 900 units
    Press(605000, 603000);
    // The narrow width passes the first press, since the tool only waits for a position there. The
    // refusal comes with the second press, which makes no line and empties the width box.
    EXPECT_EQ(Click_Step, 1);
    Press(650000, 620000);
    EXPECT_EQ(Line_Count[1], 1);
    EXPECT_EQ(Click_Step, 0);
    EXPECT_EQ(form->Text1.Text(), "");
    EXPECT_EQ(form->info.Text(), "       < 四角形 >" + Msg_Table[4]);
}

}  // namespace
