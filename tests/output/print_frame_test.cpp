// The print-frame insets: stored per paper from settings entries 58..89, and the chosen
// paper's pair made current.
#include <gtest/gtest.h>

#include <string>

#include "app/options.h"
#include "core/basic/shared_state.h"
#include "output/print_frame.h"

namespace {

class Print_Frame : public testing::Test {
protected:
    void SetUp() override { basic::Reset_Shared_State(); }
};

// Entry e of a paper's four holds Mark1 X, Mark1 Y, Mark2 X, Mark2 Y; each entry is read by
// its leading number.
TEST_F(Print_Frame, EntriesFillThePaperSlotsInTheirOrder) {
    for (int entry = 58; entry <= 89; ++entry) Options[entry] = std::to_string(entry * 100) + "mm";
    Mark_Offset_Restore();
    struct Case {
        const char* paper;
        int first_entry;
    };
    const Case cases[] = {{"B3", 58}, {"B4", 62}, {"A4", 66}, {"A3", 70},
                          {"A2", 74}, {"A1", 78}, {"A0", 82}, {"ユーザー定義", 86}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.paper);
        const int slot = Mark_Slot_Of_Paper(c.paper);
        ASSERT_GT(slot, Mark_Current);
        EXPECT_EQ(Mark1.slot[slot].X, c.first_entry * 100);
        EXPECT_EQ(Mark1.slot[slot].Y, (c.first_entry + 1) * 100);
        EXPECT_EQ(Mark2.slot[slot].X, (c.first_entry + 2) * 100);
        EXPECT_EQ(Mark2.slot[slot].Y, (c.first_entry + 3) * 100);
        Mark_Offset_Choose(c.paper);
        EXPECT_EQ(Mark1.slot[Mark_Current].X, c.first_entry * 100);
        EXPECT_EQ(Mark2.slot[Mark_Current].Y, (c.first_entry + 3) * 100);
    }
    EXPECT_EQ(Mark1.slot[Mark_Current].X, 8600);   // the user paper, chosen last
}

// A text without a leading number, or one too large for a single, reads as 0; a paper name
// the panel does not offer leaves the current insets.
TEST_F(Print_Frame, UnreadableEntriesAndUnknownPapers) {
    Options[66] = "abc";
    Options[67] = "1E400";
    Options[68] = "1E39";
    Options[69] = " 5 000";
    Mark_Offset_Restore();
    EXPECT_EQ(Mark1.slot[Mark_A4].X, 0);
    EXPECT_EQ(Mark1.slot[Mark_A4].Y, 0);
    EXPECT_EQ(Mark2.slot[Mark_A4].X, 0);
    EXPECT_EQ(Mark2.slot[Mark_A4].Y, 5000);

    Mark1.slot[Mark_Current] = {11, 12};
    Mark2.slot[Mark_Current] = {13, 14};
    for (const char* paper : {"B5", "a4", "", " A4"}) {
        SCOPED_TRACE(paper);
        EXPECT_EQ(Mark_Slot_Of_Paper(paper), -1);
        Mark_Offset_Choose(paper);
        EXPECT_EQ(Mark1.slot[Mark_Current].X, 11);
        EXPECT_EQ(Mark2.slot[Mark_Current].Y, 14);
    }
}

}  // namespace
