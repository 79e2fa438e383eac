/*
 * Holds the block window's design as constant tables and turns two of them into text on demand.
 * Places and Names give positions, while Lists ties a box to its Block_Texts field by member
 * pointer and describes its values by whole-number counters. List_Count and List_Entry work as a
 * pair: valid indexes run from 0 to the count less one. Handover_Record stands apart and looks up
 * header texts of the hand-over file by record number.
 */
#include "generators/autopanel/g_table.h"

#include <charconv>

namespace block_window {

// The boxes sit on the diagram at the dimension each one sets; the buttons on the band at its
// foot; the elbow images in pairs under the elbow-bend box and under the sleeve-length box.
const std::vector<Place> Places = {
    {"Frame1", 0, 0, 5700, 10300, ""},
    {"Image1", 0, 0, 5700, 10300, ""},
    {"Pic1", 5750, 300, 9700, 9700, ""},
    {"c_基寸_01", 2520, 3000, 855, 300, ""},
    {"cB天巾_01", 1920, 840, 855, 300, ""},
    {"cB衿下_01", 480, 1080, 855, 300, ""},
    {"cF衿下_01", 480, 1800, 855, 300, ""},
    {"cB肩角_01", 3720, 960, 855, 300, ""},
    {"c肩巾_01", 2160, 480, 855, 300, ""},
    {"cAH基準線_01", 3480, 2280, 855, 300, ""},
    {"c着丈_01", 4440, 4320, 855, 300, ""},
    {"c_Bイセ_01", 1680, 5640, 855, 300, ""},
    {"c_Fイセ_01", 3960, 5640, 855, 300, ""},
    {"c山高_01", 2520, 6240, 855, 300, ""},
    {"c袖丈_01", 4200, 7320, 855, 300, ""},
    {"c袖口囲_01", 2520, 8400, 855, 300, ""},
    {"c脇調整_01", 960, 7320, 855, 300, ""},
    {"Command5", 240, 9600, 900, 495, "保存"},
    {"Com_袖実行", 1320, 9600, 900, 495, ""},
    {"Com_BrellinへGO", 2400, 9600, 900, 495, "Quiselへ"},
    {"Command1", 3360, 9600, 900, 495, "Brellinへ"},
    {"Com_End", 4440, 9600, 900, 495, "END"},
    {"Img_B肘の調整Left", 960, 7680, 255, 255, ""},
    {"Img_B肘の調整Right", 1260, 7680, 255, 255, ""},
    {"Img_F肘の調整_Left", 4200, 7680, 255, 255, ""},
    {"Img_F肘の調整_Right", 4500, 7680, 255, 255, ""},
    {"Lbl_袖巾_01", 2400, 3600, 855, 300, "--------"},
};

// Above its box where the row above is free, else left of it; the arrow pairs' names left of
// their left arrow.
const std::vector<Name_Place> Names = {
    {"肩巾", 2160, 255, 855, false},    {"B天巾", 1350, 870, 540, true},     {"B衿下", 480, 855, 855, false},
    {"F衿下", 480, 1575, 855, false},   {"肩角度", 3780, 735, 810, false},   {"AH基準線", 3480, 2055, 855, false},
    {"基寸", 1950, 3030, 540, true},    {"袖巾", 2400, 3375, 855, false},    {"着丈", 4440, 4095, 855, false},
    {"Bイセ", 1680, 5415, 855, false},  {"Fイセ", 3960, 5415, 855, false},   {"山高", 2520, 6015, 855, false},
    {"袖丈", 4200, 7095, 855, false},   {"脇調整", 960, 7095, 855, false},   {"B肘", 420, 7710, 525, true},
    {"F肘", 3660, 7710, 525, true},     {"袖口囲", 2520, 8175, 855, false},
};

// Bounds are written times the divisor so that fractional steps stay whole numbers: c_基寸_01 runs
// 20..120 over 2, giving 10, 10.5 and so on up to 60. A changed divisor needs from, to and step
// scaled with it.
const std::vector<Box_List> Lists = {
    {"c_基寸_01", &Block_Texts::c_基寸_01, 20, 120, 1, 2},
    {"cB天巾_01", &Block_Texts::cB天巾_01, 40, 150, 1, 10},
    {"c肩巾_01", &Block_Texts::c肩巾_01, 100, 350, 1, 10},
    {"cB衿下_01", &Block_Texts::cB衿下_01, 10, 250, 1, 10},
    {"cF衿下_01", &Block_Texts::cF衿下_01, 40, 400, 1, 10},
    {"c着丈_01", &Block_Texts::c着丈_01, 200, 1000, 1, 10},
    {"cB肩角_01", &Block_Texts::cB肩角_01, 0, 300, 5, 10},
    {"cAH基準線_01", &Block_Texts::cAH基準線_01, 100, 400, 1, 10},
    {"c山高_01", &Block_Texts::c山高_01, 30, 200, 5, 10},
    {"c_Bイセ_01", &Block_Texts::c_Bイセ_01, -10, 200, 1, 10},
    {"c_Fイセ_01", &Block_Texts::c_Fイセ_01, -10, 200, 1, 10},
    {"c袖丈_01", &Block_Texts::c袖丈_01, 100, 700, 5, 10},
    {"c袖口囲_01", &Block_Texts::c袖口囲_01, 50, 1000, 5, 10},
    {"c脇調整_01", &Block_Texts::c脇調整_01, 5, 100, 1, 10},
};

// Index 0 gives `from`, and no bound is checked here. Entry 3 of cB肩角_01 is (0 + 3 x 5) / 10 =
// 1.5.
std::string List_Entry(const Box_List& list, int index) {
    // The sum becomes a double before the division; in whole numbers 15 / 10 would be cut to 1.
    const double value = double(list.from + index * list.step) / list.divisor;
    char text[32];
    // to_chars writes no terminating zero, so the end it returns sets the string's length; the
    // shortest form of a double fits within 32 characters.
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

// Both ends count, hence the + 1: c山高_01 has (200 - 30) / 5 + 1 = 35 entries. The step must not be
// 0.
int List_Count(const Box_List& list) { return (list.to - list.from) / list.step + 1; }

std::string_view Handover_Record(int r) {
    struct Record {
        int first, last;
        std::string_view text;
    };
    // Ranges include both ends, so {20, 24} covers five records. The texts are literals, which
    // keeps the returned view valid after the call.
    static constexpr Record records[] = {
        {1, 1, "3"},   {2, 2, "A0"},   {3, 3, "横"},     {4, 4, "Cm"}, {5, 5, "2"},  {6, 6, "1/1"},
        {8, 8, "A4"},  {9, 9, "縦"},   {15, 15, "1Cm"},  {16, 16, "5"}, {20, 24, "5"}, {25, 25, "半径"},
        {40, 40, "1"}, {41, 41, "右"}, {49, 49, "9"},    {50, 50, "ＭＳ ゴシック"},
    };
    for (const Record& record : records)
        if (record.first <= r && r <= record.last) return record.text;
    // Gaps in the table, such as record 7, and numbers outside it end here.
    return "";
}

}  // namespace block_window
