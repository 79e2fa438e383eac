// Standard curves fitted between two points, the armholes and the cubic Bezier sampling.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "commands/canvas_registers.h"
#include "core/geometry/geometry_fixture.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "garment/std_curve.h"

namespace {

// The standard-curve commands are driven here through the shared registers: a test fills control
// points, two grips or a pair of lines, calls the command, and reads the result back from the work
// arrays or from the line tables of layer 1. For the armholes the expected points are computed by
// Bezier_At from the control points that the command itself leaves in Ctrl_X and Ctrl_Y, so it can
// be called only after the command has run. The register arrays are read from index 1.
class Std_Curve_Test : public Geometry_Test {
protected:
    static void Grips(float x1, float y1, float x2, float y2) {
        Grip_X = x1; Grip_Y = y1;
        Grip_X2 = x2; Grip_Y2 = y2;
    }
    // Point t of the cubic Bezier of control points 1..4.
    static void Bezier_At(double t, double& x, double& y) {
        const double s = 1 - t;
        // The Bernstein weights, which sum to 1; at t = 0.5 they are 0.125, 0.375, 0.375 and
        // 0.125. Weight k belongs to control point k + 1 because the registers start at 1.
        const double b[4] = {s * s * s, 3 * t * s * s, 3 * t * t * s, t * t * t};
        x = y = 0;
        for (int k = 0; k < 4; ++k) {
            x += b[k] * Ctrl_X[k + 1];
            y += b[k] * Ctrl_Y[k + 1];
        }
    }
};

TEST_F(Std_Curve_Test, BezierSamplesGroupsOf21AndTheResampledCopy) {
    // Entry 0 is a filler that the loop skips. Point 4, (30000, 0), is both the end of the first
    // group and the start of the second.
    const float xs[8] = {0, 0, 10000, 20000, 30000, 40000, 50000, 60000};
    const float ys[8] = {0, 0, 30000, 0, 0, 10000, 20000, 20000};
    for (int k = 1; k <= 7; ++k) {
        Ctrl_X[k] = xs[k];
        Ctrl_Y[k] = ys[k];
    }
    Ctrl_Count = 4;
    Cur_Line = 5;
    Bezier_Cubic();
    ASSERT_EQ(Work_Count, 21);
    EXPECT_NEAR(Curve_X[21], 30000, 0.1);
    // Sample 11 of 21 is t = 0.5: 3750 + 7500 + 3750 = 15000. Point 1 adds nothing because its x
    // is 0.
    EXPECT_NEAR(Curve_X[11], 0.375 * 10000 + 0.375 * 20000 + 0.125 * 30000, 1);
    EXPECT_NEAR(Curve_Y[11], 0.375 * 30000, 1);
    EXPECT_EQ(Piece_Npts[5], 5);
    EXPECT_FLOAT_EQ(Piece_X[5][5], Curve_X[21]);

    // Seven points make two groups, since the second reuses point 4 and adds three. Each group
    // gives its own 21 samples, so the joint occurs twice, as samples 21 and 22.
    Ctrl_Count = 7;
    Bezier_Cubic();
    ASSERT_EQ(Work_Count, 42);
    EXPECT_NEAR(Curve_X[22], Curve_X[21], 0.1);
    EXPECT_NEAR(Curve_Y[22], Curve_Y[21], 0.1);
    EXPECT_NEAR(Curve_X[42], 60000, 1);
    // Nine points, not twice five: the resampled copy takes the joint of the two groups once.
    EXPECT_EQ(Piece_Npts[5], 9);
    EXPECT_FLOAT_EQ(Piece_X[5][9], Curve_X[42]);  // sample 42: t = 1 of group 2

    // The 3 is planted, so finding it again shows that the call did not write a new count for five
    // control points.
    Piece_Npts[5] = 3;
    Ctrl_Count = 5;  // not a whole number of groups: the count stays
    Bezier_Cubic();
    EXPECT_EQ(Piece_Npts[5], 3);
}

TEST_F(Std_Curve_Test, TemplatesScaledBetweenTheClicks) {
    struct Case {
        const char* name;
        const char* curve;
        float x1, y1, x2, y2;
        int count;
        int probe;
        float px, py;  // control point `probe` of the new line
    };
    const Case cases[] = {
        // Order A starts at the lower point: either click order gives template x 10,000.
        {"back_neck", "後衿ぐり", 300000, 300000, 382001, 275000, 6, 2, 330071.75f, 298962.828f},
        {"back_neck_reversed", "後衿ぐり", 382001, 275000, 300000, 300000, 6, 2, 330071.75f, 298962.828f},
        {"back_neck_last_exact", "後衿ぐり", 382001, 275000, 300000, 300000, 6, 6, 382001, 275000},
        // Order B starts at the higher point and leaves it steeply downward.
        {"front_neck", "前衿ぐり", 165000, 375000, 100000, 300000, 5, 2, 102967.102f, 321903.88f},
        // The second point left of the first: the armhole is mirrored.
        {"bah_mirrored", "BAH", 200000, 100000, 136495.81f, 307980.8f, 11, 3, 210902.69f, 178431.5f},
        // Both points at one height: every point on it.
        {"waist_flat", "ウエストカーブ", 0, 50000, 250000, 50000, 5, 4, 198000, 50000},
    };
    // The framework calls SetUp once per test, so each round calls it again to start from the
    // fixture's fresh state.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Std_Curve_Name = c.curve;
        Grips(c.x1, c.y1, c.x2, c.y2);
        // Group_Value is 0 while the source line gets group 7, so the 7 expected on the new line
        // can only have come from the source line.
        Group_Value = 0;
        Src_Layer = 1;
        Src_Line = Add_Line(1, {{0, 0}, {1, 1}});
        Line_Group[1][Src_Line] = 7;
        Cur_Style = 2;
        Point_Disp = 1;
        Std_Curve_Tool();
        const int line = Line_Count[1];
        ASSERT_EQ(line, Src_Line + 1);
        EXPECT_EQ(Cur_Line, line);
        ASSERT_EQ(Line_Npts[1][line], c.count);
        EXPECT_NEAR(Line_X[1][line][c.probe], c.px, 0.5);
        EXPECT_NEAR(Line_Y[1][line][c.probe], c.py, 0.5);
        EXPECT_EQ(Line_Attr[1][line][0], 15);
        EXPECT_EQ(Line_Attr[1][line][1], 2);
        EXPECT_EQ(Line_Attr[1][line][3], 1);
        EXPECT_EQ(Line_Attr[1][line][4], 1);
        EXPECT_FLOAT_EQ(Line_Group[1][line], 7);
    }
}

