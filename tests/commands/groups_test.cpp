// Parts: the group of the line under the mouse, part selection, parts made from a selection
// or automatically, and the capture frame of the batch menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/drafting_link.h"
#include "app/tool_state.h"
#include "commands/commands_fixture.h"
#include "commands/groups.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "core/model/unique_id.h"

namespace {

// Add_Square is static so that the table of automatic parts can call it from lambdas that capture
// nothing and so convert to plain function pointers.
class Groups_Test : public Commands_Test {
public:
    // Square outline of four lines, side `size`, lower corner (x, y).
    static void Add_Square(float x, float y, float size) {
        Add_Line(1, {{x, y}, {x + size, y}});
        Add_Line(1, {{x + size, y}, {x + size, y + size}});
        Add_Line(1, {{x + size, y + size}, {x, y + size}});
        Add_Line(1, {{x, y + size}, {x, y}});
    }
};

TEST_F(Groups_Test, GroupOfTheLineUnderTheMouse) {
    Layer_Count = 2;
    // Group codes are compared as floats. Seven digits stay below 2^24 = 16777216, up to which a
    // float holds every whole number exactly; longer codes could merge.
    Line_Group[1][Add_Line(1, {{0, 0}, {100000, 0}})] = 1111101;
    Line_Group[2][Add_Line(2, {{0, 50000}, {100000, 50000}})] = 2222201;
    struct Case {
        const char* name;
        float my;
        int layer;
        float group;
    };
    for (const Case c : {Case{"layer_one", 1000, 1, 1111101}, Case{"layer_two", 48000, 2, 2222201}}) {
        SCOPED_TRACE(c.name);
        // Cleared so that the code found in the case before cannot pass for the result of this
        // one.
        Group_Value = 0;
        Mouse(30000, c.my);
        Group_Of_Current();
        EXPECT_EQ(Cur_Layer, c.layer);
        EXPECT_EQ(Cur_Line, 1);
        EXPECT_EQ(Group_Value, c.group);
    }
}

TEST_F(Groups_Test, PartSelectionAndTheOtherPlainLines) {
    // The fourth line (i = 3) gets kind 8, the others kind 0.
    for (int i = 0; i < 5; ++i) Add_Line(1, {{0, i * 1000.0f}, {10000, i * 1000.0f}}, i == 3 ? 8 : 0);
    for (int line : {1, 3, 4, 5}) Line_Group[1][line] = 1234501;
    Line_Group[1][2] = 5432101;
    Cur_Layer = 1;
    Group_Value = 1234501;
    Group_Select();
    // Sel_List is filled from entry 1, hence the + 1 on both ends of the range.
    EXPECT_EQ(std::vector<int>(Sel_List + 1, Sel_List + 1 + Sel_Count), (std::vector<int>{1, 3, 4, 5}));
    EXPECT_EQ(Cur_Line, 5);
    // The fold line (current, line 3) and the mark (kind 8, line 4) are left out.
    Cur_Line = 3;
    Group_Select_Others();
    EXPECT_EQ(std::vector<int>(Sel_List + 1, Sel_List + 1 + Sel_Count), (std::vector<int>{1, 5}));
    // No line carries this code, so the selection must come out empty and not keep the two lines
    // found before.
    Group_Value = 7;
    Group_Select();
    EXPECT_EQ(Sel_Count, 0);
}

TEST_F(Groups_Test, PartFromSelectionKeepsClassesOneToEight) {
    struct Case {
        const char* name;
        float first_group;
        const char* suffix;
    };
    // The class is the last two digits of the code: 1234503 gives 03 and is kept, while 00, 09, 15
    // and a line without a part all become 15.
    const Case cases[] = {{"class_03", 1234503, "03"}, {"class_08", 1234508, "08"},   {"class_00", 1234500, "15"},
                          {"class_09", 1234509, "15"}, {"class_15", 1234515, "15"}, {"none", 0, "15"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        basic::Reset_Shared_State();
        Line_Group[1][Add_Line(1, {{0, 0}, {10000, 0}})] = c.first_group;
        // The second selected line has class 01, yet no case expects 01: the first entry of the
        // selection decides. The third line is not selected and must stay at 0.
        Line_Group[1][Add_Line(1, {{0, 5000}, {10000, 5000}})] = 7654301;
        Add_Line(1, {{0, 9000}, {10000, 9000}});
        Drafting().Set_Text("Text1", "25");
        Sel_Count = 2;
        Sel_List[1] = 1;
        Sel_List[2] = 2;
        const int before = Snapshots();
        Group_From_Selection();
        // The new code is five characters followed by the two of the class.
        EXPECT_EQ(Group_Id.substr(5), c.suffix);
        EXPECT_EQ(Line_Group[1][1], std::stof(Group_Id));
        EXPECT_EQ(Line_Group[1][2], Line_Group[1][1]);
        EXPECT_EQ(Line_Group[1][3], 0);
        EXPECT_EQ(Snapshots() - before, 2);
        EXPECT_EQ(Sel_Count, 0);
        EXPECT_EQ(Cmd_Name, "Grup色分け表示");
        EXPECT_EQ(Drafting().Text("Text1"), "");
    }
}

TEST_F(Groups_Test, PartFromAnEmptySelectionChangesNothingAndPushesNoUndoStep) {
    Line_Group[1][Add_Line(1, {{0, 0}, {10000, 0}})] = 1234501;
    Drafting().Set_Text("Text1", "25");
    // A marker value: a successful call replaces it and empties Text1, so both still standing
    // shows that the call returned early.
    Cmd_Name = "before";
    Sel_Count = 0;
    const int before = Snapshots();
    Group_From_Selection();
    EXPECT_EQ(Snapshots(), before);
    EXPECT_EQ(Line_Group[1][1], 1234501);
    EXPECT_EQ(Cmd_Name, "before");
    EXPECT_EQ(Drafting().Text("Text1"), "25");
}

// A and B both start at X 500 and C at 100. A stable sort would give C, A, B; the order expected
// here is C, B, A, as exchanging A and C alone produces.
TEST_F(Groups_Test, SortByFirstXIsNotStable) {
    Line_Name[1][Add_Line(1, {{500, 0}, {900, 0}})] = "A";
    Line_Name[1][Add_Line(1, {{500, 10}, {900, 10}})] = "B";
    Line_Name[1][Add_Line(1, {{100, 20}, {900, 20}})] = "C";
    Lines_Sort_By_X();
    EXPECT_EQ(Line_Name[1][1] + Line_Name[1][2] + Line_Name[1][3], "CBA");
    EXPECT_EQ(Line_Y[1][3][1], 0);
    EXPECT_EQ(Click_Step, 3);
}

// Counts the different codes on layer 1. Lines at 0 count together as one more, which matters
// where some lines are left without a part.
int Distinct_Parts() {
    std::vector<float> groups;
    for (int line = 1; line <= Line_Count[1]; ++line) {
        bool known = false;
        for (float g : groups) known = known || g == Line_Group[1][line];
        if (!known) groups.push_back(Line_Group[1][line]);
    }
    return static_cast<int>(groups.size());
}

TEST_F(Groups_Test, AutomaticPartsGrowByTwoCentimetresAndTakeWhatTheirBoxHolds) {
    struct Case {
        const char* name;
        void (*draw)();
        int parts;
    };
    // 10000 units are 1 cm. A gap of 19000 joins two squares and one of exactly 20000 does not.
    // The margin of the big square ends at 100000 + 30000 = 130000: a piece from 125000 to 129000
    // lies inside it, one reaching 131000 does not.
    const Case cases[] = {
        {"all_close", [] { Groups_Test::Add_Square(0, 0, 100000); Groups_Test::Add_Square(119000, 0, 100000); }, 1},
        {"two_cm_apart", [] { Groups_Test::Add_Square(0, 0, 100000); Groups_Test::Add_Square(120000, 0, 100000); }, 2},
        // A small piece 2.5 cm right of a big one lies inside its 3 cm margin.
        {"inside_margin", [] { Groups_Test::Add_Square(0, 0, 100000); Groups_Test::Add_Square(125000, 40000, 4000); }, 1},
        // Sticking out of the margin: a part of its own.
        {"past_margin", [] { Groups_Test::Add_Square(0, 0, 100000); Groups_Test::Add_Square(125000, 40000, 6000); }, 2},
        {"inside_a_hole", [] { Groups_Test::Add_Square(0, 0, 200000); Groups_Test::Add_Square(80000, 80000, 40000); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        basic::Reset_Shared_State();
        // A fixed clock keeps the codes from depending on the time of the run.
        Unique_Id_Clock() = [] { return std::int64_t{7}; };
        c.draw();
        Line_Group[1][1] = 1111115;   // earlier parts are dissolved
        Parts_Auto_Group();
        EXPECT_EQ(Click_Step, c.parts);
        EXPECT_EQ(Distinct_Parts(), c.parts);
        EXPECT_EQ(Cmd_Name, "Grup色分け表示");
        for (int line = 1; line <= Line_Count[1]; ++line) {
            // The old code also ends in 15, so this check alone would let it through; the next one
            // makes sure it has been replaced.
            EXPECT_EQ(static_cast<long>(Line_Group[1][line]) % 100, 15) << line;
            EXPECT_NE(Line_Group[1][line], 1111115.0f) << line;
        }
    }
}

TEST_F(Groups_Test, AutomaticPartsStopAtTwoHundredAndNeverShareACode) {
    Unique_Id_Clock() = [] { return std::int64_t{99}; };   // every call reseeds alike
    // Each line is 1000 long and the next starts 50000 further on. The gap of 49000 is wider than
    // both the 2 cm rule and the 3 cm margin, so every line would be a part of its own.
    for (int p = 0; p < 205; ++p) Add_Line(1, {{p * 50000.0f, 0}, {p * 50000.0f + 1000, 0}});
    Parts_Auto_Group();
    EXPECT_EQ(Click_Step, 200);
    EXPECT_EQ(Distinct_Parts(), 201);   // 200 parts and the lines left at 0
    for (int line = 201; line <= 205; ++line) EXPECT_EQ(Line_Group[1][line], 0) << line;
}

TEST_F(Groups_Test, CaptureFrameAroundTheClickedPart) {
    Add_Square(100000, 100000, 50000);
    for (int line = 1; line <= 4; ++line) Line_Group[1][line] = 2345601;
    Line_Attr[1][2][0] = 14;
    Line_Attr[1][3][0] = 5;
    // A far line without a part: it must neither widen the frame nor join the selection.
    Add_Line(1, {{500000, 0}, {600000, 0}});
    Mouse(120000, 101000);
    const int before = Snapshots();
    Batch_Part_Capture();
    ASSERT_EQ(Line_Count[1], 6);
    // The part spans 100000 to 150000 both ways and the frame lies 25000 outside it, from 75000 to
    // 175000. The first corner is repeated to close the outline.
    Expect_Points(1, 6, {{75000, 75000}, {75000, 175000}, {175000, 175000}, {175000, 75000}, {75000, 75000}});
    EXPECT_EQ(std::vector<int>(Line_Attr[1][6], Line_Attr[1][6] + 7), (std::vector<int>{14, 0, 0, 0, 3, 1, 2}));
    EXPECT_EQ(Line_Group[1][6], 2345601);
    EXPECT_EQ(Line_Name[1][6], std::string(50, ' '));
    // Attribute 0 goes from 14 to 8 on the part's own line, while the 5 of its neighbour is left
    // as it was.
    EXPECT_EQ(Line_Attr[1][2][0], 8);
    EXPECT_EQ(Line_Attr[1][3][0], 5);
    // The four sides and the new frame; the far line, number 5, is not among them.
    EXPECT_EQ(Sel_Count, 5);
    EXPECT_EQ(Sel_List[5], 6);
    EXPECT_EQ(Snapshots() - before, 2);
}

TEST_F(Groups_Test, CaptureFrameRefusedAtAFullLayer) {
    Add_Square(100000, 100000, 50000);
    Line_Attr[1][2][0] = 14;
    // Only the count is raised, which is enough to leave no room for the frame. The refusal has to
    // come before the change of attribute 0 and before any undo snapshot, or the drawing would be
    // left half changed.
    Line_Count[1] = Line_Capacity;
    Mouse(120000, 101000);
    Batch_Part_Capture();
    EXPECT_EQ(Line_Count[1], Line_Capacity);
    EXPECT_EQ(Line_Attr[1][2][0], 14);
    EXPECT_EQ(Snapshots(), 0);
}

}  // namespace
