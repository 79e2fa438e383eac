// Darts, arcs and standard curves driven on the drafting window: the sewing box's dart row
// with the automatic tool panel, clicks on a dart, the toolbox's three-point arc, and the
// standard curve and back side line armed as their buttons arm them.
#include <gtest/gtest.h>

#include <string>

#include "app/menu_registers.h"
#include "app/modes.h"
#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "commands/canvas_registers.h"
#include "core/model/registers.h"
#include "platform/dialogs.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/canvas/hand_drafting_fixture.h"
#include "generators/autopanel/Form袖.h"
#include "garment/std_curve.h"
#include "platform/platform.h"
#include "platform/simulate.h"

namespace {

// Runs dart, arc and curve tools as a user would, through menu rows or by setting the registers,
// then with clicks and the pointer moves between them. The tools gather their points over one to
// three clicks, counted in Click_Step, and write the result into the global line tables when the
// last one arrives. The dart row also opens the panel form, whose angle box the finishing click
// takes into account. Most expected coordinates follow from plane geometry and can be worked out
// by hand.
class Darts_Curves_Window : public Hand_Drafting_Test {
protected:
    void SetUp() override {
        Hand_Drafting_Test::SetUp();
        gestures->Set_Up(0.001f, 0, 0);
        Snap_On = 0;
    }
    void Worked_Dart() {
        // Four lines joined end to end: seam, leg, leg, seam. The mouth is 40000 wide, from x =
        // 200000 to 240000, and the apex is at (220000, 400000).
        Put_Line(1, {{100000, 300000}, {200000, 300000}});
        Put_Line(2, {{200000, 300000}, {220000, 400000}});
        Put_Line(3, {{220000, 400000}, {240000, 300000}});
        Put_Line(4, {{240000, 300000}, {340000, 300000}});
    }
};

TEST_F(Darts_Curves_Window, DartRowShowsThePanelAndAClickFinishesTheDart) {
    Worked_Dart();
    Menu_Row(form->PicMenu5, 2);
    EXPECT_EQ(Tool_Mode, Mode_Dart_End);
    EXPECT_EQ(Tool_Name, "ダーツ処理");
    ASSERT_TRUE(Form袖().Visible());
    EXPECT_EQ(Form袖().Frm_ダーツ山.Left(), 0);
    EXPECT_EQ(Form袖().Textダーツ角度.Text(), "0");
    gestures->Click(190000, 300000);
    ASSERT_EQ(Line_Count[1], 8);
    Expect_Points(8, {{200000, 300000}, {220000, 291666.7f}, {240000, 300000}});
    Expect_Points(7, {{220000, 271666.7f}, {220000, 400000}});
    Expect_Points(2, {{196077.7f, 280388.4f}, {220000, 400000}});
    Expect_Points(3, {{243922.3f, 280388.4f}, {220000, 400000}});
    EXPECT_FALSE(Form袖().Visible());
    Undo_Back();
    EXPECT_EQ(Line_Count[1], 4);
    Expect_Points(2, {{200000, 300000}, {220000, 400000}});
}

TEST_F(Darts_Curves_Window, TypedAngleOpensADartFirst) {
    Put_Line(1, {{100000, 300000}, {200000, 300000}});
    Put_Line(2, {{200000, 300000}, {300000, 300000}});
    Put_Line(3, {{200000, 300000}, {200000, 400000}});
    Menu_Row(form->PicMenu5, 2);
    // The press empties the box, which held the 0 from the panel's opening, so that a typed number
    // replaces it instead of being added to it.
    platform::Simulate::Mouse_Down(Form袖().Textダーツ角度, 5, 5, 1);
    EXPECT_EQ(Form袖().Textダーツ角度.Text(), "");
    Form袖().Textダーツ角度.Text("10");
    gestures->Click(190000, 300000);
    ASSERT_EQ(Line_Count[1], 8);
    // The seam turned 10 degrees about the apex; the panel stays for the next dart.
    EXPECT_NEAR(Line_X[1][1][2], 182635.2, 1);
    EXPECT_NEAR(Line_Y[1][1][2], 301519.2, 1);
    EXPECT_TRUE(Form袖().Visible());
}

TEST_F(Darts_Curves_Window, ThreePointArcFromTheToolbox) {
    Menu_Row(form->PicMenu4, 16);
    ASSERT_EQ(Tool_Mode, Mode_Arc3);
    EXPECT_EQ(Cmd_Name, "三点円弧");
    gestures->Click(100000, 200000);
    EXPECT_EQ(Rubber_On, -1);
    gestures->Move(150000, 150000, 0);
    gestures->Click(150000, 150000);
    gestures->Move(200000, 200000, 0);
    gestures->Click(200000, 200000);
    ASSERT_EQ(Line_Count[1], 1);
    EXPECT_EQ(Line_Attr[1][1][0], 8);
    // The arc runs between the outer points (clockwise about its centre).
    const int n = Line_Npts[1][1];
    // The sum of both end abscissas, 100000 + 200000, is the same whichever end the arc starts
    // from.
    EXPECT_NEAR(Line_X[1][1][1] + Line_X[1][1][n], 300000, 2);
    EXPECT_NEAR(Line_Y[1][1][1], 200000, 1);
    EXPECT_EQ(Click_Step, 0);
    EXPECT_EQ(Band_Pts[0], 9999.0f);
}

// The curve is stored from the second click to the first: point 1 is at x = 300000 and point 6 at
// 382000.
TEST_F(Darts_Curves_Window, StandardCurveBetweenTwoClicks) {
    Tool_Mode = Mode_Std_Curve;
    Std_Curve_Name = "後衿ぐり";
    Click_Step = 0;
    gestures->Click(382000, 275000);
    EXPECT_EQ(Rubber_On, -1);
    gestures->Move(300000, 300000, 0);
    gestures->Click(300000, 300000);
    ASSERT_EQ(Line_Count[1], 1);
    EXPECT_EQ(Line_Npts[1][1], 6);
    EXPECT_FLOAT_EQ(Line_X[1][1][1], 300000);
    EXPECT_FLOAT_EQ(Line_X[1][1][6], 382000);
    EXPECT_EQ(Line_Attr[1][1][3], 1);
    EXPECT_EQ(Click_Step, 0);
}

TEST_F(Darts_Curves_Window, BackSideLineFromThreeClicks) {
    // The three-point arc uses this same mode; Cmd_Name alone selects the back side line here, so
    // both registers have to be set.
    Tool_Mode = Mode_Arc3;
    Cmd_Name = "背の脇線作成";
    Click_Step = 0;
    gestures->Click(300000, 500000);
    gestures->Move(360000, 252000, 0);
    gestures->Click(360000, 252000);
    gestures->Move(330000, 500000, 0);
    gestures->Click(330000, 500000);
    ASSERT_EQ(Line_Count[1], 4);
    EXPECT_FLOAT_EQ(Grip_X2, 360000);
    EXPECT_FLOAT_EQ(Pan_X, 330000);
    EXPECT_EQ(Line_Attr[1][3][2], 98);
    EXPECT_NE(form->Text送る.Text().find("イセ"), std::string::npos);
    EXPECT_EQ(Click_Step, 0);
}

TEST_F(Darts_Curves_Window, DrawnDartFromThreeClicks) {
    Tool_Mode = Mode_Dart;
    Click_Step = 0;
    form->cダーツ.Text("");
    gestures->Click(100000, 100000);
    gestures->Move(110000, 200000, 0);
    gestures->Click(110000, 200000);
    gestures->Move(120000, 100000, 0);
    gestures->Click(120000, 100000);
    ASSERT_EQ(Line_Count[1], 4);
    // The lines form a closed outline, each starting where the one before ended. The second click
    // at x = 110000 is not a corner itself: the two lower corners lie 5000 to either side of it.
    Expect_Points(1, {{100000, 100000}, {105000, 200000}});
    Expect_Points(2, {{105000, 200000}, {120000, 100000}});
    Expect_Points(3, {{120000, 100000}, {115000, 200000}});
    Expect_Points(4, {{115000, 200000}, {100000, 100000}});
    EXPECT_EQ(Line_Attr[1][1][0], 15);
    EXPECT_EQ(Snapshots(), 2);
}

// A dart width with no number or none a line of the drawing can take is refused by the box's
// name at the third click: nothing is drawn and the tool starts again.
TEST_F(Darts_Curves_Window, ADartWidthNoLineCanTakeIsRefused) {
    // The widths fail for different reasons. 300 nines are about 1e300, which fits a double but
    // not a float; 1e30 fits a float but is far outside the range; abc is no number.
    const struct {
        std::string width, refusal;
    } cases[] = {
        {std::string(300, '9'), "        ダーツ は [ -1000～1000 ] の範囲内でお使い下さい。"},
        {"1e30", "        ダーツ は [ -1000～1000 ] の範囲内でお使い下さい。"},
        {"abc", "        ダーツ には数値を入力して下さい。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        Tool_Mode = Mode_Dart;
        Click_Step = 0;
        form->cダーツ.Text(c.width);
        platform::Dialog_Script::Clear();
        // The answer has to be queued before the clicks, because the message box opens during the
        // third one.
        platform::Dialog_Script::Answer_Message(platform::vbOK);
        gestures->Click(100000, 100000);
        gestures->Move(110000, 200000, 0);
        gestures->Click(110000, 200000);
        gestures->Move(120000, 100000, 0);
        gestures->Click(120000, 100000);
        ASSERT_EQ(platform::Dialog_Script::Shown().size(), 1u);
        EXPECT_EQ(platform::Dialog_Script::Shown()[0].prompt, c.refusal);
        EXPECT_EQ(Line_Count[1], 0);
        EXPECT_EQ(Click_Step, 0);
    }
}

// The limit belongs to the smaller mark: a line of exactly 20000 gets .3 and one unit more gets
// 0.7. The press writes the size into Text1 and adds two lines to the one clicked.
TEST_F(Darts_Curves_Window, FoldMarkSizedByTheLine) {
    struct Case {
        const char* name;
        float length;
        const char* size;
    };
    const Case cases[] = {{"at_20000", 20000, ".3"}, {"above_20000", 20001, "0.7"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Line_Count[1] = 0;
        Put_Line(1, {{100000, 100000}, {100000 + c.length, 100000}});
        Tool_Mode = Mode_Fold_Mark;
        form->Text1.Text("");
        gestures->Click(110000, 105000);
        EXPECT_EQ(form->Text1.Text(), c.size);
        ASSERT_EQ(Line_Count[1], 3);
        EXPECT_EQ(Line_Attr[1][2][6], 3);
        EXPECT_EQ(Line_Attr[1][3][6], 3);
    }
}

}  // namespace
