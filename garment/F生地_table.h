// Design of the fabric marking window F生地: the places of its controls (twips, before the
// screen's Twip_Ratio), the fabric kinds its options choose, and its pictures.
#pragma once

#include <string_view>
#include <vector>

#include "platform/platform.h"

class F生地;

namespace fabric_window {

constexpr std::string_view Caption = "生地設定";
// The window: Left follows the drafting window's panel; these are scaled like the controls.
constexpr float Window_Top = 2500, Window_Width = 1700, Window_Height = 6400;
constexpr float Window_Left_Offset = -100;   // twips added to the panel's left edge
constexpr float Check_Font_Size = 8;         // points, times Twip_Ratio

struct Place {
    platform::Control* control;
    float left, top, width, height;
};
// Every control of the window, background first.
std::vector<Place> Places(class F生地& window);

struct Fabric_Kind {
    platform::OptionButton* option;
    std::string_view caption;
    long back_colour;
    std::string_view code;   // fabric class code, the last two digits of the part's group
};
// The seven options in their order; the first is chosen at load and is the fallback.
std::vector<Fabric_Kind> Fabric_Kinds(class F生地& window);

struct Check_Caption {
    platform::CheckBox* check;
    std::string_view caption;
};
std::vector<Check_Caption> Check_Captions(class F生地& window);

struct Picture_File {
    platform::Image* image;
    std::string_view file;   // program path of the picture the build draws
};
std::vector<Picture_File> Pictures(class F生地& window);

}  // namespace fabric_window
