// Every entry of every list of the one-piece sleeve window's sleeve page, on a small and a
// large armhole, for every sleeve style the window drafts from that page, and of its puff
// sleeve page: the sleeve it would hand over for placing is a sound piece
// (core/geometry/outline_crossing.h).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/geometry/outline_crossing.h"
#include "sleeve_fixture.h"

namespace {

constexpr int Plain_Cell = 1, Puff_Cell = 18;
// The puff sleeve's outline among its lines: the cap, the two sides and the hem.
const std::vector<int> Puff_Outline = {7, 8, 9, 10};

// A small and a large pair of armholes (model units).
const struct Armhole {
    const char* name;
    float back, front;
} Armholes[] = {{"small: 16 and 15 cm", 160000, 150000}, {"large: 28 and 27 cm", 280000, 270000}};

class Sleeve_Sweep : public Sleeve_Test {
protected:
    // The window opened afresh over the armholes alone.
    class F袖& Reopen(const Armhole& armhole) {
        platform::Forms::Unload<class F袖>();
        Line_Count[1] = 0;
        return Open(armhole.back, armhole.front);
    }
    // The puff page opened and drafted from its factory texts and values. The opening drafts
    // from the stored texts, empty here: a refusal's message is answered.
    static void Open_Factory_Puff(class F袖& w) {
        for (int k = 0; k < 2; ++k) platform::Dialog_Script::Answer_Message(platform::vbContinue);
        Menu_Press(w, float((Puff_Cell - 1) % 4) + 0.5f, float((Puff_Cell - 1) / 4) + 0.5f);
        w.Put_Puff({});
        w.meke_パフスリーブ();
        platform::Dialog_Script::Clear();
    }
    // Entry `i` of the box chosen and the draft 実行 would hand over made, a refusal's message
    // answered.
    static void Draft(class F袖& w, platform::ComboBox& box, int i) {
        platform::Dialog_Script::Clear();
        for (int k = 0; k < 5; ++k) platform::Dialog_Script::Answer_Message(platform::vbContinue);
        box.ListIndex(i);
        if (w.Pic_マチ.Visible())
            w.make_山_マチ付き();
        else
            w.Sode_Draft();
        platform::Dialog_Script::Clear();
    }
};

TEST_F(Sleeve_Sweep, NoListEntryDraftsABrokenSleeve) {
    for (const Armhole& armhole : Armholes) {
        SCOPED_TRACE(armhole.name);
        class F袖& w = Reopen(armhole);
        for (int cell = 1; cell <= 20; ++cell) {
            if (cell == Puff_Cell) continue;  // drafted from the puff page's own boxes
            SCOPED_TRACE("style " + std::to_string(cell));
            // A small armhole takes the plain style for the others; a cap too high is refused.
            for (int k = 0; k < 5; ++k) platform::Dialog_Script::Answer_Message(platform::vbContinue);
            Menu_Press(w, float((cell - 1) % 4) + 0.5f, float((cell - 1) / 4) + 0.5f);
            platform::Dialog_Script::Clear();
            if (!w.Frm_袖_01.Visible()) continue;  // a style the window does not draft
            w.Frm_袖_01.Visible(false);
            EXPECT_TRUE(Piece_Buffer_Sound(Sel_Count, {})) << "the style's own values";
            // Every list for the plain sleeve; the other styles draft from the same lists.
            if (cell != Plain_Cell) continue;
            for (platform::ComboBox* box : {&w.c山高_01, &w.c_Bイセ_01, &w.c_Fイセ_01, &w.c袖丈_01, &w.c脇調整_01,
                                            &w.c袖口囲_01, &w.cケンボロ長, &w.cケンボロ巾, &w.cケン先, &w.cタック1,
                                            &w.cタック間, &w.c行って来い長, &w.cカフス巾, &w.cギャザー倍率}) {
                const std::string own = box->Text();
                std::vector<std::string> broken;
                for (int i = 0; i < box->ListCount(); ++i) {
                    Draft(w, *box, i);
                    if (!Piece_Buffer_Sound(Sel_Count, {})) broken.push_back(box->List(i));
                }
                EXPECT_EQ(broken, std::vector<std::string>{}) << box->Name();
                box->Text(own);
            }
        }
    }
}

TEST_F(Sleeve_Sweep, NoPuffListEntryDraftsABrokenSleeve) {
    for (const Armhole& armhole : Armholes) {
        SCOPED_TRACE(armhole.name);
        class F袖& w = Reopen(armhole);
        Open_Factory_Puff(w);
        ASSERT_TRUE(w.Frm_Paf.Visible());
        int place = 0;  // the box's place in the list below, for the failure's text
        for (platform::ComboBox* box : {&w.c山高_Paf, &w.c袖丈_Paf, &w.cカフス巾_paf, &w.c袖口囲_paf, &w.C_袖先下げ}) {
            ++place;
            const std::string own = box->Text();
            std::vector<std::string> broken;
            for (int i = 0; i < box->ListCount(); ++i) {
                platform::Dialog_Script::Clear();
                platform::Dialog_Script::Answer_Message(platform::vbContinue);
                box->ListIndex(i);
                platform::Dialog_Script::Clear();
                if (!Piece_Buffer_Sound(Sel_Count, {Puff_Outline})) broken.push_back(box->List(i));
            }
            EXPECT_EQ(broken, std::vector<std::string>{}) << "box " << place;
            // The box's own text drafted again: the next box sweeps from it.
            box->Text(own);
            platform::Dialog_Script::Answer_Message(platform::vbContinue);
            box->Click();
            platform::Dialog_Script::Clear();
        }
    }
}

// A sleeve length above the biceps line folds the sleeve over its cap: it is refused with the
// cap height's message, and the box and the drafting are the last sound ones again.
TEST_F(Sleeve_Sweep, APuffSleeveShorterThanItsCapIsRefused) {
    class F袖& w = Open(200000, 190000);
    Open_Factory_Puff(w);
    Choose(w.c袖丈_Paf, "30");
    const float hem_y = Piece_Y[10][3];
    platform::Dialog_Script::Answer_Message(platform::vbContinue);
    Choose(w.c袖丈_Paf, "11");
    ASSERT_EQ(platform::Dialog_Script::Shown().size(), 1u);
    EXPECT_EQ(platform::Dialog_Script::Shown()[0].title, "     < 山高の値をご確認ください。>");
    EXPECT_EQ(w.c袖丈_Paf.Text(), "30");
    EXPECT_EQ(Piece_Y[10][3], hem_y);
    EXPECT_TRUE(Piece_Buffer_Sound(Sel_Count, {Puff_Outline}));
}

}  // namespace
