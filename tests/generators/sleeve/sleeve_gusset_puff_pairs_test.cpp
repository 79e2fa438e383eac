// The one-piece sleeve's gusset and puff styles over pairs of their boxes' list entries, on two
// pairs of armholes and the factory values: the gusset style's sleeve-page boxes every entry
// against a rotating part of each other box it meets in the drafting, the puff page's boxes
// each against every other. The sleeve the window shows and would hand over is sound by the
// program's check and by the test's own, or the window refused the entry with its message and
// still shows the last sound sleeve.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "sleeve_pairs_fixture.h"

namespace {

// Drafts a pair of boxes takes at most: every entry of each box is drafted, against every
// stride-th entry of the other, the entries taken moving on by one with each entry.
constexpr int Pair_Budget = 100;
constexpr int Gusset_Cell = 17, Puff_Cell = 18;

class Sleeve_Gusset_Puff_Pairs : public Sleeve_Pairs_Test {
protected:
    // The gusset sleeve's outline: the two raised cap halves (each after its plain reference
    // curve), the seams (the last two lines) and the hem.
    static std::string Gusset_Fault(const class F袖& w) {
        const int n = w.Gen_Piece_Count;
        return Shown_Fault(w, {2, 4, n - 1, w.Hem_Line, n});
    }
    // The puff sleeve's outline: its cap after the three circles and guides, the sides, the hem.
    static std::string Puff_Fault(const class F袖& w) { return Shown_Fault(w, {7, 8, 9, 10}); }

