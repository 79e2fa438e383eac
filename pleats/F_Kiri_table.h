// Design of the pleat window: positions of its controls (twips), captions, tooltips and the
// value lists of its combo boxes.
#pragma once

#include <string_view>
#include <string>
#include <vector>

namespace pleat_window {

struct Place {
    std::string_view control;
    float left, top, width, height;
    std::string_view caption;   // buttons
};

// The window and its controls; the controls of Frm基地 are placed in the frame, over the slots
// the guide picture Img_p0 leaves for them.
constexpr float Window_Left = 20, Window_Top = 20, Window_Width = 17000, Window_Height = 15000;
extern const std::vector<Place> Places;
constexpr long Frame_Colour = 0xFFC0C0;   // light blue
// The twin window F開: a shorter frame lower down, in the default colour; the guide picture
// (Image1) shrunk into its left column, the type options with their captions in Pic_P1 and the
// boxes and buttons right of and below it. Places of Option1..5 are inside Pic_P1.
extern const std::vector<Place> Twin_Places;

constexpr std::string_view Com1_Tip = "　切り開き線一本ごとに編集できます。　";
constexpr std::string_view Com2_Tip = "　編集の結果を表示します。";

// Initial texts, then the lists added after them.
constexpr std::string_view Twin_Top_Text = "4";
constexpr std::string_view Top_Text = "4.0", Bottom_Text = "8.0", Ext_Text = "1.0", Fold_Text = "裾まで";
extern const std::vector<std::string_view> Top_Items;
extern const std::vector<std::string_view> Bottom_Items;
extern const std::vector<std::string_view> Ext_Items;
// " 3" .. " 35", then "裾まで", "裾+1" .. "裾+6".
std::vector<std::string> Fold_Items();

// The guide picture in the program folder, drawn by the build (tools/help_pictures).
constexpr const char* Guide_Picture = "temp\\pleat_guide.bmp";

}  // namespace pleat_window
