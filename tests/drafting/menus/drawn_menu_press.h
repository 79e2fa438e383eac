// Presses and moves on the middle of a row of a drawn menu (one unit of the menu's scale per
// row), as a person points at it.
#pragma once

#include "platform/platform.h"
#include "platform/simulate.h"

inline int Drawn_Row_Pixel(platform::PictureBox& menu, int row) {
    return static_cast<int>(menu.Event_Y_To_Pixel(static_cast<float>(row) - 0.5f));
}

// A press (any button) on row `row` of a drawn menu.
inline void Click_Drawn_Row(platform::PictureBox& menu, int row, int button = 1) {
    const int y = Drawn_Row_Pixel(menu, row);
    platform::Simulate::Mouse_Down(menu, 5, y, button);
    platform::Simulate::Mouse_Up(menu, 5, y, button);
}

inline void Hover_Drawn_Row(platform::PictureBox& menu, int row) {
    platform::Simulate::Mouse_Move(menu, 5, Drawn_Row_Pixel(menu, row));
}
