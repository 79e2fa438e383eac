// The menu bar's system menu Subシステム: save in both formats, open and new without undo
// snapshots, the small entries.
#include <string>

#include "app/F_設定.h"
#include "app/menu_registers.h"
#include "app/modes.h"
#include "app/tool_state.h"
#include "core/basic/basic.h"
#include "drafting/menus/system_menu_table.h"
#include "output/out_line.h"
#include "file_menu_fixture.h"
#include "platform/system.h"
#include "support/drawing_name.h"

namespace {

class System_Menu : public File_Menu {
protected:
    // A shown entry is chosen in the menu bar as a person chooses it; a hidden one cannot be,
    // so its click is raised directly.
    void Choose(int index) {
        platform::Menu& entry = f->Subシステム(index);
        if (entry.Visible())
            platform::Simulate::Choose(entry);
        else
            f->Subシステム_Click(index);
    }
};

TEST_F(System_Menu, ShownEntriesStandUnderFileAndHiddenOnesAreDisabled) {
    EXPECT_EQ(f->m1(M1_System).Caption(), "ファイル");
    std::vector<std::string> shown;
    for (const platform::Menu* entry : f->m1(M1_System).Items())
        if (entry->Visible() && entry->Caption() != "-") shown.push_back(entry->Caption());
    EXPECT_EQ(shown, (std::vector<std::string>{"設    定", "新規作成", "開     く", "保    存", "保存（旧Ver）",
                                               "印    刷", "他図取込み", "HELP"}));
    for (int hidden : {8, 11, 12, 14, 20, 21, 25, 28, 30}) {
        SCOPED_TRACE(hidden);
        EXPECT_FALSE(f->Subシステム(hidden).Visible());
        EXPECT_FALSE(f->Subシステム(hidden).Enabled());
    }
    EXPECT_EQ(f->Subシステム(8).Caption(), "ロール印刷");
}

TEST_F(System_Menu, SaveEntriesWriteVersionFiveAndTwo) {
    struct Case {
        int index;
        const char* version;
        std::size_t size;
    };
    for (const Case& c : {Case{3, "5", 50298u}, Case{5, "2", 5290u}}) {
        SCOPED_TRACE(c.index);
        One_Line(1000, 2000, 50000, 60000);
        const std::string path = (dir_ / ("v" + std::string(c.version) + ".tca")).string();
        platform::Dialog_Script::Answer_File(path);
        Choose(c.index);
        const std::string bytes = Read(path);
        EXPECT_EQ(bytes.size(), c.size);
        EXPECT_EQ(basic::Trim(bytes.substr(100, 100)), c.version);
        EXPECT_EQ(Menu_State, "Menu出てます");
    }
}

TEST_F(System_Menu, OpenAsksForAChangedDrawingAndTakesNoSnapshot) {
    One_Line(0, 0, 50000, 0);
    Modified = -1;
    const int snapshots = Snapshots();
    platform::Dialog_Script::Answer_Message(platform::vbNo);
    platform::Dialog_Script::Answer_File(Fixture("small_v5.tca"));
    Choose(2);
    EXPECT_EQ(platform::Dialog_Script::Shown().front().title, "このデータは変更されています。");
    EXPECT_EQ(Line_Count[1], 2);
    EXPECT_EQ(Modified, 0);
    EXPECT_EQ(Snapshots(), snapshots);

    // Unchanged: the dialog comes at once; a cancelled open keeps the mark.
    platform::Dialog_Script::Clear();
    platform::Dialog_Script::Cancel_File();
    Choose(2);
    EXPECT_EQ(platform::Dialog_Script::Shown().size(), 1u);
    EXPECT_EQ(Modified, 0);
}

TEST_F(System_Menu, NewDrawingDropsTheBackgroundEvenOnNo) {
    One_Line(0, 0, 50000, 0);
    f->pic9.Picture(f->Pic_Rogo.Image());
    platform::Dialog_Script::Answer_Message(platform::vbNo);
    Choose(1);
    EXPECT_TRUE(f->pic9.Picture().Empty());
    EXPECT_EQ(Line_Count[1], 1);
    EXPECT_EQ(Menu_State, "Menu出てます");

    const int snapshots = Snapshots();
    platform::Dialog_Script::Answer_Message(platform::vbYes);
    Choose(1);
    EXPECT_EQ(Line_Count[1], 0);
    EXPECT_EQ(Cur_File, "新規作成");
    EXPECT_EQ(Modified, 0);
    EXPECT_EQ(Snapshots(), snapshots);
}

TEST_F(System_Menu, SmallEntries) {
    Choose(280);
    EXPECT_EQ(platform::Opened_URLs(), (std::vector<std::string>{std::string(Help_Address)}));

    Choose(30);
    EXPECT_GE(f->Pic_DXF.Left(), 0) << "the DXF palette comes into view";

    Choose(0);
    EXPECT_TRUE(F_設定().Visible());
    EXPECT_FALSE(f->Enabled());
    EXPECT_EQ(View_Scale, Real_Scale);
    F_設定().Hide();
    f->Enabled(true);

    Name_Drawing("/x/a.tca");
    platform::Dialog_Script::Cancel_File();
    Choose(9);
    EXPECT_EQ(Cmd_Name, "ダイアログを表示して他図取り込み");
    EXPECT_EQ(f->info.Text(), Msg_Table[198]);

    for (int index : {20, 21, 25}) {
        SCOPED_TRACE(index);
        platform::Dialog_Script::Cancel_File();
        Choose(index);
    }
    const auto& shown = platform::Dialog_Script::Shown();
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown[shown.size() - 3].kind, platform::Shown_Dialog::Save_File);
    EXPECT_EQ(shown.back().filter, "DXF (*.dxf)|*.dxf");

