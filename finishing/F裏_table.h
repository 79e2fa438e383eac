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
