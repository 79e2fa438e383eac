// The automatic collar window opened as the user opens it: two neckline lines on layer 1
// (8 and 12 cm), sewing-box row 3 with Shift held, a click on each line.
#pragma once

#include <gtest/gtest.h>

#include "app/messages.h"
#include "app/modes.h"
#include "drafting/Form2.h"
#include "drafting/canvas/hand_drafting_fixture.h"
#include "generators/shirtcollar/Eri.h"
#include "platform/simulate.h"

class Eri_Window : public Hand_Drafting_Test {
protected:
    void SetUp() override {
        Hand_Drafting_Test::SetUp();
        gestures->Set_Up(0.002f, -100000, -50000);
        Put_Line(1, {{0, 0}, {80000, 0}});
        Put_Line(2, {{100000, 0}, {220000, 0}});
    }
    void TearDown() override {
        platform::Forms::Unload<class Eri>();
        Hand_Drafting_Test::TearDown();
    }
    // Row 3 of the sewing box with Shift, then the back and the front neckline.
    void Open() {
        form->PicMenu5.Move(0, 0, 1500, 30 * 20 * 15);
        form->PicMenu5.Scale(0, 0, 100, 30);
        const int y = static_cast<int>(form->PicMenu5.Event_Y_To_Pixel(2.5f));
        platform::Simulate::Mouse_Down(form->PicMenu5, 5, y, 1, platform::vbShiftMask);
        platform::Simulate::Mouse_Up(form->PicMenu5, 5, y, 1, platform::vbShiftMask);
        ASSERT_EQ(Tool_Mode, Mode_Auto_Generator);
        ASSERT_EQ(Tool_Name, "シャツ衿2");
        ASSERT_EQ(form->info.Text(), Msg_Table[220]);
        gestures->Click(40000, 0);
        gestures->Click(160000, 0);
        ASSERT_TRUE(platform::Forms::Loaded<class Eri>());
    }
    // A press on Pic1 at the canvas point of (x, y) cm through the staged display.
    static void Press_Staged(class Eri& w, float x, float y, int button) {
        const float cx = (x - w.View_OffX) * w.Sub_Scale + w.Canvas_Margin_X;
        const float cy = (y - w.View_OffY) * w.Sub_Scale + w.Canvas_Margin_Y;
        w.Pic1_MouseDown(button, 0, cx, cy);
    }
};
