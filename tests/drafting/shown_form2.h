// The drafting window laid out for a screen of a given size and shown, with the message and
// menu tables built, for the tests that drive its controls with the platform's synthetic
// presses and keys. Every dialog a test causes must have been scripted.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "app/app_dir_fixture.h"
#include "app/layout_screen.h"
#include "app/menus.h"
#include "app/messages.h"
#include "drafting/Form2.h"
#include "drafting/layout.h"
#include "platform/platform.h"
#include "platform/simulate.h"

class Shown_Form2_Test : public App_Dir_Test {
protected:
    // The large-screen layout when `large`, else the small one.
    void Show_Form2(int width, int height, bool large) {
        platform::Dialog_Script::Clear();
        platform::Screen::Set_Size_For_Test(width, height);
        Screen_W = static_cast<std::int16_t>(width);
        Screen_H = static_cast<std::int16_t>(height);
        Msg_Table_Build();
        Menu_Rows_Build();
        f = &Form2();
        f->Width(static_cast<float>(width) * 15.0f);
        f->Height(static_cast<float>(height) * 15.0f);
        if (large)
            Layout_Large();
        else
            Layout_Small();
        f->Show();
    }
    void TearDown() override {
        EXPECT_TRUE(platform::Dialog_Script::Empty());
        platform::Dialog_Script::Clear();
        platform::Forms::Unload_All();
        platform::DoEvents();
        platform::Screen::Clear_Test_Size();
        App_Dir_Test::TearDown();
    }

    class Form2* f = nullptr;
};
