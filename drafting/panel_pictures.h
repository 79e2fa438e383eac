// The pictures of the drafting window's picture panels, drawn by the build into the program
// folder (tools/panel_pictures): the left toolbar Pic7 (start-up loads it), the parts palette
// Pic_Pat, the sewing-marks palette Pic8, the fifteen auto-drafting buttons, the sewing-text
// panel's action buttons Pic17, the text panel's buttons Pic11 and the storage-box panels'
// buttons and palettes (the window loads them when it loads).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

inline constexpr std::string_view Toolbar_Picture = "temp\\Menu_Zarn.JPG";
inline constexpr std::string_view Parts_Palette_Picture = "temp\\parts_palette.bmp";
inline constexpr std::string_view Sewing_Buttons_Picture = "temp\\sewing_buttons.bmp";
inline constexpr std::string_view Marks_Palette_Picture = "temp\\marks_palette.bmp";
inline constexpr std::string_view Text_Buttons_Picture = "temp\\text_buttons.bmp";
// The print panel's paper buttons Pic20, nudge pads Pic21 and Pic22, side-change button,
// explanation pictures and the user paper's two size words.
inline constexpr std::string_view Paper_Buttons_Picture = "temp\\print_papers.bmp";
inline constexpr std::string_view Nudge_Pad_Picture = "temp\\print_pad.bmp";
inline constexpr std::string_view Print_Side_Picture = "temp\\print_side.bmp";
inline constexpr std::string_view Print_Explanation_Picture = "temp\\print_page1.bmp";
inline constexpr std::string_view Skip_Explanation_Picture = "temp\\print_page3.bmp";
inline constexpr std::string_view Paper_Width_Picture = "temp\\print_width.bmp";
inline constexpr std::string_view Paper_Height_Picture = "temp\\print_height.bmp";
inline constexpr std::string_view Store_Palette_Picture = "temp\\store_palette.bmp";
inline constexpr std::string_view Collar_Buttons_Picture = "temp\\collar_buttons.bmp";
inline constexpr std::string_view Collar_Palette_Picture = "temp\\collar_palette.bmp";

struct Button_Picture {
    std::string_view control;   // the Image control of the auto-drafting panel
    std::string_view file;
};

inline constexpr std::array<Button_Picture, 15> Auto_Button_Pictures = {{
    {"ImgBA_0", "temp\\auto_BA_0.bmp"},
    {"ImgFAH_0", "temp\\auto_FAH_0.bmp"},
    {"ImgBAH_02", "temp\\auto_BAH_02.bmp"},
    {"ImgFAH_02", "temp\\auto_FAH_02.bmp"},
    {"ImgB衿1", "temp\\auto_B_neck1.bmp"},
    {"ImgF衿1", "temp\\auto_F_neck1.bmp"},
    {"ImgB衿2", "temp\\auto_B_neck2.bmp"},
    {"ImgF衿2", "temp\\auto_F_neck2.bmp"},
    {"Imgフレアー上", "temp\\auto_waist_curve.bmp"},
    {"Img裾カーブ", "temp\\auto_hem_curve.bmp"},
    {"Imgフレアー下", "temp\\auto_hem_flare.bmp"},
    {"Imgパネルライン", "temp\\auto_panel_line.bmp"},
    {"Imgシャツ衿", "temp\\auto_back_side.bmp"},
    {"Imgダーツ", "temp\\auto_dart.bmp"},
    {"Img袖山", "temp\\auto_sleeve_cap.bmp"},
}};

// The faces of the gridded picture boxes: the palettes, keypads, calculator pads, input strip,
// DXF palette, calibration grid, storage-box colours and fabric classes. The window's layout
// loads each face of its own screen size onto the box it names; the box's size and grid come
// from the layout tables. A face is drawn as `columns` x `rows` keys over the box's inside; a
// press anywhere in a key picks what that key shows (the row palettes take their press by row
// alone, so their keys span the box's width). `blank` marks keys that do nothing and show
// an empty raised key (bit k - 1 for key k, numbered across).
enum class Face_Layout { Both, Small, Large };

