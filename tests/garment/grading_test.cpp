// Grading a part to the size slots in use and taking one size out of a graded nest.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/basic/basic.h"
#include "core/geometry/geometry_fixture.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "core/model/undo.h"
#include "garment/grading.h"
#include "render/font.h"

namespace {

// The base size is the third name: the original part is labelled with 9, while slot 1 takes the
// first name, 5.
const Size_Names Names = {"5", "7", "9", "11", "13", "15"};

class Grading_Test : public Geometry_Test {
protected:
    // A base line (200000,350000)->(220000,350000) and an upright (210000,300000)->(210000,400000).
    void SetUp() override {
        Geometry_Test::SetUp();
        Add_Line(1, {{200000, 350000}, {220000, 350000}});
        Add_Line(1, {{210000, 300000}, {210000, 400000}});
        Line_Attr[1][1][0] = 12;
        Group(1234501);
        Arg_Line1 = 1, Arg_Point = 1, Cur_Layer = 1;
    }
    // One shared group makes the two lines a single part. Its last two digits are the fabric
    // class, 01 in 1234501, and seven-digit numbers of this size are still exact in a float.
    static void Group(float group) {
        Line_Group[1][1] = Line_Group[1][2] = group;
        Group_Value = group;
    }
    // Puts a slot in use by a nonzero row 10 and sets its factors: horizontal and vertical above
    // the base line, then the same pair below it.
    static void Slot(int slot, float h_up, float v_up, float h_down, float v_down) {
        Grade_Table[slot + 11 * 10] = 2;
        const float rows[] = {h_up, v_up, h_down, v_down};
        for (int row = 1; row <= 4; ++row) Grade_Table[slot + 11 * row] = rows[row - 1];
    }
    static std::string Text(int line) { return basic::Trim(Line_Name[1][line]); }
};

TEST_F(Grading_Test, BaseLineGradesAboveAndBelowWithTheirOwnFactors) {
    Slot(1, 1.1f, 1.2f, 1.3f, 1.4f);
    Grade_Tool(Names);
    ASSERT_EQ(Line_Count[1], 6);
    EXPECT_EQ(Text(3), "< Size 9 >");
    EXPECT_EQ(Line_Group[1][3], 1234501);
    EXPECT_EQ(Line_Attr[1][3][0], 8);
    EXPECT_EQ(Line_Attr[1][3][2], 98);
    EXPECT_EQ(Line_Npts[1][3], 5);
    EXPECT_EQ(Line_X[1][3][1], 188000);
    EXPECT_EQ(Line_Y[1][3][3], 342000);
    // Scaling is about (200000, 350000), the base line's first point, and smaller y counts as
    // above. The upper end gives 200000 + 10000 * 1.1 = 211000 and 350000 - 50000 * 1.2 = 290000;
    // the lower end uses 1.3 and 1.4.
    EXPECT_FLOAT_EQ(Line_X[1][5][1], 211000);
    EXPECT_FLOAT_EQ(Line_Y[1][5][1], 290000);
    EXPECT_FLOAT_EQ(Line_X[1][5][2], 213000);
    EXPECT_FLOAT_EQ(Line_Y[1][5][2], 420000);
    EXPECT_EQ(Text(6), "< Size 5 >");
    // The copy keeps class 01 but gets a group number of its own, shared by its two lines and its
    // label.
    const float copy = Line_Group[1][4];
    EXPECT_EQ(std::fmod(copy, 100.0f), 1);
    EXPECT_NE(copy, 1234501);
    EXPECT_EQ(Line_Group[1][5], copy);
    EXPECT_EQ(Line_Group[1][6], copy);
    EXPECT_EQ(Str_Slots[0], "基準線あり");
}

TEST_F(Grading_Test, CasesSlotsAndRefusals) {
    struct Case {
        const char* name;
        void (*setup)();
        int lines;
        float y1;          // y of the first point of the upright's first copy (line 5)
        int fabric_class;  // of the first copy's group
    };
    // Each slot adds three lines to the base label, so two slots end at 9. Without a base line
    // both ends of the upright are 50,000 away, and the tie takes the lower factor: 350000 - 50000
    // * 1.4 = 280000. One slot needs four free lines, so three are refused.
    const Case cases[] = {
        {"no slot in use: base label only", [] {}, 3, 0, 0},
        {"no base line, equal distances: below", [] { Line_Attr[1][1][0] = 0; Slot(1, 1.1f, 1.2f, 1.3f, 1.4f); }, 6, 280000, 1},
        {"class above 15 becomes 09", [] { Group(1234523); Slot(1, 1, 1, 1, 1); }, 6, 300000, 9},
        {"two slots", [] { Slot(1, 1, 1, 1, 1); Slot(5, 1, 1, 1, 1); }, 9, 300000, 1},
        {"no line picked", [] { Slot(1, 1, 1, 1, 1); Arg_Line1 = 0; }, 2, 0, 0},
        {"part on layer 2", [] { Slot(1, 1, 1, 1, 1); Cur_Layer = 2; }, 2, 0, 0},
        {"no room", [] { Slot(1, 1, 1, 1, 1); Line_Count[1] = Line_Capacity - 3; }, Line_Capacity - 3, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture is rebuilt by hand for each case, and the case's setup must follow it or its
        // changes would be overwritten.
        TearDown();
        SetUp();
        c.setup();
        Grade_Tool(Names);
        ASSERT_EQ(Line_Count[1], c.lines);
        // A refused call must not leave an undo step either.
        if (c.lines == 2 || c.lines == Line_Capacity - 3) EXPECT_EQ(Undo_Pos, 0);
        if (c.y1 != 0) EXPECT_FLOAT_EQ(Line_Y[1][5][1], c.y1);
        if (c.fabric_class != 0) EXPECT_EQ(std::fmod(Line_Group[1][4], 100.0f), c.fabric_class);
    }
}

TEST_F(Grading_Test, TakeOutGathersEveryPartWithTheSameLabel) {
    Slot(1, 1, 1, 1, 1);
    Grade_Tool(Names);
    // A second part graded elsewhere with the same size label.
    const int other = Add_Line(1, {{0, 0}, {10000, 0}});
    const int label = Add_Line(1, {{0, 0}, {1, 1}});
    Line_Group[1][other] = Line_Group[1][label] = 7777701;
    Line_Name[1][label] = "  < Size 5 >  ";
    Cur_Layer = 1, Cur_Line = 5;
    Size_Label_Find();
    EXPECT_EQ(Str_Buf, "< Size 5 >");
    EXPECT_EQ(Sel_Count2, 2);
    ASSERT_EQ(Sel_Count, 5);
    const int expected[] = {4, 5, 6, other, label};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Sel_List[i + 1], expected[i]);
    EXPECT_EQ(Aux_Count[2], 2);
    EXPECT_EQ(Piece_X[4][2], 10000);

    Cur_Line = std::int16_t(other);
    Line_Name[1][label] = "";
    Size_Label_Find();
    // Without a label the message replaces the size text, but the picked part's own two lines are
    // still selected.
    EXPECT_EQ(Str_Buf, "サイズ表示が見つかりません");
    EXPECT_EQ(Sel_Count, 2);

    Cur_Line = 0;
    Size_Label_Find();
    EXPECT_EQ(Sel_Count, 0);
}

}  // namespace
