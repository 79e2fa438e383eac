/*
 * Supplies the settings dialog with its layout and list entries. The constructor looks up each
 * control in Places by name, where an unknown name throws, and moves it. Form_Load later fills the
 * lists, and Form_Open prints the Cmb captions 1900 twips left of their boxes.
 */
#include "app/F_設定_table.h"

namespace settings_dialog {

// Combo boxes in two columns, each with its caption printed to its left; the option boxes
// below; 登録 at the bottom right beside the calibration strip.
const std::vector<Place> Places = {
    {"Cmb用紙", 2100, 400, 1500, 315, "用紙サイズ"},
    {"Cmb用紙方向", 2100, 900, 1500, 315, "用紙の方向"},
    {"Cmb単位", 2100, 1400, 1500, 315, "表示単位"},
    {"Cmb桁", 2100, 1900, 1500, 315, "小数点以下の桁"},
    {"Cmb数大", 2100, 2400, 1500, 315, "数字の大きさ"},
    {"Cmb矢長", 7000, 400, 1500, 315, "矢印の長さ(mm)"},
    {"Cmb点線", 7000, 900, 1500, 315, "点線の間隔"},
    {"Cmb鎖線", 7000, 1400, 1500, 315, "鎖線の間隔"},
    {"Cmb径", 7000, 1900, 1500, 315, "半径・直径"},
    {"c図の向き", 7000, 2400, 1500, 315, ""},
    {"cehc_01", 600, 3300, 2400, 300, "メニューへGO"},
    {"cehc_02", 600, 3750, 2400, 300, "直前へ戻る"},
    {"cehc_03", 600, 4200, 2400, 300, "上書き履歴"},
    {"cehc_04", 600, 4650, 2400, 300, "ズームスコープ"},
    {"cehc_解像度", 600, 5100, 2400, 300, "解像度調整"},
    {"Com登録", 4500, 5100, 1800, 600, "登　録"},
};

const std::vector<std::string_view> Paper_Items = {"A0"};
const std::vector<std::string_view> Unit_Items = {"mm", "Cm", "inc"};
const std::vector<std::string_view> Decimal_Items = {"0", "1", "2"};
// Includes the dotted factors that Cmb用紙_Click sets by paper, such as 4 for A4.
const std::vector<std::string_view> Dotted_Items = {"0.25", "0.3", "0.35", "0.4", "0.5", "0.6", "0.7",
                                                    "0.8",  "0.9", "1",    "2",   "3",   "4",   "5",
                                                    "6",    "7",   "8",    "9",   "10"};
const std::vector<std::string_view> Chain_Items = {"0.3", "0.4", "0.5", "0.6", "0.7", "0.8",
                                                   "0.9", "1",   "2",   "3",   "4",   "5",
                                                   "6",   "7",   "8",   "9",   "10"};
const std::vector<std::string_view> Radius_Items = {"半径", "直径"};
// Form_Open hides the combo box of this list, but its text still passes to and from the holder.
const std::vector<std::string_view> Front_Items = {"右側が前", "左側が前"};
// Draw_Strip reads indexes 0 to 7 unchecked, so the blanks must stay: they keep ">>" at index 6,
// which is cell 7 and steps the scale by +0.0005.
const std::vector<std::string_view> Strip_Labels = {"<", "<<", "実寸調整", "", "", "", ">>", ">"};

}  // namespace settings_dialog
