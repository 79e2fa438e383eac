// The text panel driven as a user drives it: the fourteen buttons of Pic11, clicks in the
// registered-text list L3 for each list command, the size list L1, and the phrase file
// User/TextData after every change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/run_state.h"
#include "app/tool_state.h"
#include "core/basic/basic.h"
#include "core/model/registers.h"
#include "drafting/Form2.h"
#include "drafting/form2_window_fixture.h"
#include "platform/dialogs.h"
#include "platform/simulate.h"
#include "render/phrases.h"

namespace {

constexpr int Cell = 20;   // pixels of a button of Pic11

class Text_Panel : public Form2_Window_Test {
protected:
    // The buttons' picture that the build drew, for the window to load.
    void Before_Load() override { Copy_Built_Picture("text_buttons.bmp"); }
    void SetUp() override {
        Form2_Window_Test::SetUp();
        f->Show();
        f->Pic11.BorderStyle(0);
        f->Pic11.Move(60, 780, 7 * Cell * 15, 2 * Cell * 15);
        f->Pic11.Scale(0, 0, 7, 2);
    }
    void Press(int button) {
        const int x = ((button - 1) % 7) * Cell + Cell / 2, y = ((button - 1) / 7) * Cell + Cell / 2;
        platform::Simulate::Mouse_Down(f->Pic11, x, y);
        platform::Simulate::Mouse_Up(f->Pic11, x, y);
    }
    // The entry at list position p chosen, then a press on the list's border, which chooses
    // nothing more.
    void Click_Entry(int p) {
        f->L3.ListIndex(p);
        platform::Simulate::Mouse_Down(f->L3, 0, 0);
        platform::Simulate::Mouse_Up(f->L3, 0, 0);
    }
    // The phrases in memory, in the list box and in the file, as one text each.
    static void Set_Phrases(const std::vector<std::string>& texts) {
        Phrase_Count = static_cast<std::int16_t>(texts.size());
        for (std::size_t k = 0; k < texts.size(); ++k) Phrase_List[k + 1] = Phrase_Fit(texts[k]);
        TextData_List();
        TextData_Write();
    }
    static void Numbered_Phrases(int count) {
        std::vector<std::string> texts;
        for (int k = 1; k <= count; ++k) texts.push_back("text " + std::to_string(k));
        Set_Phrases(texts);
    }
    static std::vector<std::string> In_Memory() {
        std::vector<std::string> texts;
        for (int k = 1; k <= Phrase_Count; ++k) texts.push_back(basic::RTrim(Phrase_List[k]));
        return texts;
    }
    std::vector<std::string> Listed() const {
        std::vector<std::string> items;
        for (int i = 0; i < f->L3.ListCount(); ++i) items.push_back(f->L3.List(i));
        return items;
    }
    std::vector<std::string> In_File() const {
        std::vector<std::string> texts;
        for (const std::string& phrase : Phrase_File_Parse(Read("User/TextData"))) texts.push_back(basic::RTrim(phrase));
        return texts;
    }
    using Texts = std::vector<std::string>;
};

struct Mode_Case {
    int button;
    std::int16_t align_before;
    const char* cmd_name;
    std::int16_t align_after;
    bool refresh;   // the panel back at Left 0, the box registers emptied, the count shown
};

TEST_F(Text_Panel, StampButtonsSetTheCommandAndHandle) {
    const Mode_Case cases[] = {
        {1, -1, "text_回転", 0, false},
        {2, 0, "スタンプ+傾斜", -1, true},
        {3, 0, "スタンプ+磁石", -1, true},
        {4, 0, "スタンプ", 0, true},
        {4, -1, "スタンプ", -1, true},
    };
    Numbered_Phrases(12);
    for (const Mode_Case& c : cases) {
        SCOPED_TRACE(c.button);
        Stamp_Align = c.align_before;
        Cmd_Name = "before";
        f->Frm_text.Left(5000);
        Box_X3 = Box_Y4 = 7;
        f->Lbl_txt.Caption("");
        Press(c.button);
        EXPECT_EQ(Cmd_Name, c.cmd_name);
        EXPECT_EQ(Stamp_Align, c.align_after);
        EXPECT_EQ(f->Frm_text.Left() == 0, c.refresh);
        EXPECT_EQ(Box_X3 == 0 && Box_Y4 == 0, c.refresh);
        EXPECT_EQ(f->Lbl_txt.Caption(), c.refresh ? "  < 現在登録件数 = 12 >" : "");
    }
    // The handle button toggles, and twice brings the handle back.
    Stamp_Align = -1;
    Press(5);
    EXPECT_EQ(Stamp_Align, 0);
    Press(5);
    EXPECT_EQ(Stamp_Align, -1);
}

// A press frames its button; the release leaves the frame on the handle button and on the
// stamp and list buttons, but not on delete all, register and edit.
TEST_F(Text_Panel, PressFramesTheButtonAndMoveShowsItsTip) {
    struct Frame_Case {
        int button;
        bool kept;
    };
    const Frame_Case cases[] = {{1, true}, {5, true}, {6, false}, {7, true}, {8, false},
                                {11, true}, {12, false}};
    for (const Frame_Case& c : cases) {
        SCOPED_TRACE(c.button);
        platform::Simulate::Mouse_Move(f->Pic11, ((c.button - 1) % 7) * Cell + 3, ((c.button - 1) / 7) * Cell + 3);
        EXPECT_EQ(f->Pic11.ToolTipText(), Msg_Table[360 + c.button]);
        if (c.button == 6 || c.button == 7) platform::Dialog_Script::Answer_Message(platform::vbNo);
        f->Pic11.Log_Drawing(true);
        f->Pic11.Clear_Drawing_Log();
        Press(c.button);
        const float col = static_cast<float>((c.button - 1) % 7), row = static_cast<float>((c.button - 1) / 7);
        const auto& log = f->Pic11.Drawing_Log();
        ASSERT_GE(log.size(), 2u);
        EXPECT_EQ(log[0].kind, platform::Draw_Record::Clear);
        EXPECT_EQ(log[1].kind, platform::Draw_Record::Box);
        EXPECT_EQ(log[1].coords, (std::vector<float>{col + 0.03f, row + 0.03f, col + 0.95f, row + 0.95f}));
        EXPECT_EQ(log[1].color, platform::vbBlack);
        EXPECT_EQ(log[1].draw_width, 2);
        EXPECT_EQ(log.back().kind != platform::Draw_Record::Clear, c.kept);
    }
}

// The window loads the buttons' picture, and the highlight's clearing leaves it.
TEST_F(Text_Panel, ButtonPictureSurvivesTheHighlight) {
    const platform::Picture buttons = f->Pic11.Picture();
    ASSERT_FALSE(buttons.Empty());
    Press(1);
    EXPECT_EQ(f->Pic11.Point(6.5f, 1.5f), buttons.Pixel(130, 30));
    EXPECT_NE(buttons.Pixel(130, 30), platform::vbWhite);
}

TEST_F(Text_Panel, RegisterAtTheEnd) {
    Numbered_Phrases(2);
    // Without a text only the prompt.
    Press(8);
    EXPECT_EQ(f->info.Text(), "       < 最後尾へ登録 >    文章を入力の後に当ボタンを押して下さい。");
    EXPECT_EQ(Phrase_Count, 2);

    // A text of 60 characters is kept as its first 50; the list shows the entry.
    const std::string long_text = std::string(45, 'a') + "bcdefghijklmno";
    f->Text3.Text(long_text);
    Press(8);
    const Texts expected = {"text 1", "text 2", long_text.substr(0, 50)};
    EXPECT_EQ(In_Memory(), expected);
    EXPECT_EQ(Listed(), expected);
    EXPECT_EQ(In_File(), expected);
    EXPECT_EQ(f->Text3.Text(), "");
    EXPECT_EQ(f->info.Text(), "       最後尾へ登録しました。");
    EXPECT_EQ(f->Lbl_txt.Caption(), "           現在登録件数 = 3（残 497）");
}

TEST_F(Text_Panel, RegisterFillsTheLastPlaceThenRefuses) {
    Numbered_Phrases(499);
    f->Text3.Text("袖口");
    Press(8);
    EXPECT_EQ(Phrase_Count, 500);
    EXPECT_EQ(f->Lbl_txt.Caption(), "           現在登録件数 = 500（残 0）");
    EXPECT_EQ(In_File().size(), 500u);
    // The list shows the new entry: it scrolled down to the last page.
    EXPECT_GT(f->L3.TopIndex(), 400);

    f->Text3.Text("one more");
    Press(8);
    EXPECT_EQ(f->info.Text(), "         最大登録数に達しました。");
    EXPECT_EQ(Phrase_Count, 500);
    EXPECT_EQ(f->Text3.Text(), "one more");
    // Neither an insert nor a take-out at 500.
    Press(9);
    EXPECT_EQ(f->info.Text(), "         最大登録件数に達しました。");
    Cmd_Name = "スタンプ";
    f->Text3.Text("");
    f->L3.TopIndex(0);
    Click_Entry(0);
    EXPECT_EQ(f->Text3.Text(), "");
}

TEST_F(Text_Panel, ListClickTakesTheEntryForStamping) {
    Numbered_Phrases(3);
    for (const char* name : {"スタンプ+傾斜", "text_回転", "スタンプ+磁石", "スタンプ"}) {
        SCOPED_TRACE(name);
        Cmd_Name = name;
        f->Text3.Text("");
        Click_Entry(1);
        EXPECT_EQ(f->Text3.Text(), "text 2");
        EXPECT_EQ(f->info.Text(), name);
    }
}

TEST_F(Text_Panel, InsertGoesAboveTheClickedEntryAndStaysArmed) {
    Numbered_Phrases(3);
    Press(9);
    EXPECT_EQ(Cmd_Name, "登録文字の割り込み");
    EXPECT_EQ(f->info.Text(), "       < 割り込み登録 >    リスト内の文字列をクリックして下さい。");
    // An empty text inserts nothing.
    Click_Entry(1);
    EXPECT_EQ(Phrase_Count, 3);

    // The list item shows the text as typed; the entry keeps 50 characters of it.
    const std::string long_text = std::string(55, 'x');
    f->Text3.Text(long_text);
    Click_Entry(1);
    f->Text3.Text("second");
    Click_Entry(0);
    EXPECT_EQ(In_Memory(), (Texts{"second", "text 1", std::string(50, 'x'), "text 2", "text 3"}));
    EXPECT_EQ(Listed(), (Texts{"second", "text 1", long_text, "text 2", "text 3"}));
    EXPECT_EQ(In_File(), In_Memory());
    EXPECT_EQ(f->info.Text(), "指定文字列の上段へ登録しました。");
    EXPECT_EQ(f->Text3.Text(), "");
}

TEST_F(Text_Panel, SwapExchangesTwoClickedEntries) {
    struct Swap_Case {
        const char* name;
        int first, second;
        Texts expected;
    };
    const Swap_Case cases[] = {
        {"down", 0, 2, {"text 3", "text 2", "text 1", "text 4"}},
        {"up", 3, 1, {"text 1", "text 4", "text 3", "text 2"}},
        {"itself", 2, 2, {"text 1", "text 2", "text 3", "text 4"}},
    };
    for (const Swap_Case& c : cases) {
        SCOPED_TRACE(c.name);
        Numbered_Phrases(4);
        // A count left by a canvas tool does not make the first click the second one.
        Click_Step = 1;
        Press(10);
        EXPECT_EQ(Cmd_Name, "登録文字の入替");
        Click_Entry(c.first);
        EXPECT_EQ(In_Memory(), (Texts{"text 1", "text 2", "text 3", "text 4"}));
        Click_Entry(c.second);
        EXPECT_EQ(In_Memory(), c.expected);
        EXPECT_EQ(Listed(), c.expected);
        EXPECT_EQ(In_File(), c.expected);
        EXPECT_EQ(Click_Step, 0);
    }
}

TEST_F(Text_Panel, DeleteRemovesClickedEntriesWhileArmed) {
    Numbered_Phrases(4);
    Press(11);
    EXPECT_EQ(f->info.Text(), "       < 削除 >    リスト内の文字列をクリックして下さい。");
    f->Text3.Text("typed");
    Click_Entry(1);
    Click_Entry(2);
    const Texts expected = {"text 1", "text 3"};
    EXPECT_EQ(In_Memory(), expected);
    EXPECT_EQ(Listed(), expected);
    EXPECT_EQ(In_File(), expected);
    EXPECT_EQ(f->Text3.Text(), "");
}

TEST_F(Text_Panel, EditReplacesTheChosenEntry) {
    Numbered_Phrases(3);
    // Nothing chosen: no entry changes, the command is the sloped stamp all the same.
    Stamp_Align = 0;
    f->Text3.Text("new");
    Press(12);
    EXPECT_EQ(In_Memory(), (Texts{"text 1", "text 2", "text 3"}));
    EXPECT_EQ(f->info.Text(), "   < 登録文の変更 >");
    EXPECT_EQ(Cmd_Name, "スタンプ+傾斜");
    EXPECT_EQ(Stamp_Align, -1);

    // A list click takes the entry out; the edited text replaces it.
    Click_Entry(1);
    EXPECT_EQ(f->Text3.Text(), "text 2");
    f->Text3.Text("edited  ");
    Stamp_Align = 0;
    Press(12);
    const Texts expected = {"text 1", "edited", "text 3"};
    EXPECT_EQ(In_Memory(), expected);
    EXPECT_EQ(Listed(), expected);
    EXPECT_EQ(In_File(), expected);
    EXPECT_EQ(f->info.Text(), "       登録文を変更しました。");
    EXPECT_EQ(f->Text3.Text(), "");
    EXPECT_EQ(Cmd_Name, "スタンプ+傾斜");
    EXPECT_EQ(Stamp_Align, -1);
}

TEST_F(Text_Panel, DeleteAllAndFactoryListAskFirst) {
    Numbered_Phrases(80);
    platform::Dialog_Script::Answer_Message(platform::vbNo);
    Press(6);
    platform::Dialog_Script::Answer_Message(platform::vbNo);
    Press(7);
    EXPECT_EQ(Phrase_Count, 80);
    const auto& shown = platform::Dialog_Script::Shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].prompt, "     < 全テキストを削除します。よろしいですか？ >");
    EXPECT_EQ(shown[0].title, "");
    EXPECT_EQ(shown[0].style, platform::vbYesNo);
    EXPECT_EQ(shown[1].prompt, "     < 現在のテキストを削除して、出荷時の状態に戻します。 >");
    EXPECT_EQ(shown[1].title, "     < 出荷時の状態に戻す >");
    EXPECT_EQ(shown[1].style, platform::vbYesNo + platform::vbInformation);

    // The factory list takes entries 1..50; 51..80 stay in memory, outside the count and the file.
    platform::Dialog_Script::Answer_Message(platform::vbYes);
    Press(7);
    EXPECT_EQ(Phrase_Count, 50);
    EXPECT_EQ(basic::RTrim(Phrase_List[1]), "CB");
    EXPECT_EQ(basic::RTrim(Phrase_List[7]), "衿 2枚");
    EXPECT_EQ(basic::RTrim(Phrase_List[49]), "4.0  ロック・ルイス");
    EXPECT_EQ(basic::RTrim(Phrase_List[51]), "text 51");
    EXPECT_EQ(Listed(), In_Memory());
    EXPECT_EQ(In_File(), In_Memory());

    platform::Dialog_Script::Answer_Message(platform::vbYes);
    Press(6);
    EXPECT_EQ(Phrase_Count, 0);
    EXPECT_EQ(f->L3.ListCount(), 0);
    EXPECT_TRUE(In_File().empty());
}

