// Pictures of the automatic tool panel in the program folder, drawn by the build
// (tools/panel_pictures).
#pragma once

#include <string_view>

inline constexpr std::string_view Template_Pages_Picture = "temp\\template\\automenu.jpg";
inline constexpr std::string_view Template_Slots_Picture = "temp\\template\\slots.bmp";
inline constexpr std::string_view Template_Heart_Picture = "temp\\template\\heart.bmp";
inline constexpr std::string_view Panel_Run_Picture = "temp\\panel_run.bmp";
inline constexpr std::string_view Panel_Cancel_Picture = "temp\\panel_cancel.bmp";
