// Shift-click selection on the canvas, and the whole road of a user: picks, the batch menu
// on a right click, then a click on a polyline.
#include <gtest/gtest.h>

#include <string>

#include "app/modes.h"
#include "app/run_state.h"
#include "app/tool_state.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "core/model/undo.h"
#include "drafting/Form2.h"
#include "drafting/canvas_gestures.h"
#include "render/draw_state.h"

namespace {

using G = Canvas_Gestures;

class Shift_Click : public Canvas_Test {
protected:
    void SetUp() override {
        Canvas_Test::SetUp();
        Put_Line(1, {{100000, 100000}, {200000, 100000}});
        Put_Line(2, {{100000, 200000}, {200000, 200000}});
        Cur_Layer = 1;
        Mode_Name = "untouched";
    }
};

TEST_F(Shift_Click, OnALineTogglesItAndHalts) {
    for (const Tool_Mode_Id mode : {Mode_Idle, Mode_Halt}) {
        SCOPED_TRACE(mode);
        Sel_Count = 0;
        Tool_Mode = mode;
        gestures->Click(150000, 100000, G::Left, G::Shift);
        EXPECT_EQ(Sel_Count, 1);
        EXPECT_EQ(Sel_List[1], 1);
        EXPECT_EQ(Tool_Mode, Mode_Halt);
        EXPECT_EQ(Cmd_Name, "ピック処理");
        EXPECT_EQ(Mode_Name, "untouched");   // no idle click
    }
    // The same line again: the selection is as it was before the first pick.
    gestures->Click(150000, 100000, G::Left, G::Shift);
    EXPECT_EQ(Sel_Count, 0);
    EXPECT_EQ(Tool_Mode, Mode_Halt);
}

TEST_F(Shift_Click, OnNothingOrInAnotherModeIsAPlainPress) {
    struct Case {
        const char* name;
        Tool_Mode_Id mode;
        float y;                    // 100000 on line 1, 400000 on nothing
        const char* mode_name;      // the idle click empties Mode_Name
        Tool_Mode_Id mode_after;
    };
    const Case cases[] = {{"idle, nothing hit: the idle click", Mode_Idle, 400000, "", Mode_Idle},
                          {"halted, nothing hit: nothing", Mode_Halt, 400000, "untouched", Mode_Halt},
                          {"zoom box on a line: the zoom box", Mode_Zoom_Box, 100000, "untouched", Mode_Zoom_Box}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tool_Mode = c.mode;
        Sel_Count = 0;
        Mode_Name = "untouched";
        Rect_Drag = 0;
        gestures->Press(150000, c.y, G::Left, G::Shift);
        EXPECT_EQ(Sel_Count, 0);
        EXPECT_EQ(Mode_Name, c.mode_name);
        EXPECT_EQ(Tool_Mode, c.mode_after);
        EXPECT_EQ(Rect_Drag, c.mode == Mode_Zoom_Box ? 1 : 0);   // the release clears it
        gestures->Release(150000, c.y, G::Left, G::Shift);
    }
}

class User_Road : public Canvas_Test {};

// Four lines; lines 1 and 3 picked with Shift-clicks, the batch menu by a right click, then an
// idle click on the polyline (line 4) reads its red segment without changing the drawing.
TEST_F(User_Road, PicksBatchMenuAndLineInformation) {
    Put_Line(1, {{100000, 500000}, {300000, 500000}});
    Put_Line(2, {{100000, 550000}, {300000, 550000}});
    Put_Line(3, {{100000, 600000}, {300000, 600000}});
    Put_Line(4, {{100000, 100000}, {223456, 100000}, {223456, 300000}});
    Cur_Layer = 1;
    form->Pic一括Menu.Left(-100000000);

    gestures->Click(200000, 500000, G::Left, G::Shift);
    EXPECT_EQ(form->info.Text(), "1");
    gestures->Click(200000, 600000, G::Left, G::Shift);
    EXPECT_EQ(form->info.Text(), "2");
    EXPECT_EQ(Tool_Mode, Mode_Halt);

    gestures->Click(400000, 400000, G::Right);
    EXPECT_EQ(form->Pic一括Menu.Left(), form->Frm基地.Left() - form->Pic一括Menu.Width());
    EXPECT_EQ(Menu_Kind, 2);
    EXPECT_EQ(Sel_Count, 2);
    EXPECT_EQ(Sel_List[1], 1);
    EXPECT_EQ(Sel_List[2], 3);
    EXPECT_EQ(Tool_Mode, Mode_Idle);
    EXPECT_EQ(Cmd_Name, "");

    Undo_Pos = 0;
    const float corner = Line_X[1][4][2];
    gestures->Click(160000, 100000);
    EXPECT_EQ(form->Text2.Text(), "赤色部 = 12.34Cm/ 0度");
    EXPECT_EQ(Line_Count[1], 4);
    EXPECT_EQ(Line_Npts[1][4], 3);
    EXPECT_EQ(Line_X[1][4][2], corner);
    EXPECT_EQ(Undo_Pos, 0);   // no snapshot
    EXPECT_EQ(Tool_Mode, Mode_Idle);
}

}  // namespace