TEST_F(Text_Panel, ExportAndImportAskForTheTextFile) {
    platform::Dialog_Script::Cancel_File();
    Press(13);
    platform::Dialog_Script::Cancel_File();
    Press(14);
    const auto& shown = platform::Dialog_Script::Shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].kind, platform::Shown_Dialog::Save_File);
    EXPECT_EQ(shown[1].kind, platform::Shown_Dialog::Open_File);
}

TEST_F(Text_Panel, SizeListFillsBothSizeBoxes) {
    f->L1.Height(1000);
    f->L1.ListIndex(7);
    EXPECT_EQ(f->Text4.Text(), "4.5");
    EXPECT_EQ(f->Text5.Text(), "4.5");
    EXPECT_EQ(f->L1.Height(), 5900);
}

// From the toolbar: the panel opens, a typed text is registered, the file has one more record.
TEST_F(Text_Panel, UnboundSizeHandlerCopiesTheSizeAndKeepsTheCanvasFont) {
    f->L1.AddItem("12");
    f->L1.ListIndex(f->L1.ListCount() - 1);
    f->Text5.Text("4.5");
    const float font = f->pic9.FontSize();
    f->Text_Size_Apply();
    EXPECT_EQ(f->Text5.Text(), "12");
    EXPECT_EQ(f->pic9.FontSize(), font);
}

TEST_F(Text_Panel, ToolbarPanelRegistersATypedText) {
    Numbered_Phrases(2);
    f->Pic7.BorderStyle(0);
    f->Pic7.Move(3000, 0, 4 * Cell * 15, 8 * Cell * 15);
    f->Pic7.Scale(0, 0, 4, 8);
    Cur_Layer = 1;
    platform::Simulate::Mouse_Down(f->Pic7, 2 * Cell + Cell / 2, 4 * Cell + Cell / 2);   // cell 19
    platform::Simulate::Mouse_Up(f->Pic7, 2 * Cell + Cell / 2, 4 * Cell + Cell / 2);
    ASSERT_EQ(f->Frm_text.Left(), 0);
    platform::Simulate::Type(f->Text3, "袖口");
    Press(8);
    const std::string file = Read("User/TextData");
    EXPECT_EQ(file.size(), 2u + 3 * 50);
    EXPECT_EQ(In_File(), (Texts{"text 1", "text 2", "袖口"}));
}

}  // namespace
