// Every entry of every list of the one-piece sleeve window's sleeve page, on a small and a
// large armhole, for every sleeve style the window drafts from that page: the sleeve it would
// hand over for placing is a sound piece (core/geometry/outline_crossing.h).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/geometry/outline_crossing.h"
#include "sleeve_fixture.h"

namespace {

constexpr int Plain_Cell = 1, Puff_Cell = 18;

class Sleeve_Sweep : public Sleeve_Test {
protected:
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
    const struct {
        const char* name;
        float back, front;
    } armholes[] = {{"small: 16 and 15 cm", 160000, 150000}, {"large: 28 and 27 cm", 280000, 270000}};
    for (const auto& armhole : armholes) {
        SCOPED_TRACE(armhole.name);
        platform::Forms::Unload<class F袖>();
        Line_Count[1] = 0;
        class F袖& w = Open(armhole.back, armhole.front);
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

}  // namespace
