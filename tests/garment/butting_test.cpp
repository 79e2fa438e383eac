// Butting of parts and similar lines, clicked through the pick the canvas makes.
#include <gtest/gtest.h>

#include <string>

#include "app/drafting_link.h"
#include "app/messages.h"
#include "app/tool_state.h"
#include "core/geometry/geometry_fixture.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "core/model/undo.h"
#include "garment/butting.h"
#include "output/out_line.h"

namespace {

constexpr float Group_A = 1234501, Group_B = 7777701;

class Butting_Test : public Geometry_Test {
protected:
    // The part: line 1 (0,0)-(10000,0) and line 2 hanging off its end, group A; the target
    // line 3 runs from (100000,100000) up to (100000,120000), group B.
    void SetUp() override {
        Geometry_Test::SetUp();
        Msg_Table_Build();
        Add_Line(1, {{0, 0}, {10000, 0}});
        Add_Line(1, {{10000, 0}, {10000, 5000}});
        Add_Line(1, {{100000, 100000}, {100000, 120000}});
        Line_Group[1][1] = Line_Group[1][2] = Group_A;
        Line_Group[1][3] = Group_B;
        Line_Name[1][3] = "target";
    }
    // A canvas click of the butting and similar-line tools.
    static bool Click(float x, float y) {
        Mouse(x, y);
        return Butt_Pick();
    }
    static int Snapshots() {
        int filled = 0;
        for (int slot = 1; slot <= Undo_Slots; ++slot) filled += Undo_Slot_Filled(slot) ? 1 : 0;
        return filled;
    }
    static void Expect_Line(int line, Pts points) {
        ASSERT_EQ(Line_Npts[1][line], static_cast<int>(points.size()));
        int k = 1;
        for (const auto& [x, y] : points) {
            SCOPED_TRACE(k);
            EXPECT_NEAR(Line_X[1][line][k], x, 0.5);
            EXPECT_NEAR(Line_Y[1][line][k], y, 0.5);
            ++k;
        }
    }
};

TEST_F(Butting_Test, ClickedEndAndItsNeighbour) {
    Off_Count[1] = static_cast<std::int16_t>(Fill(Off_X[1], Off_Y[1], {{0, 0}, {1, 0}, {2, 0}, {3, 0}}));
    struct Case {
        float len_a, len_b;
        bool other_end;
        float end, ref;
    };
    const Case cases[] = {{1, 5, false, 0, 1}, {5, 1, false, 3, 2}, {4, 4, false, 3, 2},
                          {1, 5, true, 0, 3},  {5, 1, true, 3, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.len_a) + " " + std::to_string(c.len_b) + (c.other_end ? " other" : ""));
        Len_A = c.len_a;
        Len_B = c.len_b;
        float ex, ey, rx, ry;
        Trace_End(c.other_end, ex, ey, rx, ry);
        EXPECT_EQ(ex, c.end);
        EXPECT_EQ(rx, c.ref);
    }
}

TEST_F(Butting_Test, PickFillsTheTraceAndIgnoresOutlineItems) {
    ASSERT_TRUE(Click(9000, 10));
    EXPECT_EQ(Cur_Line, 1);
    EXPECT_EQ(Off_Count[1], 2);
    EXPECT_NEAR(Len_A, 9000, 1);
    EXPECT_NEAR(Len_B, 1000, 1);
    Add_Item(1, {{50000, 50000}, {60000, 50000}});
    EXPECT_FALSE(Click(55000, 50010));
}

TEST_F(Butting_Test, PartMovesOntoTheTargetEndAndTakesItsDirection) {
    Cmd_Name = "Grup突き合せ";
    ASSERT_TRUE(Click(9000, 10));
    Butt_Group_Tool();
    EXPECT_EQ(Sel_Count, 2);
    EXPECT_EQ(Click_Step, 1);
    EXPECT_EQ(Cmd_Name, "突き合せ");
    EXPECT_EQ(Rubber_On, -1);
    EXPECT_EQ(Headless_Drafting().texts["info"], Msg_Table[166]);
    ASSERT_TRUE(Click(100010, 101000));
    Butt_Group_Rotate();
    // The part's clicked end meets the target's and its seam runs along the target.
    Expect_Line(1, {{100000, 110000}, {100000, 100000}});
    Expect_Line(2, {{100000, 100000}, {105000, 100000}});
    Expect_Line(3, {{100000, 100000}, {100000, 120000}});
    EXPECT_EQ(Delta_X, 90000);
    EXPECT_EQ(Delta_Y, 100000);
    EXPECT_EQ(Snapshots(), 2);
    EXPECT_EQ(Click_Step, 0);
    EXPECT_EQ(Rubber_On, 0);
    EXPECT_EQ(Cmd_Name, "Grup突き合せ");
}

TEST_F(Butting_Test, FromTheBatchMenuTheSelectionMoves) {
    Cmd_Name = "突き合せ";
    Sel_Count = 1;
    Sel_List[1] = 2;
    ASSERT_TRUE(Click(10010, 4000));   // line 2 near its end (10000, 5000)
    Butt_Group_Tool();
    EXPECT_EQ(Sel_Count, 1);
    ASSERT_TRUE(Click(100010, 119000));   // the target near its end (100000, 120000)
    Butt_Group_Rotate();
    Expect_Line(1, {{0, 0}, {10000, 0}});
    // Both end segments point the same way: the line is only moved.
    Expect_Line(2, {{100000, 115000}, {100000, 120000}});
}

TEST_F(Butting_Test, SimilarLineCopiesTheTemplateBetweenTheTargetsEnds) {
    const int tmpl = Add_Line(1, {{0, 0}, {5000, 2000}, {10000, 0}});
    Line_Attr[1][tmpl][0] = 5;
    Line_Group[1][tmpl] = Group_A;
    ASSERT_TRUE(Click(9900, 30));   // near the template's last point
    ASSERT_EQ(Cur_Line, tmpl);
    Similar_Line_Pick();
    EXPECT_EQ(Sel_Count, 1);
    EXPECT_EQ(Len_C[0], 10000);
    Pt_X2 = Pt_Y2 = 777;   // the rubber band has moved the reference point since
    ASSERT_TRUE(Click(100010, 100100));   // near the target's first point
    Similar_Line_Fit();
    // Moved onto (100000,100000), doubled and turned: the shape reversed along the target.
    Expect_Line(3, {{100000, 120000}, {104000, 110000}, {100000, 100000}});
    EXPECT_EQ(Line_Attr[1][3][0], 5);
    EXPECT_EQ(Line_Group[1][3], Group_B);
    EXPECT_EQ(Line_Name[1][3], "target");
    Expect_Line(tmpl, {{0, 0}, {5000, 2000}, {10000, 0}});
    EXPECT_EQ(Gen_Factor, 2);
    EXPECT_EQ(Snapshots(), 2);
    EXPECT_EQ(Click_Step, 0);
    EXPECT_EQ(Cmd_Name, "突き合せ");
}

TEST_F(Butting_Test, ClosedTemplateChangesNothing) {
    const int tmpl = Add_Line(1, {{0, 50000}, {5000, 55000}, {10000, 50000}, {0, 50000}});
    ASSERT_TRUE(Click(10000, 50010));
    ASSERT_EQ(Cur_Line, tmpl);
    Similar_Line_Pick();
    ASSERT_TRUE(Click(100010, 100100));
    Similar_Line_Fit();
    Expect_Line(3, {{100000, 100000}, {100000, 120000}});
    EXPECT_EQ(Snapshots(), 0);
    EXPECT_EQ(Click_Step, 0);
}

}  // namespace
