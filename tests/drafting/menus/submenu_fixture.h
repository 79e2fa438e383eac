// The menu fixture (a shown 1024 x 768 drafting window with the main menu out) with presses and
// moves on the drawn submenus, and the notice a row whose tool comes later shows.
#pragma once

#include <string>

#include "menu_fixture.h"

class Submenu_Test : public Menu_Test {
protected:
    // A press (any button) on row `row` of a drawn menu.
    static void Click_Row(platform::PictureBox& menu, int row, int button = 1) {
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
};
