// The hand-drafting tools driven the way a user does on the drafting window: presses and moves
// on the canvas, the right button, the undo cell of the toolbar; the drawing, the snapshots, the
// canvas left clean of rubber bands and the main backup read back. The main menu's rows come
// with the main menu: the tools are armed here as those rows arm them (Tool_Mode, Cmd_Name).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/modes.h"
#include "app/options.h"
#include "app/tool_state.h"
#include "core/files/backup_file.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "core/model/undo.h"
#include "drafting/Form2.h"
#include "drafting/canvas/hand_drafting_fixture.h"
#include "drafting/canvas_gestures.h"
#include "output/out_line.h"
#include "platform/simulate.h"

namespace {

using G = Canvas_Gestures;

class Line_Tools_Window : public Hand_Drafting_Test {
protected:
    void SetUp() override {
        Hand_Drafting_Test::SetUp();
        // The toolbar as laid out: 4 cells across, 8 down, 20 pixels each.
        form->Pic7.BorderStyle(0);
        form->Pic7.Move(3000, 0, 4 * 20 * 15, 8 * 20 * 15);
        form->Pic7.Scale(0, 0, 4, 8);
    }
    // The mouse travels to (x, y) in a few moves with no button held, then presses there.
    void Move_And_Press(float from_x, float from_y, float x, float y, int button = G::Left) {
        for (int k = 1; k <= 4; ++k)
            gestures->Move(from_x + (x - from_x) * k / 4, from_y + (y - from_y) * k / 4, 0);
        gestures->Press(x, y, button);
        gestures->Release(x, y, button);
    }
    void Undo_Cell() {
        platform::Simulate::Mouse_Down(form->Pic7, 10, 90);  // cell 17: column 1, row 5
        platform::Simulate::Mouse_Up(form->Pic7, 10, 90);
    }
    // The main backup holds what the tables hold.
    static void Expect_Backup_Agrees() {
        const std::int16_t count = Line_Count[1];
        std::vector<Pairs> lines;
        for (int line = 1; line <= count; ++line) {
            Pairs points;
            for (int k = 1; k <= Line_Npts[1][line]; ++k) points.emplace_back(Line_X[1][line][k], Line_Y[1][line][k]);
            lines.push_back(points);
        }
        Backup_Name = "";
        ASSERT_EQ(Backup_Restore(), Backup_Status::Restored);
        ASSERT_EQ(Line_Count[1], count);
        for (int line = 1; line <= count; ++line) {
            Pairs points;
            for (int k = 1; k <= Line_Npts[1][line]; ++k) points.emplace_back(Line_X[1][line][k], Line_Y[1][line][k]);
            EXPECT_EQ(points, lines[line - 1]) << "line " << line;
        }
    }
};

TEST_F(Line_Tools_Window, StraightLineByTwoClicks) {
    Tool_Mode = Mode_Line;
    Move_And_Press(100000, 100000, 300000, 300000);
    EXPECT_EQ(Rubber_On, -1);
    Move_And_Press(300000, 300000, 500000, 400000);
    ASSERT_EQ(Line_Count[1], 1);
    Expect_Points(1, {{300000, 300000}, {500000, 400000}});
    EXPECT_EQ(Line_Attr[1][1][0], 15);
    EXPECT_EQ(Snapshots(), 2);
    EXPECT_TRUE(gestures->Xor_Leftovers().empty());
    EXPECT_EQ(Tool_Mode, Mode_Line);
}

TEST_F(Line_Tools_Window, PolylineOfThreeClicksFinishedByTheRightButton) {
    Tool_Mode = Mode_Polyline;
    Cmd_Name = "折れ線";
    Move_And_Press(100000, 100000, 200000, 200000);
    Move_And_Press(200000, 200000, 400000, 200000);
    Move_And_Press(400000, 200000, 400000, 450000);
    Move_And_Press(400000, 450000, 600000, 500000, G::Right);
    ASSERT_EQ(Line_Count[1], 1);
    Expect_Points(1, {{200000, 200000}, {400000, 200000}, {400000, 450000}});
    EXPECT_EQ(Line_Attr[1][1][3], 0);
    EXPECT_EQ(Tool_Mode, Mode_Polyline);
    EXPECT_EQ(Click_Step, 0);
    EXPECT_EQ(Snapshots(), 2);
    EXPECT_TRUE(gestures->Xor_Leftovers().empty());
}

TEST_F(Line_Tools_Window, RectangleByTwoCorners) {
    Tool_Mode = Mode_Rectangle;
    Move_And_Press(100000, 100000, 300000, 300000);
    EXPECT_EQ(Rubber_Rect, -1);
    Move_And_Press(300000, 300000, 500000, 450000);
    ASSERT_EQ(Line_Count[1], 4);
    Expect_Points(1, {{500000, 450000}, {500000, 300000}});
    Expect_Points(3, {{300000, 300000}, {300000, 450000}});
    EXPECT_EQ(Snapshots(), 2);
    EXPECT_TRUE(gestures->Xor_Leftovers().empty());
    EXPECT_EQ(Tool_Mode, Mode_Rectangle);
    EXPECT_EQ(Click_Step, 0);
}

TEST_F(Line_Tools_Window, TypedLengthAndAngleThenAnUndoStep) {
    Tool_Mode = Mode_Line;
    Cmd_Name = "直 線";
    form->Text1.Text("10");
    form->Text2.Text("30");
    Move_And_Press(100000, 100000, 300000, 300000);
    ASSERT_EQ(Line_Count[1], 1);
    EXPECT_NEAR(Line_X[1][1][2] - Line_X[1][1][1], 86602.54, 0.05);
    EXPECT_NEAR(Line_Y[1][1][2] - Line_Y[1][1][1], -50000.0, 0.05);
    form->Text1.Text("5");
    form->Text2.Text("90");
    Move_And_Press(300000, 300000, 600000, 300000);
    ASSERT_EQ(Line_Count[1], 2);
    EXPECT_NEAR(Line_Y[1][2][2] - Line_Y[1][2][1], -50000.0, 0.05);
    Expect_Backup_Agrees();

    Undo_Cell();
    EXPECT_EQ(Line_Count[1], 1);
    Expect_Backup_Agrees();
}

}  // namespace
