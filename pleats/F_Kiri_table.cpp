/*
 * Holds the layout and choice lists of the two pleat windows as plain data: each row pairs a
 * control's name with its position, size and caption, and the lists give the texts offered in the
 * combo boxes. The header must stay included here, since its extern declarations give these const
 * vectors external linkage. They are filled during static initialisation, so another file's static
 * initialiser must not read them.
 */
#include "pleats/F_Kiri_table.h"

namespace pleat_window {

// Inside Frm基地 (4,800 x 11,000): the guide picture at (240, 120), 288 x 675 pixels; an
// option left of each of the five type tabs, a combo box right of each of the four setting
// names, the four buttons in two rows below the sketch.
const std::vector<Place> Places = {
    {"Pu", 20, 20, 10500, 10500, ""},
    {"n_info", 100, 120, 10300, 375, ""},
    {"Frm基地", 10500, 0, 4800, 11000, ""},
    {"Img_p0", 240, 120, 4320, 10125, ""},
    {"Option1", 330, 270, 240, 240, ""},
    {"Option2", 330, 720, 240, 240, ""},
    {"Option3", 330, 1170, 240, 240, ""},
    {"Option4", 330, 1620, 240, 240, ""},
    {"Option5", 330, 2070, 240, 240, ""},
    {"cプリーツ量_上", 3240, 2760, 1200, 315, ""},
    {"c上伸ばし量", 3240, 3285, 1200, 315, ""},
    {"c折り山長", 3240, 3810, 1200, 315, ""},
    {"cプリーツ量_下", 3240, 4335, 1200, 315, ""},
    {"Com_ALL", 480, 7530, 1800, 450, "ALL"},
    {"Com1", 2520, 7530, 1800, 450, "編　集"},
    {"Com2", 480, 8130, 1800, 450, "チェック"},
    {"Com3", 2520, 8130, 1800, 450, "決　定"},
};

// Positions count from the holder's corner: Option1 at (60, 60) in Pic_P1 at (2160, 240) lies at
// (2220, 300) in Frm基地. The option rows step by 330, and the last ends at 1680, inside the 1800
// height.
const std::vector<Place> Twin_Places = {
    {"Pu", 20, 20, 10500, 10500, ""},
    {"n_info", 100, 120, 10300, 375, ""},
    {"Frm基地", 10500, 1800, 4800, 7000, ""},
    {"Image1", 120, 240, 1920, 4500, ""},
    {"Pic_P1", 2160, 240, 2520, 1800, ""},
    {"Option1", 60, 60, 2340, 300, "Option1"},
    {"Option2", 60, 390, 2340, 300, "Option2"},
    {"Option3", 60, 720, 2340, 300, "Option3"},
    {"Option4", 60, 1050, 2340, 300, "Option4"},
    {"Option5", 60, 1380, 2340, 300, "Option5"},
    {"cプリーツ量_上", 2160, 2220, 2520, 315, ""},
    {"c上伸ばし量", 2160, 2640, 2520, 315, ""},
    {"c折り山長", 2160, 3060, 2520, 315, ""},
    {"cプリーツ量_下", 2160, 3480, 2520, 315, ""},
    {"Com_ALL", 240, 5000, 2040, 450, "ALL"},
    {"Com1", 2520, 5000, 2040, 450, "編 集"},
    {"Com2", 240, 5600, 2040, 450, "表 示"},
    {"Com3", 2520, 5600, 2040, 450, "確 定"},
};

const std::vector<std::string_view> Top_Items = {"0",   "0.4", "0.5", "0.6", "0.8", "1.0", "2.0",
                                                 "3.0", "4.0", "5.0", "6.0", "7.0", "8.0", "9.0",
                                                 "10",  "12",  "14",  "16",  "18",  "20"};
// Holds the top amounts plus 0.2 and 0.3. Equal top and bottom amounts in a setting select the
// build's 移動 spreads, unequal ones its 回転 spreads.
const std::vector<std::string_view> Bottom_Items = {"0",   "0.2", "0.3", "0.4", "0.5", "0.6", "0.8", "1.0",
                                                    "2.0", "3.0", "4.0", "5.0", "6.0", "7.0", "8.0", "9.0",
                                                    "10",  "12",  "14",  "16",  "18",  "20"};
const std::vector<std::string_view> Ext_Items = {"0", "0.5", "0.7", "1.0", "1.2", "1.5", "1.7", "2.0", "2.5"};

// Returns owned strings because the numbered texts are composed here, so views of them would
// dangle. The 33 lengths, 裾まで and six additions make 40 entries; two-digit lengths keep the
// leading space too.
std::vector<std::string> Fold_Items() {
    std::vector<std::string> items;
    for (int n = 3; n <= 35; ++n) items.push_back(" " + std::to_string(n));
    items.push_back("裾まで");
    for (int n = 1; n <= 6; ++n) items.push_back("裾+" + std::to_string(n));
    return items;
}

}  // namespace pleat_window
