// Every entry of every list of the two-piece sleeve window, on a small and a large armhole: the
// parts 実行 would hand over for placing are sound pieces, each outline they name closed
// (core/geometry/outline_crossing.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/geometry/outline_crossing.h"
#include "generators/drawn_outline_check.h"
#include "core/model/unique_id.h"
#include "sleeve2_fixture.h"

namespace {

constexpr int Outline_Colour = 15;

class Sleeve2_Sweep : public Sleeve2_Test {
protected:
    // No two lines of a handed-over part's outline (its lines in the outline colour; a part has
    // a group of 100 or more) cross each other.
    static bool Part_Outlines_Apart() {
        std::map<float, std::vector<Outline_Line>> parts;
        for (int i = 1; i <= Sel_Count; ++i)
            if (Piece_Group[i] >= 100 && Piece_Attr[i][0] == Outline_Colour)
                parts[Piece_Group[i]].push_back(Drawn_Line(Piece_X[i], Piece_Y[i], Aux_Count[i], Piece_Attr[i][3] != 0));
        return std::none_of(parts.begin(), parts.end(), [](const auto& part) { return Outline_Crosses_Itself(part.second); });
    }
    // The fixture's armholes scaled by `scale` about their shared top, picked as drawn.
    static void Put_Scaled_Armholes(float scale) {
        Put_Armholes();
        for (int line : {1, 2})
            for (int j = 1; j <= Line_Npts[1][line]; ++j) {
                Line_X[1][line][j] *= scale;
                Line_Y[1][line][j] *= scale;
            }
        Gen_Len1 = static_cast<float>(Picked_Line_Length(1, 1));
        Gen_Len2 = static_cast<float>(Picked_Line_Length(1, 2));
    }

    // Entry `i` of the box chosen, then what 実行 runs before placing, every part but the
    // drawing's armhole checked; true when the parts were handed over, with the outlines they
    // name in `Named`. Refusals are answered.
    static bool Hand_Over(F二枚袖& w, platform::ComboBox& box, int i) {
        platform::Dialog_Script::Clear();
        for (int k = 0; k < 8; ++k) platform::Dialog_Script::Answer_Message(platform::vbContinue);
        box.ListIndex(i);
        const bool handed = w.順路4_Sode01_袖下を作る_New() && w.順路9_袖裏作成() && w.順路8_データ登録(&Named);
        platform::Dialog_Script::Clear();
        return handed;
    }
    static inline Named_Outlines Named;
};

TEST_F(Sleeve2_Sweep, NoListEntryHandsOverABrokenPart) {
    const struct {
        const char* name;
        float scale;
    } armholes[] = {{"small: 0.7 of the fixture's", 0.7f}, {"large: 1.3 of the fixture's", 1.3f}};
    for (const auto& armhole : armholes) {
        SCOPED_TRACE(armhole.name);
        platform::Forms::Unload<F二枚袖>();
        // One clock reading for every part: the parts of a hand-over keep their codes apart
        // however the clock reads, so the sweep does not depend on the machine's speed.
        Unique_Id_Clock() = [] { return std::int64_t{42}; };
        Line_Count[1] = 0;
        Put_Scaled_Armholes(armhole.scale);
        F二枚袖& w = Window();
        ASSERT_TRUE(w.Sode01_山実行());
        w.Check0.Value(0);
        for (platform::CheckBox* c : {&w.Check1, &w.Check2, &w.Check3, &w.Check4, &w.Check5}) c->Value(1);
        int place = 0;  // the box's place in the list below, for the failure's text
        for (platform::ComboBox* box :
             {&w.c振り角度_01, &w.c山高パーセント_01, &w.c山高センチ_01, &w.c総イセ量, &w.cF中イセ率, &w.cF上イセ率,
              &w.cB上イセ率, &w.cB中イセ率, &w.c袖丈_01, &w.c袖口囲_01, &w.c開き, &w.cBent長, &w.cBent巾,
              &w.c袖口移動量, &w.cB縫合線上移動量, &w.cB縫合線下移動量, &w.cSPキセ上げ量, &w.c袖下キセ巾, &w.c上キセ巾,
              &w.c鎌底キセ上げ量, &w.c表袖口折り返し巾}) {
            ++place;
            const std::string own = box->Text();
            std::vector<std::string> broken;
            for (int i = 0; i < box->ListCount(); ++i)
                if (Hand_Over(w, *box, i) && !(Piece_Buffer_Sound(Sel_Count, Named) && Part_Outlines_Apart()))
                    broken.push_back(box->List(i));
            EXPECT_EQ(broken, std::vector<std::string>{}) << "box " << place;
            box->Text(own);
            platform::Dialog_Script::Clear();
            for (int k = 0; k < 8; ++k) platform::Dialog_Script::Answer_Message(platform::vbContinue);
            box->Click();
            platform::Dialog_Script::Clear();
        }
    }
}

// Pairs of the boxes that shape the parts together (every entry of the first against every
// stride-th entry of the second, moving on with each entry): what 実行 hands over passes the
// program's checks and the test's own crossing check of each part's outline lines as drawn.
TEST_F(Sleeve2_Sweep, NoPairOfListEntriesHandsOverABrokenPart) {
    Put_Armholes();
    Unique_Id_Clock() = [] { return std::int64_t{42}; };
    F二枚袖& w = Window();
    ASSERT_TRUE(w.Sode01_山実行());
    w.Check0.Value(0);
    for (platform::CheckBox* c : {&w.Check1, &w.Check2, &w.Check3, &w.Check4, &w.Check5}) c->Value(1);
    const std::pair<platform::ComboBox*, platform::ComboBox*> pairs[] = {
        {&w.c山高センチ_01, &w.c袖丈_01}, {&w.c袖口囲_01, &w.c袖丈_01}, {&w.c総イセ量, &w.c山高センチ_01},
        {&w.c振り角度_01, &w.c袖口囲_01}, {&w.cBent巾, &w.c袖口移動量}};
    for (const auto& [a, b] : pairs) {
        const std::string own_a = a->Text(), own_b = b->Text();
        const int stride = std::max(1, a->ListCount() * b->ListCount() / 150);
        std::vector<std::string> broken;
        int handed = 0;
        for (int i = 0; i < a->ListCount(); ++i)
            for (int j = i % stride; j < b->ListCount(); j += stride) {
                a->Text(a->List(i));
                if (!Hand_Over(w, *b, j)) continue;
                ++handed;
                std::map<float, std::vector<int>> parts;
                for (int k = 1; k <= Sel_Count; ++k)
                    if (Piece_Group[k] >= 100 && Piece_Attr[k][0] == Outline_Colour) parts[Piece_Group[k]].push_back(k);
                std::string fault = Piece_Buffer_Sound(Sel_Count, Named) && Part_Outlines_Apart() ? "" : "the program's check";
                for (const auto& part : parts)
                    if (fault.empty()) fault = drawn_outline::Outline_Fault(part.second, 50, 500, false);
                if (!fault.empty()) broken.push_back(a->List(i) + " / " + b->List(j) + ": " + fault);
            }
        EXPECT_EQ(broken, std::vector<std::string>{}) << a->Name() << " x " << b->Name();
        EXPECT_GT(handed, 50) << a->Name() << " x " << b->Name();
        a->Text(own_a);
        b->Text(own_b);
    }
}

}  // namespace