TEST_F(Std_Curve_Test, NameWithoutTemplateOrFullLayerAddsNothing) {
    Grips(0, 0, 100000, 100000);
    Std_Curve_Name = "ダーツ処理";
    EXPECT_FALSE(Std_Curve_Known());
    Std_Curve_Tool();
    EXPECT_EQ(Line_Count[1], 0);
    Std_Curve_Name = "FAH";
    // Only the count is raised; it alone marks the layer as full, so no lines need to be filled
    // in.
    Line_Count[1] = Line_Capacity;
    Std_Curve_Tool();
    EXPECT_EQ(Line_Count[1], Line_Capacity);
    EXPECT_FLOAT_EQ(Grip_X, 0);
}

TEST_F(Std_Curve_Test, ArmholesFromShoulderAndSideLines) {
    struct Case {
        const char* name;
        const char* curve;
        bool back;
        float m2x, m2y, c3x, c3y;  // the control points 2 and 3 the curve is sampled from
        const char* cmd;
        // Numbers of the 21 samples that the seven points of the new line are taken from. Sample n
        // lies at t = (n - 1) * 0.05, so 13 is t = 0.6 and 12 is t = 0.55.
        int samples[7];
    };
    // Shoulder (100000,100000)-(0,100000), horizontal: P is its first point. Side line from
    // A = (150000, 300000) down. Front: R = (100000, 0), M = (96000, 180000), d = 54,000.
    // Back: D = 200,000, R = (100000, -100000), M = (96300, 174000), X3 = M.x (M left of A).
    const Case cases[] = {
        {"front_set_in", "丸付けFAH", false, 101000, 180000, 146900, 300000, "", {1, 5, 8, 13, 16, 19, 21}},
        {"front_flat", "平付けFAH", false, 101000, 180000, 146900, 286000, "", {1, 5, 8, 13, 16, 19, 21}},
        {"back_set_in", "丸付けBAH", true, 96300, 174000, 96300, 298000, "", {1, 5, 8, 12, 16, 19, 21}},
        {"back_flat", "平付けBAH", true, 96300, 174000, 96300, 282000, "", {1, 5, 8, 12, 16, 19, 21}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Cmd_Name = "";
        Std_Curve_Name = c.curve;
        Group_Value = 3;
        // The two input lines are handed over by number, the shoulder in Ref_Line and the side
        // line in Cur_Line. The command then overwrites Cur_Line with the number of the curve, 3.
        Ref_Line = static_cast<std::int16_t>(Add_Line(1, {{100000, 100000}, {0, 100000}}));
        Cur_Line = static_cast<std::int16_t>(Add_Line(1, {{150000, 500000}, {150000, 300000}}));
        if (c.back) Armhole_Back(); else Armhole_Front();
        ASSERT_EQ(Line_Count[1], 3);
        EXPECT_EQ(Cur_Line, 3);
        EXPECT_EQ(Cmd_Name, c.cmd);
        ASSERT_EQ(Line_Npts[1][3], 7);
        EXPECT_EQ(Line_Attr[1][3][0], 15);
        EXPECT_EQ(Line_Attr[1][3][3], 1);
        EXPECT_FLOAT_EQ(Line_Group[1][3], 3);
        // The control points are checked against fixed numbers first, because the sample checks
        // below are computed from them and would not notice a wrong one.
        EXPECT_NEAR(Ctrl_X[2], c.m2x, 1);
        EXPECT_NEAR(Ctrl_Y[2], c.m2y, 1);
        EXPECT_NEAR(Ctrl_X[3], c.c3x, 1);
        EXPECT_NEAR(Ctrl_Y[3], c.c3y, 1);
        for (int k = 1; k <= 7; ++k) {
            double x, y;
            Bezier_At((c.samples[k - 1] - 1) * 0.05, x, y);
            EXPECT_NEAR(Line_X[1][3][k], x, 1) << k;
            EXPECT_NEAR(Line_Y[1][3][k], y, 1) << k;
        }
        EXPECT_FLOAT_EQ(Line_X[1][3][7], 150000);
        EXPECT_FLOAT_EQ(Line_Y[1][3][1], 100000);
    }
}

TEST_F(Std_Curve_Test, BackArmholeLeftOfTheShoulderIsMens) {
    Cmd_Name = "";
    Std_Curve_Name = "丸付けBAH";
    Ref_Line = static_cast<std::int16_t>(Add_Line(1, {{100000, 100000}, {200000, 80000}}));
    Cur_Line = static_cast<std::int16_t>(Add_Line(1, {{150000, 300000}, {150000, 500000}}));
    Armhole_Back();
    EXPECT_EQ(Cmd_Name, "メンズ");
    EXPECT_EQ(Line_Count[1], 3);
}

}  // namespace
