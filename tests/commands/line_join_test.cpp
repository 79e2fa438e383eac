// Joining two lines at their nearest ends, splitting a line at a point, replacing a line.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/drafting_link.h"
#include "app/tool_state.h"
#include "commands/commands_fixture.h"
#include "commands/line_edit.h"
#include "commands/line_join.h"
#include "core/model/registers.h"
#include "core/model/tables.h"

namespace {

using Pairs = std::vector<std::pair<float, float>>;

class Line_Join_Test : public Commands_Test {
protected:
    // Lines 1 (A) and 2 (B) of layer 1, the first clicked line's attributes in Scratch_Line.
    void Join(const Pairs& a, const Pairs& b, int first_clicked = 1) {
        // Put() only ever raises the count, so it has to be reset here or a third line from an
        // earlier join would stay.
        Line_Count[1] = 0;
        Put(1, a);
        Put(2, b);
        // The copy is taken after both lines are stored, because the joined line gets its
        // attributes from this scratch slot and not from the table.
        Copy_Line(1, first_clicked, Scratch_Line.layer, Scratch_Line.slot);
        Ref_Layer = 1;
        Arg_Line1 = 1;
        Arg_Line2 = 2;
        Rect_Drag = 1;
        Line_Join();
    }
    // Raises the count to cover the given line but never lowers it, so lines can be put in any
    // order.
    static void Put(int line, const Pairs& points) {
        Line_Count[1] = static_cast<std::int16_t>(std::max<int>(Line_Count[1], line));
        Put_Points(1, line, points);
    }
    // Points lie 1000 apart along x: 20 of them from 0 end at 19000, which is where the second
    // line of the limit test starts.
    static Pairs Straight(int n, float x0, float y) {
        Pairs points;
        for (int k = 0; k < n; ++k) points.emplace_back(x0 + 1000.0f * k, y);
        return points;
    }
};

TEST_F(Line_Join_Test, JoinsAtTheNearestEndsDroppingBsJoiningPoint) {
    struct Case {
        const char* name;
        Pairs b;
        int join_case;
        Pairs joined;
    };
    // Expected points run from A's far end through the joint to B's far end. When the joint is at
    // A's first point, A is turned round: (10000, 0), (0, 0), then B's (-500, 8000).
    const Pairs a = {{0, 0}, {10000, 0}};
    const Case cases[] = {
        {"first_near_first", {{-500, 0}, {-500, 8000}}, 1, {{10000, 0}, {0, 0}, {-500, 8000}}},
        {"first_near_last", {{-500, 8000}, {-500, 0}}, 2, {{10000, 0}, {0, 0}, {-500, 8000}}},
        {"last_near_first", {{10500, 0}, {10500, 8000}}, 3, {{0, 0}, {10000, 0}, {10500, 8000}}},
        {"last_near_last", {{10500, 8000}, {10500, 0}}, 4, {{0, 0}, {10000, 0}, {10500, 8000}}},
        // B's first point as near A's first as A's last: the lower case wins.
        {"tie_keeps_lower_case", {{5000, 3000}, {5000, 9000}}, 1, {{10000, 0}, {0, 0}, {5000, 9000}}},
        // Far apart still joins: B's joining point is dropped whatever the gap.
        {"far_apart", {{60000, 0}, {70000, 0}}, 3, {{0, 0}, {10000, 0}, {70000, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Join(a, c.b);
        EXPECT_EQ(static_cast<int>(Join_Case[1]), c.join_case);
        // Line B is taken out of the table once its points are in A.
        EXPECT_EQ(Line_Count[1], 1);
        EXPECT_EQ(Points(1, 1), c.joined);
        EXPECT_EQ(Click_Step, 1);
    }
}

TEST_F(Line_Join_Test, ThirtyTwoPointsAtMost) {
    // One joining point is dropped, so 20 + 13 - 1 = 32 points just fit.
    Join(Straight(20, 0, 0), Straight(13, 19000, 0));
    EXPECT_EQ(Line_Npts[1][1], 32);
    EXPECT_EQ(Line_Count[1], 1);

    // 20 + 14 - 1 = 33 is one too many: the join is refused, A keeps its 20 points and B stays in
    // the table.
    Join(Straight(20, 0, 0), Straight(14, 19000, 0));
    EXPECT_EQ(Line_Npts[1][1], 20);
    EXPECT_EQ(Line_Count[1], 2);
}

TEST_F(Line_Join_Test, ClosedResultEndsTheSequence) {
    struct Case {
        const char* name;
        // Where the joined line ends. It starts at (0, 0), so this is also the gap between its two
        // ends.
        float gap_x, gap_y;
        int finisher_calls;
    };
    // Both gaps must be under 100 in size for the line to count as closed: (99, -99) does, while
    // 100 in either direction alone does not.
    const Case cases[] = {{"within_100", 99, -99, 1}, {"x_at_100", 100, 0, 0}, {"y_at_100", 0, 100, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The finisher's calls must count from zero in each case, or the first case's call would
        // show up in the next.
        basic::Reset_Shared_State();
        Commands_Test::SetUp();
        Join({{0, 0}, {10000, 0}, {10000, 10000}}, {{10000, 10000}, {0, 10000}, {c.gap_x, c.gap_y}});
        EXPECT_EQ(Headless_Drafting().botton_2_calls, c.finisher_calls);
    }
}

TEST_F(Line_Join_Test, JoinedLineKeepsTheFirstClickedLinesAttributes) {
    Line_Count[1] = 3;
    Put(1, {{0, 0}, {10000, 0}});
    Put(2, {{0, 50000}, {10000, 50000}});
    Put(3, {{10500, 0}, {20000, 0}});
    Line_Attr[1][1][0] = 4;
    Line_Group[1][1] = 111;
    Line_Name[1][1] = "second";
    Line_Attr[1][3][0] = 6;
    Line_Attr[1][3][1] = 2;
    Line_Group[1][3] = 333;
    Line_Name[1][3] = "first clicked";
    // The first click held line 3; the second hit line 1, the lower index, so the two swap.
    Copy_Line(1, 3, Scratch_Line.layer, Scratch_Line.slot);
    Ref_Layer = 1;
    Arg_Line1 = 1;
    Arg_Line2 = 3;
    // With 2 here the first clicked line is the higher index. Join() passes 1 for the usual order.
    Rect_Drag = 2;
    Line_Join();
    EXPECT_EQ(Line_Count[1], 2);
    EXPECT_EQ(Points(1, 1), (Pairs{{0, 0}, {10000, 0}, {20000, 0}}));
    EXPECT_EQ(Line_Attr[1][1][0], 6);
    EXPECT_EQ(Line_Attr[1][1][1], 2);
    EXPECT_EQ(Line_Group[1][1], 333.0f);
    EXPECT_EQ(Line_Name[1][1], "first clicked");
    EXPECT_EQ(Points(1, 2), (Pairs{{0, 50000}, {10000, 50000}}));
    // A swapped pair leaves the step at 0, where the unswapped joins above leave it at 1.
    EXPECT_EQ(Click_Step, 0);
}

TEST_F(Line_Join_Test, SplitAtAPoint) {
    struct Case {
        const char* name;
        Pairs line;
        int at;
        // A piece stays a curve only with three points or more. Four points cut at the second give
        // pieces of two and three, so 0 and 1.
        int curve_kept, curve_new;
    };
    const Case cases[] = {
        {"curve_of_three_at_middle", {{0, 0}, {5000, 3000}, {10000, 0}}, 2, 0, 0},
        {"curve_of_five_at_third", {{0, 0}, {1, 1}, {2, 0}, {3, 1}, {4, 0}}, 3, 1, 1},
        {"curve_of_four_at_second", {{0, 0}, {1, 1}, {2, 0}, {3, 1}}, 2, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        basic::Reset_Shared_State();
        Commands_Test::SetUp();
        Put(1, c.line);
        Line_Attr[1][1][0] = 5;
        Line_Attr[1][1][3] = 1;
        Line_Group[1][1] = 77;
        Line_Name[1][1] = "cut";
        Cur_Layer = 1;
        Cur_Line = 1;
        Cur_Point = static_cast<std::int16_t>(c.at);
        Line_Split_At_Point();
        ASSERT_EQ(Line_Count[1], 2);
        // The cut point belongs to both pieces: five points cut at the third give 1 to 3 and 3 to
        // 5.
        EXPECT_EQ(Points(1, 1), Pairs(c.line.begin(), c.line.begin() + c.at));
        EXPECT_EQ(Points(1, 2), Pairs(c.line.begin() + c.at - 1, c.line.end()));
        EXPECT_EQ(Line_Attr[1][1][3], c.curve_kept);
        EXPECT_EQ(Line_Attr[1][2][3], c.curve_new);
        EXPECT_EQ(Line_Attr[1][2][0], 5);
        EXPECT_EQ(Line_Group[1][2], 77.0f);
        EXPECT_EQ(Line_Name[1][2], "cut");
    }
    // At an end point nothing is cut.
    Cur_Point = 1;
    // Runs on the two lines left by the last case, so an unwanted cut would raise the count to 3.
    Line_Split_At_Point();
    EXPECT_EQ(Line_Count[1], 2);
}

TEST_F(Line_Join_Test, SwapKeepsTheOldLinesGroupAndText) {
    struct Case {
        const char* name;
        int fresh, old;
        int replacement_slot;  // where the replacement ends up after the delete
    };
    // Lines 1..3; the new line's slot is deleted and filled by the then last line.
    const Case cases[] = {{"new_line_lower", 1, 2, 2}, {"new_line_higher", 3, 1, 1}, {"new_line_middle", 2, 3, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        basic::Reset_Shared_State();
        Commands_Test::SetUp();
        for (int line = 1; line <= 3; ++line) {
            // Each line has its own y, so a shape can be recognised by its height after the slots
            // have moved.
            Put(line, {{0, 10000.0f * line}, {5000, 10000.0f * line}});
            Line_Attr[1][line][0] = static_cast<std::int16_t>(line);
            Line_Group[1][line] = static_cast<float>(100 * line);
            Line_Name[1][line] = "L" + std::to_string(line);
        }
        Cur_Layer = 1;
        // Ref_Line is the line whose shape is kept and Cur_Line the one it replaces; exchanging
        // them would keep the wrong shape.
        Ref_Line = static_cast<std::int16_t>(c.fresh);
        Cur_Line = static_cast<std::int16_t>(c.old);
        Line_Swap_Tool();
        ASSERT_EQ(Line_Count[1], 2);
        const int r = c.replacement_slot;
        EXPECT_EQ(Points(1, r), (Pairs{{0, 10000.0f * c.fresh}, {5000, 10000.0f * c.fresh}}));
        // Shape and colour come from the new line, while group and name stay those of the line it
        // replaces.
        EXPECT_EQ(Line_Attr[1][r][0], c.fresh);
        EXPECT_EQ(Line_Group[1][r], 100.0f * c.old);
        EXPECT_EQ(Line_Name[1][r], "L" + std::to_string(c.old));
        for (int line = 1; line <= 2; ++line)
            EXPECT_NE(Line_Y[1][line][1], 10000.0f * c.old) << "the old shape is gone";
        EXPECT_EQ(Snapshots(), 2);
    }
}

}  // namespace
