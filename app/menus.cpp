// The texts of the drawn menus and the symbol lattice. Letters in parentheses are the rows'
// keyboard shortcuts; a row of dashes is a separator; " *" rows are placeholders.
#include "app/menus.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "core/basic/shared_state.h"

// Row 0 of each table stays empty, so a table's size is its highest row number plus one:
// Menu_Edit[40] takes rows 1 to 39.
std::string Menu_Edit[40];
std::string Menu_File[41];
std::string Menu_Measure[17];
std::string Menu_Toolbox[24];
std::string Menu_Sewing[19];
std::string Menu_Parts[30];
std::string Menu_Text[39];
std::string Menu_Align[7];
std::int16_t Menu_Items[Menu_Count];

float Lattice_X[Lattice_Last + 1];
float Lattice_Y[Lattice_Last + 1];

namespace {

// Rows 1.. of each menu (row 1 is the empty first line).
const char* const Menu_Edit_Rows[] = {
    "",
    " ファイル  　・",
    " ものさし　　・",
    " 道 具 箱　　・",
    " 裁 縫 箱　　・",
    " パーツ処理　・",
    " 長さ変更   (E)",
    " 長さ加減   (Y)",
    " 長さ合わせ (U)",
    " --------------",
    " 削　　除   (J)",
    " 画面清掃",
    " 直　　線   (L)",
    " 折 れ 線   (+)",
    " 曲　　線   (*)",
    " --------------",
    " 延・切・割 1(N)",
    " 延・切・割 2",
    " 延・切・割 3",
    " 先端合せ 1",
    " 先端合せ 2 (V)",
    " --------------",
    " 移　　動   (i)",
    " コ ピ ー   (C)",
    " 平　行 線  (O)",
    " ステッチ   (S)",
    " 回　　転   (K)",
    " 垂　線 1   (T)",
    " 垂　線 2",
    " 連　　結   (R)",
    " --------------",
    " 点 移 動 1 (P)",
    " 点 移 動 2",
    " 中点追加   (D)",
    " 端点追加   (F)",
    " 中点削除   (G)",
    " 点 分 割   (H)",
    " 等 分 割   (M)",
    " 交　　点",
};

// An entry's row number is its array index plus one, so " Help" at index 1 becomes row 2.
// Inserting or removing an entry renumbers the rows after it.
const char* const Menu_File_Rows[] = {
    "",
    " Help",
    " 設　　定",
    " 新規作成",
    " 開 く Ⅰ",
    " 開 く Ⅱ",
    " 保　　存",
    " 日時で保管",
    " 上書き履歴",
    " 印　　刷",
    " 他図取込み",
    " --------------",
    " DXF開く",
    " DXF保存",
    " DXF編集",
    " --------------",
    " 仕 様 書",
    " Quisel_TS",
    " Quisel_DS",
    " Quisel_PT",
    " Quisel_TT",
    " Quisel_段",
    " Tavenor",
    " --------------",
    " PLOT(RS232-C)",
    " セントロニクス",
    " Net_開く",
    " Net_保存",
};

const char* const Menu_Measure_Rows[] = {
    "",
    " 連続測定",
    " 二点間 1",
    " 二点間 2",
    " 二線角度",
    " 三点角度",
    " 線と点間",
    " --------------",
    " XY差",
    " 二線の差",
    " 二線の比",
    " --------------",
    " 線長記入",
    " 角度記入",
    " 引出線 1",
    " 引出線 2",
};

const char* const Menu_Toolbox_Rows[] = {
    "",
    " ピック",
    " --------------",
    " 色削除",
    " 色移動",
    " 色コピー",
    " --------------",
    " スムーズ 1",
    " スムーズ 2",
    " 角まるめ 1",
    " 角まるめ 2",
    " 面取り",
    " 矢 印",
    " イセ",
    " 円 ",
    " 三点円弧",
    " 円周指定円 ",
    " 4角形 ",
    " 相似線",
    " 前後入替え ",
    " --------------",
    " 十字楕円",
    " 切り込み",
};

// The three " *" entries hold rows 6 to 8, which keeps " テンプレート" at row 10; dropping one would
// move the later rows up.
const char* const Menu_Sewing_Rows[] = {
    "",
    " ダーツ処理",
    " 衿の自動作図",
    " 袖の自動作図",
    " ベルト自動作図",
    " *",
    " *",
    " *",
    " --------------",
    " テンプレート",
    " --------------",
    " 縫い代",
    " 縫い代削除",
    " 縫い代の角合わせ",
    " --------------",
    " フレアー",
    " フリル",
    " テーラー見返し",
};

const char* const Menu_Parts_Rows[] = {
    "",
    " パーツ化・手動",
    " パーツ化・自動",
    " 削除",
    " 回転",
    " 移動",
    " わ",
    " コピー",
    " 反転コピー",
    " 傾き修正",
    " 左右反転",
    " 上下反転",
    " 線種変更",
    " 突き合せ",
    " 繋がり修正",
    " 分割",
    " 高さ揃え",
    " 粗断ち",
    " 生地区分",
    " 図入れ・Velk",
    " 図入れ・Zarn",
    " ----------",
    " 品番記入",
    " 縫い代",
    "グレーデング",
    "サイズ取り出し",
    " 裏地作成",
    " 切り開き",
};

const char* const Menu_Text_Rows[] = {
    "",
    " 文字揃え    ・",
    " 印   刷",
    " New新規",
    " New範囲",
    " --------------",
    " 削  除",
    " 回  転",
    " 移  動",
    " 切り開き",
    " コピー",
    " 青除外コピー",
    " ミラー",
    " ミラーコピー",
    " 拡大・縮小 ",
    " 寸法指定拡大",
    " 傾き修正",
    " 複数点移動",
    " 傾　斜",
    " 分  割",
    " --------------",
    " 突き合せ",
    " 繋がり修正",
    " 高さ揃え",
    " *",
    " 指定外削除",
    " 縫代削除",
    "--------------",
    " パーツ化・個別",
    " パーツ化・自動",
    " 格納1",
    " 格納2",
    " 衿登録",
    " 表　衿",
    " テーラー衿",
    "--------------",
    " PLOT (RS232C)",
};

const char* const Menu_Align_Rows[] = {
    "",
    " 削　除",
    " 左揃え",
    " 高さ揃え",
    " 中央揃え",
    " 自動揃え",
};

// Indexed like Menu_Place::menu: edit first, then file, measure, toolbox, sewing, parts, text and
// align. The counts are written by hand, not taken from the arrays above, so a change to a menu's
// rows does not change its count here.
const std::int16_t Rows_Shown[Menu_Count] = {39, 28, 16, 23, 18, 29, 37, 5};

template <std::size_t Size>
void Clear_Rows(std::string (&table)[Size]) {
    for (auto& row : table) row.clear();
}

// Both sizes are deduced from the array arguments, so a plain pointer does not compile here.
// Entries must not be null, since each one is assigned to a std::string.
template <std::size_t Size, std::size_t Count>
void Fill_Rows(std::string (&table)[Size], const char* const (&rows)[Count]) {
    // The last entry goes to table[Count], so Count equal to Size would write one past the end.
    // The edit menu just fits: 39 entries in 40 slots.
    static_assert(Count < Size, "a menu table holds its rows from row 1");
    // Empties the rows past the last entry too; for the file menu, 28 entries fill rows 1 to 28
    // and rows 29 to 40 end up blank.
    Clear_Rows(table);
    for (std::size_t i = 0; i < Count; ++i) table[i + 1] = rows[i];
}

// Leaves the menus without texts or counts and the lattice all zero, so Menu_Rows_Build and
// Lattice_Build must both run again before either is used.
void Reset_Menus() {
    Clear_Rows(Menu_Edit);
    Clear_Rows(Menu_File);
    Clear_Rows(Menu_Measure);
    Clear_Rows(Menu_Toolbox);
    Clear_Rows(Menu_Sewing);
    Clear_Rows(Menu_Parts);
    Clear_Rows(Menu_Text);
    Clear_Rows(Menu_Align);
    // memset suits these plain number arrays only; the std::string tables need clear(), as
    // overwriting their bytes would corrupt the objects.
    std::memset(Menu_Items, 0, sizeof Menu_Items);
    std::memset(Lattice_X, 0, sizeof Lattice_X);
    std::memset(Lattice_Y, 0, sizeof Lattice_Y);
}

const basic::Shared_State_Reset menus_reset{&Reset_Menus};

}  // namespace

