/*
 * Checks the message table, the menu rows and the point lattice after their three build functions
 * have filled them. The fixture resets the shared state and runs all three builders before each
 * test, so a test may overwrite an entry without upsetting the next one. Texts are compared whole,
 * so leading blanks and full-width spaces count as much as the words.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/menus.h"
#include "app/messages.h"
#include "core/basic/shared_state.h"

namespace {

class MessagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        basic::Reset_Shared_State();
        Msg_Table_Build();
        Menu_Rows_Build();
        Lattice_Build();
    }
};

TEST_F(MessagesTest, EntriesHoldTheirExactTexts) {
    struct Case {
        int index;
        const char* text;
    };
    const Case cases[] = {
        {0, "          線の数が多すぎます。　　( 500本を超える図形はパーツ化できません)"},
        {7, "    （ 中断 = 右クリック ）"},
        {9, " 　　   作図要素が上限（ 3000本 ）を超えるため処理が中断されました。"},
        {10, "    何も作図されていない状態では当機能を利用できません。    （ 中断 = 右クリック ）"},
        {23, "        < 全 図 形 >      全作図内容を表示しました。"},
        {101, "    これ以上戻ることはできません。"},
        {102, "    これ以上進むことはできません。"},
        {103, ""},
        {104, "回 戻ることができます。"},
        {105, "回 進むことができます。"},
        {134, "        < 測定値を製図領域へ配置 >   マウスにて任意の位置に配置して下さい。"},
        {275, "　    　< 縫い代作成 >  縫い代の数が最大値( 50)を超えるため、処理は中断されました。"},
        {468, "     < わ記号 >     上段Boxへ半径を入力の後に対象線をクリックします。( 未入力の場合は線長に応じたサイズで作図します )"},
    };
    for (const auto& c : cases) EXPECT_EQ(Msg_Table[c.index], c.text) << "entry " << c.index;
}

TEST_F(MessagesTest, UnlistedEntriesAreEmpty) {
    for (int index : {27, 28, 29, 47, 96, 180, 452, 469, 470}) {
        EXPECT_EQ(Msg_Table[index], "") << "entry " << index;
    }
}

TEST_F(MessagesTest, BuildingAgainUndoesRunTimeRewrites) {
    // Entry 3 is empty after a build, so the builder has to write the empty entries too, not only
    // those with a text.
    Msg_Table[3] = "rewritten by a window";
    Msg_Table_Build();
    EXPECT_EQ(Msg_Table[3], "");
}

TEST_F(MessagesTest, MenuRowsAndCounts) {
    struct Case {
        const char* name;
        const std::string* rows;
        int size;
        int shown;
        const char* first;   // row 2, the first row with a text
        const char* last;    // the last row with a text
        int last_row;
    };
    // The order must follow the menu numbers, since one index reads both this table and
    // Menu_Items. The shown count cannot be derived from the last filled row: parts shows 29 with
    // its last text in row 28, align shows 5 with its last in row 6.
    const Case cases[] = {
        {"edit", Menu_Edit, 40, 39, " ファイル  　・", " 交　　点", 39},
        {"file", Menu_File, 41, 28, " Help", " Net_保存", 28},
        {"measure", Menu_Measure, 17, 16, " 連続測定", " 引出線 2", 16},
        {"toolbox", Menu_Toolbox, 24, 23, " ピック", " 切り込み", 23},
        {"sewing", Menu_Sewing, 19, 18, " ダーツ処理", " テーラー見返し", 18},
        {"parts", Menu_Parts, 30, 29, " パーツ化・手動", " 切り開き", 28},
        {"text", Menu_Text, 39, 37, " 文字揃え    ・", " PLOT (RS232C)", 37},
        {"align", Menu_Align, 7, 5, " 削　除", " 自動揃え", 6},
    };
    // A further menu needs its own case above, or cases[m] reads past the array.
    for (int m = 0; m < Menu_Count; ++m) {
        const Case& c = cases[m];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Menu_Items[m], c.shown);
        EXPECT_EQ(c.rows[0], "");
        EXPECT_EQ(c.rows[1], "");
        EXPECT_EQ(c.rows[2], c.first);
        EXPECT_EQ(c.rows[c.last_row], c.last);
        for (int row = c.last_row + 1; row < c.size; ++row) EXPECT_EQ(c.rows[row], "") << row;
    }
}

TEST_F(MessagesTest, MenuRowsKeepBlanksAndShortcuts) {
    EXPECT_EQ(Menu_Edit[7], " 長さ変更   (E)");
    EXPECT_EQ(Menu_Edit[10], " --------------");
    EXPECT_EQ(Menu_Parts[25], "グレーデング");
    EXPECT_EQ(Menu_Text[28], "--------------");
    EXPECT_EQ(Menu_Toolbox[15], " 円 ");
    EXPECT_EQ(Menu_Sewing[6], " *");
}

TEST_F(MessagesTest, LatticeCornersAndSpacing) {
    struct Case {
        int point;
        float x, y;
    };
    // Points count from 1 down a column of 65, y falling from 6400 to 0, then move 100 right.
    // Point 2113 is 32 columns and 32 steps on (2112 = 32 * 65 + 32), hence 3200, 3200.
    const Case cases[] = {{1, 0, 6400}, {65, 0, 0}, {66, 100, 6400}, {4161, 6400, 6400},
                          {4225, 6400, 0}, {2113, 3200, 3200}};
    for (const auto& c : cases) {
        EXPECT_EQ(Lattice_X[c.point], c.x) << c.point;
        EXPECT_EQ(Lattice_Y[c.point], c.y) << c.point;
    }
    EXPECT_EQ(Lattice_X[0], 0);
    EXPECT_EQ(Lattice_Y[0], 0);
    // Stops one short because each pass reads p + 1. A multiple of Lattice_Side ends a column, so
    // there x steps instead of y.
    for (int p = 1; p < Lattice_Last; ++p) {
        if (p % Lattice_Side == 0) {
            ASSERT_EQ(Lattice_X[p + 1] - Lattice_X[p], 100) << p;
        } else {
            ASSERT_EQ(Lattice_Y[p] - Lattice_Y[p + 1], 100) << p;
        }
    }
}

}  // namespace
