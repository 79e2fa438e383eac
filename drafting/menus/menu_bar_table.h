// The drafting window's menu bar as designed: the entries of the tool menu m1, the point
// entries pm2 under the hidden m1(2121) and the view menu ショートカット, with their captions,
// the main-menu row each tool entry repeats and the shortcut keys of the view menu.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

struct Menu_Bar_Entry {
    int index;
    std::string_view caption;
    int row;     // main-menu row the entry acts as; 0 = none
    int focus;   // entry box the entry moves the keyboard focus to: 1 upper, 2 lower, 0 none
    std::string_view shortcut;   // "" = none
};

inline constexpr std::string_view Menu_Bar_Spacer = "                   .";   // aaaaa
inline constexpr int M1_System = 10;       // opens the system menu Subシステム
inline constexpr int M1_Redraw = 465;      // the dashed separator: a redraw only
inline constexpr int M1_Points = 2121;     // hidden; holds the point entries pm2

inline constexpr Menu_Bar_Entry M1_Entries[] = {
    {10, "ファイル", 0, 0, ""},
    {20, "-", 0, 0, ""},
    {450, "長さ変更    (E)", 7, 1, ""},
    {460, "長さ加減    (Y)", 8, 1, ""},
    {462, "長さ合わせ  (U)", 9, 0, ""},
    {465, "-----------", 0, 0, ""},
    {470, "削     除    (J)", 11, 0, ""},
    {500, "画面清掃", 12, 0, ""},
    {540, "直     線    (L)", 13, 1, ""},
    {560, "折 れ 線    (+)", 14, 0, ""},
    {570, "曲     線    (*)", 15, 0, ""},
    {600, "-", 0, 0, ""},
    {1500, "延・切・割 1  (N)", 17, 0, ""},
    {1520, "延・切・割 2", 18, 0, ""},
    {1530, "延・切・割 3", 19, 0, ""},
    {1540, "先端合せ 1", 20, 0, ""},
    {1550, "先端合せ 2 (V)", 21, 0, ""},
    {1560, "-", 0, 0, ""},
    {2020, "移     動    (i)", 23, 1, ""},
    {2040, "コ  ピ -     (C)", 24, 1, ""},
    {2060, "平 行 線   (O)", 25, 1, ""},
    {2070, "ステッチ      (S)", 26, 1, ""},
    {2080, "回　　転    (K)", 27, 2, ""},
    {2100, "垂  線  1   (T)", 28, 0, ""},
    {2105, "垂  線  2", 29, 0, ""},
    {2110, "連     結   (R)", 30, 0, ""},
    {2120, "-", 0, 0, ""},
    {2121, "点の処理", 0, 0, ""},
    {2122, "点移動 1   (P)", 32, 0, ""},
    {2123, "点移動 2", 33, 0, ""},
    {2125, "中点追加  (D)", 34, 0, ""},
    {2126, "端点追加  (F)", 35, 0, ""},
    {2127, "中点削除   (G)", 36, 0, ""},
    {2128, "点 分 割   (H)", 37, 0, ""},
    {2170, "等 分 割   (M)", 38, 0, ""},
    {2180, "交     点", 39, 0, ""},
};

inline constexpr Menu_Bar_Entry Pm2_Entries[] = {
    {2, "点移動 1   (P)", 32, 0, ""},  {4, "点移動 2", 33, 0, ""},
    {6, "中点追加   (D)", 34, 0, ""},  {8, "端点追加   (F)", 35, 0, ""},
    {10, "中点削除   (G)", 36, 0, ""}, {12, "点 分 割   (H)", 37, 0, ""},
    {14, "等 分 割   (M)", 38, 0, ""}, {16, "交     点", 39, 0, ""},
};

inline constexpr Menu_Bar_Entry View_Menu_Entries[] = {
    {6110, "直    行", 0, 0, "F1"},      {6120, "点の捕獲", 0, 0, "F2"},
    {6130, "再 描 画", 0, 0, "F3"},      {6140, "初期画面", 0, 0, "F4"},
    {6150, "画面移動", 0, 0, "F5"},      {6160, "実  寸", 0, 0, "F6"},
    {6170, "ズーム", 0, 0, "F7"},        {6180, "全 図 形", 0, 0, "F8"},
    {6250, "-", 0, 0, ""},               {6360, "全 図 形", 0, 0, "Ctrl+A"},
    {6380, "保   存", 0, 0, "Ctrl+S"},   {6400, "ズーム↓", 0, 0, "Ctrl+D"},
    {6420, "ズーム↑", 0, 0, "Ctrl+F"},   {6450, "-", 0, 0, ""},
    {6460, "アンドゥ", 0, 0, "Ctrl+Z"},  {6480, "リドゥ", 0, 0, "Ctrl+X"},
    {6490, "リドゥ", 0, 0, "Ctrl+Y"},    {6500, "再描画", 0, 0, "Ctrl+C"},
    {6520, "前画面", 0, 0, "Ctrl+V"},    {6540, "次画面", 0, 0, "Ctrl+B"},
    {6560, "Menu", 0, 0, "F12"},
};

// The indices of a menu array, for creating its elements.
template <std::size_t N>
constexpr std::array<int, N> Menu_Indices(const Menu_Bar_Entry (&entries)[N]) {
    std::array<int, N> indices{};
    for (std::size_t i = 0; i < N; ++i) indices[i] = entries[i].index;
    return indices;
}
inline constexpr auto M1_Indices = Menu_Indices(M1_Entries);
inline constexpr auto Pm2_Indices = Menu_Indices(Pm2_Entries);
inline constexpr auto View_Menu_Indices = Menu_Indices(View_Menu_Entries);
