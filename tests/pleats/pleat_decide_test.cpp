#include "app/messages.h"
#include "app/modes.h"
#include "app/tool_state.h"
#include "commands/line_edit.h"
#include "garment/sub_line_table.h"
#include "pleats/pleat_decide.h"
#include "pleats/pleat_fixture.h"

namespace {

// The rectangle cut by a vertical slash line at X 200000 (lines 1-6 and the slash line 7), each
// line with a text of its own.
void Part_With_Texts() {
    Pleat_Test::Split_Rectangle();
    for (int k = 1; k <= 7; ++k) Line_Name[1][k] = "line " + std::to_string(k) + std::string(43, ' ');
}

// The window opened on the part with texts, its one slash line pleated to the hem and built.
class Pleat_Built : public Pleat_Test {
protected:
    void Open_And_Build() {
        Part_With_Texts();
        Select_All();
        Copy_Selection_To_Sub();
        ASSERT_EQ(プリーツ_初期設定(*d), Pleat_Setup_Result::Done);
        Settings(1, 3, 80000, 80000, 10000, d->Slash_Length(1));
        ASSERT_EQ(Build(), Pleat_Setup_Result::Done);
    }
};

}  // namespace

TEST_F(Pleat_Test, SettingsFromTheBoxes) {
    struct Case {
        const char* name;
        int type;
        const char *ext, *fold, *top, *bottom;
        Slash_Setting expected;
    };
    const Case cases[] = {
        {"to the hem", 3, "1.0", "裾まで", "4.0", "8.0", {3, 10000, 200000, 40000, 80000}},
        {"hem plus 3 cm", 2, "1.0", "裾+3", "4.0", "8.0", {2, 10000, 230000, 40000, 80000}},
        {"12 cm", 4, "1.0", " 12", "4.0", "8.0", {4, 10000, 120000, 40000, 80000}},
        {"plain spread: the length, no extension", 1, "1.0", " 12", "4.0", "8.0", {1, 0, 200000, 40000, 80000}},
        {"tuck: equal amounts", 5, "1.5", "裾+1", "4.0", "8.0", {5, 15000, 210000, 40000, 40000}},
        {"no type", 0, "2.5", " 35", "0", "0.5", {0, 25000, 350000, 0, 5000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Slash_Setting s = Pleat_Setting_Of(c.type, c.ext, c.fold, c.top, c.bottom, 200000);
        EXPECT_EQ(s.Set_Type, c.expected.Set_Type);
        EXPECT_FLOAT_EQ(s.Set_Top_Ext, c.expected.Set_Top_Ext);
        EXPECT_FLOAT_EQ(s.Set_Fold_Len, c.expected.Set_Fold_Len);
        EXPECT_FLOAT_EQ(s.Set_Top, c.expected.Set_Top);
        EXPECT_FLOAT_EQ(s.Set_Bottom, c.expected.Set_Bottom);
    }
}

TEST_F(Pleat_Built, DecideReplacesThePartByThePleatedPart) {
    Open_And_Build();

    ASSERT_TRUE(Pleat_Decide(*d));

    ASSERT_EQ(Line_Count[1], 13);
    Expect_Points(1, 2, {{280000, 0}, {480000, 0}});
    Expect_Points(1, 7, {{200000, 200000}, {280000, 200000}});
    Expect_Points(1, 8, {{280000, 0}, {240000, 0}, {240000, 0}, {240000, 0}, {200000, 0}});
    Expect_Points(1, 9, {{280000, -10000}, {280000, 200000}});
    Expect_Points(1, 13, {{200000, 73000}, {280000, 153000}});
    for (int k = 1; k <= 13; ++k) {
        SCOPED_TRACE("line " + std::to_string(k));
        EXPECT_EQ(Line_Group[1][k], 1234501);
        EXPECT_EQ(Line_Name[1][k], k <= 7 ? "line " + std::to_string(k) + std::string(43, ' ') : std::string(50, ' '));
        if (k >= 9) {
            EXPECT_EQ(Line_Attr[1][k][0], 8);
            EXPECT_EQ(Line_Attr[1][k][4], 3);
        }
    }
    EXPECT_EQ(Layer_Count, 1);
    EXPECT_EQ(Mode_Name, "プリーツ");
    EXPECT_EQ(Tool_Mode, Mode_Part_For_Finish);

    // One step back gives the part as it was.
    Undo_Back();
    ASSERT_EQ(Line_Count[1], 7);
    Expect_Points(1, 2, {{200000, 0}, {400000, 0}});
    EXPECT_EQ(Line_Attr[1][7][0], 12);
}

TEST_F(Pleat_Test, DecideBeforeABuildHandsBackTheUnchangedPart) {
    Part_With_Texts();
    Select_All();
    Copy_Selection_To_Sub();
    ASSERT_EQ(プリーツ_初期設定(*d), Pleat_Setup_Result::Done);
    ASSERT_TRUE(Pleat_Decide(*d));
    ASSERT_EQ(Line_Count[1], 7);
    Expect_Points(1, 2, {{200000, 0}, {400000, 0}});
    Expect_Points(1, 7, {{200000, 0}, {200000, 200000}});
    EXPECT_EQ(Line_Attr[1][7][0], 12);
}

// Deleting the part and then dropping what finds no room would lose the part: short of room,
// nothing changes and the user is told.
TEST_F(Pleat_Test, DecideWithoutRoomChangesNothing) {
    Part_With_Texts();
    for (int k = 8; k <= Line_Capacity - 5; ++k) Part_Line({{1000000, 0}, {1000100, 0}});
    Sel_Count = 7;
    for (int k = 1; k <= 7; ++k) Sel_List[k] = static_cast<std::int16_t>(k);
    Copy_Selection_To_Sub();
    Settings(1, 3, 80000, 80000, 10000, 200000);
    ASSERT_EQ(Pleat_Build(*d, "裾まで"), Pleat_Setup_Result::Done);
    const int snapshots = Snapshots();

    EXPECT_FALSE(Pleat_Decide(*d));
    EXPECT_EQ(Line_Count[1], Line_Capacity - 5);
    Expect_Points(1, 2, {{200000, 0}, {400000, 0}});
    EXPECT_EQ(Sel_Count, 7);
    EXPECT_EQ(Snapshots(), snapshots);
    EXPECT_EQ(Msg_Text, Msg_Table[9]);
}

// The decision works on the part the window was opened on, whatever the drafting window did to
// the selection since: another line selected or nothing selected still replaces the part and
// keeps the other line; a part line gone from the drawing refuses the decision.
TEST_F(Pleat_Built, DecideWorksOnThePartTheWindowWasOpenedOn) {
    struct Case {
        const char* name;
        void (*since)(int other);
        int lines;   // -1: refused
    };
    const Case cases[] = {
        {"another line selected",
         [](int other) {
             Sel_Count = 1;
             Sel_List[1] = static_cast<std::int16_t>(other);
         },
         14},
        {"nothing selected", [](int) { Sel_Count = 0; }, 14},
        {"a part line deleted",
         [](int) {
             Sel_Count = 1;
             Sel_List[1] = 3;
             Sel_Delete();
         },
         -1},
    };
    const Pt_List other_points = {{900000, 900000}, {950000, 900000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Line_Count[1] = 0;
        Open_And_Build();
        const int other = Part_Line({other_points[0], other_points[1]}, 4);
        c.since(other);
        const int before = Line_Count[1];
        const bool decided = Pleat_Decide(*d);
        EXPECT_EQ(decided, c.lines >= 0);
        EXPECT_EQ(Line_Count[1], decided ? c.lines : before);
        if (!decided) EXPECT_EQ(Msg_Text, Pleat_Part_Gone_Text);
        int kept = 0;
        for (int k = 1; k <= Line_Count[1]; ++k)
            if (Layer_Points(1, k) == other_points && Line_Attr[1][k][0] == 4) ++kept;
        EXPECT_EQ(kept, 1) << "the other line stays once";
    }
}
