// The menu fixture (a shown 1024 x 768 drafting window with the main menu out) with presses and
// moves on the drawn submenus.
#pragma once

#include "drawn_menu_press.h"
#include "menu_fixture.h"

class Submenu_Test : public Menu_Test {
protected:
    // A press (any button) on row `row` of a drawn menu.
    static void Click_Row(platform::PictureBox& menu, int row, int button = 1) { Click_Drawn_Row(menu, row, button); }
    static void Hover_Row(platform::PictureBox& menu, int row) { Hover_Drawn_Row(menu, row); }
};
