// Top collars: the outline chained from a selection whichever way its lines were drawn, the
// five-line draft on a worked outline, the slashes and the hand-over to the drafting canvas.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "app/modes.h"
#include "app/options.h"
#include "app/tool_state.h"
#include "commands/placing.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "core/model/unique_id.h"
#include "generators/collar/F表衿.h"
#include "generators/collar/top_collar.h"
#include "app/undo_steps.h"
#include "drafting/Form2.h"
#include "drafting/canvas/hand_drafting_fixture.h"
#include "drafting/menus/drawn_menu_press.h"
#include "garment/sub_line_table.h"
#include "platform/simulate.h"

namespace {

using Pts = std::vector<std::pair<float, float>>;

// The worked five-line outline, as drawn.
const Pts Outline[5] = {
    {{0, 100000}, {90000, 100000}}, {{90000, 100000}, {170000, 50000}}, {{170000, 50000}, {170000, 0}},
    {{170000, 0}, {0, 0}},          {{0, 0}, {0, 100000}},
};

// The placed draft with its first point at (300000, 300000).
const Pts Placed[5] = {
    {{300000, 300000}, {330000, 300000}, {371332.5f, 300105.8f}, {389330.2f, 300391.5f}},
    {{389330.2f, 300391.5f}, {470348.4f, 252421.4f}},
    {{470348.4f, 252421.4f}, {473968.6f, 197504.3f}},
    {{473968.6f, 197504.3f}, {300000, 195000}},
    {{300000, 195000}, {300000, 300000}},
};

class Top_Collar : public ::testing::Test {
protected:
    void SetUp() override {
        Unit_Factor = 1;
        for (int l = 0; l < 3; ++l) Line_Count[l] = 0;
        Item_Count[2] = 0;
    }
    // Working lines 1..5: the outline in the order `order`, each drawn reversed when asked.
    void Put(const int (&order)[5], bool reversed) {
        for (int k = 1; k <= 5; ++k) {
            Pts pts = Outline[order[k - 1]];
            if (reversed) std::swap(pts.front(), pts.back());
            Sub_Npts[k] = std::int16_t(pts.size());
            for (std::size_t j = 0; j < pts.size(); ++j) Sub_X[k][j + 1] = pts[j].first, Sub_Y[k][j + 1] = pts[j].second;
            for (auto& slot : Sub_Attr[k]) slot = 0;
            Sub_Attr[k][0] = 15;
        }
        v.Col_Line_Count = 5;
    }
    Collar_Values v;
    const Top_Collar_Texts loaded{"0.3", "0.2", "0.1", "0.1"};
};

TEST_F(Top_Collar, TheWorkedOutlineDraftsThePinnedCollarInAnyOrderAndDirection) {
    const int orders[][5] = {{0, 1, 2, 3, 4}, {3, 1, 4, 0, 2}};
    for (const auto& order : orders)
        for (bool reversed : {false, true}) {
            SCOPED_TRACE(std::to_string(order[0]) + (reversed ? " reversed" : ""));
            Put(order, reversed);
            外周線抽出_衿(v);
            ASSERT_EQ(Item_Count[2], 5);
            EXPECT_EQ(Sel_Count, 5);
            EXPECT_EQ(Gather_Count, 5);
            ASSERT_TRUE(Top_Collar_Draft(2, loaded));
            // The refused call follows the successful one, so the comparison below also shows that
            // it left the drafted lines as they were.
            EXPECT_FALSE(Top_Collar_Draft(1, loaded));
            // Where the draft lies is not pinned here. The offset carries its first point to
            // (300,000, 300,000), where Placed has it, so the shape and the order of the lines are
            // compared and not the position.
            const float dx = 300000 - Sub_X[1][1], dy = 300000 - Sub_Y[1][1];
            for (int k = 1; k <= 5; ++k) {
                ASSERT_EQ(Sub_Npts[k], int(Placed[k - 1].size())) << k;
                for (int j = 1; j <= Sub_Npts[k]; ++j) {
                    EXPECT_NEAR(Sub_X[k][j] + dx, Placed[k - 1][j - 1].first, 2) << k << "/" << j;
                    EXPECT_NEAR(Sub_Y[k][j] + dy, Placed[k - 1][j - 1].second, 2) << k << "/" << j;
                }
            }
        }
}

TEST_F(Top_Collar, SlashesOpenInTheDisplayUnitAndNeverGiveNaN) {
    const struct {
        const char* slash;
        float unit;
        bool turns;
    } cases[] = {{"0", 1, false}, {"1", 0.1f, true}, {"-1", 1, true}, {"500", 1, true}};
    const int order[5] = {0, 1, 2, 3, 4};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slash);
        Unit_Factor = c.unit;
        Put(order, false);
        外周線抽出_衿(v);
        ASSERT_TRUE(Top_Collar_Draft(2, {"0.3", "0.2", c.slash, "0"}));
        const float x = Sub_X[3][1], y = Sub_Y[3][1];
        // A second draft on the same extracted outline, with both slashes at 0, gives the position
        // to compare with. It overwrites the working lines, which is why x and y were saved first.
        ASSERT_TRUE(Top_Collar_Draft(2, {"0.3", "0.2", "0", "0"}));
        // A comparison with NaN is false, so in the row that expects no turn the distance check
        // alone would pass on a NaN.
        EXPECT_TRUE(std::isfinite(x) && std::isfinite(y));
        EXPECT_EQ(std::hypot(x - Sub_X[3][1], y - Sub_Y[3][1]) > 1, c.turns);
    }
}

