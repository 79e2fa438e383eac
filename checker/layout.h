// Sizes and places of Halvex's windows and controls, in twips (1440 per inch), and their
// conversion to the toolkit's device-independent pixels (15 twips each, as at 96 dpi).
#pragma once

#include <QRect>

#include <string_view>
#include <vector>

namespace halvex {

inline constexpr int Twips_Per_Pixel = 15;

struct Twips_Rect {
    int left;
    int top;
    int width;
    int height;
    bool operator==(const Twips_Rect&) const = default;
};

// Twips to pixels, to the nearest pixel; each of left, top, width and height on its own.
int To_Pixels(int twips);
QRect To_Pixels(const Twips_Rect& r);

// Main window hyouji, the window manager's frame not included.
inline constexpr int Form_Width = 7245;
inline constexpr int Form_Height = 7200;
// The tab control SSTab1 in the window's client area (below the menu bar).
inline constexpr Twips_Rect SSTab1_Rect{240, 720, 6735, 5895};

// Rows of the runtime tabs, in the tab control's frame; `slot` counts the rows of one tab from 0.
Twips_Rect Row_Box_Rect(int slot);
Twips_Rect Row_Label_Rect(int slot);

// About box copy.
inline constexpr int Copy_Width = 3375;
inline constexpr int Copy_Height = 1845;

// A control's place by name: in the tab control's frame for the controls of a tab, in the
// frame's own frame for the controls inside Frame1, in the dialog for the about box.
struct Control_Place {
    std::string_view name;
    Twips_Rect rect;
};

extern const std::vector<Control_Place> Explanation_Places;  // tab "説明"
extern const std::vector<Control_Place> Control_Tab_Places;  // tab "コントロール"
extern const std::vector<Control_Place> Frame1_Places;       // inside Frame1
extern const std::vector<Control_Place> Copy_Places;         // about box

// The place named `name` in `places`; a missing name is a programming error and throws.
const Twips_Rect& Place_Of(const std::vector<Control_Place>& places, std::string_view name);

}  // namespace halvex
