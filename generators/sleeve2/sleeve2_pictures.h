// Pictures of the two-piece sleeve window in the program folder, drawn by the build
// (tools/panel_pictures): one arrow per direction, shared by the window's arrow images.
#pragma once

#include <string_view>

inline constexpr std::string_view Sleeve2_Arrow_Up_Picture = "temp\\sleeve2_up.bmp";
inline constexpr std::string_view Sleeve2_Arrow_Down_Picture = "temp\\sleeve2_down.bmp";
inline constexpr std::string_view Sleeve2_Arrow_Left_Picture = "temp\\sleeve2_left.bmp";
inline constexpr std::string_view Sleeve2_Arrow_Right_Picture = "temp\\sleeve2_right.bmp";
// The arrow images' size in pixels.
inline constexpr int Sleeve2_Arrow_Size = 17;
