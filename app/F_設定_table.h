// Design of the settings dialog: positions of its controls (twips), captions and list items.
#pragma once

#include <string_view>
#include <vector>

namespace settings_dialog {

struct Place {
    std::string_view control;
    float left, top, width, height;
    std::string_view caption;   // check boxes and the button; the text printed beside a combo
};

extern const std::vector<Place> Places;
extern const std::vector<std::string_view> Paper_Items;
extern const std::vector<std::string_view> Unit_Items;
extern const std::vector<std::string_view> Decimal_Items;
extern const std::vector<std::string_view> Dotted_Items;
extern const std::vector<std::string_view> Chain_Items;
extern const std::vector<std::string_view> Radius_Items;
extern const std::vector<std::string_view> Front_Items;
// Number sizes 2 .. 20 and arrow lengths 2 .. 30, step 0.5 (written with the sign place).
constexpr float Number_Size_First = 2, Number_Size_Last = 20;
constexpr float Arrow_First = 2, Arrow_Last = 30;
constexpr float List_Step = 0.5f;

constexpr std::string_view Caption = "設  定";
constexpr std::string_view Resolution_Tip = "　　この項目は、本ソフトの開発者が調整時に使用します　　";
// Captions of the calibration strip's cells 1..8 (the middle caption runs over cells 3..6).
extern const std::vector<std::string_view> Strip_Labels;

}  // namespace settings_dialog
