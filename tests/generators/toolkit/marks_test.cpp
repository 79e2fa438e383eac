// The marks that generator windows put on their pieces: notches, automatic notches, buttons,
// button holes and the collar wing, point by point as they are registered.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/tool_state.h"
#include "core/basic/shared_state.h"
#include "core/model/registers.h"
#include "garment/marks.h"
#include "generators/toolkit/test_generator.h"
#include "output/out_line.h"

namespace {

using C = Registration_Copy;

// Gives each test cleared shared registers and unloads the forms afterwards. The routines under
// test take most of their input from globals such as Angle_Arg and Off_X and leave results in
// Piece_X, Ctrl_X or Geo_RX, so a value left by one test could change the next.
class Marks : public ::testing::Test {
protected:
    void SetUp() override { basic::Reset_Shared_State(); }
    void TearDown() override { platform::Forms::Unload_All(); }
    // The collar-type window with nothing registered yet.
    static Test_Generator<C::F衿1>& Collar() {
        auto& g = Generator<C::F衿1>();
        g.Gen_Piece_Count = 0;
        return g;
    }
};

// Delta_X and Delta_Y are in centimetres and the registered points are 10,000 times that: x 10
// becomes 100000, the stroke ends 1 cm lower at 90000, and the ring starts about 0.3 cm on the
// other side at 103000.
TEST_F(Marks, ANotchAt90DegreesRunsAlongXWithItsRingBeyondThePoint) {
    auto& g = Collar();
    Angle_Arg = 90;
    Delta_X = 10;
    Delta_Y = 20;
    g.記号_合印();
    ASSERT_EQ(g.Gen_Piece_Count, 1);
    ASSERT_EQ(Aux_Count[1], 13);
    EXPECT_FLOAT_EQ(Piece_X[1][1], 100000);
    EXPECT_FLOAT_EQ(Piece_X[1][2], 90000);
    EXPECT_FLOAT_EQ(Piece_Y[1][2], 200000);
    // Neighbouring floats near 100000 lie 1/128 (about 0.0078) apart, so these narrow margins
    // accept a single float value. Changing the order of the float arithmetic can fail them.
    EXPECT_NEAR(Piece_X[1][3], 103000.06, 0.004);
    EXPECT_FLOAT_EQ(Piece_Y[1][3], 200000);
    // The single-precision point 10.4200058 times 10,000.
    EXPECT_NEAR(Piece_X[1][8], 104200.055, 0.002);
    // The call overwrites its own input: 90 degrees comes back in radians, a full turn lower. A
    // caller must set Angle_Arg again before every mark.
    EXPECT_NEAR(Angle_Arg, 3.1415927 / 2 - 2 * 3.1415927, 1e-9);
    const std::int16_t attr[7] = {11, 0, 0, 0, 2, 0, 3};
    for (int s = 0; s < 7; ++s) EXPECT_EQ(Piece_Attr[1][s], attr[s]) << s;
    EXPECT_EQ(Ctrl_Count, 2);
}

// Piece line n's points as (x, y) pairs.
std::vector<std::pair<float, float>> Line_Points(int n) {
    std::vector<std::pair<float, float>> points;
    // Points are stored from index 1, but the returned vector counts from 0, so result[1] is point
    // 2.
    for (int j = 1; j <= Aux_Count[n]; ++j) points.emplace_back(Piece_X[n][j], Piece_Y[n][j]);
    return points;
}

TEST_F(Marks, NotchVariantsAgreeWhereTheyShould) {
    auto& g = Collar();
    // Sets all the inputs again on each call, because the routine rewrites Angle_Arg, and reads
    // back the newest line. Gen_Piece_Count is not reset between calls, so each notch gets a line
    // of its own.
    const auto notch = [&](double angle, const char* tool, bool placed) {
        Angle_Arg = angle;
        Delta_X = 10;
        Delta_Y = 20;
        Tool_Name = tool;
        if (placed)
            g.合印_角度と移動先を指定();
        else
            g.記号_合印();
        return Line_Points(g.Gen_Piece_Count);
    };
    const auto plain = notch(0, "", false);
    const auto full_turn = notch(360, "", false);
    // Asserted rather than expected, since the loop below indexes both vectors by the size of one.
    ASSERT_EQ(full_turn.size(), plain.size());
    for (std::size_t k = 0; k < plain.size(); ++k) {
        EXPECT_NEAR(full_turn[k].first, plain[k].first, 0.01) << k;
        EXPECT_NEAR(full_turn[k].second, plain[k].second, 0.01) << k;
    }
    // Compared exactly, without a margin: the placed 5 mm notch must give the same floats as the
    // plain one.
    EXPECT_EQ(notch(0, "合印_5mm", true), plain);
    const auto behind = notch(0, "合印_10mm", true);
    ASSERT_EQ(behind.size(), 13u);
    // The stroke's end stays where it was, while points 3 to 13 all move 5000 units, or 0.5 cm,
    // down in y.
    EXPECT_EQ(behind[1], plain[1]);
    for (int k = 2; k < 13; ++k) EXPECT_NEAR(behind[k].second, plain[k].second - 5000, 0.05) << k;
}

// These routines only leave a shape in Ctrl_X and Ctrl_Y, in centimetres. With the trace point at
// 5, the 15 mm mark puts the stroke's end at 5 + 1.5 = 6.5 and the ring's start at 5 - 1 = 4.
TEST_F(Marks, AutomaticNotchesLieAtTheTracePointTurnedHalfARound) {
    auto& g = Collar();
    Off_X[0][2] = 5;
    Off_Y[0][2] = 5;
    Angle_Work = 0;
    struct Case {
        const char* tool;
        bool joint;            // 合印_2線の接続点へ合印 instead of Auto_ノッチ作成
        float stroke_x;        // point 2
        float ring_x;          // point 3, where the ring starts
    };
    const Case cases[] = {
        {"合印_15mm", false, 6.5f, 4.0f},
        {"合印_10mm", false, 6.0f, 4.6999938f},
        {"合印_10mm", true, 6.0f, 4.1999938f},  // the ring 0.5 cm further out
        {"", true, 6.0f, 4.6999938f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tool) + (c.joint ? " joint" : ""));
        Tool_Name = c.tool;
        if (c.joint)
            g.合印_2線の接続点へ合印();
        else
            g.Mark_Members::Auto_ノッチ作成();
        EXPECT_EQ(Mark_Npts, 13);
        EXPECT_NEAR(Ctrl_X[1], 5, 1e-6);
        EXPECT_NEAR(Ctrl_X[2], c.stroke_x, 1e-5);
        EXPECT_NEAR(Ctrl_Y[2], 5, 1e-5);
        EXPECT_NEAR(Ctrl_X[3], c.ring_x, 1e-5);
        EXPECT_EQ(g.Gen_Piece_Count, 0);  // nothing registered
    }
    // Angle_Work 0 comes out as pi, which is why the strokes above run towards larger x.
    EXPECT_NEAR(Angle_Arg, 3.1415927, 1e-9);

