/*
 * Checks how a curve through control points is sampled, measured and thinned. Control points count
 * from 0 and sampled points from 1; each span normally gives ten samples in Curve_X and Curve_Y.
 * When the curve cannot be completed, the control polygon goes to the Work arrays instead.
 * Curve_Length then thins the samples in place, so it has to follow an evaluation.
 */
#include <cmath>

#include "core/geometry/spline.h"
#include "geometry_fixture.h"

namespace {

class Spline_Test : public Geometry_Test {
protected:
    // Asks for the length during one evaluation only; clearing the request keeps it from reaching
    // a later direct call of Spline_Evaluate.
    static void Measure() {
        Curve_Len_Req = 1;
        Spline_Evaluate();
        Curve_Len_Req = 0;
    }
};

TEST_F(Spline_Test, TwoPointsGiveTenPointsAndTheirLength) {
    Set_Ctrl({{0, 0}, {900, 0}});
    Work_Count = 77;
    Measure();
    ASSERT_EQ(Curve_Count, 10);
    for (int i = 1; i <= 10; ++i) {
        // Ten points divide the span into nine steps of 100: point 1 lies at 0 and point 10 at
        // 900.
        EXPECT_NEAR(Curve_X[i], 100.0f * (i - 1), 0.001) << i;
        EXPECT_EQ(Curve_Y[i], 0.0f);
    }
    EXPECT_DOUBLE_EQ(Len_Result, 900.0);
    EXPECT_EQ(Work_Count, 77);  // nothing drawn
}

TEST_F(Spline_Test, ThreePointsDoubleTheMiddleKnot) {
    Set_Ctrl({{0, 0}, {1000, 1000}, {2000, 0}});
    Measure();
    ASSERT_EQ(Curve_Count, 20);
    // Point 10 ends the first span and point 11 starts the second, so both lie on the middle
    // control point.
    EXPECT_NEAR(Curve_X[10], 1000, 0.01);
    EXPECT_NEAR(Curve_Y[10], 1000, 0.01);
    EXPECT_NEAR(Curve_X[11], 1000, 0.01);
    EXPECT_NEAR(Curve_Y[11], 1000, 0.01);
    EXPECT_EQ(Curve_X[1], 0.0f);
    EXPECT_EQ(Curve_Y[1], 0.0f);
    EXPECT_EQ(Curve_X[20], 2000.0f);
    EXPECT_EQ(Curve_Y[20], 0.0f);
    // Symmetric about the middle, and bulging beyond the control polygon near the knot.
    EXPECT_NEAR(Curve_X[5] + Curve_X[16], 2000, 0.05);
    // Mirrored samples have indices that add up to 21, as 5 and 16 do.
    EXPECT_NEAR(Curve_Y[5], Curve_Y[16], 0.05);
}

TEST_F(Spline_Test, EverySpanGivesTenPointsWhateverTheScale) {
    struct Case {
        const char* name;
        float step;
    } const cases[] = {{"small drawing", 1000}, {"metres apart", 700000}, {"far apart", 3000000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i <= 32; ++i) {
            Ctrl_X[i] = c.step * i;
            Ctrl_Y[i] = (i % 2) * c.step * 0.3f;
        }
        // The count is the index of the last control point, which equals the number of spans: 33
        // points, 32 spans, 320 samples.
        Ctrl_Count = 32;
        Measure();
        EXPECT_EQ(Curve_Count, 320);
        EXPECT_EQ(Curve_X[320], Ctrl_X[32]);
        EXPECT_EQ(Curve_Y[320], Ctrl_Y[32]);
        EXPECT_TRUE(std::isfinite(Len_Result));
    }
}

TEST_F(Spline_Test, MoreThan32SpansChangeNothing) {
    Curve_Count = 5;
    Curve_X[1] = 42;
    for (int i = 0; i <= 33; ++i) {
        Ctrl_X[i] = 1000.0f * i;
        Ctrl_Y[i] = 0;
    }
    // One span more than the limit; the markers in Curve_Count and Curve_X must outlive the call.
    Ctrl_Count = 33;
    Spline_Evaluate();
    EXPECT_EQ(Curve_Count, 5);
    EXPECT_EQ(Curve_X[1], 42);
}

TEST_F(Spline_Test, CoincidingPointsDrawTheControlPolygon) {
    Set_Ctrl({{0, 0}, {0, 0}, {500, 0}});
    Measure();
    EXPECT_EQ(Curve_Count, 0);
    // The first span has no length, so the three control points appear as work points 1 to 3, the
    // coinciding pair included.
    ASSERT_EQ(Work_Count, 3);
    EXPECT_EQ(Work_X[1], 0);
    EXPECT_EQ(Work_X[2], 0);
    EXPECT_EQ(Work_X[3], 500);
}

TEST_F(Spline_Test, DegenerateControlCounts) {
    Ctrl_Count = -1;
    Spline_Evaluate();
    EXPECT_EQ(Curve_Count, 0);
    EXPECT_EQ(Work_Count, 0);

    Set_Ctrl({{7, 8}});
    Measure();
    EXPECT_EQ(Curve_Count, 0);
    EXPECT_DOUBLE_EQ(Len_Result, 0.0);
}

TEST_F(Spline_Test, ShortSpansGiveMorePoints) {
    // A span of 0.45 units: parameter steps of 0.05 fit 2 more times into the 0.1 slack. The
    // straight span puts each point at its parameter, the two past the tenth included.
    Set_Ctrl({{0, 0}, {0.45f, 0}});
    Measure();
    ASSERT_EQ(Curve_Count, 12);
    for (int i = 2; i <= 11; ++i) EXPECT_NEAR(Curve_X[i], 0.05f * (i - 1), 1e-6) << i;
    // The last sample is set to the end point itself, so X steps back from 0.5 at point 11 to
    // 0.45.
    EXPECT_EQ(Curve_X[12], 0.45f);
    EXPECT_FLOAT_EQ(Param_T, 0.6f);
}

TEST_F(Spline_Test, MorePointsThanTheBufferHoldsEndAtTheFirstThatDoesNotFit) {
    // 32 straight spans of 9/64 units, parameter steps of 1/64, give 16 points each, 512 in
    // all: 20 spans fill 320 places, the 21st fits ten more, and its eleventh point (parameter
    // 2.8125 + 10/64) ends the evaluation with the control polygon.
    const float h = 9.0f / 64;
    for (int i = 0; i <= 32; ++i) {
        Ctrl_X[i] = h * i;
        Ctrl_Y[i] = 0;
    }
    Ctrl_Count = 32;
    EXPECT_EQ(Spline_Evaluate(), Spline_Outcome::Polygon);
    EXPECT_EQ(Curve_Count, Poly_Capacity);
    // Sample 321 opens the 21st span, at 20 * 9/64 = 2.8125.
    EXPECT_NEAR(Curve_X[321], 2.8125f, 1e-5);
    EXPECT_NEAR(Curve_X[Poly_Capacity], 2.8125f + 9.0f / 64, 1e-5);
    EXPECT_EQ(Spl_X, Curve_X[Poly_Capacity]);
    EXPECT_EQ(Spl_PrevX, Curve_X[Poly_Capacity]);
    EXPECT_NEAR(Param_T, 2.8125f + 10.0f / 64, 1e-5);
    ASSERT_EQ(Work_Count, 33);
    EXPECT_EQ(Work_X[33], 4.5f);
}

TEST_F(Spline_Test, ThinningDropsTheDoubledKnot) {
    Set_Ctrl({{0, 0}, {1000, 1000}, {2000, 0}});
    Measure();
    Curve_Length();
    // Of the 20 samples only one of the pair on the middle knot goes.
    EXPECT_EQ(Curve_Count, 19);
    EXPECT_EQ(Kept_Npts, Curve_Count);
    EXPECT_EQ(Curve_X[1], 0);
    EXPECT_EQ(Curve_X[19], 2000);
    EXPECT_EQ(Curve_Y[19], 0);
    for (int i = 1; i < Curve_Count; ++i)
        EXPECT_GT(std::hypot(Curve_X[i + 1] - Curve_X[i], Curve_Y[i + 1] - Curve_Y[i]), 10) << i;
}

TEST_F(Spline_Test, ThinningATinyCurveKeepsItsEnds) {
    Set_Ctrl({{0, 0}, {30, 20}, {60, 0}});
    Measure();
    Curve_Length();
    // Neighbouring samples lie only about 4 units apart here, and everything between the two ends
    // is dropped.
    ASSERT_EQ(Curve_Count, 2);
    EXPECT_EQ(Curve_X[1], 0);
    EXPECT_EQ(Curve_X[2], 60);
    EXPECT_EQ(Curve_Y[2], 0);
}

}  // namespace
