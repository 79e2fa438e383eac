// Every entry of every list of the collar-type window, for each collar type it drafts, on the
// necklines of a shirt (8 and 12 cm), a short and a long pair: the collar it previews and would
// hand over for placing is a sound piece (core/geometry/outline_crossing.h), each outline it
// names closed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/geometry/outline_crossing.h"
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
