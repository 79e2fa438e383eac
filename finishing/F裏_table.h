// Design of the finishing window F裏: the places of its controls and the size combos' lists.
#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"

class F裏;

namespace finish_window {

inline constexpr const char* Caption = "パターン仕上げ";
inline constexpr float Window_Width = 15550, Window_Height = 11500;
inline constexpr float Canvas_Units = 700;         // Pu is 700 x 700 canvas units
inline constexpr float Zoom_Strip_Narrow = 1290, Zoom_Strip_Wide = 2070;
inline constexpr int Zoom_Cells = 5;
inline constexpr int Preset_Columns = 3, Preset_Rows = 27;

// The pictures the build draws for the zoom strip and the preset palette (program paths), at
// the size of their boxes on a 96-dpi screen.
inline constexpr const char* Zoom_Picture = "temp\\finish_zoom.bmp";
inline constexpr const char* Preset_Picture = "temp\\finish_presets.bmp";
inline constexpr int Zoom_Width = 138, Zoom_Height = 27;
inline constexpr int Preset_Width = 100, Preset_Height = 360;
// The preset value of a palette row (rows 0..26): seven blocks of three rows, each followed by
// an empty row.
inline const char* Preset_Value(int row) {
    constexpr const char* Values[] = {"0.15", "0.25", "0.35", "0.5", "0.75", "1.0", "1.2"};
    if (row < 0 || row >= Preset_Rows || row % 4 == 3) return "";
    return Values[row / 4];
}

// The digit keypad Key1 (3 x 4 keys), the preset keypad Key2 (2 x 5 keys) and the grading
// menu Pic_GR_Menu (one column of ten rows), each cell one unit of its box's scale; their
// pictures are drawn by the build at the size of their boxes (pixels of 15 twips).
inline constexpr int Key1_Columns = 3, Key1_Rows = 4;
inline constexpr int Key2_Columns = 2, Key2_Rows = 5;
inline constexpr int Menu_Rows = 10;
inline constexpr const char* Key1_Picture = "temp\\finish_digits.bmp";
inline constexpr const char* Key2_Picture = "temp\\finish_increments.bmp";
inline constexpr const char* Menu_Picture = "temp\\finish_grading_menu.bmp";
inline constexpr float Key1_Twips_Width = 1170, Key1_Twips_Height = 1538;
inline constexpr float Key2_Twips_Width = 1060, Key2_Twips_Height = 1550;
inline constexpr float Menu_Twips_Width = 2780, Menu_Twips_Height = 4420;
inline constexpr int Key1_Width = 78, Key1_Height = 103;
inline constexpr int Key2_Width = 71, Key2_Height = 103;
inline constexpr int Menu_Width = 185, Menu_Height = 295;
// Keys 1..12 of Key1 row by row from the top left: ten digits and the point append, C empties.
inline constexpr const char* Key1_Texts[] = {"7", "8", "9", "4", "5", "6", "1", "2", "3", "0", ".", "C"};
// Keys 1..10 of Key2: the increment each puts into the box.
inline constexpr const char* Key2_Texts[] = {"0.1", "0.6", "0.2", "0.8", "0.3", "0.15", "0.4", "0.25", "0.5", "0.35"};
// The grading menu's rows 1..10, top to bottom, and the guidance each row shows under the mouse.
inline constexpr const char* Menu_Captions[] = {"線長測定", "記号化", "基点位置変更", "サイズ位置変更",
                                                "ポイントグレーディング", "切り開きグレーディング",
                                                "切り開き線を削除", "指定サイズを表示", "全サイズを表示",
                                                "縫い代処理へ進む"};
inline constexpr const char* Menu_Guidance[] = {
    " < 線長測定 >",
    " < 記号化 >　内部線をクリックしてください。記号化すると位置の変更が出来ます。",
    " < 基点位置変更 >　水色の長方形がサイズ表示位置です。クリックした位置にそれを移動します。",
    " < サイズ記入位置の変更 >　水色の長方形がサイズ表示位置です。クリックした位置にそれを移動します。",
    " < 端点グレーディング >",
    " < 切開グレーディング >",
    " < 切開線削除 >",
    " < ワンサイズ表示 >",
    " < 全サイズ表示 >",
    " < 縫い代処理へ進む >",
};

// The seam panel: the width keypad Pic_Key (3 x 5 widths in cm), the seam menu Pic_M (six
// rows), the corner palette Pic_kado (2 x 4 cells) and the help image with its sheet; their
// pictures are drawn by the build at the size of their boxes.
inline constexpr int Seam_Key_Columns = 3, Seam_Key_Rows = 5;
inline constexpr int Seam_Menu_Rows = 6;
inline constexpr int Corner_Columns = 2, Corner_Rows = 4;
inline constexpr const char* Seam_Key_Picture = "temp\\finish_seam_widths.bmp";
inline constexpr const char* Seam_Menu_Picture = "temp\\finish_seam_menu.bmp";
inline constexpr const char* Corner_Picture = "temp\\finish_corners.bmp";
inline constexpr const char* Help_Button_Picture = "temp\\finish_seam_help_button.bmp";
inline constexpr const char* Help_Sheet_Picture = "temp\\finish_seam_help.bmp";
inline constexpr float Seam_Key_Twips_Width = 2100, Seam_Key_Twips_Height = 2250;
inline constexpr float Seam_Menu_Twips_Width = 1800, Seam_Menu_Twips_Height = 2250;
inline constexpr float Corner_Twips_Width = 2700, Corner_Twips_Height = 4200;
inline constexpr float Help_Button_Twips = 600;
inline constexpr float Help_Sheet_Twips_Width = 14000, Help_Sheet_Twips_Height = 10500;
inline constexpr int Seam_Key_Width = 140, Seam_Key_Height = 150;
inline constexpr int Seam_Menu_Width = 120, Seam_Menu_Height = 150;
inline constexpr int Corner_Width = 180, Corner_Height = 280;
inline constexpr int Help_Button_Size = 40;
inline constexpr int Help_Sheet_Width = 933, Help_Sheet_Height = 700;
inline constexpr float Help_Sheet_Parked = -100000000;
// Widths row by row from the top left (cell = column + 3 x row).
inline constexpr const char* Seam_Key_Texts[] = {"0",   "1.2", "3.0", "0.5", "1.5", "3.5", "0.7", "1.7",
                                                 "4.0", "0.8", "2.0", "5.0", "1.0", "2.5", "6.0"};
inline constexpr const char* Seam_Menu_Captions[] = {"始点変更", "外周全開放", "外周再指定", "縫い代反転", "連 結", "再表示"};
inline constexpr const char* Seam_Menu_Tips[] = {
    "  <始点変更> 　縫い代一周のスタート点を変更します。角の形状が異常な際に使用してください。",
    "　< 外周線の開放 >　すべての外周線を開放します。開放の後に「外周線再指定」を押下し、任意の線をクリックして下さい。",
    "　< 外周線再指定 >　縫い代を付ける線をクリックして下さい。白線をクリックすると開放します。",
    "　< 内外反転 > 縫い代の位置、内外を切り替えます。",
    "  <連結> 一本の線に繋げたい二線をクリックします。(連結後に下の「再表示」ボタンを押下)",
};
// The corner kind of palette cells 1..8 (cell 2 rebuilds the loop and has none).
inline constexpr int Corner_Kinds[] = {0, 0, -1, 6, 5, 7, 8, 9, 1};

// The older seam window F_N: its places (twips: left, top, width, height; the pictures in the
// frame Frm基地) and its own pictures at their sizes (the seam menu's second row reads
// 全てグレー, the zoom strip has three cells).
inline constexpr float Older_Width = 17000, Older_Height = 15000;
inline constexpr int Older_Zoom_Cells = 3;
inline constexpr const char* Older_Key_Picture = "temp\\seam_widths.bmp";
inline constexpr const char* Older_Menu_Picture = "temp\\seam_menu.bmp";
inline constexpr const char* Older_Corner_Picture = "temp\\seam_corners.bmp";
inline constexpr const char* Older_Zoom_Picture = "temp\\seam_zoom.bmp";
inline constexpr int Older_Key_Width = 73, Older_Key_Height = 92;
inline constexpr int Older_Menu_Width = 72, Older_Menu_Height = 111;
inline constexpr int Older_Corner_Width = 181, Older_Corner_Height = 358;
inline constexpr int Older_Zoom_Width = 75, Older_Zoom_Height = 26;
inline constexpr const char* Older_Menu_Captions[] = {"始点変更", "全てグレー", "外周再指定", "縫い代反転", "連 結", "再表示"};

// The entries of the window's menu bar "Menu" (m1, by index; "-" separators).
struct Menu_Entry {
    int index;
    const char* caption;
};
inline constexpr Menu_Entry Menu_Bar[] = {
    {2, "線長測定"},  {3, "画面移動"},      {4, "基点位置"},      {6, "記号化"},     {7, "サイズ記入位置"},
    {8, "-"},         {10, "端点GR"},       {12, "切開GR"},       {14, "切開線削除"}, {16, "-"},
    {18, "１ サイズ表示"}, {20, "全サイズ表示"}, {22, "-"},         {24, "端点個別調整"}, {25, "切開個別調整"},
};
inline constexpr int Menu_Bar_Indices[] = {2, 3, 4, 6, 7, 8, 10, 12, 14, 16, 18, 20, 22, 24, 25};
// The pan pointer the menu bar's "画面移動" gives the canvas (program path).
inline constexpr const char* Pan_Cursor = "temp\\moov.cur";

struct Place {
    platform::Control* control;
    float left, top, width, height;
};
std::vector<Place> Places(class F裏& window);

struct Size_Combo {
    std::vector<std::string> items;
    std::string text;   // shown at load
};
// c0 .. c9 in order.
const std::vector<Size_Combo>& Size_Combos();
inline constexpr const char* Size_View_Names[] = {"3S", "2S", "S", "ALL", "L", "2L", "3L", "4L", "5L", "6L"};

}  // namespace finish_window
