// Parallel and stitch lines beside a clicked line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/drafting_link.h"
#include "app/options.h"
#include "app/tool_state.h"
#include "core/basic/basic.h"
#include "commands/commands_fixture.h"
#include "commands/parallel.h"
#include "core/model/registers.h"
#include "core/model/tables.h"

namespace {

// Works on one horizontal line at y = 200000, so the height of a copy minus 200000 is its signed
// distance. Click fills the two boxes and the mouse position and runs Line_Parallel; whatever
// stands after `clicked` on layer 1 is what the tool made.
class Parallel_Test : public Commands_Test {
protected:
    void SetUp() override {
        Commands_Test::SetUp();
        clicked = Add_Line(1, {{100000, 200000}, {400000, 200000}});
        // The copies are expected to carry this group number, which they can only take from the
        // clicked line.
        Line_Group[1][clicked] = 4321;
        // These settings are expected back in the attributes of a parallel line: colour in 0, pen
        // code in 5.
        Line_Colour = 3;
        Cur_Style = 1;
        Point_Disp = 1;
        Pen_Code = 2;
    }
    // The tool as the canvas calls it: the boxes already in model units.
    static void Click(const char* command, float offset, float lower, float x = 250000, float y = 205000) {
        Cmd_Name = command;
        Offset_W = offset;
        Stitch_W2 = lower;
        Mouse(x, y);
        Line_Parallel();
    }
    // The y of every line after the clicked one (each a horizontal copy).
    std::vector<float> New_Heights() const {
        // Exact comparison with this list checks the number of copies, their order and their side
        // at once.
        std::vector<float> ys;
        for (int line = clicked + 1; line <= Line_Count[1]; ++line) ys.push_back(Line_Y[1][line][1]);
        return ys;
    }
    int clicked = 0;
};

TEST_F(Parallel_Test, CountAndSpacingComeFromTheTwoBoxes) {
    struct Case {
        const char* name;
        float unit;     // Unit_Factor: cm 1, mm 0.1
        float offset;   // upper box in model units
        float typed;    // lower box as typed
        float click_y;
        std::vector<float> ys;
    };
    // Copy k lies k offsets from the clicked line, on the side of the click: 20000 by 3 gives
    // 220000, 240000 and 260000, or 180000 downwards for a click at 195000. Empty boxes mean one
    // copy at 10000, and the count stops at ten. Halves round to the even number, so 2.5 makes two
    // copies and 3.5 makes four.
    const Case cases[] = {
        {"cm_2_by_3", 1, 20000, 3, 205000, {220000, 240000, 260000}},
        {"mm_20_by_3", 0.1f, 20000, 3, 205000, {220000, 240000, 260000}},
        {"below_the_line", 1, 20000, 3, 195000, {180000, 160000, 140000}},
        {"empty_boxes_one_cm", 1, 0, 0, 205000, {210000}},
        {"twelve_caps_at_ten", 1, 10000, 12, 205000,
         {210000, 220000, 230000, 240000, 250000, 260000, 270000, 280000, 290000, 300000}},
        {"half_rounds_to_even_down", 1, 10000, 2.5f, 205000, {210000, 220000}},
        {"half_rounds_to_even_up", 1, 10000, 3.5f, 205000, {210000, 220000, 230000, 240000}},
        {"mm_half_rounds_to_even_up", 0.1f, 10000, 3.5f, 205000, {210000, 220000, 230000, 240000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        basic::Reset_Shared_State();
        SetUp();
        // Has to be set after SetUp and before Typed_Model_Length converts the lower box. The box
        // reaches the tool as a length, yet the count must come out as the typed number in cm and
        // in mm alike.
        Unit_Factor = c.unit;
        Click("平行線", c.offset, Typed_Model_Length(basic::Str(c.typed)), 250000, c.click_y);
        EXPECT_EQ(New_Heights(), c.ys);
        // The number of snapshots is the same for one copy as for ten.
        EXPECT_EQ(Snapshots(), 2);
        EXPECT_EQ(Cur_Line, Line_Count[1]);
        for (int line = clicked + 1; line <= Line_Count[1]; ++line) {
            const std::vector<std::int16_t> attrs(Line_Attr[1][line], Line_Attr[1][line] + 7);
            // Attribute 3 is the curve flag and 6 the role; both stay 0 for a copy of a plain
            // straight line.
            EXPECT_EQ(attrs, (std::vector<std::int16_t>{3, 1, 0, 0, 1, 2, 0}));
            EXPECT_EQ(Line_Group[1][line], 4321);
            EXPECT_NEAR(Line_X[1][line][1], 100000, 0.1);
            EXPECT_NEAR(Line_X[1][line][2], 400000, 0.1);
        }
        EXPECT_EQ(Drafting().Text("info"), "       < 平行線 >");
    }
}

TEST_F(Parallel_Test, StitchLinesAreGreyDottedAtTheirOwnDistances) {
    struct Case {
        const char* name;
        float offset, second;
        std::vector<float> ys;
    };
    // For stitches the lower box is a distance from the clicked line, not a count: 5000 puts the
    // second line at 205000, not 5000 beyond the first. An empty upper box means 2500, and an
    // empty lower box means no second line.
    for (const Case& c : {Case{"empty_boxes", 0, 0, {202500}}, Case{"second_at_half_cm", 0, 5000, {202500, 205000}},
                          Case{"typed_first", 4000, 0, {204000}}}) {
        SCOPED_TRACE(c.name);
        basic::Reset_Shared_State();
        SetUp();
        Line_Colour = 0;
        Click("ステッチ", c.offset, c.second);
        EXPECT_EQ(New_Heights(), c.ys);
        for (int line = clicked + 1; line <= Line_Count[1]; ++line) {
            const std::vector<std::int16_t> attrs(Line_Attr[1][line], Line_Attr[1][line] + 7);
            // Colour 8, style 2 and the 3 in attribute 4 belong to the stitch and override the
            // current settings; only the pen code 2 still comes from Pen_Code.
            EXPECT_EQ(attrs, (std::vector<std::int16_t>{8, 2, 0, 0, 3, 2, 0}));
        }
    }
}

TEST_F(Parallel_Test, ParallelOfAnUnsetPenIsWhiteAndOfACurveACurve) {
    Line_Colour = 0;
    Line_Attr[1][clicked][3] = 1;
    Click("平行線", 0, 0);
    ASSERT_EQ(Line_Count[1], 2);
    EXPECT_EQ(Line_Attr[1][2][0], 15);
    EXPECT_EQ(Line_Attr[1][2][3], 1);
}

TEST_F(Parallel_Test, CrowdedPointsMarksAndFullLayersAreRefusedWithoutASnapshot) {
    struct Case {
        const char* name;
        Pts points;
        std::int16_t role;
        int lines_before;  // lines already on the layer (room check)
        bool accepted;
    };
    // Points two places apart may not crowd each other: 150 units is refused and 250 accepted, and
    // in the hairpin points 1 and 3 coincide. For the room check the clicked line counts too:
    // Line_Capacity - 4 before it leaves exactly three places, while Line_Capacity - 3 leaves two,
    // and then not even a part of the copies is made.
    const Case cases[] = {
        {"points_2_4_at_150", {{0, 0}, {100000, 0}, {200000, 50000}, {100000, 150}}, 0, 0, false},
        {"points_2_4_at_250", {{0, 0}, {100000, 0}, {200000, 50000}, {100000, 250}}, 0, 0, true},
        {"hairpin", {{0, 0}, {100000, 0}, {0, 0}}, 0, 0, false},
        {"mark_of_role_3", {{0, 0}, {100000, 0}}, 3, 0, false},
        {"room_for_three", {{0, 0}, {100000, 0}}, 0, Line_Capacity - 4, true},
        {"no_room_for_three", {{0, 0}, {100000, 0}}, 0, Line_Capacity - 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        basic::Reset_Shared_State();
        // The base SetUp is called so that the usual clicked line is not added; it would upset the
        // line counts of the room cases.
        Commands_Test::SetUp();
        Line_Count[1] = static_cast<std::int16_t>(c.lines_before);
        const int line = Add_Line(1, c.points);
        Line_Attr[1][line][6] = c.role;
        Click("平行線", 1000, 3 * Units_Per_Cm, 50000, 2000);
        EXPECT_EQ(Line_Count[1], c.accepted ? line + 3 : line);
        EXPECT_EQ(Snapshots(), c.accepted ? 2 : 0);
    }
}

TEST_F(Parallel_Test, NothingToClickMakesNothing) {
    // Dropping the count to zero takes the clicked line away, so the pick finds nothing.
    Line_Count[1] = 0;
    Click("平行線", 0, 0);
    EXPECT_EQ(Line_Count[1], 0);
    EXPECT_EQ(Snapshots(), 0);
}

}  // namespace
