/*
 * Checks what Cmd_Reset leaves behind after a command is cut off midway, and what the message
 * routines and the right-click finisher send to the window. The fixture puts the shared globals
 * into a known state, and Busy_Command then fills them and the window's boxes with leftovers. The
 * tests call the routine and read back both the globals and a recording window that stands in for
 * the real one, noting texts, colours, positions and calls.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/drafting_link.h"
#include "app/menus.h"
#include "app/tool_state.h"
#include "core/basic/shared_state.h"
#include "core/model/registers.h"
#include "core/model/selection_owner.h"
#include "render/draw_state.h"

namespace {

class ToolStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The globals outlive a single test, so they are reset first; the menu rows are built on
        // top of that clean state.
        basic::Reset_Shared_State();
        Menu_Rows_Build();
    }

    Recorded_Drafting_Link& Window() { return Headless_Drafting(); }

    // A command in the middle of its work.
    void Busy_Command() {
        // The values from here on mostly differ from what the reset should leave (Store_Mode 31
        // against 30, Input_Field 2 against 1), so a field the reset skips shows up as a failed
        // check.
        Tool_Mode = 4;
        Cmd_Name = "直 線";
        Tool_Name = "二つ折り";
        Mode_Name = "メニュー表示時の2点間測定";
        Menu_State = "Menu出てません";
        Click_Step = 2;
        Store_Mode = 31;
        Draw_Colour = 12;
        Cur_Style = 3;
        Rubber_On = -1;
        Placing = -1;
        Measure_Total = 12.5;
        Palette_Busy[2] = "点表示パレットを使用中";
        Str_Slots[3] = "scratch";
        Box_X1 = 5;
        Pt_X2 = 7;
        Band_Pts[0] = 100;
        // Three lines of the user's own selecting, which outlives the command.
        Sel_Count = 3;
        for (std::int16_t i = 1; i <= 3; ++i) Sel_List[i] = i;
        Selection_Record();
        Colour_Mode = "生地区分";
        Key_Sign = "-";
        Input_Field = 2;
        Window().Set_Text("Text1", "12.5");
        Window().Set_Text("Text_角度", "30");
        Window().Set_Text("info", "     次の線をクリックして下さい。");
    }
};

TEST_F(ToolStateTest, ResetEndsTheCommandButKeepsItsName) {
    Item_X[1][1][1] = 1000;
    Item_Y[1][1][1] = 2000;
    Item_X[1][2][2] = 5000;
    Item_Y[1][2][2] = 9000;
    Busy_Command();
    Cmd_Reset();

    EXPECT_EQ(Tool_Mode, 0);
    EXPECT_EQ(Cmd_Name, "直 線");
    EXPECT_EQ(Menu_State, "Menu出てません");
    EXPECT_EQ(Sel_Count, 3);
    EXPECT_EQ(Tool_Name, "");
    EXPECT_EQ(Mode_Name, "");
    EXPECT_EQ(Click_Step, 0);
    EXPECT_EQ(Store_Mode, 30);
    EXPECT_EQ(Cur_Style, 0);
    EXPECT_EQ(Rubber_On, 0);
    EXPECT_EQ(Placing, 0);
    EXPECT_EQ(Measure_Total, 0);
    EXPECT_EQ(Palette_Busy[2], "");
    EXPECT_EQ(Str_Slots[3], "");
    EXPECT_EQ(Box_X1, -100000000.0f);
    EXPECT_EQ(Pt_X2, 0);
    EXPECT_EQ(Band_Pts[0], Band_None);
    EXPECT_EQ(Colour_Mode, "");
    EXPECT_EQ(Key_Sign, "+");
    EXPECT_EQ(Input_Field, 1);
    EXPECT_EQ(Draw_Colour, 9);   // the paper frame is drawn last, in colour 9
    // ... as the closed frame from the corner of item 1 to the far corner of item 2.
    EXPECT_EQ(Work_Count, 5);
    // Corners (1000, 2000) and (5000, 9000) give a rectangle of four points plus a fifth that
    // repeats the first: point 3 is the far corner and point 5 is the start again.
    EXPECT_EQ(Work_X[3], 5000);
    EXPECT_EQ(Work_Y[3], 9000);
    EXPECT_EQ(Work_X[5], 1000);
    EXPECT_EQ(Work_Y[5], 2000);
}

TEST_F(ToolStateTest, ResetClearsTheBoxesAndRestoresTheWindow) {
    Busy_Command();
    Window().Set_Visible("Img下絵", true);
    Cmd_Reset();

    for (const char* box : {"Text1", "Text2", "Text度分秒", "Text_線長", "Text_角度", "info"})
        EXPECT_EQ(Window().Text(box), "") << box;
    // The lookup with at() throws when the reset never wrote that control, so a missing write
    // fails the test instead of comparing against a default.
    EXPECT_EQ(Window().back_colours.at("info"), (Rgb{64, 64, 64}));
    EXPECT_EQ(Window().back_colours.at("Text1"), (Rgb{255, 255, 255}));
    EXPECT_EQ(Window().fore_colours.at("Text1"), (Rgb{0, 0, 0}));
    EXPECT_FALSE(Window().visible.at("Img下絵"));
    EXPECT_FALSE(Window().visible.at("Frm_Txt変更"));
    // These frames are put out of sight by a far-left position, so the check reads left and not
    // the visible flag.
    for (const char* frame : {"Frm_Auto作図", "Frm_生地区分", "Frm_衿1", "Frm_ブランド表",
                              "Frm合印テキストのBase"})
        EXPECT_EQ(Window().left.at(frame), -100000000.0) << frame;
    EXPECT_EQ(Window().menu_panel_top_calls, 1);
}

TEST_F(ToolStateTest, ResetReprintsTheMainMenuRowByRow) {
    Cmd_Reset();
    const auto& printed = Window().printed;
    // Asserted, since the checks below index up to row 38. Rows lie one unit apart from 0.15, so
    // row 38 is at 38 + 0.15 = 38.15.
    ASSERT_EQ(printed.size(), 39u);
    EXPECT_EQ(printed[0].control, "PicMenu1");
    EXPECT_FLOAT_EQ(printed[0].x, 0.03f);
    EXPECT_FLOAT_EQ(printed[0].y, 0.15f);
    EXPECT_EQ(printed[0].text, "");
    EXPECT_EQ(printed[1].text, " ファイル  　・");
    EXPECT_FLOAT_EQ(printed[38].y, 38.15f);
    EXPECT_EQ(printed[38].text, " 交　　点");
}

TEST_F(ToolStateTest, ResetTwiceEqualsResetOnce) {
    Busy_Command();
    Cmd_Reset();
    // Taken as copies: Window() returns a reference, and the second reset writes into the same
    // maps.
    const auto once_texts = Window().texts;
    const auto once_left = Window().left;
    const auto mode = Tool_Mode;
    const auto name = Cmd_Name;
    const auto colour = Draw_Colour;
    const auto box = Box_X2;
    Cmd_Reset();
    EXPECT_EQ(Window().texts, once_texts);
    EXPECT_EQ(Window().left, once_left);
    EXPECT_EQ(Tool_Mode, mode);
    EXPECT_EQ(Cmd_Name, name);
    EXPECT_EQ(Draw_Colour, colour);
    EXPECT_EQ(Box_X2, box);
}

TEST_F(ToolStateTest, MessageThenHiliteKeepsTheTextOnGrey) {
    Draw_Colour = 5;
    Msg_Text = "    これ以上戻ることはできません。";
    Info_Msg();
    EXPECT_EQ(Window().Text("info"), Msg_Text);
    EXPECT_EQ(Window().back_colours.at("info"), (Rgb{255, 0, 0}));
    EXPECT_EQ(Saved_Colour, 5);
    Info_Hilite();
    EXPECT_EQ(Window().Text("info"), Msg_Text);
    EXPECT_EQ(Window().back_colours.at("info"), (Rgb{64, 64, 64}));
    Cmd_Reset();
    EXPECT_EQ(Window().Text("info"), "");
}

TEST_F(ToolStateTest, RightClickFinisherGoesToTheWindow) {
    Call_Botton_2();
    EXPECT_EQ(Window().botton_2_calls, 1);
}

TEST_F(ToolStateTest, AttachedWindowReceivesTheWrites) {
    Recorded_Drafting_Link window;
    Set_Drafting_Link(&window);
    Msg_Text = "shown";
    Info_Msg();
    // Detached before the local window goes out of scope, or the link would keep pointing at a
    // destroyed object. The headless window's empty box then shows that the message went to the
    // attached window alone.
    Set_Drafting_Link(nullptr);
    EXPECT_EQ(window.Text("info"), "shown");
    EXPECT_EQ(Window().Text("info"), "");
}

}  // namespace
