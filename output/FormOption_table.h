// The serial plotter dialog's layout (twips), its settings entries and factory values.
#pragma once

#include <string_view>
#include <vector>

#include "platform/platform.h"

class FormOption;

namespace plot_window {

inline constexpr float Window_Width = 4180, Window_Height = 4800;
inline constexpr float Window_Top = 1100;
inline constexpr int Port_Count = 10;
// The dialog's picture Image1, drawn by the build at the image's size (pixels of 15 twips).
inline constexpr std::string_view Plotter_Picture = "temp\\plotter.bmp";
inline constexpr int Plotter_Picture_Width = 129, Plotter_Picture_Height = 28;

// Settings entries: the port, the cutter colour of the printer's cutter, the eight ticks, the
// eleven boxes Text_A(0..10), the three kept values.
inline constexpr int Entry_Port = 484;
inline constexpr int Entry_Cutter = 485;
inline constexpr int Entry_Ticks = 486;
inline constexpr int Entry_Boxes = 494;
inline constexpr int Entry_Kept = 505;
inline constexpr int Entry_Last = 507;

// The factory texts of entries 484..507, as a first start's table holds them.
inline constexpr const char* Factory_Texts[] = {
    "1",      "14",    " 0",    " 1",     " 1",   " 0",    " 0", " 1", " 1", " 0", "-59400", "17400",
    "59400",  "-17400", "0",    "29700",  "0",    "8700",  "1",  "7",  "2",  "5",  "0.05",   "0.1",
};

struct Place {
    platform::Control* control;
    float left, top, width, height;
};

std::vector<Place> Places(class ::FormOption& w);

}  // namespace plot_window

// Entries 484..507 of the settings table set to the factory texts.
void Plotter_Factory_Options();