struct Grid_Face {
    std::string_view control;
    Face_Layout layout;
    std::string_view file;
    int columns, rows;
    std::uint64_t blank = 0;
};

inline constexpr std::uint64_t Key_Bit(int key) { return std::uint64_t{1} << (key - 1); }

// The calibration grid's keys that change nothing: all but the sixteen arrows.
inline constexpr std::uint64_t Calibration_Blank = [] {
    std::uint64_t all = (std::uint64_t{1} << 45) - 1;
    for (int key : {1, 2, 3, 4, 5, 8, 11, 12, 14, 15, 18, 23, 28, 32, 34, 38}) all &= ~Key_Bit(key);
    return all;
}();

inline constexpr std::array<Grid_Face, 23> Grid_Faces = {{
    {"Pic2", Face_Layout::Both, "temp\\face_colours.bmp", 8, 2},
    {"Pic6", Face_Layout::Both, "temp\\face_text_colours.bmp", 8, 2},
    {"Pic3", Face_Layout::Both, "temp\\face_line_types.bmp", 1, 4},
    {"Pic4", Face_Layout::Both, "temp\\face_point_display.bmp", 1, 3},
    {"Pic5", Face_Layout::Both, "temp\\face_widths.bmp", 1, 4},
    {"Pic19", Face_Layout::Both, "temp\\face_text_widths.bmp", 1, 4},
    {"Pic1", Face_Layout::Small, "temp\\face_tool_pad.bmp", 3, 5},
    {"Pic1_2", Face_Layout::Large, "temp\\face_tool_pad_2.bmp", 3, 5},
    {"Pic12", Face_Layout::Small, "temp\\face_fractions.bmp", 3, 5, Key_Bit(14)},
    {"Pic12_2", Face_Layout::Large, "temp\\face_fractions_2.bmp", 3, 5, Key_Bit(14)},
    {"Pic13", Face_Layout::Small, "temp\\face_numbers.bmp", 3, 5},
    {"Pic13_2", Face_Layout::Large, "temp\\face_numbers_2.bmp", 3, 5},
    {"Pic_電卓Key1", Face_Layout::Small, "temp\\face_calc_digits.bmp", 3, 4},
    {"Pic_電卓Key11", Face_Layout::Large, "temp\\face_calc_digits_2.bmp", 3, 4},
    {"Pic_電卓Key2", Face_Layout::Small, "temp\\face_calc_operators.bmp", 2, 4},
    {"Pic_電卓Key22", Face_Layout::Large, "temp\\face_calc_operators_2.bmp", 2, 4},
    {"Pic18", Face_Layout::Small, "temp\\face_input_strip.bmp", 4, 1},
    {"Pic18_2", Face_Layout::Large, "temp\\face_input_strip_2.bmp", 4, 1},
    {"Pic_DXF", Face_Layout::Small, "temp\\face_dxf.bmp", 1, 12},
    {"Pic_DXF", Face_Layout::Large, "temp\\face_dxf_2.bmp", 1, 11},
    {"Pic_解像度", Face_Layout::Both, "temp\\face_calibration.bmp", 5, 9, Calibration_Blank},
    {"Pic_KCol", Face_Layout::Both, "temp\\face_store_colours.bmp", 13, 1},
    {"Pic生地区分", Face_Layout::Both, "temp\\face_fabric_classes.bmp", 1, 8},
}};

// The parts box's six picture buttons.
inline constexpr std::array<Button_Picture, 6> Store_Button_Pictures = {{
    {"Img_記号割込", "temp\\store_insert.bmp"},
    {"Img_本取り出し", "temp\\store_take_out.bmp"},
    {"Img_記号入替", "temp\\store_swap.bmp"},
    {"Img_記号削除", "temp\\store_delete.bmp"},
    {"Img_k表示", "temp\\store_close.bmp"},
    {"Img_コメント", "temp\\store_comment.bmp"},
}};
