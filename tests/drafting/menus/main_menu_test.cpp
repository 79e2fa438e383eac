// The drawn main menu PicMenu1: what a press on each row arms, the order of the steps every
// press takes (automatic history copy included), the screen clean, the hover highlight with
// its submenus, and the status line of Form2.Menu_main.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>
#include <filesystem>
#include <optional>

#include "app/menu_registers.h"
#include "app/menus.h"
#include "drafting/menus/main_menu_rows.h"
#include "drafting/menus/menu_bar_table.h"
#include "app/modes.h"
#include "core/basic/basic.h"
#include "core/model/tables.h"
#include "menu_fixture.h"
#include "platform/color.h"
#include "render/draw_state.h"

namespace {

using Main_Menu = Menu_Test;

constexpr const char* Unchanged = nullptr;

// Row, tool mode, Cmd_Name (Unchanged: the previous one stays), Mode_Name, focus (1 upper box,
// 2 lower box, 0 none), Val_B, Tip_Nearest, Copy_Mode, Input_Field and how the guidance starts.
struct Row_Case {
    int row;
    Tool_Mode_Id mode;
    const char* cmd_name;
    const char* mode_name;
    int focus;
    float val_b;
    int tip, copy, field;
    const char* guidance;
};

constexpr float Kept_B = 7;

const Row_Case Row_Cases[] = {
    {7, 110, "線長変更", "長さ変更", 1, Kept_B, 0, 0, 1, "        < 長さ変更 >      新しい長さを"},
    {8, 110, Unchanged, "線長加減", 1, Kept_B, 0, 0, 1, "    < 長さ加減 >  値を入力"},
    {9, 75, Unchanged, "", 0, Kept_B, 0, 0, 1, "    < 長さ合わせ >　　基準とする線"},
    {11, 17, "単線削除", "", 0, Kept_B, 0, 0, 1, "        < 削  除 >      削除する要素"},
    {13, 4, Unchanged, "", 1, Kept_B, 0, 0, 1, "    < 直 線 >  三方法あります。① 二ヶ所"},
    {14, 5, "折れ線", "", 0, Kept_B, 0, 0, 1, "        < 折れ線 >     左クリックにて作図します。"},
    {15, 5, "曲  線", "", 0, Kept_B, 0, 0, 1, "        < 曲  線 >     左クリックにて作図します。"},
    {17, 1210, Unchanged, "", 0, Kept_B, 0, 0, 1, "        < 延ばす・切る・分割・削除の四作業"},
    {18, 3046, Unchanged, "", 0, Kept_B, 0, 0, 1, "        < 延ばす・切る・分割 の連続処理"},
    {19, 1210, "円", "", 0, 0, 0, 0, 1, "        < 円と交わる線を"},
    {20, 10000, Unchanged, "", 0, Kept_B, 0, 0, 1, "        < 先端合わせ 1 >"},
    {21, 10000, Unchanged, "", 0, Kept_B, -1, 0, 1, "        < 先端合わせ 2 >"},
    {23, 2, Unchanged, "", 1, Kept_B, 0, 0, 1, " < 移  動 >  三方法あります。① マウスで移動"},
    {24, 2, Unchanged, "", 1, Kept_B, 0, 1, 1, "  < コピ- >  三方法あります。① マウスで移動"},
    {25, 25, "平行線", "", 1, Kept_B, 0, 0, 1, "   < 平行線 >  平行巾を"},
    {26, 25, "ステッチ", "", 1, Kept_B, 0, 0, 1, "      < ステッチ >  巾を"},
    {27, 39, Unchanged, "", 2, Kept_B, 0, 0, 2, "        < 回  転 >  二方法あります。    ① マウスで任意に回転。"},
    {28, 3030, "垂 線", "", 1, Kept_B, 0, 0, 1, "        < 垂 線 1 >"},
    {29, 1950, "直 線", "", 0, Kept_B, 0, 0, 1, "        < 垂 線 2 >"},
    {30, 35, Unchanged, "", 0, Kept_B, 0, 0, 1, "        < 連 結 >"},
    {32, 113, "点移動 1", "", 1, Kept_B, 0, 0, 1, " <点移動１> 三方法あります。"},
    {33, 113, "点移動 2", "", 1, Kept_B, 0, 0, 1, "    <点移動 ２>  同位置の端点"},
    {34, 1, "中間点", "", 1, Kept_B, 0, 0, 1, "    < 中点追加 >"},
    {35, 1, "端点", "", 1, Kept_B, 0, 0, 1, "    < 端点追加 >"},
    {36, 33, Unchanged, "", 0, Kept_B, 0, 0, 1, "    < 中点削除 >"},
    {37, 34, Unchanged, "", 0, Kept_B, 0, 0, 1, "    < 点で分割 >"},
    {38, 40, Unchanged, "", 1, Kept_B, 0, 0, 1, "   < 等分割 >"},
    {39, 3047, Unchanged, "", 0, Kept_B, 0, 0, 1, "        < 交  点 >"},
};

TEST_F(Main_Menu, EachToolRowArmsItsTool) {
    for (const Row_Case& c : Row_Cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row);
        Cmd_Name = "前の命令";
        Mode_Name = "前";
        Val_B = Kept_B;
        Tip_Nearest = 5;
        Copy_Mode = 5;
        Saved_Colour = 3;
        f->pic9.SetFocus();
        Press_Row(c.row);
        EXPECT_EQ(Tool_Mode, c.mode);
        EXPECT_EQ(Cmd_Name, c.cmd_name ? c.cmd_name : "前の命令");
        EXPECT_EQ(Mode_Name, c.mode_name);
        EXPECT_EQ(Val_B, c.val_b);
        EXPECT_EQ(Tip_Nearest, c.tip);
        EXPECT_EQ(Copy_Mode, c.copy);
        EXPECT_EQ(Input_Field, c.field);
        EXPECT_TRUE(f->info.Text().starts_with(c.guidance)) << f->info.Text();
        EXPECT_EQ(f->Text1.Has_Focus(), c.focus == 1);
        EXPECT_EQ(f->Text2.Has_Focus(), c.focus == 2);
        if (c.mode == Mode_Move_Copy) EXPECT_EQ(Draw_Colour, 3) << "the saved drawing colour";
        EXPECT_EQ(Menu_State, "Menu出てません");
        EXPECT_FALSE(Main_Menu_Out());
    }
}

