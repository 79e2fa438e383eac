// The block window's geometry: its circle-line crossing, the point along a segment, the
// resampling of polyline 0 and the Bezier samples, and the toolkit's routines as the block
// window carries them, beside the collar window's copies.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/basic/shared_state.h"
#include "core/model/registers.h"
#include "generators/autopanel/block_drafting.h"

namespace {

class Block_Geometry : public ::testing::Test {
protected:
    void SetUp() override { basic::Reset_Shared_State(); }
    Block_Drafting g;
};

// Aux polylines count from 1, so point i of the list goes to index i + 1 and index 0 stays
// untouched.
void Load_Aux0(const std::vector<std::vector<float>>& points) {
    Aux_Count[0] = std::int16_t(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        Aux_X[0][i + 1] = points[i][0];
        Aux_Y[0][i + 1] = points[i][1];
    }
}

// D is the discriminant of the crossing's quadratic, rounded to a whole number with halves going
// to the even one. For radius 20 and y = 12 it is 4 x (400 - 144) = 1024, so x = 32 / 2 = 16
// either way. For radius 0.625 and y = 0.125 it is 1.5, rounded to 2, so x = 1.4142 / 2 = 0.7071.
// The vertical line has no slope and yields y directly: the root of 400 - 25 is 19.3649.
TEST_F(Block_Geometry, CircleLineGivesTheLargerXOrTheUpperPointFirst) {
    struct Case {
        const char* name;
        float radius, x1, y1, x2, y2;  // circle about (0, 0), the line
        bool met;
        std::vector<float> want;  // Pt_X1, Pt_Y1, Pt_X2, Pt_Y2
    };
    // A miss must leave the four result registers as they were, so they are preset to 9 and
    // expected back; the caller learns of the miss from the return value alone.
    const std::vector<float> kept = {9, 9, 9, 9};
    const std::vector<Case> cases = {
        {"horizontal: D 1024", 20, 0, 12, 999999, 12, true, {16, 12, -16, 12}},
        {"vertical x = 5", 20, 5, 0, 5, 1, true, {5, -19.3649f, 5, 19.3649f}},
        {"D beyond 16 bits", 200, -1, 0, 1, 0, true, {200, 0, -200, 0}},
        {"D 0.5 rounds to 0", 0.375f, 0, 0.125f, 1, 0.125f, true, {0, 0.125f, 0, 0.125f}},
        {"D 1.5 rounds to 2", 0.625f, 0, 0.125f, 1, 0.125f, true, {0.7071068f, 0.125f, -0.7071068f, 0.125f}},
        {"horizontal miss", 20, 0, 21, 1, 21, false, kept},
        {"vertical miss", 20, 21, 0, 21, 1, false, kept},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Pt_X0 = Pt_Y0 = 0;
        Radius = c.radius;
        Box_X1 = c.x1, Box_Y1 = c.y1, Box_X2 = c.x2, Box_Y2 = c.y2;
        Pt_X1 = Pt_Y1 = Pt_X2 = Pt_Y2 = 9;
        EXPECT_EQ(g.Block_Circle_Line(), c.met);
        EXPECT_NEAR(Pt_X1, c.want[0], 1e-4);
        EXPECT_NEAR(Pt_Y1, c.want[1], 1e-4);
        EXPECT_NEAR(Pt_X2, c.want[2], 1e-4);
        EXPECT_NEAR(Pt_Y2, c.want[3], 1e-4);
    }
}

TEST_F(Block_Geometry, PointsAlongASegmentAndOnItsPerpendicular) {
    // The segment is 5 long with direction (0.6, 0.8), so 2.5 gives (1.5, 2) and 10 gives (6, 8):
    // the distance is not cut off at the end.
    Geo_X1 = 0, Geo_Y1 = 0, Geo_X2 = 3, Geo_Y2 = 4;
    Dist_Arg = 2.5;
    g.線上に点を求める();
    EXPECT_NEAR(Geo_RX, 1.5, 1e-6);
    EXPECT_NEAR(Geo_RY, 2, 1e-6);
    Dist_Arg = 10;  // past the end
    g.線上に点を求める();
    EXPECT_NEAR(Geo_RX, 6, 1e-6);
    EXPECT_NEAR(Geo_RY, 8, 1e-6);

    // The block window's perpendicular is the toolkit's.
    const std::vector<std::vector<float>> want = {{7, 7}, {2, 0}, {-2, 0}, {2, 10}, {-2, 10}, {7, 7}};
    // Flags 1 and 2 set the point off from the segment's start, to +x and -x on this upright
    // segment; 3 and 4 do the same from its end. For 0 and 5 nothing is written, so the preset 7
    // remains.
    for (int flag = 0; flag <= 5; ++flag) {
        SCOPED_TRACE("flag " + std::to_string(flag));
        Geo_X1 = 0, Geo_Y1 = 0, Geo_X2 = 0, Geo_Y2 = 10;
        Dist_Arg = 2;
        Work_Flag = std::int16_t(flag);
        Geo_RX = Geo_RY = 7;
        g.Auto_垂線を立てる();
        EXPECT_NEAR(Geo_RX, want[flag][0], 1e-6);
        EXPECT_NEAR(Geo_RY, want[flag][1], 1e-6);
    }
}

TEST_F(Block_Geometry, SegmentsThatDivideByZeroThrowAndWriteNothing) {
    Geo_RX = Geo_RY = 7;
    Geo_X1 = Geo_X2 = 3, Geo_Y1 = Geo_Y2 = 4;
    Dist_Arg = 1;
    EXPECT_THROW(g.線上に点を求める(), Toolkit_Error);
    // Both Y values are still 4, so the segment now has a length but no rise, and the
    // perpendicular's slope is what divides by zero.
    Geo_X2 = 5;  // horizontal
    Work_Flag = 1;
    EXPECT_THROW(g.Auto_垂線を立てる(), Toolkit_Error);
    EXPECT_EQ(Geo_RX, 7);
    EXPECT_EQ(Geo_RY, 7);
}

// The polyline is 20 long. A length of 15 uses up the first segment of 10 and leaves 5 for the
// second, which starts at point 2, hence (10, 5). The presets 5 and 9 are markers in registers
// that the collar window's copy uses as scratch.
TEST_F(Block_Geometry, BlockPairAlongPolyline0LeavesTheCollarRegistersAlone) {
    Load_Aux0({{0, 0}, {10, 0}, {10, 10}});
    Val_A = Val_B = Tmp_E = Tmp_F = 5;
    Work_Idx = 9;
    g.Req_Length = 15;
    g.Auto_DLX曲線上に距離指定の点を求める();
    EXPECT_EQ(g.Seg_Index, 1);
    EXPECT_EQ(Idx_Point, 2);
    EXPECT_EQ(Cur_Point, 2);
    EXPECT_NEAR(Dist_Arg, 5, 1e-6);
    EXPECT_NEAR(Geo_RX, 10, 1e-6);
    EXPECT_NEAR(Geo_RY, 5, 1e-6);
    EXPECT_NEAR(Min_Dist, 10, 1e-6);
    EXPECT_EQ(Work_Idx, 9);
    EXPECT_EQ(Val_A, 5);
    EXPECT_EQ(Val_B, 5);
    EXPECT_EQ(Tmp_E, 5);
    EXPECT_EQ(Tmp_F, 5);

    // The collar window's copy writes its scratch registers; the block window's clears its
    // result before a failing step.
    g.Eri_Cut_Len = 15;
    g.DLX曲線上に距離指定の点を求める();
    EXPECT_EQ(Work_Idx, 1);
    EXPECT_NE(Val_B, 5);
    EXPECT_NEAR(Tmp_F, 10, 1e-6);
    Idx_Point = 3;  // no segment after the last point
    // The collar window's copy has to be tried first: it leaves the 10 of the previous result in
    // place, while the block window's sets the result to 0.
    EXPECT_THROW(g.DLX直線上に距離指定の点を求める(), Toolkit_Error);
    EXPECT_NEAR(Geo_RX, 10, 1e-6);
    EXPECT_THROW(g.Auto_DLX直線上に距離指定の点を求める(), Toolkit_Error);
    EXPECT_EQ(Geo_RX, 0);
    EXPECT_EQ(Geo_RY, 0);
}

// Lengths are measured from whichever end comes first after the reversal. Forward, 5 and 15 fall
// on (5, 0) and (10, 5); reversed, the walk starts at (10, 10), so 5 falls on (10, 5) and 15 goes
// 10 to the corner and 5 beyond it, to (5, 0).
TEST_F(Block_Geometry, CurveResampleStartsOnPoint1AndReversesOnce) {
    struct Case {
        const char* name;
        bool reverse;
        std::vector<std::vector<float>> want;  // control points 1..3
    };
    const std::vector<Case> cases = {
        {"forward", false, {{0, 0}, {5, 0}, {10, 5}}},
        {"reversed", true, {{10, 10}, {10, 5}, {5, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Loaded anew for each case, because a reversed resample leaves the polyline itself turned
        // round.
        Load_Aux0({{0, 0}, {10, 0}, {10, 10}});
        g.Resample_Lengths[1] = 99;  // never read: point 1 is the polyline's
        g.Resample_Lengths[2] = 5;
        g.Resample_Lengths[3] = 15;
        g.Resample_Count = 3;
        g.Resample_Reverse = c.reverse;
        // A marker: the resample writes control points but not their count, so a caller must set
        // Ctrl_Count itself before evaluating a curve through them.
        Ctrl_Count = 11;
        g.Curve_Resample();
        for (int i = 1; i <= 3; ++i) {
            EXPECT_NEAR(Ctrl_X[i], c.want[i - 1][0], 1e-5);
            EXPECT_NEAR(Ctrl_Y[i], c.want[i - 1][1], 1e-5);
        }
        // The request to reverse holds for one call only and has to be set again for the next.
        EXPECT_FALSE(g.Resample_Reverse);
        EXPECT_EQ(Ctrl_Count, 11);
        EXPECT_EQ(Aux_X[0][1], c.reverse ? 10 : 0);  // reversed in place
        EXPECT_EQ(Aux_Y[0][1], c.reverse ? 10 : 0);
    }
}

// A group takes 4 control points and shares its last with the next group, so 4 points make one
// group and 7 make two. The shared point is sampled by both, which gives 42 samples and not 41.
TEST_F(Block_Geometry, BezierSamplesTwentyOnePointsAGroupWithTheirLength) {
    struct Case {
        const char* name;
        std::vector<std::vector<float>> control;
        int count;
    };
    const std::vector<Case> cases = {
        {"one group", {{0, 0}, {0, 10}, {10, 10}, {10, 0}}, 21},
        {"two groups", {{0, 0}, {0, 10}, {10, 10}, {10, 0}, {10, -10}, {20, -10}, {20, 0}}, 42},
        {"three points: none", {{0, 0}, {0, 10}, {10, 10}}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Ctrl_Count = std::int16_t(c.control.size());
        for (int i = 1; i <= Ctrl_Count; ++i) Ctrl_X[i] = c.control[i - 1][0], Ctrl_Y[i] = c.control[i - 1][1];
        // Preset to a value no length can have, so the 0 expected for three points shows that the
        // routine wrote it.
        Len_Result = -1;
        g.Bezier_Sample();
        ASSERT_EQ(Work_Count, c.count);
        if (c.count == 0) {
            EXPECT_EQ(Len_Result, 0);
            continue;
        }
        EXPECT_EQ(Curve_X[1], Ctrl_X[1]);
        EXPECT_EQ(Curve_Y[1], Ctrl_Y[1]);
        // t ends at 1.0000001 in single precision.
        EXPECT_NEAR(Curve_X[21], Ctrl_X[4], 1e-6 * 10);
        EXPECT_NEAR(Curve_Y[21], Ctrl_Y[4], 1e-6 * 10);
        EXPECT_NEAR(Curve_X[Work_Count], Ctrl_X[Ctrl_Count], 1e-6 * 20);
        double sum = 0;
        // Summing straight across the join of two groups is harmless, since samples 21 and 22
        // practically coincide.
        for (int i = 2; i <= Work_Count; ++i)
            sum += std::hypot(double(Curve_X[i]) - Curve_X[i - 1], double(Curve_Y[i]) - Curve_Y[i - 1]);
        EXPECT_NEAR(Len_Result, sum, 1e-5);
        // The samples of the symmetric arch are symmetric: a half-way sample at x = 5.
        EXPECT_NEAR(Curve_X[11], 5, 1e-5);
    }
}

}  // namespace
