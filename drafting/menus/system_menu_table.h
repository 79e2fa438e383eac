// The entries of the system menu Subシステム (the menu bar's "ファイル"): index, caption and
// whether the entry is shown. Hidden entries are invisible and disabled.
#pragma once

#include <array>
#include <iterator>
#include <string_view>

struct System_Menu_Entry {
    int index;
    std::string_view caption;
    bool shown;
};

inline constexpr System_Menu_Entry System_Menu_Entries[] = {
    {0, "設    定", true},        {1, "新規作成", true},       {2, "開     く", true},
    {3, "保    存", true},        {5, "保存（旧Ver）", true},  {6, "-", true},
    {7, "印    刷", true},        {8, "ロール印刷", false},    {9, "他図取込み", true},
    {11, "プロッタ枠", false},    {12, "プロッタ印刷", false}, {14, "RS232_PLOT", false},
    {20, "・NET保存", false},     {21, "・NET開く", false},    {24, "-", true},
    {25, "DXF開く", false},       {28, "DXF保存", false},      {30, "DXF編集", false},
    {280, "HELP", true},
};

// The indices of the entries, in menu order (for the menu array).
inline constexpr auto System_Menu_Indices = [] {
    std::array<int, std::size(System_Menu_Entries)> indices{};
    for (std::size_t i = 0; i < indices.size(); ++i) indices[i] = System_Menu_Entries[i].index;
    return indices;
}();