TEST_F(Main_Menu, GuidanceJoinsItsParts) {
    Press_Row(13);
    EXPECT_EQ(f->info.Text(), "    < 直 線 > " + Msg_Table[5]);
    Press_Row(14);
    EXPECT_EQ(f->info.Text(), "        < 折れ線 >     " + Msg_Table[32]);
    Press_Row(32);
    EXPECT_EQ(f->info.Text(), " <点移動１>" + Msg_Table[6] + " (色指定可)");
}

// Headers, separators and a press below the last row end the running command and hide the
// menus without arming anything; the command name stays.
TEST_F(Main_Menu, RowsWithoutAToolOnlyEndTheCommand) {
    for (float y : {0.5f, 3.5f, 9.5f, 15.5f, 21.5f, 30.5f, 39.5f}) {
        SCOPED_TRACE(testing::Message() << "y = " << y);
        Key_Command = -1;
        Tool_Mode = Mode_Line;
        Cmd_Name = "折れ線";
        f->info.Text("前のガイド");
        f->PicMenu2.Left(100);
        Press_Menu(y);
        EXPECT_EQ(Key_Command, 0);
        EXPECT_EQ(Tool_Mode, 0);
        EXPECT_EQ(Cmd_Name, "折れ線");
        EXPECT_EQ(f->info.Text(), "");
        EXPECT_EQ(Menu_State, "Menu出てません");
        EXPECT_FALSE(Main_Menu_Out());
        EXPECT_LT(f->PicMenu2.Left(), 0);
    }
}

