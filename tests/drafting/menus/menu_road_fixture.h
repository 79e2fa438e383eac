// The drafting window with its main menu laid out as on a small screen (39 rows of 17
// pixels), for the tests that choose a tool from the menu and use it on the canvas.
#pragma once

#include "drafting/Form2.h"
#include "drafting/canvas/hand_drafting_fixture.h"
#include "drawn_menu_press.h"

class Menu_Road_Test : public Hand_Drafting_Test {
protected:
    void SetUp() override {
        Hand_Drafting_Test::SetUp();
        form->PicMenu1.Move(0, 300, 1575, 39 * 255);
        form->PicMenu1.Scale(0, 0, 1, 39);
        Cur_Layer = 1;
    }
    void Press_Row(int row) { Click_Drawn_Row(form->PicMenu1, row); }
};
