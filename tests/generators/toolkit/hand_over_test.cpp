// The hand-over of a registered piece to the drafting canvas: the selection it will take in
// layer 1, the grip point, the window closed and the canvas armed for placing; the fit of a
// collar to the picked necklines.
#include <gtest/gtest.h>

#include <cmath>

#include "app/modes.h"
#include "app/tool_state.h"
#include "commands/measure_along.h"
#include "commands/placing.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/canvas/canvas_move.h"
#include "drafting/canvas/hand_drafting_fixture.h"
#include "drafting/canvas/moving_copy.h"
#include "garment/collar_fit.h"
#include "generators/toolkit/piece_place.h"
#include "output/out_line.h"
#include "generators/toolkit/test_generator.h"

namespace {

using C = Registration_Copy;

class Hand_Over : public Hand_Drafting_Test {
protected:
    // Piece lines registered in centimetres: a 10 x 5 cm box outline of two lines.
    template <C Copy>
    static void Register_Box() {
        auto& g = Generator<Copy>();
        g.Gen_Piece_Count = 0;
        Ctrl_Count = 3;
        const float xs[] = {0, 10, 10}, ys[] = {0, 0, 5};
        for (int k = 1; k <= 3; ++k) {
            Ctrl_X[k] = xs[k - 1];
            Ctrl_Y[k] = ys[k - 1];
        }
        ASSERT_TRUE(g.線登録());
        Ctrl_X[1] = 10, Ctrl_Y[1] = 5, Ctrl_X[2] = 0, Ctrl_Y[2] = 5;
        ASSERT_TRUE(g.線登録());
    }
};

TEST_F(Hand_Over, ThePanelsCopyArmsPlacingWithTheBoxCentreAsGrip) {
    Put_Line(1, {{0, 0}, {1000, 0}});
    Put_Line(2, {{0, 0}, {0, 1000}});
    Register_Box<C::Form袖>();
    form->Enabled(false);
    Drag_Count = 7;
    Piece_Copy_Moved = true;
    Cmd_Name = "Grup移動";
    Generator<C::Form袖>().PackとOUT処理();
    EXPECT_EQ(Sel_Count, 2);
    EXPECT_EQ(Sel_List[1], 3);
    EXPECT_EQ(Sel_List[2], 4);
    EXPECT_FLOAT_EQ(Grip_X, 50000);
    EXPECT_FLOAT_EQ(Grip_Y, 25000);
    EXPECT_FALSE(platform::Forms::Loaded<Test_Generator<C::Form袖>>());
    EXPECT_TRUE(form->Enabled());
    EXPECT_EQ(Drag_Count, 0);
    EXPECT_FALSE(Piece_Copy_Moved);
    EXPECT_EQ(Placing, -1);
    EXPECT_EQ(Tool_Mode, Mode_Place_Piece);
    EXPECT_EQ(Cmd_Name, "一括_赤色表示しない");
}

TEST_F(Hand_Over, TheCollarTypeCopyEndsCurveMeasuringAndKeepsTheCommandName) {
    Put_Line(1, {{0, 0}, {400000, 0}});
    Register_Box<C::F衿1>();
    Curve_Len_Req = 1;
    Cmd_Name = "Grup移動";
    Generator<C::F衿1>().PackとOUT処理();
    EXPECT_EQ(Curve_Len_Req, 0);
    EXPECT_EQ(Cmd_Name, "Grup移動");
    EXPECT_EQ(Sel_Count, 2);
    EXPECT_EQ(Tool_Mode, Mode_Place_Piece);
    EXPECT_EQ(Placing, -1);
}

TEST_F(Hand_Over, NothingRegisteredGivesTheGripAtTheOrigin) {
    Grip_X = Grip_Y = 123;
    Generator<C::Form袖>().Gen_Piece_Count = 0;
    Generator<C::Form袖>().PackとOUT処理();
    EXPECT_EQ(Sel_Count, 0);
    EXPECT_FLOAT_EQ(Grip_X, 0);
    EXPECT_FLOAT_EQ(Grip_Y, 0);
    EXPECT_EQ(Tool_Mode, Mode_Place_Piece);
}

TEST_F(Hand_Over, NeckFitMovesEachSideOfTheSeamPointByItsLengthDifference) {
    auto& g = Generator<C::F衿1>();
    g.Gen_Piece_Count = 0;
    // Line 1 the collar's outer edge, line 2 the back neck edge ending at the seam point
    // x = 20 cm, line 3 the front neck edge from it.
    const float lines[3][3][2] = {{{0, 0}, {20.3f, 0}, {40, 0}}, {{0, 8}, {10, 8}, {20, 8}}, {{20, 8}, {30, 8}, {40, 8}}};
    for (const auto& line : lines) {
        Ctrl_Count = 3;
        for (int k = 1; k <= 3; ++k) {
            Ctrl_X[k] = line[k - 1][0];
            Ctrl_Y[k] = line[k - 1][1];
        }
        ASSERT_TRUE(g.線登録());
    }
    Gen_Len1 = 190000;  // line 2 is 200,000 long: the back side moves 10,000 right
    Gen_Len2 = 230000;  // line 3 is 200,000 long: the front side moves 30,000 right
    g.Neck_Fit_Check();
    EXPECT_FLOAT_EQ(Piece_X[1][1], 10000);
    EXPECT_FLOAT_EQ(Piece_X[1][2], 203000);  // within 0.5 cm of the seam point: stays
    EXPECT_FLOAT_EQ(Piece_X[1][3], 430000);
    EXPECT_FLOAT_EQ(Piece_X[2][2], 110000);
    EXPECT_FLOAT_EQ(Piece_X[2][3], 200000);
    EXPECT_FLOAT_EQ(Piece_X[3][1], 200000);
    EXPECT_FLOAT_EQ(Piece_X[3][3], 430000);
    EXPECT_EQ(Sel_Count, 3);
    EXPECT_EQ(Tool_Mode, Mode_Place_Piece);
}

TEST_F(Hand_Over, ARegisteredNotchIsPlacedWithItsPointsAsRegistered) {
    auto& g = Generator<C::F衿1>();
    g.Gen_Piece_Count = 0;
    Angle_Arg = 90;
    Delta_X = 10;
    Delta_Y = 20;
    g.記号_合印();
    Sel_Count = g.Gen_Piece_Count;
    Grip_X = Grip_Y = 0;
    Moving_Copy_At(0, 0, 0);  // the copy at the grip: the piece as registered
    Mouse_X = Mouse_Y = Box_X1 = Box_Y1 = 0;
    Tool_Name = "";
    Piece_Place();
    ASSERT_EQ(Line_Count[1], 1);
    ASSERT_EQ(Line_Npts[1][1], 13);
    EXPECT_FLOAT_EQ(Line_X[1][1][2], 90000);
    EXPECT_FLOAT_EQ(Line_Y[1][1][2], 200000);
    EXPECT_NEAR(Line_X[1][1][3], 103000.06, 0.004);
    EXPECT_NEAR(Line_X[1][1][8], 104200.055, 0.002);
    EXPECT_EQ(Line_Attr[1][1][0], 11);
    EXPECT_EQ(Line_Attr[1][1][6], 3);
}

TEST_F(Hand_Over, TheCollarStandIsSplitIntoTwoCurvesWithANotchAtTheJoint) {
    auto& g = Generator<C::F衿1>();
    g.Gen_Piece_Count = 0;
    // A stand 20 cm across rising 2 cm, split 8 cm along it; the second stand line above it.
    g.Stand_Last = 4;
    for (int k = 0; k <= 4; ++k) {
        g.Stand_X[k] = 5.0f * static_cast<float>(k);
        g.Stand_Y[k] = -0.5f * static_cast<float>(k);
    }
    g.Stand2_Last = 2;
    const float stand2[3][2] = {{0, -3}, {10, -4}, {20, -5}};
    for (int k = 0; k <= 2; ++k) g.Stand2_X[k] = stand2[k][0], g.Stand2_Y[k] = stand2[k][1];
    g.Stand_Split_Len = 8;
    g.Stand_Notches_Add();

    ASSERT_EQ(g.Gen_Piece_Count, 4);
    const double split_x = 8 / std::sqrt(1.01), split_y = -0.8 / std::sqrt(1.01);
    EXPECT_NEAR(g.Stand_Split_X, split_x, 0.01);
    EXPECT_NEAR(g.Stand_Split_Y, split_y, 0.01);
    // First piece from the stand's start to the split, second from the split to its end.
    EXPECT_EQ(Aux_Count[1], 5);
    EXPECT_EQ(Piece_Attr[1][3], 1);
    EXPECT_FLOAT_EQ(Piece_X[1][1], 0);
    EXPECT_NEAR(Piece_X[1][5], split_x * 10000, 100);
    EXPECT_EQ(Aux_Count[2], 5);
    EXPECT_NEAR(Piece_X[2][1], split_x * 10000, 100);
    EXPECT_FLOAT_EQ(Piece_X[2][5], 200000);
    EXPECT_FLOAT_EQ(Piece_Y[2][5], -20000);
    EXPECT_EQ(Aux_Count[3], 3);
    EXPECT_FLOAT_EQ(Piece_Y[3][3], -50000);
    // The notch: its point on the split, the stroke 1 cm across the stand, the ring 0.8 cm out.
    ASSERT_EQ(Aux_Count[4], 13);
    EXPECT_EQ(Piece_Attr[4][0], 11);
    EXPECT_EQ(Piece_Attr[4][6], 3);
    EXPECT_EQ(g.Gen_Part_Names[4], "SNPの合印");
    EXPECT_EQ(Tool_Name, "合印_10mm");
    const auto from_split = [&](int j) {
        return std::hypot(Piece_X[4][j] - split_x * 10000, Piece_Y[4][j] - split_y * 10000);
    };
    EXPECT_NEAR(from_split(1), 0, 100);
    EXPECT_NEAR(from_split(2), 10000, 100);
    EXPECT_NEAR(from_split(3), 8000, 100);
}

// A split past the stand's end lands on its end, and every point registered stays finite.
TEST_F(Hand_Over, ASplitPastTheStandsEndIsTakenAtItsEnd) {
    auto& g = Generator<C::F衿1>();
    g.Gen_Piece_Count = 0;
    g.Stand_Last = 2;
    const float stand[3][2] = {{0, 0}, {10, 1}, {20, 0}};
    for (int k = 0; k <= 2; ++k) g.Stand_X[k] = stand[k][0], g.Stand_Y[k] = stand[k][1];
    for (int k = 0; k <= 3; ++k) g.Stand2_X[k] = 5.0f * static_cast<float>(k), g.Stand2_Y[k] = -3;
    g.Stand_Split_Len = 25;
    g.Stand_Notches_Add(3, &Mark_Members::Auto_ノッチ作成);

    ASSERT_EQ(g.Gen_Piece_Count, 4);
    EXPECT_NEAR(g.Stand_Split_X, 20, 1e-4);
    EXPECT_NEAR(g.Stand_Split_Y, 0, 1e-4);
    EXPECT_NEAR(Piece_X[1][5], 200000, 1);
    EXPECT_EQ(Aux_Count[3], 4);
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= Aux_Count[i]; ++j)
            EXPECT_TRUE(std::isfinite(Piece_X[i][j]) && std::isfinite(Piece_Y[i][j])) << i << " " << j;
}

}  // namespace
