// The frill frame's height list against its other ways of drafting, on lines picked in the
// drafting window: every height entry with every angle button, and with the bottom lengths the
// length buttons reach from the top length within the bounds. The frill the window then shows
// and would hand over is sound by the program's check and by the test's own, or the window
// refused the values with its message and still shows the last sound frill.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/modes.h"
#include "app/tool_state.h"
#include "core/basic/basic.h"
#include "core/geometry/outline_crossing.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/canvas/hand_drafting_fixture.h"
#include "garment/sub_line_table.h"
#include "generators/collar/F表衿.h"
#include "generators/drawn_outline_check.h"
#include "platform/simulate.h"

namespace {

using platform::Simulate::Click;

const std::string Refused_Title = "     < フリルの値をご確認ください。>";
constexpr double Half_Mm = 500, Half_Cm = 5000;  // model units
// Length-button drafts a height entry takes at most: every entry against a rotating part of
// the bottom lengths, so that every bottom length is drafted too.
constexpr int Pair_Budget = 1000;

class Frill_Pairs : public Hand_Drafting_Test {
protected:
    void SetUp() override {
        Hand_Drafting_Test::SetUp();
        gestures->Set_Up(0.0005f, -100000, -50000);
        platform::Dialog_Script::Clear();
    }
    void TearDown() override {
        platform::Dialog_Script::Clear();
        platform::Forms::Unload<class F表衿>();
        Hand_Drafting_Test::TearDown();
    }
    // Sewing-box row 17 and a click on a straight line `length` model units long.
    class F表衿& Open(float length) {
        platform::Forms::Unload<class F表衿>();
        Line_Count[1] = 0;
        Put_Line(1, {{100000, 200000}, {100000 + length, 200000}});
        Menu_Row(form->PicMenu5, 17);
        gestures->Click(100000 + length / 2, 200000);
        return F表衿();
    }
    static void Answer_All() {
        platform::Dialog_Script::Clear();
        for (int k = 0; k < 4; ++k) platform::Dialog_Script::Answer_Message(platform::vbOK);
    }
    static bool Refused() {
        const auto& shown = platform::Dialog_Script::Shown();
        return std::any_of(shown.begin(), shown.end(), [](const auto& d) { return d.title == Refused_Title; });
    }
    // The working copy's lines 1..4: what the window's canvas shows.
    static std::vector<float> Shown() {
        std::vector<float> points;
        for (int k = 1; k <= 4; ++k)
            for (int j = 1; j <= Sub_Npts[k]; ++j) points.insert(points.end(), {Sub_X[k][j], Sub_Y[k][j]});
        return points;
    }
    // What is wrong with the frill the window drafted, shows and would hand over (empty when
    // nothing): the canvas shows the piece's four lines, which pass the program's check and the
    // test's own.
    static std::string Fault(const class F表衿& w) {
        if (w.values.Col_Line_Count != 4) return "the window shows " + std::to_string(w.values.Col_Line_Count) + " lines";
        for (int k = 1; k <= 4; ++k)
            if (Sub_Npts[k] != Aux_Count[k] || Sub_X[k][Sub_Npts[k]] != Piece_X[k][Aux_Count[k]])
                return "the window does not show the piece";
        if (!Piece_Buffer_Sound(4, {{1, 2, 3, 4}})) return "the program's check fails";
        return drawn_outline::Outline_Fault({1, 2, 3, 4}, Half_Mm, Half_Cm);
    }
};

TEST_F(Frill_Pairs, EveryHeightWithEveryDraftGivesASoundFrillOrIsRefused) {
    // The window's load text, a short and a long picked line (cm).
    for (float top : {20.0f, 5.0f, 100.0f}) {
        SCOPED_TRACE("top " + basic::Str(top));
        class F表衿& w = Open(top * 10000);
        platform::ComboBox& heights = w.cフリル高さ;
        platform::CommandButton* const angles[] = {&w.Command5, &w.Command4, &w.Command6, &w.Command7};
        // The bottom lengths -2Cm and +2Cm reach from the top within the bounds 1..500 cm.
        std::vector<float> bottoms;
        for (float b = top; b > 1; b -= 2) bottoms.push_back(std::max(b - 2, 1.0f));
        for (float b = top; b < 500; b += 2) bottoms.push_back(std::min(b + 2, 500.0f));
        const int stride = std::max<int>(1, heights.ListCount() * int(bottoms.size()) / Pair_Budget);
        std::vector<std::string> broken;
        int refused = 0;
        for (int i = 0; i < heights.ListCount(); ++i) {
            const std::string h = heights.List(i);
            for (platform::CommandButton* angle : angles) {
                Answer_All();
                heights.ListIndex(i);
                Click(*angle);
                if (const std::string f = Fault(w); !f.empty()) broken.push_back(h + " / " + angle->Name() + ": " + f);
            }
            for (std::size_t j = i % stride; j < bottoms.size(); j += stride) {
                Answer_All();
                heights.ListIndex(i);
                const bool up = bottoms[j] > top;
                w.Lbl下.Caption(basic::Str(bottoms[j] + (up ? -2 : 2)));
                const std::vector<float> before = Shown();
                Click(up ? w.Com2Cm : w.ComTri2Cm);
                const std::string what = h + " / bottom " + basic::Str(bottoms[j]) + ": ";
                if (Refused()) {
                    ++refused;
                    if (Shown() != before) broken.push_back(what + "refused, but the canvas changed");
                } else if (const std::string f = Fault(w); !f.empty()) {
                    broken.push_back(what + f);
                }
            }
        }
        EXPECT_EQ(broken, std::vector<std::string>{});
        EXPECT_GT(refused, 0);
    }
}

}  // namespace
