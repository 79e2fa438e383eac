// The pictures of the fabric marking window, drawn by the build into the program folder
// (tools/fabric_pictures): the background and the image buttons, each at the size of its
// control on a 96-dpi screen (pixels = twips / 15).
#pragma once

namespace fabric_window {

struct Picture_Design {
    const char* file;   // program path
    int width, height;  // pixels
};

constexpr Picture_Design Back_Picture{"temp\\fabric_back.bmp", 113, 427};
constexpr Picture_Design Width_145_Picture{"temp\\fabric_145.bmp", 28, 14};
constexpr Picture_Design Width_110_Picture{"temp\\fabric_110.bmp", 28, 14};
constexpr Picture_Design Width_90_Picture{"temp\\fabric_90.bmp", 28, 14};
constexpr Picture_Design Width_80_Picture{"temp\\fabric_80.bmp", 28, 14};
constexpr Picture_Design Up_Picture{"temp\\fabric_up.bmp", 17, 9};
constexpr Picture_Design Down_Picture{"temp\\fabric_down.bmp", 17, 9};
constexpr Picture_Design Run_Velk_Picture{"temp\\fabric_run_velk.bmp", 40, 20};
constexpr Picture_Design Run_Zarn_Picture{"temp\\fabric_run_zarn.bmp", 40, 20};
constexpr Picture_Design Cancel_Picture{"temp\\fabric_cancel.bmp", 40, 20};

}  // namespace fabric_window
