// The layout of the cutter window: its size and place, and its controls (twips).
#pragma once

#include <vector>

#include "platform/platform.h"

class F印刷;

namespace cutter_window {

inline constexpr const char* Caption = "  黄色の線をカットします";
inline constexpr float Window_Left = 10000, Window_Top = 5000, Window_Width = 3255, Window_Height = 2017;
inline constexpr int Colour_Count = 14;
inline constexpr const char* Default_Colour = "14";

struct Place {
    platform::Control* control;
    float left, top, width, height;
};

std::vector<Place> Places(class ::F印刷& w);

}  // namespace cutter_window
