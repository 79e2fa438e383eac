// The view menu ショートカット chosen by its function and Ctrl keys, with the focus in an entry
// box or on the canvas: toggles, redraws that resume the running command, views, save, undo
// and redo at the ends of the ring, previous view on an empty drawing, the batch menu.
#include <filesystem>

#include "app/modes.h"
#include "app/undo_steps.h"
#include "commands/preview_registers.h"
#include "core/basic/basic.h"
#include "core/model/tables.h"
#include "core/model/undo.h"
#include "menu_fixture.h"
#include "platform/color.h"
#include "render/cmd_state.h"

namespace {

using View_Menu = Menu_Test;

constexpr int F(int n) { return platform::vbKeyF1 + n - 1; }
constexpr int Ctrl = platform::vbCtrlMask;

TEST_F(View_Menu, OrthogonalAndCaptureTogglesShowTheirState) {
    f->Text1.SetFocus();
    Key(F(1));
    EXPECT_EQ(f->Chec直交.Value(), 0);
    EXPECT_EQ(f->info.Text(), Msg_Table[122]);
    Key(F(1));
    EXPECT_EQ(f->Chec直交.Value(), 1);
    EXPECT_EQ(f->info.Text(), Msg_Table[121]);
    EXPECT_EQ(Menu_State, "Menu出てません");
    Key(F(2));
    EXPECT_EQ(f->Chec点捕.Value(), 0);
    EXPECT_EQ(f->info.Text(), Msg_Table[124]);
}

// The toggles and the redraws park the running command and bring it back.
TEST_F(View_Menu, TogglesAndRedrawsResumeTheRunningCommand) {
    for (int key : {F(1), F(3), platform::vbKeyA + ('C' - 'A')}) {
        SCOPED_TRACE(testing::Message() << "key " << key);
        Press_Row(13);
        Click_Step = 1;
        f->pic9.SetFocus();
        Menu_State = "Menu出てます";
        Key(key, key < F(1) ? Ctrl : 0);
        EXPECT_EQ(Menu_State, "Menu出てません");
        EXPECT_EQ(Tool_Mode, Mode_Line);
        EXPECT_EQ(Click_Step, 1);
        EXPECT_EQ(Cmd_State_Name(), Cmd_State_Free);
    }
}

TEST_F(View_Menu, ViewToolsArmTheirModes) {
    struct Case {
        int key, shift;
        Tool_Mode_Id mode;
        int entry;
    };
    const Case cases[] = {{F(5), 0, Mode_Pan, 26}, {F(6), 0, Mode_Real_Size, 200}, {F(7), 0, Mode_Zoom_Box, 21}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << c.key);
        Cmd_State_Restore();
        Work_Int = 5;
        Key(c.key, c.shift);
        EXPECT_EQ(Tool_Mode, c.mode);
        EXPECT_EQ(f->info.Text(), Msg_Table[c.entry]);
    }
    EXPECT_EQ(Work_Int, 0);
}

// F4 and F8 bring the main menu back only when no tool is armed; an armed tool resumes.
TEST_F(View_Menu, InitialAndWholeViewBringTheMenuOnlyWithoutATool) {
    for (int key : {F(4), F(8)}) {
        SCOPED_TRACE(testing::Message() << "key " << key);
        Press_Row(1);
        Key(key);
        EXPECT_TRUE(Main_Menu_Out());
        Press_Row(13);
        Key(key);
        EXPECT_EQ(Tool_Mode, Mode_Line);
        EXPECT_FALSE(Main_Menu_Out());
    }
    Drag_Count = 3;
    Key(platform::vbKeyA, Ctrl);
    EXPECT_EQ(Drag_Count, 0);
}

