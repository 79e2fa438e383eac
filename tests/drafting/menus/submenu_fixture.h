// The drafting window laid out for a 1024 x 768 screen and shown, with the message and menu
// tables built, so that its drawn submenus, its system menu and its DXF palette are driven by
// synthetic presses and moves as a person drives them.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/app_dir_fixture.h"
#include "app/layout.h"
#include "app/layout_screen.h"
#include "app/menus.h"
#include "app/messages.h"
#include "app/options.h"
#include "app/startup.h"
#include "app/tool_state.h"
#include "core/model/registers.h"
#include "drafting/Form2.h"
#include "platform/platform.h"
#include "platform/simulate.h"

class Submenu_Test : public App_Dir_Test {
protected:
    static constexpr int Screen_Width = 1024, Screen_Height = 768;

    void SetUp() override {
        App_Dir_Test::SetUp();
        platform::Dialog_Script::Clear();
        platform::Screen::Set_Size_For_Test(Screen_Width, Screen_Height);
        Screen_W = Screen_Width;
        Screen_H = Screen_Height;
        Msg_Table_Build();
        Menu_Rows_Build();
        f = &Form2();
        f->Width(Screen_Width * 15.0f);
        f->Height(Screen_Height * 15.0f);
        Layout_Small();
        f->Show();
        Menu_Kind = 1;
        f->Menu_main();
    }
    void TearDown() override {
        EXPECT_TRUE(platform::Dialog_Script::Empty());
        platform::Dialog_Script::Clear();
        platform::Forms::Unload_All();
        platform::DoEvents();
        platform::Screen::Clear_Test_Size();
        App_Dir_Test::TearDown();
    }

    // A press (any button) on row `row` of a drawn menu.
    static void Press_Row(platform::PictureBox& menu, int row, int button = 1) {
        const int y = static_cast<int>(menu.Event_Y_To_Pixel(static_cast<float>(row) - 0.5f));
        platform::Simulate::Mouse_Down(menu, 5, y, button);
        platform::Simulate::Mouse_Up(menu, 5, y, button);
    }
    static void Hover_Row(platform::PictureBox& menu, int row) {
        platform::Simulate::Mouse_Move(menu, 5, static_cast<int>(menu.Event_Y_To_Pixel(static_cast<float>(row) - 0.5f)));
    }

    static std::string Notice(const std::string& caption) {
        return "        < " + caption + " >    この機能はまだ組み込まれていません。";
    }

    class Form2* f = nullptr;
};
