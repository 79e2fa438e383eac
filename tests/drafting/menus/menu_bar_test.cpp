// The menu bar's tool entries m1 and point entries pm2: the row each entry acts as, and what
// they do unlike the drawn main menu (menus stay, Key_Command stays, focus only for some).
#include <filesystem>

#include "app/menu_registers.h"
#include "app/modes.h"
#include "commands/canvas_registers.h"
#include "core/model/tables.h"
#include "menu_fixture.h"
#include "platform/control_map.h"
#include "platform/screen.h"
#include "render/draw_state.h"

namespace {

using Menu_Bar = Menu_Test;

void Choose(platform::Menu& entry) { platform::Simulate::Choose(entry); }

TEST_F(Menu_Bar, ToolEntriesActAsTheirMainMenuRows) {
    struct Case {
        int index;
        Tool_Mode_Id mode;
        int focus;   // 1 upper box, 2 lower box, 0 left where it was
    };
    const Case cases[] = {
        {450, 110, 1},   {460, 110, 1},   {462, 75, 0},    {470, 17, 0},    {540, 4, 1},
        {560, 5, 0},     {570, 5, 0},     {1500, 1210, 0}, {1520, 3046, 0}, {1530, 1210, 0},
        {1540, 10000, 0}, {1550, 10000, 0}, {2020, 2, 1},  {2040, 2, 1},    {2060, 25, 1},
        {2070, 25, 1},   {2080, 39, 2},   {2100, 3030, 0}, {2105, 1950, 0}, {2110, 35, 0},
        {2122, 113, 0},  {2123, 113, 0},  {2125, 1, 0},    {2126, 1, 0},    {2127, 33, 0},
        {2128, 34, 0},   {2170, 40, 0},   {2180, 3047, 0},
    };
    Opt_Flags = -1;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "m1(" << c.index << ")");
        Key_Command = 0;
        Geo_X0 = 1;
        f->pic9.SetFocus();
        Choose(f->m1(c.index));
        EXPECT_EQ(Tool_Mode, c.mode);
        EXPECT_EQ(f->Text1.Has_Focus(), c.focus == 1);
        EXPECT_EQ(f->Text2.Has_Focus(), c.focus == 2);
        EXPECT_EQ(Input_Field, c.focus == 2 ? 2 : 1);
        EXPECT_LT(f->PicMenu1.Left(), 0) << "the drawn menus stay up with a tool chosen";
        EXPECT_EQ(Geo_X0, 1) << "no pointer return";
        EXPECT_EQ(Menu_State, "Menu出てません");
    }
    Choose(f->m1(2100));
    EXPECT_EQ(Cmd_Name, "垂 線");
    Choose(f->m1(1530));
    EXPECT_EQ(Cmd_Name, "円");
}

TEST_F(Menu_Bar, EntriesKeepKeyCommandAndGiveThePointerAStandIn) {
    Key_Command = -1;
    f->pic9.SetFocus();
    Choose(f->m1(540));
    EXPECT_EQ(Key_Command, -1);
    EXPECT_TRUE(f->pic9.Has_Focus()) << "a canvas-key command keeps the focus on the canvas";
    EXPECT_EQ(Cursor_X, 307);   // Int(0.3 x 1024)
    EXPECT_EQ(Cursor_Y, 307);   // Int(0.4 x 768)
    Cursor_X = 50;
    Cursor_Y = 60;
    Choose(f->m1(540));
    EXPECT_EQ(Cursor_X, 50);
    EXPECT_EQ(Cursor_Y, 60);
}

// Opening "ファイル" and the separators end the running command and count; the dashed entry
// redraws; "画面清掃" is the screen clean with the main menu back.
TEST_F(Menu_Bar, EntriesWithoutAToolOnlyEndTheCommand) {
    for (int index : {10, 20, 465, 600, 1560, 2120}) {
        SCOPED_TRACE(testing::Message() << "m1(" << index << ")");
        Tool_Mode = Mode_Line;
        Cmd_Name = "直 線";
        f->info.Text("前のガイド");
        const int count = Autosave_Count;
        Choose(f->m1(index));
        EXPECT_EQ(Tool_Mode, 0);
        EXPECT_EQ(Cmd_Name, "直 線");
        EXPECT_EQ(f->info.Text(), "");
        EXPECT_EQ(Autosave_Count, count + 1);
    }
    Fabric_Mode = 1;
    Menu_Panels_Hide();
    Choose(f->m1(500));
    EXPECT_EQ(Fabric_Mode, 0);
    EXPECT_TRUE(Main_Menu_Out());
    EXPECT_EQ(Menu_State, "Menu出てます");
}

TEST_F(Menu_Bar, MenuBarAndMainMenuCountTogetherForTheHistoryCopy) {
    Autosave_Count = 48;
    Press_Row(13);
    EXPECT_FALSE(std::filesystem::exists(Path("User/履歴/200.tca")));
    Choose(f->m1(10));
    EXPECT_EQ(Autosave_Count, 0);
    EXPECT_TRUE(std::filesystem::exists(Path("User/履歴/200.tca")));
    EXPECT_EQ(History_Reason, "自動");
}

// Every entry of the bar a user can click reads as what it is, on the screen and in the screen
// map, which names a menu entry by its caption. The one exception is the entry that only holds the
// view menu's function and Ctrl keys: the window gives it no caption of its own.
TEST_F(Menu_Bar, EveryEntryOfTheBarHasACaption) {
    ASSERT_EQ(f->Menu_ショートカット処理.Caption(), "");
    int blank = 0;
    for (const platform::Unnamed_Control& c : platform::Unnamed_Controls(*f)) blank += c.kind == "menu";
    EXPECT_EQ(blank, 1) << "menu-bar entries without a caption besides the view menu's";
}

TEST_F(Menu_Bar, PointEntriesAreHiddenAndReturnThePointer) {
    EXPECT_FALSE(f->m1(2121).Visible());
    EXPECT_FALSE(f->m1(2121).Enabled());
    EXPECT_EQ(f->Menu1.Caption(), "Menu");
    EXPECT_EQ(f->m1(2121).Items().size(), 8u);
    Opt_Flags = -1;
    Cursor_X = 200;
    Cursor_Y = 300;
    platform::SetCursorPos(1, 1);
    f->pm2(8).Click();
    EXPECT_EQ(Tool_Mode, Mode_Add_Point);
    EXPECT_EQ(Cmd_Name, "端点");
    EXPECT_EQ(platform::GetCursorPos().x, 200);
    EXPECT_EQ(platform::GetCursorPos().y, 300);
}

}  // namespace
