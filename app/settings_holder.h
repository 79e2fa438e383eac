// The settings dialog's combo boxes and check boxes, which the rest of the program reads as
// the current settings. They exist whether or not the dialog is shown: the first read loads
// them from the settings table (as the dialog's load does), and unloading the dialog makes
// the next read load them again. The dialog window fills and reads this holder.
#pragma once

#include <cstdint>
#include <string>

struct Settings_Controls {
    std::string Cmb用紙 = "A0";          // paper size, entry 10
    std::string Cmb用紙方向 = "横";       // paper orientation ("横" landscape), entry 11
    std::string Cmb単位 = "Cm";          // display unit, entry 12
    std::string Cmb桁 = "2";             // decimal places, entry 13
    std::string Cmb数大 = "5";           // number size, entry 14
    std::string Cmb矢長 = "5";           // arrow length in millimetres, entry 15
    std::string Cmb点線 = "3";           // dotted-line factor, entry 16
    std::string Cmb鎖線 = "3";           // chain-line factor, entry 17
    std::string Cmb径 = "半径";          // radius or diameter, entry 20
    std::string c図の向き = "右側が前";  // front side, entry 21
    std::int16_t cehc_01 = 0;            // "メニューへGO", entry 31
    std::int16_t cehc_02 = 0;            // "直前へ戻る", entry 32
    std::int16_t cehc_03 = 0;            // "上書き履歴", entry 33
    std::int16_t cehc_04 = 0;            // "ズームスコープ", entry 34
};

// The controls, loaded first when they are not loaded. Reads Options 10..17, 20, 21, 31..34
// on loading; writes nothing else.
Settings_Controls& Settings_Holder();
bool Settings_Holder_Loaded();
// Initial texts, then every combo box whose entry is not empty takes that entry's text and
// every check box whose entry is not empty takes that entry as a number.
void Settings_Holder_Load();
void Settings_Holder_Unload();
// Stores the controls into the settings table, as the dialog's 登録 does: entries 10..17,
// 20, 21 the combo texts, 31..34 the check boxes as integers; 18, 22..30, 35, 36 emptied.
// Reads the holder; writes Options.
void Settings_Holder_Store();

// A settings entry as a check-box value: its numeric value rounded to an integer ("" is 0);
// values a check box cannot hold (other than 0, 1, 2) count as 0.
std::int16_t Check_Value(const std::string& entry);
