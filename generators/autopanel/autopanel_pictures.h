// Pictures of the automatic tool panel in the program folder, drawn by the build
// (tools/panel_pictures).
#pragma once

#include <string_view>

inline constexpr std::string_view Template_Pages_Picture = "temp\\template\\automenu.jpg";
inline constexpr std::string_view Template_Slots_Picture = "temp\\template\\slots.bmp";
inline constexpr std::string_view Template_Heart_Picture = "temp\\template\\heart.bmp";
inline constexpr std::string_view Panel_Run_Picture = "temp\\panel_run.bmp";
inline constexpr std::string_view Panel_Cancel_Picture = "temp\\panel_cancel.bmp";
// The page pictures: the button-hole table and the waistband and flare pages' explanations.
inline constexpr std::string_view Hole_Table_Picture = "temp\\autopanel_holes.bmp";
inline constexpr std::string_view Belt_Page_Picture = "temp\\autopanel_belt.bmp";
inline constexpr std::string_view Flare_Page_Picture = "temp\\autopanel_flare.bmp";
