// The serial plotter dialog's layout (twips), its settings entries and factory values.
#pragma once

#include <string_view>
#include <vector>

#include "output/plot_settings.h"
#include "platform/platform.h"

class FormOption;

namespace plot_window {

inline constexpr float Window_Width = 4180, Window_Height = 4800;
inline constexpr float Window_Top = 1100;
inline constexpr int Port_Count = 10;
// The dialog's picture Image1, drawn by the build at the image's size (pixels of 15 twips).
inline constexpr std::string_view Plotter_Picture = "temp\\plotter.bmp";
inline constexpr int Plotter_Picture_Width = 129, Plotter_Picture_Height = 28;

struct Place {
    platform::Control* control;
    float left, top, width, height;
};

std::vector<Place> Places(class ::FormOption& w);

}  // namespace plot_window