TEST_F(Top_Collar, TheHandOverNamesTheLayerOneSlotsAndArmsThePlacing) {
    const int order[5] = {0, 1, 2, 3, 4};
    Put(order, false);
    外周線抽出_衿(v);
    ASSERT_TRUE(Top_Collar_Draft(2, loaded));
    Line_Count[1] = 7;
    Top_Collar_Hand_Over(v);
    EXPECT_EQ(Tool_Mode, Mode_Place_Piece);
    EXPECT_EQ(Cmd_Name, "Grup移動");
    EXPECT_EQ(Placing, -1);
    // With 7 lines in layer 1 the collar is to land in slots 8 to 12, and the selection names
    // those slots before the lines are there.
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(Sel_List[i], 7 + i);
    // The first line has the four points of Placed[0], and its first point is the grip by which
    // the piece is placed.
    EXPECT_EQ(Aux_Count[1], 4);
    EXPECT_FLOAT_EQ(Grip_X, Piece_X[1][1]);
    EXPECT_EQ(Piece_Name[1].size(), 5u);
    // The group is the five-character name read as a number, small enough for a float to hold
    // exactly.
    EXPECT_FLOAT_EQ(Piece_Group[1], float(std::stod(Piece_Name[1])));
    EXPECT_EQ(Piece_Name[2], "        ");
}

// ---- the real windows ----

class Top_Collar_Window : public Hand_Drafting_Test {
protected:
    void SetUp() override {
        Hand_Drafting_Test::SetUp();
        gestures->Set_Up(0.001f, -100000, -100000);
        // These lines repeat Outline, whose middles the test clicks, so a change to one needs the
        // same change to the other.
        Put_Line(1, {{0, 100000}, {90000, 100000}});
        Put_Line(2, {{90000, 100000}, {170000, 50000}});
        Put_Line(3, {{170000, 50000}, {170000, 0}});
        Put_Line(4, {{170000, 0}, {0, 0}});
        Put_Line(5, {{0, 0}, {0, 100000}});
        for (int k = 1; k <= 5; ++k) Line_Attr[1][k][0] = 15;
    }
    void TearDown() override {
        platform::Forms::Unload<class F表衿>();
        Hand_Drafting_Test::TearDown();
    }
};

TEST_F(Top_Collar_Window, ShiftClicksRowThirtyFourAndTheRunImagePlaceTheCollarAsOneStep) {
    Cur_Layer = 1;
    for (const Pts& line : Outline)
        gestures->Click((line.front().first + line.back().first) / 2, (line.front().second + line.back().second) / 2,
                        Canvas_Gestures::Left, Canvas_Gestures::Shift);
    gestures->Click(700000, 500000, Canvas_Gestures::Right);
    ASSERT_EQ(Sel_Count, 5);
    form->Pic一括Menu.Move(0, 0, 1575, 37 * 20 * 15);
    form->Pic一括Menu.Scale(0, 0, 100, 37);
    Click_Drawn_Row(form->Pic一括Menu, 34);
    ASSERT_TRUE(platform::Forms::Loaded<class F表衿>());
    class F表衿& w = F表衿();
    EXPECT_EQ(w.values.Col_Mirrored, 0);
    // With Col_Mirrored at 0 the window offers 実行2 and hides 実行1, so the run below has to press
    // 実行2.
    EXPECT_TRUE(w.Img実行2.Visible());
    EXPECT_FALSE(w.Img実行1.Visible());
    platform::Simulate::Mouse_Down(w.Img実行2, 1, 1);
    platform::Simulate::Mouse_Up(w.Img実行2, 1, 1);
    // The run hides the collar window, and the work goes on with placing the piece on the drafting
    // canvas.
    EXPECT_FALSE(w.Visible());
    ASSERT_EQ(Tool_Mode, Mode_Place_Piece);
    // Snapping could pull the click to a nearby point, while Placed expects the first point to
    // land at (300,000, 300,000).
    Snap_On = 0;
    for (int k = 0; k < 4; ++k) gestures->Move(300000, 300000, 0, 0);
    gestures->Click(300000, 300000);
    ASSERT_EQ(Line_Count[1], 10);
    for (int k = 0; k < 5; ++k) {
        std::vector<std::pair<float, float>> expected(Placed[k].begin(), Placed[k].end());
        ASSERT_EQ(Line_Npts[1][6 + k], int(expected.size()));
        for (std::size_t j = 0; j < expected.size(); ++j) {
            EXPECT_NEAR(Line_X[1][6 + k][j + 1], expected[j].first, 2) << k << "/" << j;
            EXPECT_NEAR(Line_Y[1][6 + k][j + 1], expected[j].second, 2) << k << "/" << j;
        }
        EXPECT_EQ(Line_Group[1][6 + k], Line_Group[1][6]);
    }
    // The five placed lines go in a single undo step, and the drawn outline is left.
    Undo_Back();
    EXPECT_EQ(Line_Count[1], 5);
}

}  // namespace
