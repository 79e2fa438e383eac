// The tools that make lines meet, chosen on the drawn main menu and driven by presses on the
// canvas as a person drives them: tip matching and its undo step, extend/cut/split against a
// line and against a typed circle, and the join chain re-armed by the right button.
#include <gtest/gtest.h>

#include "app/messages.h"
#include "app/modes.h"
#include "app/tool_state.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/menus/menu_road_fixture.h"
#include "platform/simulate.h"

namespace {

using G = Canvas_Gestures;

class Crossing_Road : public Menu_Road_Test {
protected:
    void SetUp() override {
        Menu_Road_Test::SetUp();
        // The toolbar 4 cells across, 8 down, 20 pixels each; the view with room below the X axis.
        form->Pic7.BorderStyle(0);
        form->Pic7.Move(3000, 0, 4 * 20 * 15, 8 * 20 * 15);
        form->Pic7.Scale(0, 0, 4, 8);
        gestures->Set_Up(0.004f, 0, 100000);
    }
    void Undo_Cell() {
        platform::Simulate::Mouse_Down(form->Pic7, 10, 90);  // cell 17: column 1, row 5
        platform::Simulate::Mouse_Up(form->Pic7, 10, 90);
    }
};

TEST_F(Crossing_Road, TipMatchingRowTwoPressesAndOneUndoStep) {
    Put_Line(1, {{0, 0}, {100000, 0}});
    Put_Line(2, {{50000, -50000}, {50000, -10000}});
    Press_Row(20);
    ASSERT_EQ(Tool_Mode, Mode_Tip_Align);
    EXPECT_EQ(form->info.Text(), Msg_Table[70]);
    gestures->Click(90000, 0);
    gestures->Click(50000, -20000);
    Expect_Points(1, {{0, 0}, {50000, 0}});
    Expect_Points(2, {{50000, -50000}, {50000, 0}});
    Undo_Cell();
    Expect_Points(1, {{0, 0}, {100000, 0}});
    Expect_Points(2, {{50000, -50000}, {50000, -10000}});
}

TEST_F(Crossing_Road, ExtendCutSplitRowCutsSplitsAndExtends) {
    Put_Line(1, {{60000, -50000}, {60000, 50000}});
    Put_Line(2, {{0, 0}, {100000, 0}});
    Put_Line(3, {{0, 20000}, {100000, 20000}});
    Put_Line(4, {{0, -20000}, {40000, -20000}});
    Press_Row(17);
    ASSERT_EQ(Tool_Mode, Mode_Cut_Extend);
    for (const auto& [x, y] : Pairs{{95000, 0}, {62000, 20000}, {35000, -20000}}) {
        gestures->Click(60000, 45000);
        gestures->Click(x, y);
    }
    ASSERT_EQ(Line_Count[1], 5);
    Expect_Points(2, {{0, 0}, {60000, 0}});
    Expect_Points(3, {{0, 20000}, {60000, 20000}});
    Expect_Points(4, {{0, -20000}, {60000, -20000}});
    Expect_Points(5, {{60000, 20000}, {100000, 20000}});
}

TEST_F(Crossing_Road, CircleRowPlacesATypedCircleThatCutsOnce) {
    Put_Line(1, {{0, 0}, {100000, 0}});
    Press_Row(19);
    ASSERT_EQ(Tool_Mode, Mode_Cut_Extend);
    EXPECT_EQ(Cmd_Name, "円");
    form->Text1.Text("2");
    gestures->Move(110000, 10000, 0);
    gestures->Move(100000, 0, 0);
    gestures->Click(100000, 0);
    ASSERT_EQ(Line_Npts[1][0], 29);
    EXPECT_EQ(Cmd_Name, "円交点");
    // The preview's radius, 2 cm: the first point lies 20,000 units below the centre.
    EXPECT_NEAR(Line_Y[1][0][1], -20000, 1);
    gestures->Click(95000, 0);
    Expect_Points(1, {{0, 0}, {80000, 0}});
    EXPECT_EQ(Line_Npts[1][0], 0);
    EXPECT_EQ(Cmd_Name, "円");
    EXPECT_TRUE(gestures->Xor_Leftovers().empty());
}

TEST_F(Crossing_Road, JoinRowTwoPressesThenTheRightButtonRearms) {
    Put_Line(1, {{0, 0}, {50000, 0}});
    Put_Line(2, {{50000, 0}, {50000, 40000}});
    Press_Row(30);
    ASSERT_EQ(Tool_Mode, Mode_Join);
    gestures->Click(20000, 0);
    gestures->Click(50000, 30000);
    ASSERT_EQ(Line_Count[1], 1);
    Expect_Points(1, {{0, 0}, {50000, 0}, {50000, 40000}});
    gestures->Click(150000, 30000, G::Right);
    EXPECT_EQ(Tool_Mode, Mode_Join);
    EXPECT_EQ(Click_Step, 0);
}

}  // namespace
