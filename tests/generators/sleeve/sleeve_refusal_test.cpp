// The one-piece sleeve's refusals: values from the boxes' lists whose sleeve would cross
// itself are refused with the window's message, chosen from the lists or typed and run; the
// window keeps showing the last sound sleeve and hands nothing over. 実行 hands over only a
// sleeve the preview showed.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/geometry/outline_crossing.h"
#include "app/sleeve_factory.h"
#include "sleeve_fixture.h"

namespace {

class Sleeve_Refusal : public Sleeve_Test {
protected:
    // The window over armholes of 20 and 21 cm with the factory texts, the straight hem drafted.
    class F袖& Factory() {
        for (int entry = 90; entry <= 124; ++entry) Options[entry] = Sleeve_Factory_Text(entry);
        class F袖& w = Open(200000, 210000);
        Menu_Press(w, 0.5f, 0.5f);
        return w;
    }
    static std::vector<float> Piece_Points() {
        std::vector<float> points;
        for (int i = 1; i <= Sel_Count; ++i)
            for (int k = 1; k <= Aux_Count[i]; ++k) points.push_back(Piece_X[i][k]), points.push_back(Piece_Y[i][k]);
        return points;
    }
};

TEST_F(Sleeve_Refusal, CrossingSleevesFromTheListsAreRefusedAndTheLastSoundOneStays) {
    struct Case {
        const char *cap, *cuff, *length;
    };
    const Case cases[] = {{"19.5", "50", "10"}, {"19.5", "50", "15"}, {"19.5", "50", "22.5"},
                          {"15", "21", "10"},   {"8.0", "50", "10"},  {"12", "21", "12"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cap) + " / " + c.cuff + " / " + c.length);
        class F袖& w = Factory();
        ASSERT_TRUE(platform::Dialog_Script::Shown().empty());
        const std::vector<float> sound = Piece_Points();
        // Typed: 実行 drafts from the boxes.
        w.c山高_01.Text(c.cap);
        w.c袖口囲_01.Text(c.cuff);
        w.c袖丈_01.Text(c.length);
        platform::Dialog_Script::Answer_Message(platform::vbContinue);
        platform::Simulate::Click(w.Com_実行1);
        ASSERT_EQ(platform::Dialog_Script::Shown().size(), 1u);
        ASSERT_FALSE(platform::Dialog_Script::Shown().empty());
        for (const platform::Shown_Dialog& d : platform::Dialog_Script::Shown()) {
            EXPECT_EQ(d.title, "     < 袖の値をご確認ください。>");
            EXPECT_EQ(d.prompt, "この値では袖の線が交差するため、袖を作図できません。値を変えて作図し直してください。");
        }
        platform::Dialog_Script::Clear();
        // The texts and the sleeve are the last sound ones; nothing was handed over.
        EXPECT_EQ(w.c山高_01.Text(), "12");
        EXPECT_EQ(Piece_Points(), sound);
        EXPECT_TRUE(w.Visible());
        EXPECT_NE(Tool_Mode, Mode_Place_Piece);
        // Chosen from the lists one box after another: the choice that breaks the sleeve is
        // refused at once and the boxes go back to the last sound sleeve's.
        for (int k = 0; k < 3; ++k) platform::Dialog_Script::Answer_Message(platform::vbContinue);
        Choose(w.c山高_01, c.cap);
        Choose(w.c袖口囲_01, c.cuff);
        Choose(w.c袖丈_01, c.length);
        EXPECT_FALSE(platform::Dialog_Script::Shown().empty());
        platform::Dialog_Script::Clear();
        EXPECT_FALSE(w.c山高_01.Text() == c.cap && w.c袖口囲_01.Text() == c.cuff && w.c袖丈_01.Text() == c.length);
        platform::Forms::Unload<class F袖>();
        Line_Count[1] = 0;
    }
}

// 実行 hands over only what the preview shows: an ease typed and not yet drafted ("9.5", a
// sleeve the drafting can make) is drafted and shown by the first press, placed by the next.
TEST_F(Sleeve_Refusal, A実行AfterTypingShowsTheSleeveBeforeHandingItOver) {
    for (platform::ComboBox F袖::*box : {&F袖::c_Fイセ_01, &F袖::c_Bイセ_01}) {
        class F袖& w = Factory();
        const std::vector<float> shown = Piece_Points();
        (w.*box).Text("9.5");
        platform::Simulate::Click(w.Com_実行1);
        EXPECT_NE(Tool_Mode, Mode_Place_Piece) << (w.*box).Name();
        EXPECT_TRUE(w.Visible());
        EXPECT_NE(Piece_Points(), shown);
        const std::vector<float> redrafted = Piece_Points();
        platform::Simulate::Click(w.Com_実行1);
        EXPECT_EQ(Tool_Mode, Mode_Place_Piece);
        EXPECT_EQ(Piece_Points(), redrafted);
        platform::Forms::Unload<class F袖>();
        Line_Count[1] = 0;
        Tool_Mode = 0;
    }
}

// An ease beyond the ends of its box's list is refused by the box's name, typed or run: the
// preview keeps the last sound sleeve and 実行 places nothing. The list's own ends draft.
TEST_F(Sleeve_Refusal, AnEaseBeyondItsListIsRefusedByTheBoxsName) {
    const std::pair<platform::ComboBox F袖::*, std::string> boxes[] = {{&F袖::c_Fイセ_01, "Fイセ"}, {&F袖::c_Bイセ_01, "Bイセ"}};
    for (const auto& [box, name] : boxes) {
        class F袖& w = Factory();
        const platform::ComboBox& list = w.*box;
        const double first = basic::Val(list.List(0)), last = basic::Val(list.List(list.ListCount() - 1));
        for (const std::string& typed : {std::string("99"), basic::Plain_Number(last + 0.5), basic::Plain_Number(first - 0.5)}) {
            SCOPED_TRACE(name + " = " + typed);
            const std::vector<float> shown = Piece_Points();
            (w.*box).Text(typed);
            platform::Dialog_Script::Answer_Message(platform::vbOK);
            platform::Simulate::Click(w.Com_実行1);
            ASSERT_EQ(platform::Dialog_Script::Shown().size(), 1u);
            EXPECT_EQ(platform::Dialog_Script::Shown()[0].title, "入力値エラー");
            EXPECT_EQ(platform::Dialog_Script::Shown()[0].prompt,
                      "        " + name + " は [ " + basic::Plain_Number(first) + "～" + basic::Plain_Number(last) +
                          " ] の範囲内でお使い下さい。");
            platform::Dialog_Script::Clear();
            EXPECT_EQ(Piece_Points(), shown);
            EXPECT_TRUE(w.Visible());
            EXPECT_NE(Tool_Mode, Mode_Place_Piece);
        }
        for (const std::string& end : {list.List(0), list.List(list.ListCount() - 1)}) {
            (w.*box).Text(end);
            platform::Simulate::Click(w.Com_実行1);
            EXPECT_TRUE(platform::Dialog_Script::Shown().empty()) << end;
        }
        platform::Forms::Unload<class F袖>();
        Line_Count[1] = 0;
    }
}

}  // namespace
