// The automatic collar window's boxes take only what the drawing can hold: a text without a
// number or past the drawing's world in any box a drafting reads is refused by the name written
// beside the box, whether 実行 or a redrafting reads it; the collar shown stays, nothing is handed over and the
// drawing is untouched; the first and last entries of the box's list still draft.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/basic/box_refused.h"
#include "core/model/registers.h"
#include "eri_fixture.h"
#include "generators/toolkit/piece_door.h"
#include "platform/dialogs.h"

namespace {

// The window's frames: the collar-type menu row and option that show each, the boxes its
// drafting reads, its 実行 and its drafting.
struct Frame {
    const char* name;
    int row;
    platform::OptionButton Eri::*option;
    std::vector<Eri::Read_Box> (Eri::*boxes)();
    platform::CommandButton Eri::*run;
    void (Eri::*redraft)();
};
const Frame Frames[] = {
    {"collar 1", 0, nullptr, &Eri::Collar1_Boxes, &Eri::Command2, &Eri::衿_1},
    {"with stand", 1, &Eri::Option1, &Eri::Stand_Boxes, &Eri::Com_実行2, &Eri::実行_台衿},
    {"without stand", 1, &Eri::Option2, &Eri::Flat_Boxes, &Eri::Com_実行2, &Eri::実行_ハマ衿},
};

// What the window shows and would hand over: the staged collar, the converted collar and Text1.
std::vector<std::string> Shown_Collar(const class Eri& w) {
    std::vector<std::string> shown{w.Text1.Text()};
    for (std::size_t g = 0; g < w.Eri_Store_Count.size(); ++g)
        for (int k = 1; k <= w.Eri_Store_Count[g]; ++k)
            for (int p = 1; p <= w.Eri_Store_Npts[g][k]; ++p)
                shown.push_back(std::to_string(w.Eri_Store_X[g][k][p]) + "," + std::to_string(w.Eri_Store_Y[g][k][p]));
    for (int i = 1; i <= w.Conv_Count; ++i)
        for (int p = 1; p <= w.Conv_Npts[i]; ++p)
            shown.push_back(std::to_string(w.Conv_X[i][p]) + "," + std::to_string(w.Conv_Y[i][p]));
    return shown;
}

std::string Text_Of(const Eri::Box_Ref& box) {
    return std::visit([](const auto* b) { return b->Text(); }, box);
}
void Type(const Eri::Box_Ref& box, const std::string& text) {
    std::visit([&text](auto* b) { b->Text(text); }, box);
}
// The name a refusal gives the box, as the user reads it on the frame: the label the background
// writes at the box's own height (a label over two boxes, "後衿みつ・前衿みつ", its part for this
// box, left to right), between blanks.
std::string Refused_Name(class Eri& w, const Frame& f, const Eri::Box_Ref& box) {
    const auto top = [](const Eri::Box_Ref& b) { return std::visit([](const auto* c) { return c->Top(); }, b); };
    const auto left = [](const Eri::Box_Ref& b) { return std::visit([](const auto* c) { return c->Left(); }, b); };
    std::size_t part = 0;
    for (const Eri::Read_Box& other : (w.*f.boxes)())
        if (top(other.box) == top(box) && left(other.box) < left(box)) ++part;
    const std::vector<Eri::Box_Label> labels = f.row == 0 ? w.Collar1_Labels() : w.Two_Piece_Labels();
    for (const Eri::Box_Label& label : labels) {
        if (label.top != top(box)) continue;
        std::string_view text = label.text;
        for (; part > 0; --part) text.remove_prefix(text.find("・") + std::string_view("・").size());
        return " " + std::string(text.substr(0, text.find("・"))) + " ";
    }
    ADD_FAILURE() << "no label at the box's height " << top(box);
    return "?";
}

class Eri_Boxes : public Eri_Window {
protected:
    class Eri& Show(const Frame& f) {
        Open();
        class Eri& w = Eri();
        platform::Dialog_Script::Answer_Message(platform::vbContinue);
        platform::Simulate::Mouse_Down(w.Pic0, 5, 5 + 712 / 5 * f.row);
        if (f.option) platform::Simulate::Click(w.*f.option);
        platform::Dialog_Script::Clear();
        return w;
    }
};

TEST_F(Eri_Boxes, EveryBoxRefusesWhatTheDrawingCannotHoldByItsName) {
    const std::string typed[] = {"abc", "1e39", "-1e38", std::string(300, '9')};
    for (const Frame& f : Frames) {
        SCOPED_TRACE(f.name);
        class Eri& w = Show(f);
        for (const Eri::Read_Box& read : (w.*f.boxes)()) {
            const Eri::Box_Ref& box = read.box;
            const std::vector<std::string> shown = Shown_Collar(w);
            const int lines = Line_Count[1];
            const std::string own = Text_Of(box), name = Refused_Name(w, f, box);
            for (const std::string& text : typed) {
                SCOPED_TRACE(name + " = " + text.substr(0, 8));
                Type(box, text);
                // 実行: the refusal under the title of every typed value's, naming the box.
                platform::Dialog_Script::Answer_Message(platform::vbOK);
                platform::Simulate::Click(w.*f.run);
                ASSERT_EQ(platform::Dialog_Script::Shown().size(), 1u);
                EXPECT_EQ(platform::Dialog_Script::Shown()[0].title, "入力値エラー");
                EXPECT_NE(platform::Dialog_Script::Shown()[0].prompt.find(name), std::string::npos)
                    << platform::Dialog_Script::Shown()[0].prompt;
                platform::Dialog_Script::Clear();
                EXPECT_TRUE(w.Visible());
                EXPECT_NE(Tool_Mode, Mode_Place_Piece);
                // A redrafting (an arrow, an option, a choice in another box) reads it too.
                try {
                    (w.*f.redraft)();
                    ADD_FAILURE() << "drafted";
                } catch (const basic::Box_Refused& refused) {
                    EXPECT_NE(std::string(refused.what()).find(name), std::string::npos) << refused.what();
                }
                EXPECT_EQ(Shown_Collar(w), shown);
                EXPECT_EQ(Line_Count[1], lines);
                EXPECT_EQ(Text_Of(box), text);
            }
            Type(box, own);
            // The ends of the box's list draft: no refusal names a value from the list (a
            // collar an entry cannot draft is refused with the window's own message).
            platform::ComboBox* const* list = std::get_if<platform::ComboBox*>(&box);
            for (int entry : {0, list ? (*list)->ListCount() - 1 : -1}) {
                if (!list || entry < 0) continue;
                SCOPED_TRACE(name + " = " + (*list)->List(entry));
                for (int k = 0; k < 4; ++k) platform::Dialog_Script::Answer_Message(platform::vbContinue);
                (*list)->ListIndex(entry);
                platform::Simulate::Click(w.*f.run);
                if (!w.Visible()) {
                    Tool_Mode = Mode_Auto_Generator;
                    w.Show();
                }
                for (const platform::Shown_Dialog& d : platform::Dialog_Script::Shown())
                    EXPECT_NE(d.title, "入力値エラー") << d.prompt;
                platform::Dialog_Script::Clear();
            }
        }
        platform::Forms::Unload<class Eri>();
    }
}

// A box emptied, or holding 0 or no number, never drafts a collar the placing click's door
// would refuse: the window refuses it at 実行 naming the box, the collar shown stays and nothing
// is handed over; or, where the box takes 0 (an opening, a neckline raised to its limit), the
// collar drafted from it is let in by the door. A text without a number is always refused.
TEST_F(Eri_Boxes, AnEmptiedBoxIsRefusedByTheWindowNamingItOrDraftsASoundCollar) {
    const char* const typed[] = {"", "0", "abc"};
    for (const Frame& f : Frames) {
        SCOPED_TRACE(f.name);
        class Eri& w = Show(f);
        for (const Eri::Read_Box& read : (w.*f.boxes)()) {
            const Eri::Box_Ref& box = read.box;
            const std::string own = Text_Of(box), name = Refused_Name(w, f, box);
            for (const std::string text : typed) {
                SCOPED_TRACE(name + " = \"" + text + "\"");
                const std::vector<std::string> shown = Shown_Collar(w);
                const int lines = Line_Count[1];
                Type(box, text);
                // The first 実行 after typing drafts and shows the collar, the second hands it over;
                // a refusal of the box is answered with its OK (another message cannot take it).
                platform::Dialog_Script::Answer_Message(platform::vbOK);
                bool other = false;
                try {
                    platform::Simulate::Click(w.*f.run);
                    if (platform::Dialog_Script::Shown().empty() && w.Visible()) platform::Simulate::Click(w.*f.run);
                } catch (const platform::Unscripted_Dialog& message) {
                    ADD_FAILURE() << "not the box's refusal: " << message.what();
                    other = true;
                }
                const std::vector<platform::Shown_Dialog> said = platform::Dialog_Script::Shown();
                platform::Dialog_Script::Clear();
                if (Tool_Mode == Mode_Place_Piece) {
                    EXPECT_NE(text, "abc") << "a text without a number drafted";
                    platform::Dialog_Script::Answer_Message(platform::vbContinue);
                    EXPECT_TRUE(Piece_Door_Admits_Buffer(Sel_Count)) << "the door refuses what the window handed over";
                    platform::Dialog_Script::Clear();
                    Tool_Mode = Mode_Auto_Generator;
                    w.Show();
                } else if (other) {
                } else if (said.empty()) {
                    ADD_FAILURE() << "nothing handed over and no refusal of the box";
                } else {
                    EXPECT_EQ(said[0].title, "入力値エラー") << said[0].prompt;
                    EXPECT_NE(said[0].prompt.find(name), std::string::npos) << said[0].prompt;
                    EXPECT_TRUE(w.Visible());
                    EXPECT_EQ(Shown_Collar(w), shown);
                }
                EXPECT_EQ(Line_Count[1], lines);
                // The box's own text drafts the collar again.
                Type(box, own);
                for (int k = 0; k < 4; ++k) platform::Dialog_Script::Answer_Message(platform::vbContinue);
                (w.*f.redraft)();
                platform::Dialog_Script::Clear();
            }
        }
        platform::Forms::Unload<class Eri>();
    }
}

}  // namespace
