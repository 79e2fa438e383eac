// Design of the finishing window F裏: the places of its controls and the size combos' lists.
#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"

class F裏;

namespace finish_window {

inline constexpr const char* Caption = "パターン仕上げ";
inline constexpr float Window_Width = 15550, Window_Height = 11500;
inline constexpr float Canvas_Units = 700;         // Pu is 700 x 700 canvas units
inline constexpr float Zoom_Strip_Narrow = 1290, Zoom_Strip_Wide = 2070;
inline constexpr int Zoom_Cells = 5;
inline constexpr int Preset_Columns = 3, Preset_Rows = 27;

// The pictures the build draws for the zoom strip and the preset palette (program paths), at
// the size of their boxes on a 96-dpi screen.
inline constexpr const char* Zoom_Picture = "temp\\finish_zoom.bmp";
inline constexpr const char* Preset_Picture = "temp\\finish_presets.bmp";
inline constexpr int Zoom_Width = 138, Zoom_Height = 27;
inline constexpr int Preset_Width = 100, Preset_Height = 360;
// The preset value of a palette row (rows 0..26): seven blocks of three rows, each followed by
// an empty row.
inline const char* Preset_Value(int row) {
    constexpr const char* Values[] = {"0.15", "0.25", "0.35", "0.5", "0.75", "1.0", "1.2"};
    if (row < 0 || row >= Preset_Rows || row % 4 == 3) return "";
    return Values[row / 4];
}

struct Place {
    platform::Control* control;
    float left, top, width, height;
};
std::vector<Place> Places(class F裏& window);

struct Size_Combo {
    std::vector<std::string> items;
    std::string text;   // shown at load
};
// c0 .. c9 in order.
const std::vector<Size_Combo>& Size_Combos();
inline constexpr const char* Size_View_Names[] = {"3S", "2S", "S", "ALL", "L", "2L", "3L", "4L", "5L", "6L"};

}  // namespace finish_window
