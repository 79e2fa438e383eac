/*
 * Keeps the design positions of the controls in twips and turns them into pixels. Rows of the
 * runtime tabs are computed from a slot number, while other controls are looked up by name in a
 * table through Place_Of. Either way the result is a Twips_Rect, which the caller passes to
 * To_Pixels just before setting a geometry.
 */
#include "checker/layout.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace halvex {

int To_Pixels(int twips) {
    return static_cast<int>(std::lround(static_cast<double>(twips) / Twips_Per_Pixel));
}

QRect To_Pixels(const Twips_Rect& r) {
    return QRect(To_Pixels(r.left), To_Pixels(r.top), To_Pixels(r.width), To_Pixels(r.height));
}

// Rows start 600 twips below the top of the tab control and lie 240 twips apart; the box sits
// 240 twips from the control's left edge, its result label 1800 twips to the right of the box.
Twips_Rect Row_Box_Rect(int slot) {
    // Slot 0 starts at 600 twips and slot 16 at 4440. A box is 264 high on a 240 pitch, so it
    // overlaps the next row by 24 twips.
    return {240, 600 + 240 * slot, 1815, 264};
}

Twips_Rect Row_Label_Rect(int slot) {
    // The label starts at 2040, 15 twips before the box's right edge at 2055, so the two share one
    // pixel column.
    return {240 + 1800, 600 + 240 * slot, 4335, 255};
}

const std::vector<Control_Place> Explanation_Places = {
    {"Label46", {30, 720, 6675, 375}},
    {"Label47", {30, 1140, 6675, 375}},
    {"Line1", {240, 1665, 6255, 45}},
    {"Label44", {480, 1920, 5775, 1815}},
    {"Label41", {480, 3960, 5775, 1095}},
};

// Pages cover the tab row too, so the first controls start 480 twips (32 pixels) down to stay
// clear of it.
const std::vector<Control_Place> Control_Tab_Places = {
    {"DBList1", {120, 480, 1455, 975}},
    {"DBCombo1", {120, 1545, 1455, 315}},
    {"MaskEdBox1", {120, 1935, 1455, 300}},
    {"DTPicker1", {120, 2310, 1455, 315}},
    {"RichTextBox1", {120, 2700, 1455, 1080}},
    {"MonthView1", {1695, 480, 3015, 2370}},
    {"MMControl1", {1695, 2925, 3015, 345}},
    {"CoolBar1", {1695, 3360, 3015, 420}},
    {"MSFlexGrid1", {4830, 480, 1785, 1560}},
    {"Animation1", {4830, 2160, 1095, 1095}},
    {"UpDown1", {6030, 2160, 255, 495}},
    {"FlatScrollBar1", {4830, 3420, 1785, 255}},
    {"Frame1", {120, 3900, 6495, 1875}},
};

const std::vector<Control_Place> Frame1_Places = {
    {"Drive1", {120, 240, 1575, 315}},
    {"Dir1", {120, 600, 1575, 1140}},
    {"File1", {1800, 240, 1455, 1500}},
    {"List1", {3360, 240, 1335, 870}},
    {"Combo1", {3360, 1200, 1335, 315}},
    {"VScroll1", {4800, 240, 255, 1500}},
    {"Option1", {5160, 240, 1215, 255}},
    {"Check1", {5160, 540, 1215, 255}},
    {"Picture1", {5160, 840, 555, 495}},
    {"Command1", {5760, 840, 615, 495}},
    {"HScroll1", {5160, 1485, 1215, 255}},
};

const std::vector<Control_Place> Copy_Places = {
    {"Label1", {120, 180, 3135, 375}},
    {"Label2", {120, 600, 3135, 255}},
    {"Command1", {1170, 960, 1035, 375}},
};

// The first match wins. The reference points into `places`, so the table must outlive its use.
const Twips_Rect& Place_Of(const std::vector<Control_Place>& places, std::string_view name) {
    for (const Control_Place& p : places) {
        if (p.name == name)
            return p.rect;
    }
    throw std::logic_error("no place for the control " + std::string(name));
}

}  // namespace halvex
