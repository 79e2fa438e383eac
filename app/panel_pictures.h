// The pictures of the drafting window's picture panels, drawn by the build into the program
// folder (tools/panel_pictures): the left toolbar Pic7 (start-up loads it), the parts palette
// Pic_Pat, the sewing-marks palette Pic8, the fifteen auto-drafting buttons, the sewing-text
// panel's action buttons Pic17, the text panel's buttons Pic11, the storage-box panels'
// buttons and palettes, the size table's row labels Img_Data and measuring strip Picサイズ測定,
// the product-label panel's backdrop 文字版 and button pad Pic16 (one picture per layout grid)
// and the archive selector Pic15 (the window loads them when it loads; Pic16's when the panel
// opens); and the faces of the gridded boxes (Grid_Faces below), which the layout loads.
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
inline constexpr std::string_view Collar_Buttons_Picture = "temp\\collar_buttons.bmp";
inline constexpr std::string_view Collar_Palette_Picture = "temp\\collar_palette.bmp";
inline constexpr std::string_view Size_Labels_Picture = "temp\\size_labels.bmp";
inline constexpr std::string_view Size_Strip_Picture = "temp\\size_strip.bmp";
inline constexpr std::string_view Label_Backdrop_Picture = "temp\\label_backdrop.bmp";
inline constexpr std::string_view Label_Buttons_Picture = "temp\\label_buttons.bmp";       // 3 x 2
inline constexpr std::string_view Label_Buttons_Wide_Picture = "temp\\label_buttons_5.bmp"; // 5 x 1
inline constexpr std::string_view Archive_Selector_Picture = "temp\\archives.bmp";

// The picture library window's pictures: its three button bars, the instruction shown while a
// registration picture is chosen and the row captions of its size table; the blank thumbnail
// every empty cell shows and the swap marker, which live in the first shelf.
inline constexpr std::string_view Library_Bar1_Picture = "temp\\library_bar1.bmp";
inline constexpr std::string_view Library_Bar2_Picture = "temp\\library_bar2.bmp";
inline constexpr std::string_view Library_Bar3_Picture = "temp\\library_bar3.bmp";
inline constexpr std::string_view Library_Instruction_Picture = "temp\\library_load.bmp";
inline constexpr std::string_view Library_Size_Captions_Picture = "temp\\library_sizes.bmp";
inline constexpr std::string_view Library_Blank_Picture = "書庫\\書庫1\\t0.jpg";
inline constexpr std::string_view Library_Swap_Picture = "書庫\\書庫1\\入替え.jpg";
inline constexpr std::array<std::string_view, 4> Library_Bar1_Captions = {"他図", "図面", "保存", "入替"};
inline constexpr std::array<std::string_view, 8> Library_Bar2_Captions = {"表", "隠す", "削除", "サムネ",
                                                                          "詳細", "出力", "入力", "閉じる"};
inline constexpr std::array<std::string_view, 4> Library_Bar3_Captions = {"削除", "入替", "画像", "解除"};
inline constexpr std::array<std::string_view, 31> Library_Size_Captions = {
    "基寸", "F/B差", "BL", "WL", "HL", "着丈", "", "天巾", "衿下り", "肩角", "肩巾", "背巾/胸巾", "釜底", "BP", "胸ダーツ", "AH",
    "", "山高", "山巾", "裄", "袖口", "", "W", "H", "渡り", "股上", "脇丈", "ヒザ巾", "裾巾", "釜寸", "天狗"};

// The rows of the size table's label picture: each cell's label, and where the cell lies in the
// panel (twips), so that a label stands left of its cell. The wide rows of remarks (備考) start
// right of their label; the last row is named as the library's size captions name it.
struct Size_Row {
    const char* label;
    float left, top, height;
};
inline constexpr std::array<Size_Row, 31> Size_Rows = {{
    {"基寸", 950, 300, 240},    {"F/B差", 950, 540, 240},  {"B L", 950, 780, 240},
    {"W L", 950, 1020, 240},    {"H L", 950, 1260, 240},   {"着丈", 950, 1500, 240},
    {"備考", 520, 1740, 275},        {"天巾", 950, 1980, 240},  {"衿下り", 950, 2220, 240},
    {"肩角", 950, 2460, 240},   {"肩巾", 950, 2700, 240},  {"背/胸巾", 950, 2940, 240},
    {"カマ底", 950, 3180, 240}, {"B P", 950, 3420, 240},   {"胸ダーツ", 950, 3660, 240},
    {"A H", 950, 3900, 240},    {"備考", 520, 4120, 260},       {"山高", 950, 4360, 240},
    {"山巾", 950, 4600, 240},   {"裄", 950, 4840, 240},    {"袖口", 950, 5080, 240},
    {"備考", 520, 5320, 260},        {"W", 950, 5560, 240},     {"H", 950, 5800, 240},
    {"渡り", 950, 6040, 240},   {"股上", 950, 6280, 240},  {"脇丈", 950, 6520, 240},
    {"ヒザ巾", 950, 6760, 240}, {"裾巾", 950, 7000, 240},  {"カマ寸", 950, 7240, 240},
    {"天狗", 950, 7500, 270},
}};

// The words of the label panel's backdrop, at their place in the picture (twips), each left of
// the box or combo it names.
struct Backdrop_Label {
    const char* text;
    float left, top;
};
inline constexpr std::array<Backdrop_Label, 6> Label_Backdrop_Words = {{
    {"品番", 60, 30},
    {"表地", 760, 920},
    {"裏地", 760, 1340},
    {"芯", 2080, 920},
    {"Cut", 1990, 1340},
    {"スレキ", 3100, 920},
}};

// The words of the size table's two measuring boxes (Text_線長, Text_角度), left of each box,
// at their place in the label picture (twips).
inline constexpr std::array<Backdrop_Label, 2> Size_Measure_Words = {{
    {"長さ", 75, 30},
    {"角度", 1175, 30},
}};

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
// DXF palette, calibration grid, storage-box colours and fabric classes, and the pan handle (one
// key). The window's layout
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

inline constexpr std::array<Grid_Face, 25> Grid_Faces = {{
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
    {"Pic_DXF", Face_Layout::Large, "temp\\face_dxf_2.bmp", 1, 12},
    {"Pic_解像度", Face_Layout::Both, "temp\\face_calibration.bmp", 5, 9, Calibration_Blank},
    {"Pic_KCol", Face_Layout::Both, "temp\\face_store_colours.bmp", 13, 1},
    {"Pic生地区分", Face_Layout::Both, "temp\\face_fabric_classes.bmp", 1, 8},
    {"Pic_Moov", Face_Layout::Small, "temp\\face_move_pad.bmp", 1, 1},
    {"Pic_Moov_2", Face_Layout::Large, "temp\\face_move_pad_2.bmp", 1, 1},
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
