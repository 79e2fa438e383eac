// The faces of the automatic collar window's arrow and preset images, drawn by the build into
// the program folder (tools/panel_pictures) and loaded by the window: one picture per arrow
// direction and image size (pixels of 15 twips), and the preset image's face.
#pragma once

#include <string_view>

struct Eri_Arrow_Picture {
    char direction;  // 'U', 'D', 'L', 'R'; 'P' for the preset image
    int width, height;
    std::string_view file;
};

inline constexpr Eri_Arrow_Picture Eri_Arrow_Pictures[] = {
    {'U', 13, 13, "temp\\eri_up_13.bmp"},       {'D', 13, 13, "temp\\eri_down_13.bmp"},
    {'L', 13, 13, "temp\\eri_left_13.bmp"},     {'R', 13, 13, "temp\\eri_right_13.bmp"},
    {'U', 17, 13, "temp\\eri_up_17x13.bmp"},    {'D', 17, 13, "temp\\eri_down_17x13.bmp"},
    {'U', 17, 17, "temp\\eri_up_17.bmp"},       {'D', 17, 17, "temp\\eri_down_17.bmp"},
    {'L', 17, 17, "temp\\eri_left_17.bmp"},     {'R', 17, 17, "temp\\eri_right_17.bmp"},
    {'L', 13, 17, "temp\\eri_left_13x17.bmp"},  {'P', 40, 20, "temp\\eri_tip_presets.bmp"},
};