// Every press counts, a header row or one below the last row as well.
TEST_F(Main_Menu, EveryFiftiethPressLeavesAnAutomaticHistoryCopy) {
    const auto copy = Path("User/履歴/200.tca");
    Press_Row(1);
    Press_Menu(39.5f);
    for (int press = 3; press <= 49; ++press) Press_Row(12);
    EXPECT_EQ(Autosave_Count, 49);
    EXPECT_FALSE(std::filesystem::exists(copy));
    Press_Row(12);
    EXPECT_EQ(Autosave_Count, 0);
    ASSERT_TRUE(std::filesystem::exists(copy));
    EXPECT_TRUE(File_Header[0].starts_with("自動"));
    EXPECT_NE(Read("User/履歴/200.tca").find(basic::To_CP932("自動")), std::string::npos);
}

TEST_F(Main_Menu, ScreenCleanBringsTheMenuBackWithTheStatusLine) {
    Tool_Mode = Mode_Line;
    Fabric_Mode = 1;
    Press_Row(12);
    EXPECT_EQ(Tool_Mode, 0);
    EXPECT_EQ(Fabric_Mode, 0);
    EXPECT_EQ(Menu_Kind, 1);
    EXPECT_TRUE(Main_Menu_Out());
    EXPECT_EQ(Menu_State, "Menu出てます");
    EXPECT_TRUE(f->info.Text().starts_with("  画面解像度 = 1024x768")) << f->info.Text();
}

// Every road that chooses a tool puts the main menu away, from the menu up: each tool row, each
// tool key of the canvas, each tool entry of the menu bar and of its point menu. The menu stood
// over the canvas's right end while a tool was in hand when a key chose it.
TEST_F(Main_Menu, EveryRoadThatChoosesAToolPutsTheMenuAway) {
    struct Road {
        std::string name;
        std::function<void()> take;
    };
    std::vector<Road> roads;
    for (int row = 1; row <= Main_Menu_Rows; ++row)
        if (Main_Menu_Row_Of(row)) roads.push_back({"row " + std::to_string(row), [this, row] { Press_Row(row); }});
    for (int key : Canvas_Tool_Keys())
        roads.push_back({"canvas key " + std::to_string(key), [this, key] {
                             f->pic9.SetFocus();
                             platform::Simulate::Key(f->pic9, key);
                         }});
    for (const Menu_Bar_Entry& e : M1_Entries)
        if (Main_Menu_Row_Of(e.row))
            roads.push_back({"menu bar " + std::string(e.caption), [this, i = e.index] { platform::Simulate::Choose(f->m1(i)); }});
    for (const Menu_Bar_Entry& e : Pm2_Entries)
        roads.push_back({"point menu " + std::string(e.caption), [this, i = e.index] { platform::Simulate::Choose(f->pm2(i)); }});
    ASSERT_GT(roads.size(), 80u);
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        Cmd_Reset();
        Menu_Kind = 1;
        f->Menu_main();
        ASSERT_TRUE(Main_Menu_Out());
        road.take();
        ASSERT_NE(Tool_Mode, 0) << "the road chose no tool";
        EXPECT_LT(f->PicMenu1.Left(), 0) << "the main menu stays up with a tool in hand";
    }
}

// The end of a command with the main menu up prints each of its rows once on a cleared menu:
// rows printed over themselves came out bolder.
TEST_F(Main_Menu, CommandEndPrintsEachRowOnceOnAClearedMenu) {
    f->PicMenu1.Log_Drawing(true);
    f->PicMenu1.Clear_Drawing_Log();
    Cmd_Reset();
    const auto& log = f->PicMenu1.Drawing_Log();
    const auto cleared = std::find_if(log.rbegin(), log.rend(), [](const platform::Draw_Record& r) {
        return r.kind == platform::Draw_Record::Clear;
    });
    ASSERT_NE(cleared, log.rend()) << "the menu is printed over itself";
    std::vector<std::string> printed;
    for (auto r = cleared.base(); r != log.end(); ++r)
        if (r->kind == platform::Draw_Record::Text) printed.push_back(r->text);
    std::vector<std::string> rows(Menu_Edit + 1, Menu_Edit + 1 + Menu_Items[0]);
    EXPECT_EQ(printed, rows);
}

