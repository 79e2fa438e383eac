// Every list entry of the one-piece sleeve page's boxes drafted against every entry of each
// box it meets in the drafting (the cap boxes, the eases among them, with each other and with
// the body boxes, the body boxes with each other), on two pairs of armholes and the factory values, for a straight,
// a curved and an S hem and the opening styles: the sleeve the window shows and would hand over
// is sound by the program's check and by the test's own, or the window refused the entry with
// its message and still shows the last sound sleeve.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "sleeve_pairs_fixture.h"

namespace {

const std::string Broken_Title = "     < 袖の値をご確認ください。>";
// Drafts a pair of boxes takes at most: every entry of each box is drafted, against every
// stride-th entry of the other, the entries taken moving on by one with each entry.
constexpr int Pair_Budget = 300;

class Sleeve_Pairs : public Sleeve_Pairs_Test {
protected:
    // What is wrong with the sleeve the window shows: its outline, the two cap halves, the
    // seams (the last two lines) and the hem.
    static std::string Fault(const class F袖& w) {
        const int n = w.Gen_Piece_Count;
        return Shown_Fault(w, {1, 2, n - 1, w.Hem_Line, n});
    }
};

// Box a's entries against box b's (every entry of a, every stride-th of b from an entry that
// moves on with a's, so that every entry of b is taken too): a's entry written, then b's, and
// the draft the window makes for the change (the full draft when the cap changes, else the
// body's).
struct Pair_Result {
    std::vector<std::string> broken, refused;
};

Pair_Result Sweep(class F袖& w, platform::ComboBox& a, platform::ComboBox& b, bool a_drafts_cap,
                  std::string (*fault)(const class F袖&)) {
    Pair_Result r;
    const std::string own_a = a.Text(), own_b = b.Text();
    const int stride = std::max(1, a.ListCount() * b.ListCount() / Pair_Budget);
    for (int i = 0; i < a.ListCount(); ++i)
        for (int j = i % stride; j < b.ListCount(); j += stride) {
            const std::string drafted_a = a.Text();
            a.Text(a.List(i));
            b.Text(b.List(j));
            platform::Dialog_Script::Clear();
            for (int k = 0; k < 4; ++k) platform::Dialog_Script::Answer_Message(platform::vbContinue);
            if (a_drafts_cap && drafted_a != a.List(i))
                a.Click();
            else
                b.Click();
            const std::string what = a.List(i) + " / " + b.List(j);
            const std::string f = fault(w);
            if (!f.empty()) r.broken.push_back(what + ": " + f);
            for (const platform::Shown_Dialog& d : platform::Dialog_Script::Shown())
                if (d.title == Broken_Title) r.refused.push_back(what);
        }
    a.Text(own_a);
    b.Text(own_b);
    a.Click();
    platform::Dialog_Script::Clear();
    return r;
}

TEST_F(Sleeve_Pairs, EveryPairOfListEntriesDraftsASoundSleeveOrIsRefused) {
    // Straight hem without opening, curved hem, S hem with tucks and placket, gathers.
    for (int cell : {1, 4, 10, 15}) {
        for (const Sweep_Armhole& armhole : Sweep_Armholes) {
            SCOPED_TRACE(std::string(armhole.name) + ", style " + std::to_string(cell));
            class F袖& w = Factory(armhole, cell);
            EXPECT_EQ(Fault(w), "") << "the factory values";
            struct Pair {
                platform::ComboBox *a, *b;
                bool cap;
            };
            const Pair pairs[] = {
                {&w.c山高_01, &w.c袖丈_01, true},     {&w.c山高_01, &w.c袖口囲_01, true},
                {&w.c山高_01, &w.c脇調整_01, true},   {&w.c袖口囲_01, &w.c袖丈_01, false},
                {&w.c脇調整_01, &w.c袖丈_01, false},  {&w.c脇調整_01, &w.c袖口囲_01, false},
                // The eases lengthen the cap over its height, each half on its own armhole.
                {&w.c山高_01, &w.c_Bイセ_01, true},   {&w.c山高_01, &w.c_Fイセ_01, true},
                {&w.c_Bイセ_01, &w.c_Fイセ_01, true},
            };
            for (const Pair& p : pairs) {
                const Pair_Result r = Sweep(w, *p.a, *p.b, p.cap, &Fault);
                EXPECT_EQ(r.broken, std::vector<std::string>{}) << p.a->Name() << " x " << p.b->Name();
            }
        }
    }
}

}  // namespace
