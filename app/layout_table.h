// The start-up layouts of the drafting window as data: where each control goes, how it looks,
// and which picture boxes get a grid scale, one table set for small screens (up to 800 pixels
// high) and one for large screens. Positions are in the units of the control's container:
// pixels on the window itself, twips inside a frame (15 to a pixel), the picture's own scale
// units inside a picture box.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace layout {

// Left of a panel parked off-screen; its other three values stay set, so that showing it later
// only needs a new Left.
inline constexpr float Off_Screen = -100000000.0f;

enum class Show { Keep, Shown, Hidden };

// One control's place and look. A value left empty is not touched.
struct Place {
    int step;                    // step of the layout routine that applies the row
    std::string_view control;    // the control's name in the drafting window
    std::optional<float> Left = {}, Top = {}, Width = {}, Height = {};
    Show show = Show::Keep;
    float font = 0;              // font size in points; 0 keeps the font
    bool bold = false;
    std::string_view caption = {};
    long back_colour = -1;       // 0x00BBGGRR; -1 keeps the colour
    bool transparent = false;    // BackStyle 0
};

// A picture box used as a grid of buttons: user scale (0, 0)-(columns, rows), so that a click
// at (x, y) falls in column Int(x) + 1, row Int(y) + 1.
struct Grid {
    std::string_view control;
    float columns, rows;
    int draw_width = 0;          // pen width in pixels; 0 keeps it
    bool no_border = false;
};

// A drawn menu: parked off-screen at this Top and Width; its height follows its row count.
struct Menu_Place {
    std::string_view control;
    int menu;                    // index into Menu_Items
    float Top, Width;
};

struct Screen_Layout {
    int panel_width;             // pixels of the right-hand panel column Frm基地
    int panel_top;               // pixels
    int panel_margin;            // pixels between the column and the window's right edge
    float menu_row_twips;        // height of one drawn-menu row
    float menu_font;             // font size of the drawn menus; 0 keeps it
    bool strip_needs_zoom_scope; // the view strip is laid out only when zoom scope is on
    std::span<const Place> places;   // this layout's own rows
    std::span<const Grid> grids;     // this layout's own grids
    std::span<const Menu_Place> menus;
};

// Rows and grids that both layouts apply, before their own rows of the same step.
extern const std::span<const Place> Common_Places_Table;
extern const std::span<const Grid> Common_Grids;

extern const Screen_Layout Small_Layout;
extern const Screen_Layout Large_Layout;

// Items of the print panel's two lists, appended in this order by both layouts, and the
// lists' font sizes.
extern const std::span<const std::string_view> Print_Scale_Items;
extern const std::span<const std::string_view> Paper_Items;
inline constexpr float Print_Scale_Font = 9;
inline constexpr float Paper_Font = 12;
// The paper item that shows the user-defined paper panel.
inline constexpr std::string_view User_Paper = "ユーザー定義";

}  // namespace layout
