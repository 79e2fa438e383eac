// The pictures of the drafting window's picture panels, drawn by the build into the program
// folder (tools/panel_pictures): the left toolbar Pic7 (start-up loads it), the parts palette
// Pic_Pat, the sewing-marks palette Pic8, the fifteen auto-drafting buttons, the sewing-text
// panel's action buttons Pic17, the text panel's buttons Pic11 and the storage-box panels'
// buttons and palettes (the window loads them when it loads).
#pragma once

#include <array>
#include <string_view>

inline constexpr std::string_view Toolbar_Picture = "temp\\Menu_Zarn.JPG";
inline constexpr std::string_view Parts_Palette_Picture = "temp\\parts_palette.bmp";
inline constexpr std::string_view Sewing_Buttons_Picture = "temp\\sewing_buttons.bmp";
inline constexpr std::string_view Marks_Palette_Picture = "temp\\marks_palette.bmp";
inline constexpr std::string_view Text_Buttons_Picture = "temp\\text_buttons.bmp";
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

// The parts box's six picture buttons.
inline constexpr std::array<Button_Picture, 6> Store_Button_Pictures = {{
    {"Img_記号割込", "temp\\store_insert.bmp"},
    {"Img_本取り出し", "temp\\store_take_out.bmp"},
    {"Img_記号入替", "temp\\store_swap.bmp"},
    {"Img_記号削除", "temp\\store_delete.bmp"},
    {"Img_k表示", "temp\\store_close.bmp"},
    {"Img_コメント", "temp\\store_comment.bmp"},
}};