// Can be called repeatedly: each table is cleared before it is filled and the counts are
// overwritten, so the result does not depend on what was there before.
void Menu_Rows_Build() {
    Fill_Rows(Menu_Edit, Menu_Edit_Rows);
    Fill_Rows(Menu_File, Menu_File_Rows);
    Fill_Rows(Menu_Measure, Menu_Measure_Rows);
    Fill_Rows(Menu_Toolbox, Menu_Toolbox_Rows);
    Fill_Rows(Menu_Sewing, Menu_Sewing_Rows);
    Fill_Rows(Menu_Parts, Menu_Parts_Rows);
    Fill_Rows(Menu_Text, Menu_Text_Rows);
    Fill_Rows(Menu_Align, Menu_Align_Rows);
    std::copy(std::begin(Rows_Shown), std::end(Rows_Shown), Menu_Items);
}

// Numbers the points from 1, column by column: j picks the column and k the place within it. Index
// 0 is not written, and the highest index is Lattice_Side squared, which Lattice_Last must not
// fall below.
void Lattice_Build() {
    for (int j = 0; j <= Lattice_Side - 1; ++j) {
        for (int k = 1; k <= Lattice_Side; ++k) {
            // X is constant within a column. The first point of the second column (j = 1, k = 1)
            // has index Lattice_Side + 1 and X equal to one Lattice_Spacing.
            Lattice_X[k + Lattice_Side * j] = Lattice_Spacing * j;
            // Y runs against k: k = 1 gives Lattice_Spacing * (Lattice_Side - 1) and k =
            // Lattice_Side gives 0.
            Lattice_Y[k + Lattice_Side * j] = Lattice_Spacing * (Lattice_Side - k);
        }
    }
}