    // Another name keeps the point count and collapses the shape onto the notch point.
    Mark_Npts = 7;
    // Moved away from 5 so that points left over from the loop cannot pass for the collapsed
    // shape.
    Off_X[0][2] = 8;
    Tool_Name = "合印_3mm";
    // The qualified name calls the Mark_Members version directly, whatever the window class
    // declares under the same name.
    g.Mark_Members::Auto_ノッチ作成();
    EXPECT_EQ(Mark_Npts, 7);
    EXPECT_FLOAT_EQ(g.Gen_Notch_X, 8);
    for (int k = 1; k <= 7; ++k) EXPECT_NEAR(Ctrl_X[k], 8, 1e-5) << k;
}

TEST_F(Marks, ButtonsAndHolesTurnByTheirWindowsDirection) {
    struct Case {
        const char* what;
        bool panel;
        bool hole;
        int points;
        float first_x, first_y;  // point 1 or, for the hole, point 2 (cm from the mark point)
    };
    const Case cases[] = {
        {"panel button by the mark angle", true, false, 33, 0, 0.5f},
        {"collar button by the button angle", false, false, 33, 0.5f, 0},
        {"hole by the mark angle", false, true, 12, 0, 0.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both branches are cast to the base because the two window types have no common type for
        // the conditional operator. The piece count is reached through r and the mark's values
        // through m.
        Piece_Registration& r = c.panel ? static_cast<Piece_Registration&>(Generator<C::Form袖>())
                                        : static_cast<Piece_Registration&>(Generator<C::F衿1>());
        Mark_Members& m = c.panel ? static_cast<Mark_Members&>(Generator<C::Form袖>())
                                  : static_cast<Mark_Members&>(Generator<C::F衿1>());
        r.Gen_Piece_Count = 0;
        m.Gen_Mark_X = 3;
        m.Gen_Mark_Y = 4;
        // The two angles differ so that reading the wrong one shows: 90 puts the panel button's
        // first point at (30000, 45000), while 0 puts the collar button's at (35000, 40000).
        m.Gen_Mark_Angle = 90;
        m.Gen_Button_Angle = 0;
        if (c.hole)
            m.記号_ネムリ穴();
        else
            m.記号_ボタン();
        ASSERT_EQ(Aux_Count[1], c.points);
        const int k = c.hole ? 2 : 1;
        EXPECT_NEAR(Piece_X[1][k], 30000 + c.first_x * 10000, 0.05);
        EXPECT_NEAR(Piece_Y[1][k], 40000 + c.first_y * 10000, 0.05);
        EXPECT_EQ(Piece_Attr[1][0], 8);
        EXPECT_EQ(Piece_Attr[1][2], 10);
        EXPECT_EQ(Piece_Attr[1][4], 2);
        // The hole has only 12 points, so indexes 29 and 31 exist for buttons alone.
        if (!c.hole) {
            // Once around: point 29 is point 1 again; point 31 is the centre.
            EXPECT_NEAR(Piece_X[1][29], Piece_X[1][1], 0.05);
            EXPECT_NEAR(Piece_X[1][31], 30000, 0.05);
            EXPECT_NEAR(Piece_Y[1][31], 40000, 0.05);
        }
    }
}

// The end point is left in Geo_RX and Geo_RY. From (2, 3) with length 4, angle 0 gives (2, 3 - 4)
// and angle 90 gives (2 + 4, 3), so the angle is measured from the upward direction towards larger
// x.
TEST_F(Marks, TheCollarWingEndsItsLengthFromTheNotchPoint) {
    auto& g = Collar();
    g.Gen_Notch_X = 2;
    g.Gen_Notch_Y = 3;
    g.Gen_Wing_Len = 4;
    g.Gen_Wing_Angle = 0;
    g.記号_羽衿();
    EXPECT_NEAR(Geo_RX, 2, 1e-5);
    EXPECT_NEAR(Geo_RY, -1, 1e-5);  // upwards
    g.Gen_Wing_Angle = 90;
    g.記号_羽衿();
    EXPECT_NEAR(Geo_RX, 6, 1e-5);
    EXPECT_NEAR(Geo_RY, 3, 1e-5);
    EXPECT_EQ(g.Gen_Piece_Count, 0);
}

}  // namespace
