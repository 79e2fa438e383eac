// The user's road through the menus and the canvas together: a tool chosen on the main menu or
// the toolbox reaches the canvas (a line, parallel lines, a circle), a selection deleted with
// the Delete key, a zoom box chosen with F7.
#include <gtest/gtest.h>

#include "app/calibration.h"
#include "app/messages.h"
#include "app/menus.h"
#include "app/modes.h"
#include "app/run_state.h"
#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "commands/preview_registers.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "core/model/undo.h"
#include "core/files/backup_file.h"
#include "drafting/Form2.h"
#include "drafting/menus/menu_road_fixture.h"
#include "platform/keys.h"
#include "platform/simulate.h"
#include "render/cmd_state.h"

namespace {

using G = Canvas_Gestures;

using Menu_Road = Menu_Road_Test;

TEST_F(Menu_Road, LineRowThenTwoClicksDrawALine) {
    Press_Row(13);
    EXPECT_EQ(Tool_Mode, Mode_Line);
    EXPECT_EQ(form->info.Text(), "    < 直 線 > " + Msg_Table[5]);
    gestures->Click(100000, 100000);
    gestures->Move(150000, 100000, 0);
    gestures->Move(200000, 100000, 0);
    gestures->Click(200000, 100000);
    ASSERT_EQ(Line_Count[1], 1);
    EXPECT_EQ(Line_Npts[1][1], 2);
    EXPECT_FLOAT_EQ(Line_X[1][1][2] - Line_X[1][1][1], 100000);
}

TEST_F(Menu_Road, DeleteKeyRemovesThePickedLines) {
    Put_Line(1, {{100000, 500000}, {300000, 500000}});
    Put_Line(2, {{100000, 550000}, {300000, 550000}});
    Put_Line(3, {{100000, 600000}, {300000, 600000}});
    gestures->Click(200000, 500000, G::Left, G::Shift);
    gestures->Click(200000, 600000, G::Left, G::Shift);
    gestures->Click(400000, 400000, G::Right);
    ASSERT_EQ(Sel_Count, 2);
    ASSERT_TRUE(form->pic9.Has_Focus()) << "the presses gave the canvas the keyboard focus";
    const int snapshots = Snapshots();
    platform::Simulate::Key(*form, platform::vbKeyDelete);
    EXPECT_EQ(Line_Count[1], 1);
    EXPECT_EQ(Line_Y[1][1][1], 550000);
    EXPECT_EQ(Snapshots(), snapshots + 2);
    EXPECT_EQ(Menu_Kind, 1);
    EXPECT_EQ(form->PicMenu1.Left(), form->Frm基地.Left() - form->PicMenu1.Width());
    EXPECT_EQ(Sel_Count, 0);
}

TEST_F(Menu_Road, ParallelRowThenAClickBesideALine) {
    Put_Line(1, {{100000, 200000}, {400000, 200000}});
    Line_Group[1][1] = 2024;
    Press_Row(25);
    EXPECT_EQ(Tool_Mode, Mode_Parallel);
    EXPECT_EQ(Cmd_Name, "平行線");
    form->Text1.Text("2");
    form->Text2.Text("3");
    const int snapshots = Snapshots();
    gestures->Click(250000, 205000);
    ASSERT_EQ(Line_Count[1], 4);
    for (int line = 2; line <= 4; ++line) {
        SCOPED_TRACE(line);
        EXPECT_FLOAT_EQ(Line_Y[1][line][1], 200000 + 20000.0f * static_cast<float>(line - 1));
        EXPECT_EQ(Line_Group[1][line], 2024);
    }
    EXPECT_EQ(Snapshots(), snapshots + 2);
    EXPECT_EQ(Tool_Mode, Mode_Parallel);
    Undo_Back();
    EXPECT_EQ(Line_Count[1], 1);
}

// The toolbox's circle row, a typed size, and a click on an existing point after the preview
// followed the mouse there: the circle takes the size the preview computed.
TEST_F(Menu_Road, ToolboxCircleOfATypedSizeOnAnExistingPoint) {
    Put_Line(1, {{300000, 300000}, {500000, 300000}});
    form->PicMenu4.Move(1575, 300, 1575, Menu_Items[3] * 255);
    form->PicMenu4.Scale(0, 0, 1, Menu_Items[3]);
    const int y = static_cast<int>(form->PicMenu4.Event_Y_To_Pixel(14.5f));
    platform::Simulate::Mouse_Down(form->PicMenu4, 5, y);
    platform::Simulate::Mouse_Up(form->PicMenu4, 5, y);
    EXPECT_EQ(Tool_Mode, Mode_Circle);
    EXPECT_EQ(Shape_Kind, "円");
    form->Text1.Text("1");
    for (int k = 1; k <= 4; ++k) gestures->Move(250000 + 12500.0f * k, 290000 + 2500.0f * k, 0);
    gestures->Click(300000, 300000);
    ASSERT_EQ(Line_Count[1], 2);
    EXPECT_EQ(Line_Npts[1][2], 29);
    EXPECT_EQ(Line_Attr[1][2][3], 1);
    EXPECT_FLOAT_EQ(Line_X[1][2][1], 310000);
    EXPECT_FLOAT_EQ(Line_Y[1][2][1], 300000);
    EXPECT_FLOAT_EQ(Line_X[1][2][8], 299999);
    EXPECT_FLOAT_EQ(Line_Y[1][2][8], 309999);
}

// F7 parks the running command for the zoom box; the box's release zooms and resumes it.
TEST_F(Menu_Road, ZoomBoxFromF7ResumesTheTool) {
    // The calibration of a 4:3 screen, for the zoom.
    const float cal[5] = {0.0048f, 0.92f, 2.0f, 0.522f, 0.586f};
    for (int i = 0; i < 5; ++i) Screen_Cal[i] = cal[i];
    Win_Aspect = 1.32f;
    Item_X[1][2][2] = 1000000;   // right edge of the paper frame
    gestures->Set_Up(0.001f, 0, 0);
    Put_Line(1, {{100000, 100000}, {300000, 200000}});
    Press_Row(13);
    form->pic9.SetFocus();
    const float scale = View_Scale;
    platform::Simulate::Key(*form, platform::vbKeyF1 + 6);
    EXPECT_EQ(Tool_Mode, Mode_Zoom_Box);
    gestures->Drag(100000, 100000, 232000, 199000);
    EXPECT_NE(View_Scale, scale);
    EXPECT_EQ(Tool_Mode, Mode_Line);
    EXPECT_EQ(Cmd_State_Name(), Cmd_State_Free);
}

// A line drawn with two clicks and taken back with Ctrl+Z, again and again with the line tool
// still armed: each cycle ends on the empty drawing, in the tables and in the backup.
TEST_F(Menu_Road, LineDrawnAndUndoneAgainAndAgainLeavesNothing) {
    Press_Row(13);
    for (int cycle = 1; cycle <= 6; ++cycle) {
        SCOPED_TRACE(testing::Message() << "cycle " << cycle);
        const float y = 100000.0f + 50000.0f * cycle;
        gestures->Click(100000, y);
        gestures->Move(150000, y, 0);
        gestures->Click(200000, y);
        ASSERT_EQ(Line_Count[1], 1);
        platform::Simulate::Key(*form, platform::vbKeyA + ('Z' - 'A'), platform::vbCtrlMask);
        EXPECT_EQ(Line_Count[1], 0);
        EXPECT_EQ(Tool_Mode, Mode_Line) << "the tool stays armed";
        ASSERT_EQ(Backup_Restore(), Backup_Status::Restored);
        EXPECT_EQ(Line_Count[1], 0) << "the backup";
    }
}

}  // namespace