    // Box a's entries against box b's (every entry of a, every stride-th of b from an entry
    // that moves on with a's): a's entry chosen, then b's, each drafted as its click drafts it.
    static std::vector<std::string> Sweep(class F袖& w, platform::ComboBox& a, platform::ComboBox& b,
                                          std::string (*fault)(const class F袖&)) {
        std::vector<std::string> broken;
        const std::string own_a = a.Text(), own_b = b.Text();
        const int stride = std::max(1, a.ListCount() * b.ListCount() / Pair_Budget);
        for (int i = 0; i < a.ListCount(); ++i)
            for (int j = i % stride; j < b.ListCount(); j += stride) {
                Answer_All();
                a.Text(a.List(i));
                a.Click();
                b.Text(b.List(j));
                b.Click();
                if (const std::string f = fault(w); !f.empty())
                    broken.push_back(a.List(i) + " / " + b.List(j) + ": " + f);
            }
        Answer_All();
        a.Text(own_a);
        b.Text(own_b);
        a.Click();
        platform::Dialog_Script::Clear();
        return broken;
    }
};

TEST_F(Sleeve_Gusset_Puff_Pairs, EveryPairOfGussetEntriesDraftsASoundSleeveOrIsRefused) {
    for (const Sweep_Armhole& armhole : Sweep_Armholes) {
        SCOPED_TRACE(armhole.name);
        class F袖& w = Factory(armhole, Gusset_Cell);
        ASSERT_TRUE(w.Pic_マチ.Visible());
        EXPECT_EQ(Gusset_Fault(w), "") << "the factory values";
        const std::pair<platform::ComboBox*, platform::ComboBox*> pairs[] = {
            {&w.c山高_01, &w.c袖丈_01},   {&w.c山高_01, &w.c袖口囲_01},  {&w.c山高_01, &w.c脇調整_01},
            {&w.c_Bイセ_01, &w.c山高_01}, {&w.c_Fイセ_01, &w.c袖丈_01},  {&w.c袖口囲_01, &w.c袖丈_01},
            {&w.c脇調整_01, &w.c袖丈_01}, {&w.c脇調整_01, &w.c袖口囲_01},
        };
        for (const auto& [a, b] : pairs)
            EXPECT_EQ(Sweep(w, *a, *b, &Gusset_Fault), std::vector<std::string>{}) << a->Name() << " x " << b->Name();
    }
}

// Each arrow of the gusset panel and each step button of the puff page pressed again and again
// from the factory values, at the first, middle and last cap height of the style's list: every
// press gives a sound sleeve or is refused with the last sound one kept.
TEST_F(Sleeve_Gusset_Puff_Pairs, EveryArrowPressedOnAndOnDraftsASoundSleeveOrIsRefused) {
    constexpr int Presses = 20;
    for (const Sweep_Armhole& armhole : Sweep_Armholes) {
        SCOPED_TRACE(armhole.name);
        class F袖& w = Factory(armhole, Gusset_Cell);
        const F袖::Sleeve_Values factory = w.Sleeve_Now();
        platform::Image* const arrows[] = {
            &w.Img_Bマチ1UP, &w.Img_Bマチ1Down, &w.Img_Bマチ2UP, &w.Img_Bマチ2Down, &w.Img_Bマチ3UP, &w.Img_Bマチ3Down,
            &w.Img_Bマチ4UP, &w.Img_Bマチ4Down, &w.Img_Fマチ1UP, &w.Img_Fマチ1Down, &w.Img_Fマチ2UP, &w.Img_Fマチ2Down,
            &w.Img_Fマチ3UP, &w.Img_Fマチ3Down, &w.Img_Fマチ4UP, &w.Img_Fマチ4Down};
        for (platform::Image* arrow : arrows)
            for (int cap : {0, w.c山高_01.ListCount() / 2, w.c山高_01.ListCount() - 1}) {
                Answer_All();
                w.Put_Sleeve(factory);
                w.c山高_01.ListIndex(cap);
                std::vector<std::string> broken;
                for (int k = 1; k <= Presses; ++k) {
                    Answer_All();
                    platform::Simulate::Mouse_Down(*arrow, 1, 1);
                    platform::Simulate::Mouse_Up(*arrow, 1, 1);
                    if (const std::string f = Gusset_Fault(w); !f.empty()) broken.push_back(std::to_string(k) + ": " + f);
                }
                EXPECT_EQ(broken, std::vector<std::string>{}) << arrow->Name() << " at " << w.c山高_01.List(cap);
            }
    }
    for (const Sweep_Armhole& armhole : Sweep_Armholes) {
        SCOPED_TRACE(armhole.name);
        class F袖& w = Factory(armhole, Puff_Cell);
        platform::CommandButton* const buttons[] = {&w.Com_BL, &w.Com_BR, &w.Com_FL, &w.Com_FR, &w.Com_B小, &w.Com_B大,
                                                    &w.Com_F小, &w.Com_F大, &w.Com_M小, &w.Com_M大, &w.Com_Gy, &w.Com_St};
        platform::Image* const ovals[] = {&w.Img楕円1, &w.Img楕円2};
        const auto press_each = [&](auto& controls, auto press) {
            for (auto* control : controls)
                for (int cap : {0, w.c山高_Paf.ListCount() / 2, w.c山高_Paf.ListCount() - 1}) {
                    Answer_All();
                    platform::Simulate::Click(w.Btn_出荷時_Paf);
                    w.c山高_Paf.ListIndex(cap);
                    std::vector<std::string> broken;
                    for (int k = 1; k <= Presses; ++k) {
                        Answer_All();
                        press(*control);
                        if (const std::string f = Puff_Fault(w); !f.empty()) broken.push_back(std::to_string(k) + ": " + f);
                    }
                    EXPECT_EQ(broken, std::vector<std::string>{}) << control->Name() << " at " << w.c山高_Paf.List(cap);
                }
        };
        press_each(buttons, [](platform::CommandButton& b) { platform::Simulate::Click(b); });
        press_each(ovals, [](platform::Image& i) {
            platform::Simulate::Mouse_Down(i, 1, 1);
            platform::Simulate::Mouse_Up(i, 1, 1);
        });
    }
}

TEST_F(Sleeve_Gusset_Puff_Pairs, EveryPairOfPuffEntriesDraftsASoundSleeveOrIsRefused) {
    for (const Sweep_Armhole& armhole : Sweep_Armholes) {
        SCOPED_TRACE(armhole.name);
        class F袖& w = Factory(armhole, Puff_Cell);
        ASSERT_TRUE(w.Frm_Paf.Visible());
        EXPECT_EQ(Puff_Fault(w), "") << "the factory values";
        platform::ComboBox* const boxes[] = {&w.c山高_Paf, &w.c袖丈_Paf, &w.cカフス巾_paf, &w.c袖口囲_paf, &w.C_袖先下げ};
        for (std::size_t a = 0; a < std::size(boxes); ++a)
            for (std::size_t b = a + 1; b < std::size(boxes); ++b)
                EXPECT_EQ(Sweep(w, *boxes[a], *boxes[b], &Puff_Fault), std::vector<std::string>{})
                    << boxes[a]->Name() << " x " << boxes[b]->Name();
    }
}

}  // namespace