// Ctrl+D zooms out (the scale x 0.2 first), Ctrl+F in, around the model point last under the
// mouse; the running command goes on.
TEST_F(View_Menu, ZoomKeysFrameTheMousePoint) {
    struct Case {
        int key;
        float scale;   // View_Scale the window is computed with
    };
    const Case cases[] = {{platform::vbKeyA + ('D' - 'A'), 0.004f * 0.2f}, {platform::vbKeyA + ('F' - 'A'), 0.004f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << c.key);
        Press_Row(13);
        View_Scale = 0.004f;
        Wheel_X = 500000;
        Wheel_Y = 300000;
        Key(c.key, Ctrl);
        EXPECT_FLOAT_EQ(Geo_X1, 500000 - 1024 / c.scale);
        EXPECT_FLOAT_EQ(Geo_Y1, 300000 - 768 / c.scale);
        EXPECT_FLOAT_EQ(Geo_X2, 500000 + 1024 / c.scale);
        EXPECT_FLOAT_EQ(Geo_Y2, 300000 + 768 / c.scale);
        EXPECT_EQ(Tool_Mode, Mode_Line);
    }
}

TEST_F(View_Menu, UndoAndRedoRefuseAtTheEndsOfTheRing) {
    struct Case {
        int key;
        std::int16_t pos;
        int entry;
    };
    const Case cases[] = {{platform::vbKeyA + ('Z' - 'A'), 3, 101},
                          {platform::vbKeyA + ('X' - 'A'), 121, 102},
                          {platform::vbKeyA + ('Y' - 'A'), 121, 102}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << c.key);
        Press_Row(13);
        Undo_Pos = c.pos;
        Sel_Count = 2;
        Key(c.key, Ctrl);
        EXPECT_EQ(f->info.Text(), Msg_Table[c.entry]);
        EXPECT_EQ(Undo_Pos, c.pos);
        EXPECT_EQ(Sel_Count, 0);
        EXPECT_EQ(Tool_Mode, 0) << "the command has ended all the same";
    }
}

// Ctrl+Z undoes the drawing while the upper entry box has the focus; Ctrl+X steps forward.
TEST_F(View_Menu, UndoStepsTheDrawingEvenFromAnEntryBox) {
    Cur_Layer = 1;
    Line_Count[1] = 1;
    Undo_Push();
    Line_Count[1] = 2;
    Undo_Push();
    f->Text1.SetFocus();
    f->Text1.Text("12");
    Key(platform::vbKeyA + ('Z' - 'A'), Ctrl);
    EXPECT_EQ(Line_Count[1], 1);
    EXPECT_EQ(f->Text1.Text(), "12") << "the box's own undo did not run";
    Key(platform::vbKeyA + ('X' - 'A'), Ctrl);
    EXPECT_EQ(Line_Count[1], 2);
}

TEST_F(View_Menu, PreviousViewRefusesOnAnEmptyDrawing) {
    Line_Count[1] = 0;
    Cmd_Name = "直 線";
    Key(platform::vbKeyA + ('V' - 'A'), Ctrl);
    EXPECT_EQ(f->info.Text(), "        < 前画面 >" + Msg_Table[10]);
    EXPECT_EQ(f->info.BackColor(), platform::RGB(255, 0, 0));
    EXPECT_EQ(Cmd_Name, "");
    Key(platform::vbKeyA + ('B' - 'A'), Ctrl);
    EXPECT_EQ(f->info.Text(), "        < 先画面 >" + Msg_Table[10]);
    Key(F(3));
    EXPECT_EQ(f->info.BackColor(), platform::RGB(64, 64, 64)) << "every entry takes the warning colour off";
}

TEST_F(View_Menu, SaveWritesTheCurrentFormat) {
    const std::string path = (dir_ / "out.tca").string();
    platform::Dialog_Script::Answer_File(path);
    Key(platform::vbKeyA + ('S' - 'A'), Ctrl);
    EXPECT_EQ(Cmd_Name, "保存_New");
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(basic::Trim(Read("out.tca").substr(100, 100)), "5");
}

TEST_F(View_Menu, F12BringsTheBatchMenu) {
    f->Pic一括Menu.Left(-100000000);
    Key(F(12));
    EXPECT_EQ(Menu_Kind, 3);
    EXPECT_EQ(f->Pic一括Menu.Left(), f->Frm基地.Left() - f->Pic一括Menu.Width());
    EXPECT_EQ(f->ショートカット(6560).Caption(), "Menu");
    EXPECT_EQ(f->ショートカット(6560).Shortcut(), "F12");
}

}  // namespace
