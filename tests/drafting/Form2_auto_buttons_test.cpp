// The auto-drafting panel driven through its own buttons: what each press arms, the room
// refusal, the tools still to come, the border feedback and the dart-size combo.
#include <gtest/gtest.h>

#include <string>

#include "app/messages.h"
#include "app/modes.h"
#include "app/tool_state.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/form2_window_fixture.h"
#include "garment/std_curve.h"
#include "platform/simulate.h"

namespace {

constexpr Tool_Mode_Id Before_Mode = 7777;

class Auto_Buttons : public Form2_Window_Test {
protected:
    void SetUp() override {
        Form2_Window_Test::SetUp();
        f->Show();
        Registers_Before();
    }
    void Registers_Before() {
        Cur_Layer = 1;
        Line_Count[1] = 0;
        Tool_Mode = Before_Mode;
        Std_Curve_Name = "";
        Cmd_Name = "";
        Tool_Name = "";
        Rubber_On = 1;
        Click_Step = 2;
        f->info.Text("");
    }
    // A press with the right button (any button arms), checking the held border, then the release.
    void Press(platform::Image& button) {
        platform::Simulate::Mouse_Down(button, 2, 2, 2);
        EXPECT_EQ(button.BorderStyle(), 1);
        platform::Simulate::Mouse_Up(button, 2, 2, 2);
        EXPECT_EQ(button.BorderStyle(), 0);
    }
};

struct Button_Case {
    platform::Image Form2::*button;
    int lines;             // lines in the current layer before the press
    Tool_Mode_Id mode;     // Before_Mode = nothing armed
    std::string* name;     // the register that takes the name, or nullptr
    const char* value;
    int entry;             // guidance message
};

TEST_F(Auto_Buttons, EachButtonArmsItsToolOrRefuses) {
    const Button_Case cases[] = {
        {&Form2::ImgBA_0, 0, Mode_Armhole_Curve, &Std_Curve_Name, "丸付けBAH", 203},
        {&Form2::ImgFAH_0, 0, Mode_Armhole_Curve, &Std_Curve_Name, "丸付けFAH", 203},
        {&Form2::ImgBAH_02, 0, Mode_Armhole_Curve, &Std_Curve_Name, "平付けBAH", 204},
        {&Form2::ImgFAH_02, 0, Mode_Armhole_Curve, &Std_Curve_Name, "平付けFAH", 204},
        {&Form2::ImgB衿1, 0, Mode_Std_Curve, &Std_Curve_Name, "後衿ぐり", 201},
        {&Form2::ImgF衿1, 0, Mode_Std_Curve, &Std_Curve_Name, "前衿ぐり", 202},
        {&Form2::ImgB衿2, 0, Mode_Std_Curve, &Std_Curve_Name, "シャツ用後衿ぐり", 201},
        {&Form2::ImgF衿2, 0, Mode_Std_Curve, &Std_Curve_Name, "シャツ用前衿ぐり", 202},
        {&Form2::Imgフレアー上, 0, Mode_Std_Curve, &Std_Curve_Name, "ウエストカーブ", 212},
        {&Form2::Img裾カーブ, 0, Mode_Std_Curve, &Std_Curve_Name, "舟底カーブ", 206},
        {&Form2::Imgフレアー下, 0, Mode_Hem_Flare, nullptr, "", 213},
        {&Form2::Imgダーツ, 0, Mode_Dart, &Std_Curve_Name, "ダーツ", 208},
        {&Form2::Imgシャツ衿, 0, Mode_Arc3, nullptr, "", 306},
        // The panel line keeps the rubber band and the step counter as they were.
        {&Form2::Imgパネルライン, 0, Mode_Panel_Line, nullptr, "", 320},
        // 2,995 lines: room for 4 more lines but not for 10 or 20.
        {&Form2::ImgF衿2, 2995, Before_Mode, nullptr, "", 9},
        {&Form2::Img袖山, 2995, Before_Mode, nullptr, "", 9},
        {&Form2::Imgダーツ, 2995, Mode_Dart, &Std_Curve_Name, "ダーツ", 208},
        {&Form2::ImgBA_0, 2995, Mode_Armhole_Curve, &Std_Curve_Name, "丸付けBAH", 203},
        {&Form2::ImgBA_0, 3000, Before_Mode, nullptr, "", 9},
        {&Form2::Img袖山, 0, Mode_Auto_Generator, &Tool_Name, "New袖メニュー", 190},
    };
    for (const Button_Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.entry) + " lines " + std::to_string(c.lines));
        Registers_Before();
        Line_Count[1] = static_cast<std::int16_t>(c.lines);
        const float panel_left = f->Frm_Auto作図.Left();
        Press(f->*c.button);
        EXPECT_EQ(Tool_Mode, c.mode);
        if (c.name) EXPECT_EQ(*c.name, c.value);
        if (c.button == &Form2::Imgシャツ衿) EXPECT_EQ(Cmd_Name, "背の脇線作成");
        if (c.mode == Before_Mode || c.mode == Mode_Panel_Line) {
            EXPECT_EQ(Std_Curve_Name, "");
            EXPECT_EQ(Tool_Name, "");
            EXPECT_EQ(Rubber_On, 1);
            EXPECT_EQ(Click_Step, 2);
            EXPECT_EQ(f->Frm_Auto作図.Left(), panel_left);
        } else {
            EXPECT_EQ(Rubber_On, 0);
            EXPECT_EQ(Click_Step, 0);
        }
        EXPECT_EQ(f->info.Text(), Msg_Table[c.entry]);
        // An armed tool's refusal box shows the tool's own guidance.
        if (c.mode != Before_Mode) EXPECT_EQ(Msg_Text, Msg_Table[c.entry]);
    }
}

TEST_F(Auto_Buttons, TheLaterNecklinePressWins) {
    Press(f->ImgB衿1);
    Press(f->ImgF衿1);
    EXPECT_EQ(Std_Curve_Name, "前衿ぐり");
    EXPECT_EQ(f->info.Text(), Msg_Table[202]);
}

TEST_F(Auto_Buttons, DartComboArmsTheDartToolWhenThereIsRoom) {
    Line_Count[1] = 3000;
    f->cダーツ.ListIndex(3);
    EXPECT_EQ(Tool_Mode, Before_Mode);
    EXPECT_EQ(f->info.Text(), Msg_Table[9]);

    Line_Count[1] = 2999;
    f->cダーツ.ListIndex(9);
    EXPECT_EQ(f->cダーツ.Text(), "2.5");
    EXPECT_EQ(Tool_Mode, Mode_Dart);
    EXPECT_EQ(Std_Curve_Name, "ダーツ");
    EXPECT_EQ(f->info.Text(), Msg_Table[208]);
    EXPECT_EQ(Click_Step, 0);
    EXPECT_EQ(Rubber_On, 1);  // no rubber-band reset
}

}  // namespace
