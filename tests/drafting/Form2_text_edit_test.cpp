// The text-change panel driven through its three buttons: the picked text element takes the
// edited text with a box rebuilt for it, a text is renamed everywhere, the edited text is
// registered.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/modes.h"
#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "core/basic/basic.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "core/model/undo.h"
#include "drafting/Form2.h"
#include "drafting/form2_window_fixture.h"
#include "platform/dialogs.h"
#include "platform/simulate.h"
#include "render/phrases.h"

namespace {

constexpr int Text_Kind = 98;
using Box = std::array<std::array<float, 2>, 5>;

class Text_Edit : public Form2_Window_Test {
protected:
    void SetUp() override {
        Form2_Window_Test::SetUp();
        f->Show();
        f->Frm_Txt変更.Visible(true);
        Cur_Layer = 1;
    }
    // A line of layer 1: a text element's box on the baseline (x1, y1)-(x2, y2), or any line
    // of that kind with the same points.
    static void Put_Line(int line, const std::string& name, int kind, float x2 = 110000, float y2 = 100000) {
        Line_Count[1] = std::max<std::int16_t>(Line_Count[1], static_cast<std::int16_t>(line));
        Line_Npts[1][line] = 5;
        const Box box = {{{100000, 100000}, {x2, y2}, {x2, y2 - 5000}, {100000, 95000}, {100000, 100000}}};
        for (int k = 0; k < 5; ++k) {
            Line_X[1][line][k + 1] = box[k][0];
            Line_Y[1][line][k + 1] = box[k][1];
        }
        Line_Attr[1][line][2] = static_cast<std::int16_t>(kind);
        Line_Name[1][line] = name;
    }
    static void Expect_Box(int line, const Box& box) {
        for (int k = 0; k < 5; ++k) {
            SCOPED_TRACE(k + 1);
            EXPECT_NEAR(Line_X[1][line][k + 1], box[k][0], 0.5);
            EXPECT_NEAR(Line_Y[1][line][k + 1], box[k][1], 0.5);
        }
    }
};

struct Store_Case {
    const char* name;
    const char* text;
    const char* height;
    float x2, y2;   // point 2 of the baseline before
    Box box;
};

TEST_F(Text_Edit, StoreRebuildsTheBoxForTextAndHeight) {
    const Store_Case cases[] = {
        {"three double-byte characters", "前身頃", "5", 110000, 100000,
         {{{100000, 100000}, {115000, 100000}, {115000, 95000}, {100000, 95000}, {100000, 100000}}}},
        {"single-byte half as long", "ABC", "5", 110000, 100000,
         {{{100000, 100000}, {107500, 100000}, {107500, 95000}, {100000, 95000}, {100000, 100000}}}},
        {"trailing blanks count", "AB  ", "2.5", 110000, 100000,
         {{{100000, 100000}, {105000, 100000}, {105000, 97500}, {100000, 97500}, {100000, 100000}}}},
        {"turned with the baseline", "前身頃", "5", 100000, 130000,
         {{{100000, 100000}, {100000, 115000}, {105000, 115000}, {105000, 100000}, {100000, 100000}}}},
        {"no height collapses the box", "前身頃", "", 110000, 100000,
         {{{100000, 100000}, {100000, 100000}, {100000, 100000}, {100000, 100000}, {100000, 100000}}}},
    };
    for (const Store_Case& c : cases) {
        SCOPED_TRACE(c.name);
        Put_Line(1, Phrase_Fit("old"), Text_Kind, c.x2, c.y2);
        Arg_Line1 = 1;
        f->Text_Txt変更.Text(c.text);
        f->Text4.Text(c.height);
        platform::Simulate::Click(f->Btn変更決定);
        Expect_Box(1, c.box);
        EXPECT_EQ(Line_Name[1][1], Phrase_Fit(c.text));
        EXPECT_EQ(Line_Npts[1][1], 5);
        EXPECT_EQ(Arg_Line1, 1);   // still picked: it can be changed again
    }
}

TEST_F(Text_Edit, ReplaceRenamesEveryLineWithTheSameText) {
    Put_Line(1, Phrase_Fit("前身頃"), Text_Kind);
    Put_Line(2, Phrase_Fit("前身頃"), 0);      // not a text, same text
    Put_Line(3, "前身頃", Text_Kind);           // the same as a 50-character field
    Put_Line(4, Phrase_Fit("前身頃 2枚"), Text_Kind);
    Arg_Line1 = 1;
    Cmd_Name = "";
    f->Text_Txt変更.Text("後身頃");
    platform::Simulate::Click(f->Btn総替え);
    for (int line : {1, 2, 3}) EXPECT_EQ(Line_Name[1][line], Phrase_Fit("後身頃")) << line;
    EXPECT_EQ(Line_Name[1][4], Phrase_Fit("前身頃 2枚"));
    EXPECT_EQ(Line_X[1][1][2], 110000);   // boxes stay
    EXPECT_EQ(Arg_Line1, 0);
    EXPECT_EQ(Cur_Line, 0);
    EXPECT_EQ(f->Text_Txt変更.Text(), "");
    EXPECT_EQ(Cmd_Name, "MouseMoveでテキストを読む");
}

// Both buttons change the drawing between two snapshots: one step back brings the old text
// and box again.
TEST_F(Text_Edit, OneStepBackUndoesTheChange) {
    for (platform::CommandButton* button : {&f->Btn変更決定, &f->Btn総替え}) {
        SCOPED_TRACE(button->Name());
        Put_Line(1, Phrase_Fit("old"), Text_Kind);
        Put_Line(2, Phrase_Fit("old"), Text_Kind);
        Arg_Line1 = 1;
        f->Text_Txt変更.Text("前身頃");
        f->Text4.Text("5");
        platform::Simulate::Click(*button);
        ASSERT_EQ(Line_Name[1][1], Phrase_Fit("前身頃"));
        Undo_Back();
        EXPECT_EQ(Line_Name[1][1], Phrase_Fit("old"));
        EXPECT_EQ(Line_Name[1][2], Phrase_Fit("old"));
        EXPECT_EQ(Line_X[1][1][2], 110000);
    }
}

// A height whose box would be longer than a line of the drawing can be (10 m round the box,
// whose length is half the height a byte) or no height at all is refused by the box's name
// before anything changes: the text, its box and the undo steps stay.
TEST_F(Text_Edit, AHeightNoLineCanTakeIsRefusedAndNothingChanges) {
    const struct {
        const char *text, *height, *refusal;
    } cases[] = {
        {"AB", "1e39", "        文字高さ は [ -2500～2500 ] の範囲内でお使い下さい。"},
        {"AB", "-2500.5", "        文字高さ は [ -2500～2500 ] の範囲内でお使い下さい。"},
        {"前身頃前身頃前身頃前身頃", "385", "        文字高さ は [ -384.6154～384.6154 ] の範囲内でお使い下さい。"},
        {"AB", "abc", "        文字高さ には数値を入力して下さい。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + c.height);
        Put_Line(1, Phrase_Fit("old"), Text_Kind);
        Arg_Line1 = 1;
        const std::int16_t undo_pos = Undo_Pos;
        f->Text_Txt変更.Text(c.text);
        f->Text4.Text(c.height);
        platform::Dialog_Script::Clear();
        platform::Dialog_Script::Answer_Message(platform::vbOK);
        platform::Simulate::Click(f->Btn変更決定);
        ASSERT_EQ(platform::Dialog_Script::Shown().size(), 1u);
        EXPECT_EQ(platform::Dialog_Script::Shown()[0].prompt, c.refusal);
        EXPECT_EQ(Line_Name[1][1], Phrase_Fit("old"));
        Expect_Box(1, {{{100000, 100000}, {110000, 100000}, {110000, 95000}, {100000, 95000}, {100000, 100000}}});
        EXPECT_EQ(Undo_Pos, undo_pos);
    }
    // About the highest the 24-byte text takes: a box of 9.98 m.
    f->Text_Txt変更.Text("前身頃前身頃前身頃前身頃");
    f->Text4.Text("384");
    platform::Simulate::Click(f->Btn変更決定);
    EXPECT_NEAR(Line_X[1][1][2], 100000 + 12 * 384000.0f, 1);
}

// With nothing picked neither button touches line slot 0 or the unnamed lines that share its
// empty text, and no snapshot is taken.
TEST_F(Text_Edit, NothingPickedChangesNothing) {
    for (platform::CommandButton* button : {&f->Btn変更決定, &f->Btn総替え}) {
        SCOPED_TRACE(button->Name());
        Put_Line(0, Phrase_Fit(""), 0);
        Put_Line(1, Phrase_Fit(""), 0);
        Put_Line(2, Phrase_Fit(""), Text_Kind);
        Arg_Line1 = 0;
        Cmd_Name = "before";
        const std::int16_t undo_pos = Undo_Pos;
        f->Text_Txt変更.Text("new");
        f->Text4.Text("5");
        platform::Simulate::Click(*button);
        for (int line : {0, 1, 2}) EXPECT_EQ(Line_Name[1][line], Phrase_Fit("")) << line;
        EXPECT_EQ(Line_X[1][0][2], 110000);
        EXPECT_EQ(Cmd_Name, "before");
        EXPECT_EQ(Undo_Pos, undo_pos);
    }
}

class Text_Register : public Text_Edit {
protected:
    static void Phrases_In_File(int count) {
        Phrase_Count = static_cast<std::int16_t>(count);
        for (int k = 1; k <= count; ++k) Phrase_List[k] = Phrase_Fit("text " + std::to_string(k));
        TextData_Write();
    }
    std::vector<std::string> In_File() const { return Phrase_File_Parse(Read("User/TextData")); }
};

TEST_F(Text_Register, RegisterAddsTheEditedTextUpTo500) {
    Phrases_In_File(499);
    Tool_Mode = 0;
    f->Text3.Text("typed");
    f->Text_Txt変更.Text("袖口");
    platform::Simulate::Click(f->Btn変更登録);
    EXPECT_EQ(Phrase_Count, 500);
    ASSERT_EQ(In_File().size(), 500u);
    EXPECT_EQ(In_File().back(), Phrase_Fit("袖口"));
    EXPECT_EQ(f->L3.ListCount(), 500);
    EXPECT_EQ(f->L3.List(499), "袖口");
    EXPECT_EQ(f->Text_Txt変更.Text(), "最後尾へ登録しました。");
    // The list was read again, which arms the text stamp with an empty text.
    EXPECT_EQ(Tool_Mode, Mode_Text_Stamp);
    EXPECT_EQ(f->Text3.Text(), "");

    f->Text_Txt変更.Text("one more");
    platform::Simulate::Click(f->Btn変更登録);
    EXPECT_EQ(f->info.Text(), "         最大登録数に達しました。");
    EXPECT_EQ(Phrase_Count, 500);
    EXPECT_EQ(In_File().size(), 500u);
}

// The list in memory may be shorter than the file (the text panel not opened since start-up):
// a full file refuses too, instead of a 501st entry.
TEST_F(Text_Register, AFullFileRefusesThoughTheListWasShort) {
    Phrases_In_File(500);
    Phrase_Count = 3;
    f->Text_Txt変更.Text("袖口");
    platform::Simulate::Click(f->Btn変更登録);
    EXPECT_EQ(f->info.Text(), "         最大登録数に達しました。");
    EXPECT_EQ(Phrase_Count, 500);
    EXPECT_EQ(In_File().size(), 500u);
    EXPECT_EQ(In_File().back(), Phrase_Fit("text 500"));
}

}  // namespace
