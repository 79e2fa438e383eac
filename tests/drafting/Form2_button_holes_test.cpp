// Laying a button-hole group along a picked line: where the group's mouse point lands (captured
// end, drop along the line, either end, ties, several points, a vertical line, a millimetre
// display), which way the group turns, what the new lines take over, and a full layer.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <utility>

#include "app/messages.h"
#include "app/options.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/canvas/hand_drafting_fixture.h"
#include "generators/autopanel/Form袖.h"

namespace {

class Button_Holes : public Hand_Drafting_Test {
protected:
    void SetUp() override {
        Hand_Drafting_Test::SetUp();
        Msg_Table_Build();
    }
    // A two-point mark from the mouse point one centimetre along the group's own +Y.
    static void One_Mark_At_Mouse() {
        Sel_Count = 1;
        Aux_Count[1] = 2;
        Aux_X[1][1] = Mouse_X;
        Aux_Y[1][1] = Mouse_Y;
        Aux_X[1][2] = Mouse_X;
        Aux_Y[1][2] = Mouse_Y + 10000;
    }
};

TEST_F(Button_Holes, MousePointLandsOnTheAnchorAndTheGroupRunsTowardsTheFarEnd) {
    struct Case {
        const char* name;
        Pairs line;
        float mx, my, drop, unit;
        float ax, ay;   // where the mouse point lands
        float ux, uy;   // direction of the group's +Y after the turn
    };
    const float h = std::sqrt(0.5f);
    const Case cases[] = {
        {"drop_2cm_from_the_nearer_end", {{0, 0}, {100000, 0}}, 90000, 1000, 2, 1, 80000, 0, -1, 0},
        {"no_drop_captured_end", {{0, 0}, {100000, 0}}, 90000, 1000, 0, 1, 100000, 0, -1, 0},
        {"nearer_first_end_reverses", {{0, 0}, {100000, 0}}, 10000, 1000, 0, 1, 0, 0, 1, 0},
        {"reversed_with_drop", {{0, 0}, {100000, 0}}, 10000, 1000, 2, 1, 20000, 0, 1, 0},
        {"tie_keeps_the_line_order", {{0, 0}, {100000, 0}}, 50000, 1000, 0, 1, 100000, 0, -1, 0},
        {"drop_in_millimetres", {{0, 0}, {100000, 0}}, 90000, 1000, 20, 0.1f, 80000, 0, -1, 0},
        {"vertical_line", {{0, 0}, {0, 100000}}, 1000, 90000, 2, 1, 0, 80000, 0, -1},
        // Drop from the copy's second point towards its first; the turn follows the chord.
        {"three_points", {{0, 0}, {50000, 0}, {50000, 50000}}, 50000, 49000, 2, 1, 30000, 0, -h, -h},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Line 1 through the case's points.
        Line_Count[1] = 0;
        Put_Line(1, {});
        Line_Npts[1][1] = static_cast<std::int16_t>(c.line.size());
        for (std::size_t k = 0; k < c.line.size(); ++k) {
            Line_X[1][1][k + 1] = c.line[k].first;
            Line_Y[1][1][k + 1] = c.line[k].second;
        }
        Cur_Line = 1;
        Mouse_X = c.mx;
        Mouse_Y = c.my;
        Button_Drop = c.drop;
        Unit_Factor = c.unit;
        One_Mark_At_Mouse();
        form->ボタン穴の配置_線へ吸着();
        ASSERT_EQ(Line_Count[1], 2);
        EXPECT_NEAR(Line_X[1][2][1], c.ax, 0.5);
        EXPECT_NEAR(Line_Y[1][2][1], c.ay, 0.5);
        EXPECT_NEAR(Line_X[1][2][2] - Line_X[1][2][1], 10000 * c.ux, 0.5);
        EXPECT_NEAR(Line_Y[1][2][2] - Line_Y[1][2][1], 10000 * c.uy, 0.5);
    }
}

TEST_F(Button_Holes, LinesTakeTheirRowsAttributesGroupAndText) {
    Put_Line(1, {{0, 0}, {100000, 0}});
    Cur_Line = 1;
    Mouse_X = 90000;
    Mouse_Y = 1000;
    Button_Drop = 0;
    Group_Value = 1234515;
    Sel_Count = 2;
    for (int i = 1; i <= 2; ++i) {
        Aux_Count[i] = 2;
        Aux_X[i][1] = 90000;
        Aux_Y[i][1] = 1000 + 5000 * i;
        Aux_X[i][2] = 91000;
        Aux_Y[i][2] = 1000 + 5000 * i;
        for (int s = 0; s < 7; ++s) Piece_Attr[i][s] = static_cast<std::int16_t>(10 * i + s);
    }
    Piece_Group[1] = 0;
    Piece_Group[2] = 777;
    Piece_Name[1] = "穴";
    Piece_Name[2] = "ボタン";
    Cur_Layer = 2;
    const int snapshots = Snapshots();
    form->ボタン穴の配置_線へ吸着();
    ASSERT_EQ(Line_Count[1], 3);
    for (int i = 1; i <= 2; ++i)
        for (int s = 0; s < 7; ++s) EXPECT_EQ(Line_Attr[1][1 + i][s], 10 * i + s);
    EXPECT_EQ(Line_Group[1][2], 1234515);
    EXPECT_EQ(Line_Group[1][3], 777);
    EXPECT_EQ(Line_Name[1][2], "穴");
    EXPECT_EQ(Line_Name[1][3], "ボタン");
    // A quarter turn about the click: 5,000 above it becomes 5,000 to its left.
    EXPECT_NEAR(Aux_X[1][1], 85000, 0.5);
    EXPECT_NEAR(Aux_Y[1][1], 1000, 0.5);
    EXPECT_NEAR(Line_X[1][2][1], 95000, 0.5);
    EXPECT_NEAR(Line_Y[1][2][1], 0, 0.5);
    EXPECT_EQ(Sel_Count, 0);
    EXPECT_EQ(Cur_Layer, 1);
    EXPECT_EQ(Cur_Line, 3);
    EXPECT_EQ(Snapshots(), snapshots + 2);
}

TEST_F(Button_Holes, GroupThatDoesNotFitPlacesNothing) {
    Put_Line(1, {{0, 0}, {100000, 0}});
    Line_Count[1] = Line_Capacity - 1;
    Cur_Line = 1;
    Mouse_X = 90000;
    Mouse_Y = 1000;
    Sel_Count = 2;
    Aux_Count[1] = Aux_Count[2] = 2;
    const int snapshots = Snapshots();
    form->ボタン穴の配置_線へ吸着();
    EXPECT_EQ(Line_Count[1], Line_Capacity - 1);
    EXPECT_EQ(Snapshots(), snapshots);
    EXPECT_EQ(form->info.Text(), Msg_Table[9]);
}

}  // namespace