// "直前へ戻る" (settings entry 32) sends the pointer back to the canvas after a tool row.
TEST_F(Main_Menu, PointerReturnsToTheCanvasOnlyWhenSetAndForToolRows) {
    struct Case {
        const char* name;
        std::int16_t flags;
        int row;
        bool moved;
    };
    const Case cases[] = {
        {"tool row, set", -1, 13, true},
        {"separator, set", -1, 10, true},
        {"header row, set", -1, 6, false},
        {"tool row, not set", 0, 13, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Opt_Flags = c.flags;
        Geo_X0 = Geo_Y0 = 1;
        Press_Row(c.row);
        if (c.moved) {
            EXPECT_FLOAT_EQ(Geo_X0, Screen_Width * 0.52f);
            EXPECT_FLOAT_EQ(Geo_Y0, Screen_Height * 0.56f);
        } else {
            EXPECT_EQ(Geo_X0, 1);
        }
    }
}

TEST_F(Main_Menu, StatusLineCountsTheLinesOfLayerOne) {
    Screen_W = 1280;
    Screen_H = 1024;
    Line_Count[1] = 25;
    f->Menu_main();
    EXPECT_EQ(f->info.Text(), "  画面解像度 = 1280x1024        ( 使用線数 = 25 / 残 = 2975本 )");
    Line_Count[1] = 0;
    f->Menu_main();
    EXPECT_EQ(f->info.Text(), "  画面解像度 = 1280x1024        ( 使用線数 = 0 / 残 = 3000本 )");
}

// The filled band of the highlighted row, if any.
std::optional<int> Highlighted_Row(platform::PictureBox& menu) {
    for (const platform::Draw_Record& r : menu.Drawing_Log())
        if (r.kind == platform::Draw_Record::Box_Filled && r.color == platform::QBColor(9))
            return static_cast<int>(r.coords[3]);
    return std::nullopt;
}

TEST_F(Main_Menu, HoverHighlightsARowAndOpensItsSubmenu) {
    struct Case {
        float low, high;   // the pointer at a pixel whose y lies strictly between
        int row;           // highlighted; 0 none
    };
    const Case cases[] = {
        {0.1f, 1.0f, 1},   {1.3f, 1.9f, 2},   {4.3f, 4.9f, 5},   {5.0f, 5.08f, 6},  {3.2f, 3.9f, 4},
        {20.2f, 20.8f, 21}, {38.1f, 38.9f, 39}, {39.05f, 39.9f, 0}, {-1.0f, 0.0f, 0}, {2.2f, 2.9f, 3},
    };
    platform::PictureBox* submenus[] = {&f->PicMenu2, &f->PicMenu3, &f->PicMenu4, &f->PicMenu5,
                                        &f->PicMenu6};
    f->PicMenu1.Log_Drawing(true);
    for (const Case& c : cases) {
        int pixel = 0;
        while (pixel < 1000 && !(f->PicMenu1.Pixel_To_Event_Y(pixel) > c.low &&
                                 f->PicMenu1.Pixel_To_Event_Y(pixel) < c.high))
            ++pixel;
        if (c.high <= 0) pixel = 0;
        SCOPED_TRACE(testing::Message() << "y = " << f->PicMenu1.Pixel_To_Event_Y(pixel));
        f->PicMenu1.Clear_Drawing_Log();
        platform::Simulate::Mouse_Move(f->PicMenu1, 5, pixel);
        EXPECT_EQ(Highlighted_Row(f->PicMenu1).value_or(0), c.row);
        for (int k = 2; k <= 6; ++k) {
            platform::PictureBox& s = *submenus[k - 2];
            // The hovered row's submenu opens at the column's left edge, right beside the main
            // menu; the others rest off the screen.
            EXPECT_EQ(s.Left(), c.row == k ? 0.0f : -100000000.0f) << "submenu of row " << k;
        }
    }
    // The highlighted row's caption is printed again in white on the band.
    f->PicMenu1.Clear_Drawing_Log();
    platform::Simulate::Mouse_Move(f->PicMenu1, 5, Menu_Pixel(5.5f));
    const auto& log = f->PicMenu1.Drawing_Log();
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const platform::Draw_Record& r) {
        return r.kind == platform::Draw_Record::Text && r.text == Menu_Edit[6] && r.color == platform::QBColor(15);
    }));
}

}  // namespace