    // Separators do nothing.
    Tool_Mode = 7777;
    f->info.Text("");
    for (int index : {6, 24}) Choose(index);
    EXPECT_EQ(Tool_Mode, 7777);
    EXPECT_EQ(f->info.Text(), "");
}

// "印    刷" asks for the print range; placed logos stay.
TEST_F(System_Menu, PrintEntryArmsThePrintRange) {
    Logo_Count = 3;
    Choose(7);
    EXPECT_EQ(Tool_Mode, 97);
    EXPECT_EQ(Logo_Count, 3);
    EXPECT_EQ(f->info.Text(), "     < 分割印刷 >  　　印刷範囲を指定して下さい。");
}

TEST_F(System_Menu, SerialPlotEntryTakesTheRange) {
    Tool_Mode = 7777;
    Choose(14);
    EXPECT_EQ(f->info.Text(), Msg_Table[189]);
    EXPECT_EQ(Tool_Mode, 99);
}

// The print entry of the menu bar opens the print range as the file menu's row " 印　　刷" does:
// both roads pass one opening routine, so the drawn menus go away and the print-layout tool is
// armed with its guidance, whichever road was taken (the menu bar's keeps the logos placed).
TEST_F(System_Menu, ThePrintEntryOpensThePrintRangeAsTheFileMenuRowDoes) {
    struct State {
        float main_menu_left, file_menu_left;
        int tool_mode;
        std::string info;
        bool operator==(const State&) const = default;
    };
    auto road = [&](bool menu_bar) {
        Cmd_Reset();
        Menu_Kind = 1;
        f->Menu_main();
        if (menu_bar)
            Choose(7);
        else
            Click_Row(f->PicMenu2, 10);
        return State{f->PicMenu1.Left(), f->PicMenu2.Left(), Tool_Mode, f->info.Text()};
    };
    const State from_file_menu = road(false);
    const State from_menu_bar = road(true);
    EXPECT_LT(from_file_menu.main_menu_left, 0) << "the file menu's road puts the main menu away";
    EXPECT_EQ(from_file_menu.tool_mode, Mode_Print_Layout);
    EXPECT_TRUE(from_menu_bar == from_file_menu) << "main menu at " << from_menu_bar.main_menu_left << ", tool "
                                                 << from_menu_bar.tool_mode;
}

}  // namespace
