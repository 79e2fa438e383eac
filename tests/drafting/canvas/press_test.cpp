// The press frame of the canvas: conversion, the error trap, the print-panel test, the
// buttons and the presses that reach no branch.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/menu_registers.h"
#include "app/modes.h"
#include "app/tool_state.h"
#include "commands/canvas_registers.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/canvas_gestures.h"
#include "platform/dialogs.h"
#include "platform/picture.h"
#include "platform/platform.h"
#include "platform/screen.h"
#include "platform/simulate.h"
#include "render/draw_state.h"
#include "render/view.h"

namespace {

using G = Canvas_Gestures;

// What a press may change beyond Drag_Count, Mouse_X/Y and Cursor_X/Y.
struct Press_State {
    Tool_Mode_Id mode = Tool_Mode;
    std::string cmd = Cmd_Name, menu = Menu_State, mode_name = Mode_Name;
    std::int16_t step = Click_Step, sel = Sel_Count, line = Cur_Line, fabric = Fabric_Mode;
    std::int16_t flags[5] = {Rect_Drag, Pack_Drag, Pan_Drag, Middle_Drag, Rubber_On};
    float box[4] = {Box_X1, Box_Y1, Box_X2, Box_Y2};
    float view[3] = {View_Scale, View_OffX, View_OffY};
    bool operator==(const Press_State&) const = default;
};

class Canvas_Press : public Canvas_Test {};

TEST_F(Canvas_Press, ConvertsThePressPointInSinglePrecision) {
    gestures->Set_Up(2, 100, -50);
    Tool_Mode = 7;
    gestures->Press_At_Canvas(400, 300);
    EXPECT_FLOAT_EQ(Mouse_X, 100);
    EXPECT_FLOAT_EQ(Mouse_Y, 200);
    const platform::Cursor_Point cursor = platform::GetCursorPos();
    EXPECT_EQ(Cursor_X, cursor.x);
    EXPECT_EQ(Cursor_Y, cursor.y);

    // 1 / 3 and the offset in single precision, not double.
    gestures->Set_Up(3, 0.1f, 0);
    gestures->Press_At_Canvas(1, 0);
    EXPECT_EQ(Mouse_X, 1.0f / 3.0f - 0.1f);
}

TEST_F(Canvas_Press, AViewWithoutScaleEndsThePressAfterThePrintPanelTest) {
    gestures->Set_Up(0, 0, 0);
    form->Frm_印刷3.Left(10);
    Tool_Mode = 0;
    Drag_Count = 5;
    Mouse_X = 7;
    Mouse_Y = 8;
    gestures->Press_At_Canvas(100, 100);
    EXPECT_EQ(Drag_Count, 0);
    EXPECT_EQ(Tool_Mode, Mode_Print_Page3);
    EXPECT_FLOAT_EQ(Mouse_X, 7);
    EXPECT_FLOAT_EQ(Mouse_Y, 8);
}

TEST_F(Canvas_Press, APressWithoutABranchChangesOnlyTheFrameRegisters) {
    Put_Line(1, {{100000, 100000}, {200000, 100000}});
    // No branch, the halted selection state, and modes no branch takes.
    const Tool_Mode_Id modes[] = {7, 3001, 9999, -1, 127, 149};
    for (const Tool_Mode_Id mode : modes) {
        SCOPED_TRACE(mode);
        Tool_Mode = mode;
        Cmd_Name = "作図中";
        Click_Step = 2;
        Drag_Count = 9;
        const Press_State before;
        gestures->Clear_Log();
        gestures->Press(150000, 100000);
        EXPECT_EQ(Press_State(), before);
        EXPECT_EQ(Drag_Count, 0);
        EXPECT_FLOAT_EQ(Mouse_X, 150000);
        EXPECT_FLOAT_EQ(Mouse_Y, 100000);
        EXPECT_TRUE(form->pic9.Drawing_Log().empty());
    }
}

TEST_F(Canvas_Press, ThePrintPanelTakesEveryButton) {
    form->Frm_印刷3.Left(10);
    for (const int button : {G::Left, G::Middle}) {
        SCOPED_TRACE(button);
        Tool_Mode = Mode_Idle;
        Mode_Name = "keep";
        gestures->Click(150000, 100000, button);
        EXPECT_EQ(Tool_Mode, Mode_Print_Page3);
        EXPECT_EQ(Mode_Name, "keep");   // no idle click
    }
}

TEST_F(Canvas_Press, TheMiddleButtonGrabsTheViewInAnyMode) {
    struct Case {
        const char* name;
        Tool_Mode_Id mode;
        std::int16_t fabric;
        const char* slot;
    };
    const Case cases[] = {{"polyline, markers on", Mode_Polyline, 0, "点表示中"},
                          {"idle, fabric display", Mode_Idle, 2, "点表示中"},
                          {"join, markers already off", Mode_Join, 1, "点非表示中"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tool_Mode = c.mode;
        Cmd_Name = "作図中";
        Click_Step = 3;
        Fabric_Mode = c.fabric;
        Middle_Drag = Pan_Drag = 0;
        gestures->Press(100000, 200000, G::Middle);
        EXPECT_EQ(Tool_Mode, c.mode);
        EXPECT_EQ(Cmd_Name, "作図中");
        EXPECT_EQ(Click_Step, 3);
        EXPECT_EQ(Middle_Drag, -1);
        EXPECT_EQ(Pan_Drag, 1);
        EXPECT_FLOAT_EQ(Pan_X, 100000);
        EXPECT_FLOAT_EQ(Pan_Y, 200000);
        EXPECT_EQ(Fabric_Mode, 1);
        EXPECT_EQ(Str_Slots[0], c.slot);
        EXPECT_EQ(Draw_Target, "temp\\moov.cur");
    }
}

// Mode 112 grabs like the middle button but leaves Middle_Drag alone; the pan cursor of the
// program folder becomes the window's pointer, and the finisher gives the default back.
TEST_F(Canvas_Press, PanModeGrabsWithThePanCursor) {
    const std::filesystem::path built = std::filesystem::path(std::getenv("DRIMOSA_APP_DIR")) / "temp" / "moov.cur";
    ASSERT_TRUE(std::filesystem::exists(built)) << built;
    const platform::Picture hand = platform::LoadPicture(built.string());
    EXPECT_EQ(hand.Width_Pixels(), 32);
    EXPECT_EQ(hand.Pixel(16, 20), 0xFFFFFF);   // the palm
    EXPECT_EQ(hand.Pixel(9, 20), 0x000000);    // its outline
    std::filesystem::copy_file(built, Path("temp/moov.cur"));

    Tool_Mode = Mode_Pan;
    Fabric_Mode = 0;
    gestures->Press(50000, 75000);
    EXPECT_EQ(Tool_Mode, Mode_Pan);
    EXPECT_EQ(Pan_Drag, 1);
    EXPECT_EQ(Middle_Drag, 0);
    EXPECT_FLOAT_EQ(Pan_X, 50000);
    EXPECT_FLOAT_EQ(Pan_Y, 75000);
    EXPECT_EQ(Fabric_Mode, 1);
    EXPECT_EQ(Str_Slots[0], "点表示中");
    EXPECT_EQ(form->MousePointer(), platform::vbCustom);

    gestures->Click(50000, 75000, G::Right);
    EXPECT_EQ(form->MousePointer(), platform::vbDefault);
}

TEST_F(Canvas_Press, ZoomBoxModeArmsTheRectangleAtThePressPoint) {
    Tool_Mode = Mode_Zoom_Box;
    const float view[3] = {View_Scale, View_OffX, View_OffY};
    gestures->Press(125000, 50000);
    EXPECT_EQ(Rect_Drag, 1);
    EXPECT_EQ(Sel_Method, 1);
    EXPECT_EQ(Pack_Drag, 1);
    EXPECT_EQ(Menu_State, "ボタンズーム");
    EXPECT_FLOAT_EQ(Box_X1, 125000);
    EXPECT_FLOAT_EQ(Box_X2, 125000);
    EXPECT_FLOAT_EQ(Box_Y1, 50000);
    EXPECT_FLOAT_EQ(Box_Y2, 50000);
    EXPECT_EQ(Tool_Mode, Mode_Zoom_Box);
    EXPECT_EQ(View_Scale, view[0]);
    EXPECT_EQ(View_OffX, view[1]);
    EXPECT_EQ(View_OffY, view[2]);
}

// Real Qt mouse events on a canvas of two pixels a unit: the toolkit's button codes and the
// Shift bit reach the right branches and the event coordinates come in the canvas's own scale.
TEST_F(Canvas_Press, RealEventsCarryButtonCodesAndTheCanvasScale) {
    form->pic9.Scale(0, 0, 396, 320);
    View_Scale = 1;
    View_OffX = View_OffY = 0;
    Tool_Mode = Mode_Zoom_Box;
    platform::Simulate::Mouse_Down(form->pic9, 200, 100, G::Left);
    EXPECT_FLOAT_EQ(Mouse_X, 100);
    EXPECT_FLOAT_EQ(Mouse_Y, 50);
    EXPECT_FLOAT_EQ(Box_X1, 100);

    platform::Simulate::Mouse_Down(form->pic9, 40, 60, G::Middle);
    EXPECT_EQ(Middle_Drag, -1);
    EXPECT_FLOAT_EQ(Pan_X, 20);
    EXPECT_EQ(Tool_Mode, Mode_Zoom_Box);

    Cmd_Name = "ボタンズーム";
    platform::Simulate::Mouse_Down(form->pic9, 40, 60, G::Right);
    EXPECT_EQ(Tool_Mode, Mode_Idle);
    EXPECT_EQ(Cmd_Name, "");

    // Shift held: the line under the press is picked.
    Put_Line(1, {{10, 50}, {300, 50}});
    Cur_Layer = 1;
    platform::Simulate::Mouse_Down(form->pic9, 200, 100, G::Left, G::Shift);
    EXPECT_EQ(Sel_Count, 1);
    EXPECT_EQ(Tool_Mode, Mode_Halt);
}

}  // namespace

// The drop of a handed-over piece (mode 101) is the one door of every generator window: a
// piece that is not sound is refused with the range message whichever window drafted it, and
// nothing enters the drawing; an open piece (a single line, a text's box) is placed.
TEST_F(Canvas_Press, TheDropRefusesAPieceThatIsNotSound) {
    struct Line {
        std::vector<float> x, y;  // points 1..n (index 0 unused)
        bool curve;
        std::int16_t kind;
    };
    const Line straight{{0, 0, 100000}, {0, 0, 0}, false, 0};
    struct Case {
        const char* name;
        std::vector<Line> lines;
        bool placed;
    };
    const Case cases[] = {
        {"a single line", {straight}, true},
        {"a text's box", {{{0, 0, 50000, 50000, 0, 0}, {0, 0, 0, 20000, 20000, 0}, false, 98}}, true},
        {"a curve out to a point and back", {straight, {{0, 0, 100000, 60000, 0, 50000}, {0, 0, 0, 10000, 0, 10000}, true, 0}}, false},
        {"a line looping over itself", {straight, {{0, 0, 100000, 50000, 50000}, {0, 0, 0, 50000, -50000}, false, 0}}, false},
        {"a point not finite", {{{0, 0, INFINITY}, {0, 0, 0}, false, 0}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::int16_t before = Line_Count[1];
        Sel_Count = static_cast<std::int16_t>(c.lines.size());
        for (std::size_t i = 0; i < c.lines.size(); ++i) {
            const Line& l = c.lines[i];
            const int n = static_cast<int>(l.x.size()) - 1;
            Aux_Count[i + 1] = static_cast<std::int16_t>(n);
            for (int k = 1; k <= n; ++k) Piece_X[i + 1][k] = Aux_X[i + 1][k] = l.x[k], Piece_Y[i + 1][k] = Aux_Y[i + 1][k] = l.y[k];
            for (std::int16_t& slot : Piece_Attr[i + 1]) slot = 0;
            Piece_Attr[i + 1][2] = l.kind;
            Piece_Attr[i + 1][3] = l.curve ? 1 : 0;
        }
        Tool_Mode = Mode_Place_Piece;
        Placing = -1;
        platform::Dialog_Script::Clear();
        platform::Dialog_Script::Answer_Message(platform::vbContinue);
        gestures->Click(300000, 300000);
        EXPECT_EQ(Line_Count[1], before + (c.placed ? static_cast<int>(c.lines.size()) : 0));
        const auto& shown = platform::Dialog_Script::Shown();
        if (c.placed) {
            EXPECT_TRUE(shown.empty());
        } else {
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0].prompt, "作図可能な範囲を超えた数値が入力されました。より小さい値を入力してください。");
            EXPECT_EQ(Sel_Count, 0);
        }
        EXPECT_NE(Tool_Mode, Mode_Place_Piece);
        platform::Dialog_Script::Clear();
    }
}
