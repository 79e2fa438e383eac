// Hem fold symbols, the hem curve of a flared piece and the interfacing lines.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/tool_state.h"
#include "commands/commands_fixture.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "commands/shapes.h"
#include "garment/hem_fold.h"
#include "render/draw_state.h"

namespace {

using Hem_Fold_Test = Commands_Test;

// The fold on the line (0, 0)-(100000, 0) clicked at x 50000 above it (mouse y > 0) turns the
// shape by pi: a shape point (x, y) lands at (50000 - x, -y).
TEST_F(Hem_Fold_Test, FoldsSitOnTheLineWithTheirLegsTowardsTheClick) {
    // A case feeds the two width boxes and the click side into the tool, then checks one anchor
    // point that must land on the clicked place and one probe point whose position moves with the
    // widths.
    struct Case {
        const char* name;
        const char* kind;
        float w1, w2;  // the boxes times 10,000
        float mouse_y;
        int points, anchor;
        int probe;                  // a point whose place shows the widths
        float probe_x, probe_y;
    };
    // Worked from the turn above: the first probe lands at (50999.5, 5000), so its shape point is
    // (50000 - 50999.5, -5000) = (-999.5, -5000). The click below leaves the shape unturned and
    // the same point lands at (49000.5, -5000). In the triple fold the second box counts only when
    // the first is filled: point 30 stays at y 2000 with 5000 in the second box alone, and rises
    // to 2000 + 5000 = 7000 with both.
    const Case cases[] = {
        {"double_built_in", "二つ折り", 0, 0, 3000, 16, 9, 1, 50999.5f, 5000},
        {"double_one_cm", "二つ折り", 10000, 0, 3000, 16, 9, 2, 49000, 10000},
        {"double_below", "二つ折り", 0, 0, -3000, 16, 9, 1, 49000.5f, -5000},
        {"triple_built_in", "三つ折り", 0, 0, 3000, 30, 11, 29, 50000, 2000},
        {"triple_lower_alone_ignored", "三つ折り", 0, 5000, 3000, 30, 11, 30, 52000, 2000},
        {"triple_both_boxes", "三つ折り", 10000, 5000, 3000, 30, 11, 30, 52000, 7000},
        {"triple_upper_raises_the_hidden_side", "三つ折り", 10000, 0, 3000, 30, 11, 23, 49000, 10000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        basic::Reset_Shared_State();
        SetUp();
        const int line = Add_Line(1, {{0, 0}, {100000, 0}});
        // An arbitrary group that shows the fold taking over the group of the line it sits on.
        Line_Group[1][line] = 99;
        Tool_Name = c.kind;
        Hem_W1 = c.w1;
        Hem_W2 = c.w2;
        Mouse(50000, c.mouse_y);
        Hem_Fold_Tool();
        ASSERT_EQ(Line_Count[1], 2);
        EXPECT_EQ(Line_Npts[1][2], c.points);
        EXPECT_NEAR(Line_X[1][2][c.anchor], 50000, 0.01);
        EXPECT_NEAR(Line_Y[1][2][c.anchor], 0, 0.01);
        // The tolerance has to stay below the half unit in 50999.5 and 49000.5, or a rounded width
        // would pass.
        EXPECT_NEAR(Line_X[1][2][c.probe], c.probe_x, 0.05);
        EXPECT_NEAR(Line_Y[1][2][c.probe], c.probe_y, 0.05);
        EXPECT_EQ(std::vector<std::int16_t>(Line_Attr[1][2], Line_Attr[1][2] + 7),
                  (std::vector<std::int16_t>{8, 0, 0, 0, 2, 0, 3}));
        EXPECT_EQ(Line_Group[1][2], 99);
        EXPECT_EQ(Snapshots(), 2);
    }
}

TEST_F(Hem_Fold_Test, RoomIsLookedForOnLayerOneAndOtherNamesMakeNothing) {
    struct Case {
        const char* name;
        const char* kind;
        int picked_layer;
        int layer1_lines;  // lines already on layer 1
        bool built;
    };
    // In the full-layer case the picked line is on layer 2, which has room, so only the count of
    // layer 1 can stop the fold.
    const Case cases[] = {
        {"other_tool_name", "ギャザー", 1, 0, false},
        {"layer_1_full", "二つ折り", 2, Line_Capacity, false},
        {"layer_2_line_room_on_1", "二つ折り", 2, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        basic::Reset_Shared_State();
        SetUp();
        Layer_Count = 2;
        // Only the count is raised, which is enough to make the layer full without drawing its
        // lines.
        Line_Count[1] = static_cast<std::int16_t>(c.layer1_lines);
        Add_Line(c.picked_layer, {{0, 0}, {100000, 0}});
        // Taken after the line is added, since in the first case that line is itself on layer 1
        // and makes the count 1.
        const int before = Line_Count[1];
        Tool_Name = c.kind;
        Mouse(50000, 3000);
        Hem_Fold_Tool();
        // In the last case the count goes from 0 to 1: the fold is stored on layer 1 although its
        // line is on layer 2.
        EXPECT_EQ(Line_Count[1], c.built ? before + 1 : before);
        EXPECT_EQ(Snapshots(), c.built ? 2 : 0);
    }
}

class Hem_Flare_Test : public Commands_Test {
protected:
    // Centre (0, 0)-(0, -100000); the side line's chord runs through the origin along (1, -2).
    void Lines(Pts first, Pts second) {
        Sel_List[1] = static_cast<std::int16_t>(Add_Line(1, first));
        Sel_List[2] = static_cast<std::int16_t>(Add_Line(1, second));
        Sel_Count = 2;
        Group_Value = 31;
    }
    // The point at distance 100000 from the origin along (1, -2): 100000 / sqrt(5) = 44721.36, and
    // twice that downwards.
    static constexpr float Far_X = 44721.36f, Far_Y = -89442.72f;
};

TEST_F(Hem_Flare_Test, SideLineEndsOnTheArcOfTheCentreLine) {
    struct Case {
        const char* name;
        Pts first, second;
        int side;  // which line is lengthened
        float near_x, near_y;
    };
    // The side line's far end starts at distance 89443 for (40000, -80000) and is lengthened to
    // 100000, while (60000, -120000) at 134164 is cut back to it. Drawing the far end first or
    // selecting the lines in the other order must give the same result.
    const Case cases[] = {
        {"side_shorter", {{0, 0}, {0, -100000}}, {{20000, -40000}, {40000, -80000}}, 2, 20000, -40000},
        {"side_longer", {{0, 0}, {0, -100000}}, {{20000, -40000}, {60000, -120000}}, 2, 20000, -40000},
        {"side_far_end_first", {{0, 0}, {0, -100000}}, {{40000, -80000}, {20000, -40000}}, 2, 20000, -40000},
        {"vertical_second_is_the_centre", {{20000, -40000}, {40000, -80000}}, {{0, 0}, {0, -100000}}, 1, 20000, -40000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        basic::Reset_Shared_State();
        SetUp();
        Lines(c.first, c.second);
        Hem_Flare_Tool();
        // The near end keeps its place and comes out as point 1, even when the line was drawn from
        // its far end.
        EXPECT_NEAR(Line_X[1][c.side][1], c.near_x, 0.5);
        EXPECT_NEAR(Line_Y[1][c.side][1], c.near_y, 0.5);
        EXPECT_NEAR(Line_X[1][c.side][2], Far_X, 1);
        EXPECT_NEAR(Line_Y[1][c.side][2], Far_Y, 1);
        ASSERT_EQ(Line_Count[1], 3);
        // Five divisions give six points, running from the side line's new end to the centre
        // line's end.
        ASSERT_EQ(Line_Npts[1][3], 6);
        EXPECT_NEAR(Line_X[1][3][1], Far_X, 1);
        EXPECT_NEAR(Line_Y[1][3][1], Far_Y, 1);
        EXPECT_NEAR(Line_X[1][3][6], 0, 1);
        EXPECT_NEAR(Line_Y[1][3][6], -100000, 1);
        for (int k = 1; k <= 6; ++k) EXPECT_NEAR(std::hypot(Line_X[1][3][k], Line_Y[1][3][k]), 100000, 1);
        EXPECT_EQ(std::vector<std::int16_t>(Line_Attr[1][3], Line_Attr[1][3] + 7),
                  (std::vector<std::int16_t>{15, 0, 0, 1, 0, 0, 0}));
        EXPECT_EQ(Line_Group[1][3], 31);
        EXPECT_EQ(Div_Count, 5);
        EXPECT_EQ(Sel_Count, 2);
        EXPECT_EQ(Snapshots(), 2);
    }
}

TEST_F(Hem_Flare_Test, ParallelLinesOrAFullLayerChangeNothing) {
    Lines({{0, 0}, {0, -100000}}, {{20000, 0}, {20000, -100000}});
    Hem_Flare_Tool();
    EXPECT_EQ(Line_Count[1], 2);
    // The second line keeps its length, as parallel lines have no crossing point to serve as the
    // arc's centre.
    EXPECT_EQ(Line_Y[1][2][2], -100000);
    EXPECT_EQ(Snapshots(), 0);
    EXPECT_EQ(Msg_Text, Hem_Parallel_Text);

    basic::Reset_Shared_State();
    SetUp();
    // The two lines added next fill the layer exactly, leaving no slot for the hem curve.
    Line_Count[1] = Line_Capacity - 2;
    Lines({{0, 0}, {0, -100000}}, {{20000, -40000}, {40000, -80000}});
    Hem_Flare_Tool();
    EXPECT_EQ(Line_Count[1], Line_Capacity);
    // The side line still ends at its drawn x of 40000, so the refusal comes before the line is
    // lengthened.
    EXPECT_EQ(Line_X[1][Line_Capacity][2], 40000);
    EXPECT_EQ(Snapshots(), 0);
}

TEST_F(Hem_Fold_Test, InterfacingLinesAreSetOffAlongOneAxis) {
    struct Case {
        const char* name;
        int count;
        const char* orientation;
        std::vector<float> offsets_x, offsets_y;
    };
    // Offsets start at -2500 and step by 2500, so three lines lie evenly about the given segment,
    // while two lie at -2500 and on it.
    const Case cases[] = {
        {"two_across_x", 2, "横向き", {-2500, 0}, {0, 0}},
        {"three_across_y", 3, "縦向き", {0, 0, 0}, {-2500, 0, 2500}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        basic::Reset_Shared_State();
        SetUp();
        // This line supplies the group only. Its points differ from the segment set below, so a
        // copy of its geometry would fail the checks.
        const int first = Add_Line(1, {{0, 0}, {0, 100000}});
        Line_Group[1][first] = 12;
        Src_Layer = 1;
        Src_Line = static_cast<std::int16_t>(first);
        Cur_Layer = 1;
        Ctrl_Count = static_cast<std::int16_t>(c.count);
        Mode_Name = c.orientation;
        Pt_X1 = 1000; Pt_Y1 = 2000; Pt_X2 = 30000; Pt_Y2 = 70000;
        Stitch_Lines_Tool();
        ASSERT_EQ(Line_Count[1], 1 + c.count);
        for (int i = 0; i < c.count; ++i) {
            const int line = 2 + i;
            EXPECT_EQ(Line_X[1][line][1], 1000 + c.offsets_x[i]);
            EXPECT_EQ(Line_Y[1][line][1], 2000 + c.offsets_y[i]);
            EXPECT_EQ(Line_X[1][line][2], 30000 + c.offsets_x[i]);
            EXPECT_EQ(Line_Y[1][line][2], 70000 + c.offsets_y[i]);
            EXPECT_EQ(std::vector<std::int16_t>(Line_Attr[1][line], Line_Attr[1][line] + 7),
                      (std::vector<std::int16_t>{8, 0, 0, 0, 2, 0, 0}));
            EXPECT_EQ(Line_Group[1][line], 12);
        }
        // Two snapshots cover the whole set, whether two or three lines are made.
        EXPECT_EQ(Snapshots(), 2);
    }
    // Room for three lines is needed even for two.
    basic::Reset_Shared_State();
    SetUp();
    Line_Count[1] = Line_Capacity - 2;
    Cur_Layer = 1;
    // Two lines would just fit, as Line_Capacity - 2 + 2 reaches the capacity without passing it.
    Ctrl_Count = 2;
    Stitch_Lines_Tool();
    EXPECT_EQ(Line_Count[1], Line_Capacity - 2);
    EXPECT_EQ(Snapshots(), 0);
}

}  // namespace
