// The one-piece sleeve window opened the way the user opens it: a back and a front armhole on
// layer 1, the sleeve button, two clicks on the lines.
#pragma once

#include <string>

#include "app/modes.h"
#include "app/options.h"
#include "app/tool_state.h"
#include "commands/measure_along.h"
#include "commands/placing.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/canvas/hand_drafting_fixture.h"
#include "garment/collar_fit.h"
#include "generators/sleeve/F袖.h"
#include "platform/simulate.h"

class Sleeve_Test : public Hand_Drafting_Test {
protected:
    void SetUp() override {
        Hand_Drafting_Test::SetUp();
        gestures->Set_Up(0.002f, -100000, -50000);
        platform::Dialog_Script::Clear();
    }
    void TearDown() override {
        platform::Dialog_Script::Clear();
        Hand_Drafting_Test::TearDown();
    }
    // Straight armholes of the given lengths (model units), then the two picks of mode 100.
    class F袖& Open(float back, float front) {
        Put_Line(1, {{100000, 100000}, {100000, 100000 + back}});
        Put_Line(2, {{300000, 100000}, {300000, 100000 + front}});
        platform::Simulate::Mouse_Down(form->Img袖山, 2, 2, 1);
        platform::Simulate::Mouse_Up(form->Img袖山, 2, 2, 1);
        gestures->Click(100000, 100000 + back / 2);
        gestures->Click(300000, 100000 + front / 2);
        return F袖();
    }
    // A press on the style menu at (X, Y) of its 4 x 5 scale.
    static void Menu_Press(class F袖& w, float x, float y) { w.PicM_MouseDown(1, 0, x, y); }
    static void Choose(platform::ComboBox& box, const std::string& item) {
        for (int i = 0; i < box.ListCount(); ++i)
            if (box.List(i) == item) {
                box.ListIndex(i);
                return;
            }
        ADD_FAILURE() << "no item " << item;
    }
};
