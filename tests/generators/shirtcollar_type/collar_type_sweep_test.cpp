// Every entry of every list of the collar-type window, for each collar type it drafts, on the
// necklines of a shirt (8 and 12 cm), a short and a long pair: the collar it previews and would
// hand over for placing is a sound piece (core/geometry/outline_crossing.h), each outline it
// names closed.
#include <gtest/gtest.h>

#include <string>
#include <algorithm>
#include <vector>

#include "core/geometry/outline_crossing.h"
#include "generators/drawn_outline_check.h"
#include "collar_type_fixture.h"

namespace {

constexpr int Cells = 18;

TEST_F(Collar_Type_Test, NoListEntryDraftsABrokenCollar) {
    const struct {
        const char* name;
        float back, front;
    } pairs[] = {{"8 and 12 cm", 80000, 120000}, {"short: 7 and 9 cm", 70000, 90000}, {"long: 11 and 14 cm", 110000, 140000}};
    for (const auto& pair : pairs) {
        SCOPED_TRACE(pair.name);
        Line_Count[1] = 0;
        Put_Line(1, {{0, 0}, {pair.back, 0}});
        Put_Line(2, {{pair.back, 0}, {pair.back + pair.front, 0}});
        for (int cell = 1; cell <= Cells; ++cell) {
            SCOPED_TRACE("type " + std::to_string(cell));
            platform::Dialog_Script::Clear();
            for (int k = 0; k < 3; ++k) platform::Dialog_Script::Answer_Message(platform::vbContinue);
            class F衿1& w = Reopen(pair.back, pair.front);
            Menu_Cell(w, cell);
            platform::Dialog_Script::Clear();
            if (!platform::Forms::Loaded<class F衿1>()) {
                // Handed over at once.
                EXPECT_TRUE(Piece_Buffer_Sound(Sel_Count, Piece_Handed_Outlines()));
                Tool_Mode = 0;
                continue;
            }
            EXPECT_TRUE(Piece_Buffer_Sound(w.Gen_Piece_Count, w.Drafted_Outlines)) << "the type's own values";
            for (platform::ComboBox* box : {&w.Cmb上衿CB, &w.Cmb羽巾, &w.Cmb台衿CB, &w.Cmb一枚衿CB}) {
                if (!box->Visible()) continue;
                std::vector<std::string> broken;
                for (int i = 0; i < box->ListCount(); ++i) {
                    platform::Dialog_Script::Clear();
                    for (int k = 0; k < 3; ++k) platform::Dialog_Script::Answer_Message(platform::vbContinue);
                    box->ListIndex(i);
                    platform::Dialog_Script::Clear();
                    if (!Piece_Buffer_Sound(w.Gen_Piece_Count, w.Drafted_Outlines)) broken.push_back(box->List(i));
                }
                EXPECT_EQ(broken, std::vector<std::string>{}) << box->Name();
            }
            platform::Forms::Unload<class F衿1>();
            Tool_Mode = 0;
        }
    }
}

}  // namespace
namespace {

// Every two of a type's boxes (every entry of one against every stride-th entry of the other,
// moving on with each entry), for each type the window drafts, on the shirt's necklines: the
// collar it previews and would hand over passes the check the placing door holds a drafted
// piece to, and by the test's own check no line of its outline folds back or crosses itself.
TEST_F(Collar_Type_Test, EveryPairOfListEntriesDraftsASoundCollar) {
    constexpr int Pair_Budget = 120;
    constexpr std::int16_t Outline_Colour = 15;
    constexpr double Half_Mm = 500, Half_Cm = 5000;  // model units
    Line_Count[1] = 0;
    Put_Line(1, {{0, 0}, {80000, 0}});
    Put_Line(2, {{80000, 0}, {200000, 0}});
    int drafted = 0, outline_lines = 0;
    for (int cell = 1; cell <= Cells; ++cell) {
        SCOPED_TRACE("type " + std::to_string(cell));
        platform::Dialog_Script::Clear();
        for (int k = 0; k < 3; ++k) platform::Dialog_Script::Answer_Message(platform::vbContinue);
        class F衿1& w = Reopen(80000, 120000);
        Menu_Cell(w, cell);
        platform::Dialog_Script::Clear();
        if (!platform::Forms::Loaded<class F衿1>()) {
            Tool_Mode = 0;  // a type handed over at once has no boxes
            continue;
        }
        std::vector<platform::ComboBox*> boxes;
        for (platform::ComboBox* box : {&w.Cmb上衿CB, &w.Cmb羽巾, &w.Cmb台衿CB, &w.Cmb一枚衿CB})
            if (box->Visible()) boxes.push_back(box);
        for (std::size_t a = 0; a < boxes.size(); ++a)
            for (std::size_t b = a + 1; b < boxes.size(); ++b) {
                const int na = boxes[a]->ListCount(), nb = boxes[b]->ListCount();
                const int stride = std::max(1, na * nb / Pair_Budget);
                std::vector<std::string> broken;
                for (int i = 0; i < na; ++i)
                    for (int j = i % stride; j < nb; j += stride) {
                        platform::Dialog_Script::Clear();
                        for (int k = 0; k < 4; ++k) platform::Dialog_Script::Answer_Message(platform::vbContinue);
                        boxes[a]->ListIndex(i);
                        boxes[b]->ListIndex(j);
                        platform::Dialog_Script::Clear();
                        ++drafted;
                        const std::string what = boxes[a]->List(i) + " / " + boxes[b]->List(j);
                        std::string fault = Piece_Buffer_Drafted_Sound(w.Gen_Piece_Count) ? "" : "the door's check fails";
                        for (int k = 1; k <= w.Gen_Piece_Count && fault.empty(); ++k)
                            if (Piece_Attr[k][0] == Outline_Colour) {
                                ++outline_lines;
                                fault = drawn_outline::Outline_Fault({k}, Half_Mm, Half_Cm, false);
                            }
                        if (!fault.empty()) broken.push_back(what + ": " + fault);
                    }
                EXPECT_EQ(broken, std::vector<std::string>{}) << boxes[a]->Name() << " x " << boxes[b]->Name();
            }
        platform::Forms::Unload<class F衿1>();
        Tool_Mode = 0;
    }
    EXPECT_GT(drafted, 1000);
    EXPECT_GT(outline_lines, 4 * drafted);
}

}  // namespace
