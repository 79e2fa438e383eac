// The point moves driven on the drafting window: "点移動 2" and "点移動 1" chosen on the main
// menu and used by the mouse (pick, moves, drop), with Shift and onto the line's own points, a
// refused move, and the batch selection's "複数点移動" (armed as its batch-menu row arms it).
#include <gtest/gtest.h>

#include <string>

#include "app/menu_registers.h"
#include "app/messages.h"
#include "app/modes.h"
#include "app/tool_state.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/menus/menu_road_fixture.h"

namespace {

using G = Canvas_Gestures;

class Point_Move_Window : public Menu_Road_Test {
protected:
    // A hub at (100000, 80000) where a line of colour 12 and three lines of colour 15 meet.
    void Hub() {
        Put_Line(1, {{100000, 80000}, {100000, 140000}});
        Line_Attr[1][1][0] = 12;
        Put_Line(2, {{100000, 80000}, {160000, 80000}});
        Put_Line(3, {{40000, 80000}, {100000, 80000}});
        Put_Line(4, {{100000, 80000}, {100000, 20000}});
    }
    // Rows 32 and 33 of the main menu.
    void Arm(const std::string& command) {
        Press_Row(command == "点移動 1" ? 32 : 33);
        ASSERT_EQ(Cmd_Name, command);
        ASSERT_EQ(Tool_Mode, Mode_Point_Move);
    }
    // Pick at (x1, y1), move the mouse in a few steps to (x2, y2), drop there.
    void Pick_Move_Drop(float x1, float y1, float x2, float y2, int shift = 0) {
        gestures->Click(x1, y1);
        for (int k = 1; k <= 6; ++k) gestures->Move(x1 + (x2 - x1) * k / 6, y1 + (y2 - y1) * k / 6, 0, shift);
        gestures->Click(x2, y2, G::Left, shift);
    }
};

TEST_F(Point_Move_Window, EndsOfThePickColourFollowTheMouse) {
    Hub();
    Arm("点移動 2");
    Pick_Move_Drop(100000, 80000, 130000, 110000);
    Expect_Points(1, {{100000, 80000}, {100000, 140000}});
    Expect_Points(2, {{130000, 110000}, {160000, 80000}});
    Expect_Points(3, {{40000, 80000}, {130000, 110000}});
    Expect_Points(4, {{130000, 110000}, {100000, 20000}});
    EXPECT_EQ(Snapshots(), 2);
    EXPECT_TRUE(gestures->Xor_Leftovers().empty());
    EXPECT_EQ(Click_Step, 0);
    EXPECT_EQ(Tool_Mode, Mode_Point_Move);
    EXPECT_EQ(form->info.Text(), Msg_Table[81]);
}

TEST_F(Point_Move_Window, ShiftKeepsTheMoveVertical) {
    Hub();
    Arm("点移動 2");
    Pick_Move_Drop(100000, 80000, 110000, 130000, G::Shift);
    Expect_Points(2, {{100000, 130000}, {160000, 80000}});
    Expect_Points(4, {{100000, 130000}, {100000, 20000}});
    EXPECT_TRUE(gestures->Xor_Leftovers().empty());
}

TEST_F(Point_Move_Window, RefusedMoveLeavesEveryLineAsItWas) {
    Hub();
    // Line 2 would be 1,000 units long: the whole move is refused, the drop taken raw (the
    // capture would land on line 2's own far end).
    Arm("点移動 2");
    Pick_Move_Drop(100000, 80000, 159000, 80000);
    Expect_Points(1, {{100000, 80000}, {100000, 140000}});
    Expect_Points(2, {{100000, 80000}, {160000, 80000}});
    Expect_Points(3, {{40000, 80000}, {100000, 80000}});
    Expect_Points(4, {{100000, 80000}, {100000, 20000}});
    EXPECT_EQ(Snapshots(), 2);
    EXPECT_TRUE(gestures->Xor_Leftovers().empty());
}

TEST_F(Point_Move_Window, DropOnTheLinesOwnPointTakesTheRawClick) {
    Put_Line(1, {{20000, 40000}, {60000, 40000}, {100000, 40000}});
    Arm("点移動 1");
    // Dropped 10,000 units from the line's last point: the capture would take that point.
    Pick_Move_Drop(60000, 40000, 90000, 40000);
    Expect_Points(1, {{20000, 40000}, {90000, 40000}, {100000, 40000}});
    EXPECT_EQ(form->info.Text(), "        <点移動 1>" + Msg_Table[85]);
    Pick_Move_Drop(90000, 40000, 60000, 100000);
    Expect_Points(1, {{20000, 40000}, {60000, 100000}, {100000, 40000}});
    EXPECT_EQ(Snapshots(), 4);
    EXPECT_TRUE(gestures->Xor_Leftovers().empty());
}

TEST_F(Point_Move_Window, DropWithoutAMoveLeavesNoPreviewBehind) {
    Put_Line(1, {{20000, 40000}, {60000, 40000}, {100000, 40000}});
    Arm("点移動 1");
    gestures->Click(60000, 40000);
    gestures->Click(60000, 40000);
    Expect_Points(1, {{20000, 40000}, {60000, 40000}, {100000, 40000}});
    EXPECT_TRUE(gestures->Xor_Leftovers().empty());
    EXPECT_EQ(Click_Step, 0);
}

TEST_F(Point_Move_Window, MultiPointMoveMovesThePointsInTheBox) {
    Put_Line(1, {{0, 0}, {50000, 0}});
    Put_Line(2, {{50000, 0}, {50000, 60000}});
    Put_Line(3, {{50000, 10000}, {90000, 10000}}, 7);  // a kind the move leaves alone
    Sel_Count = 3;
    for (int k = 1; k <= 3; ++k) Sel_List[k] = static_cast<std::int16_t>(k);
    Geo_X1 = 40000;
    Geo_Y1 = -10000;
    Geo_X2 = 60000;
    Geo_Y2 = 10000;
    Tool_Mode = Mode_Multi_Point_Move;
    Cmd_Name = "複数点移動";
    form->Text1.Text("1");
    form->Text2.Text("0");
    gestures->Click(150000, 100000);
    Expect_Points(1, {{0, 0}, {60000, 0}});
    Expect_Points(2, {{60000, 0}, {50000, 60000}});
    // Again: the moved points still lie in the box (on its edge).
    gestures->Click(150000, 100000);
    Expect_Points(1, {{0, 0}, {70000, 0}});
    Expect_Points(3, {{50000, 10000}, {90000, 10000}});
    // No angle: along the axis nearest the direction from the middle of the box to the click.
    form->Text2.Text("");
    Geo_X2 = 80000;
    gestures->Click(60000, 100000);
    Expect_Points(1, {{0, 0}, {70000, 10000}});
    EXPECT_EQ(Geo_X1, 40000);
    EXPECT_EQ(Snapshots(), 6);
}

}  // namespace
