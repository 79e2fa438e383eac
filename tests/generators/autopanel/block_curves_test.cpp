// The bodice's curves: the necklines fitted from the templates into line 0 of layer 0, and the
// armhole paths and their resampling at each variant's fractions of the armhole length.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/basic/shared_state.h"
#include "core/geometry/spline.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "generators/autopanel/block_drafting.h"
#include "block_test_support.h"

namespace {

class Block_Curves : public ::testing::Test {
protected:
    void SetUp() override { basic::Reset_Shared_State(); }
    Block_Drafting g;
};

TEST_F(Block_Curves, NecklinesStretchTheirTemplateBetweenTheSpanEnds) {
    struct Case {
        const char* name;
        float x1, y1, x2, y2;
        int count;
        std::vector<float> first, second, last;
    };
    const std::vector<Case> cases = {
        // Order A: the start is the lower end already.
        {"後衿ぐり", 10, 12.5, 19, 10, 6, {10, 12.5}, {13.3005, 12.3963}, {19, 10}},
        // Order B: the lower start is exchanged, so the curve runs from F to the centre front.
        {"前衿ぐり", 10, 17, 18, 10, 5, {18, 10}, {17.6348, 12.0444}, {10, 17}},
        {"後衿ぐり", 19, 10, 10, 12.5, 6, {10, 12.5}, {13.3005, 12.3963}, {19, 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name + std::string(" from ") + std::to_string(c.x1));
        g.Curve_Name = c.name;
        Grip_X = c.x1, Grip_Y = c.y1, Grip_X2 = c.x2, Grip_Y2 = c.y2;
        Line_Attr[0][0][4] = 7;
        Line_Group[0][0] = 5;
        g.Block_Curves();
        ASSERT_EQ(Line_Npts[0][0], c.count);
        EXPECT_NEAR(Line_X[0][0][1], c.first[0], 1e-4);
        EXPECT_NEAR(Line_Y[0][0][1], c.first[1], 1e-4);
        EXPECT_NEAR(Line_X[0][0][2], c.second[0], 1e-4);
        EXPECT_NEAR(Line_Y[0][0][2], c.second[1], 1e-4);
        EXPECT_EQ(Line_X[0][0][c.count], c.last[0]);
        EXPECT_EQ(Line_Y[0][0][c.count], c.last[1]);
        EXPECT_EQ(Ctrl_X[2], Line_X[0][0][2]);
        EXPECT_EQ(std::vector<std::int16_t>(Line_Attr[0][0], Line_Attr[0][0] + 7),
                  (std::vector<std::int16_t>{15, 0, 0, 1, 0, 0, 0}));
        EXPECT_EQ(Line_Group[0][0], 0);
        EXPECT_EQ(Line_Name[0][0], std::string(Line_Name_Width, ' '));
    }
    g.Curve_Name = "広BAH";  // no template of that name
    EXPECT_THROW(g.Block_Curves(), Toolkit_Error);
}

TEST_F(Block_Curves, ArmholePathsRunFromTheMovedBustPointToTheShoulder) {
    struct Case {
        const char* name;
        bool back;
        Block_Point shoulder, q;
        float moved_qx;
        Block_Point pull, cross, end;  // control points 2, 3, 4 of the Bezier
    };
    const std::vector<Case> cases = {
        // A horizontal shoulder puts R straight above U, so C lies straight below it at the
        // depth 0.26 x 20; the pull reaches 1.1 x (Q - C) back and lifts 1.1.
        {"back, level shoulder", true, {28, 10}, {33, 30}, 34, {27.4f, 28.9f}, {28, 15.2f}, {28, 10}},
        // Q left of C: the front pull goes (1 - 0.65) of the way further, on the bust line.
        {"front, bust point inside", false, {28, 10}, {20, 30}, 19, {15.85f, 30}, {28, 23.4f}, {28, 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        g.A = {19, 10};
        (c.back ? g.S : g.S2) = c.shoulder;
        g.Q = c.q;
        g.Curve_Name = c.back ? "広BAH" : "狭BAH";
        c.back ? g.AAAAAAA_B() : g.AAAAAAA_F();
        EXPECT_FLOAT_EQ(g.Q.x, c.moved_qx);
        const std::vector<Block_Point> want = {{c.moved_qx, c.q.y}, c.pull, c.cross, c.end};
        for (int i = 1; i <= 4; ++i) {
            EXPECT_NEAR(Ctrl_X[i], want[i - 1].x, 1e-4) << "control " << i;
            EXPECT_NEAR(Ctrl_Y[i], want[i - 1].y, 1e-4) << "control " << i;
        }
        ASSERT_EQ(Path_Count[0], 8);
        const int samples[8] = {1, 4, 7, 10, 13, 16, 19, 21};
        for (int i = 1; i <= 8; ++i) {
            EXPECT_EQ(Path_X[0][i], Curve_X[samples[i - 1]]);
            EXPECT_EQ(Path_Y[0][i], Curve_Y[samples[i - 1]]);
        }
    }
}

TEST_F(Block_Curves, ShoulderAboveTheNeckPointTurnsThePathTowardsTheNeckPoint) {
    g.A = {19, 10};
    g.S = {28, 8};
    g.Q = {33, 30};
    g.Curve_Name = "広BAH";
    g.AAAAAAA_B();
    // U is A: the path ends at A, and C lies on the perpendicular to the shoulder through A at
    // the depth below A.
    EXPECT_EQ(Ctrl_X[4], 19);
    EXPECT_EQ(Ctrl_Y[4], 10);
    EXPECT_NEAR(Ctrl_Y[3], 10 + 20 * 0.26f, 1e-4);
    EXPECT_NEAR((Ctrl_X[3] - 19) * (28 - 19) + (Ctrl_Y[3] - 10) * (8 - 10), 0, 1e-3);
}

// Each resampled armhole point lies at its fraction of the armhole length along the curve
// through the path: the back at .65, the front at 2/3 for point 6.
TEST_F(Block_Curves, ArmholesAreResampledAtTheirVariantsFractions) {
    ASSERT_TRUE(g.Block_Draft({}).drafted);
    const Block_Parts& drafted_lines = g.Parts();  // the path routines leave the tables alone
    struct Case {
        const char* variant;
        int part, line;
        std::vector<float> fractions;
    };
    const std::vector<Case> cases = {
        {"広BAH", 1, 5, {0.1f, 0.2f, 0.33f, 0.5f, 0.65f, 0.85f}},
        {"狭BAH", 3, 9, {0.1f, 0.2f, 0.33f, 0.5f, 0.66666666f, 0.85f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.variant);
        const bool back = c.part == 1;
        g.Q.x = back ? 33 : 34;
        g.Curve_Name = c.variant;
        back ? g.AAAAAAA_B() : g.AAAAAAA_F();
        for (int i = 1; i <= 8; ++i) Ctrl_X[i - 1] = Path_X[0][i], Ctrl_Y[i - 1] = Path_Y[0][i];
        Ctrl_Count = 7;
        Curve_Len_Req = 1;
        Spline_Evaluate();
        Curve_Len_Req = 0;
        const float length = back ? g.Armhole_Length_B : g.Armhole_Length_F;
        EXPECT_NEAR(Len_Result, length, 1e-4);
        Aux_Count[0] = Curve_Count;
        for (int i = 1; i <= Curve_Count; ++i) Aux_X[0][i] = Curve_X[i], Aux_Y[0][i] = Curve_Y[i];
        for (int i = 2; i <= 7; ++i) {
            const float x = drafted_lines.Part_X[c.part][c.line][i], y = drafted_lines.Part_Y[c.part][c.line][i];
            EXPECT_NEAR(Length_Along_Polyline0(x, y), c.fractions[i - 2] * length, 1e-3) << "point " << i;
        }
    }
}

}  // namespace
