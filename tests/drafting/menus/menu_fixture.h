// The drafting window laid out for a 1024 x 768 screen and shown, with the message and menu
// tables built, so that its drawn main menu, its menu bar and its canvas keys are driven by
// synthetic presses, moves and keys as a person drives them.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/options.h"
#include "app/run_state.h"
#include "app/tool_state.h"
#include "core/model/registers.h"
#include "drafting/shown_form2.h"
#include "platform/keys.h"

class Menu_Test : public Shown_Form2_Test {
protected:
    static constexpr int Screen_Width = 1024, Screen_Height = 768;

    void SetUp() override {
        App_Dir_Test::SetUp();
        Show_Form2(Screen_Width, Screen_Height, false);
        Menu_Kind = 1;
        f->Menu_main();
    }

    // A press (any button) at height y of the main menu, in rows.
    void Press_Menu(float y, int button = 1) {
        platform::Simulate::Mouse_Down(f->PicMenu1, 5, Menu_Pixel(y), button);
        platform::Simulate::Mouse_Up(f->PicMenu1, 5, Menu_Pixel(y), button);
    }
    void Press_Row(int row) { Press_Menu(static_cast<float>(row) - 0.5f); }
    void Hover(float y) { platform::Simulate::Mouse_Move(f->PicMenu1, 5, Menu_Pixel(y)); }
    int Menu_Pixel(float y) const { return static_cast<int>(f->PicMenu1.Event_Y_To_Pixel(y)); }

    // A key pressed while the window is active (to its focused control, or a menu shortcut).
    void Key(int code, int shift = 0) { platform::Simulate::Key(*f, code, shift); }
    static constexpr int Letter(char c) { return platform::vbKeyA + (c - 'A'); }

    bool Main_Menu_Out() const { return f->PicMenu1.Left() == f->Frm基地.Left() - f->PicMenu1.Width(); }
};
