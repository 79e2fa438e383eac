// The mark templates: their sizes and curve flags, the points the step rules give, and the
// sampled callout outlines lying on their ellipse and circle.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "garment/mark_shapes.h"

namespace {

TEST(Mark_Shapes, CountsAndCurveFlags) {
    const int counts[Mark_Shape_Count + 1] = {0, 8, 32, 31, 30, 22, 31, 17, 15, 32, 29, 31, 7, 7, 28};
    for (int cell = 1; cell <= Mark_Shape_Count; ++cell) {
        SCOPED_TRACE("cell " + std::to_string(cell));
        EXPECT_EQ(Mark_Shapes[cell].count, counts[cell]);
        EXPECT_EQ(Mark_Shapes[cell].curve, cell >= 9 && cell <= 11 ? 1 : 0);
    }
}

struct Point_Case {
    const char* name;
    int cell, k;
    double x, y;
};

TEST(Mark_Shapes, StepRulePoints) {
    const double s7 = 3.0 / 7.0;
    const Point_Case cases[] = {
        {"fine_zigzag_start_up", 5, 2, 0, 0.146},
        {"fine_zigzag_odd_on_base", 5, 3, 0.037, 0},
        {"fine_zigzag_even_up", 5, 20, 0.037 * 18, 0.146},
        {"fine_zigzag_last_up_again", 5, 22, 0.037 * 19, 0.146},
        {"zigzag_point_30", 6, 30, 0.045 * 28, 0.18},
        {"zigzag_last_on_base", 6, 31, 0.045 * 28, 0},
        {"cross_stitch_top_end", 7, 8, 3, -s7},
        {"cross_stitch_turn", 7, 9, 3 - s7 / 2, -s7 / 2},
        {"cross_stitch_far_end", 7, 10, 3, 0},
        {"cross_stitch_back", 7, 11, 6 * s7, -s7},
        {"cross_stitch_home", 7, 17, 0, -s7},
        {"sawtooth_tooth", 8, 2, 0.25, -0.5},
        {"sawtooth_end", 8, 15, 3.5, 0},
        {"loops_second_loop", 10, 5, 3, 0},
        {"loops_last_loop_top", 10, 27, 0.5 - 0.25, -0.3751},
        {"loops_end", 10, 29, 0, 0},
        {"plus_right_arm", 12, 4, 0.30305, 0},
        {"cross_last_arm", 13, 7, 0.21429, 0.21429},
    };
    for (const Point_Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(Mark_Shapes[c.cell].x[c.k], c.x, 1e-12);
        EXPECT_NEAR(Mark_Shapes[c.cell].y[c.k], c.y, 1e-12);
    }
}

// The listed outlines are samples of their ellipse and circle to four decimals: a mistyped
// point falls off the outline.
TEST(Mark_Shapes, SampledCalloutsLieOnTheirOutlines) {
    const Mark_Shape& oval = Mark_Shapes[3];
    for (int k = 1; k <= 28; ++k) {
        SCOPED_TRACE("oval point " + std::to_string(k + 1));
        const double u = (oval.x[k + 1] + 0.115) / 3.8878, v = (oval.y[k + 1] + 2.5186) / 1.44;
        EXPECT_NEAR(u * u + v * v, 1, 2e-4);
    }
    const Mark_Shape& pin = Mark_Shapes[4];
    EXPECT_EQ(pin.x[1], pin.x[30]);
    EXPECT_EQ(pin.y[1], pin.y[30]);
    for (int k = 2; k <= 29; ++k) {
        SCOPED_TRACE("pin point " + std::to_string(k));
        EXPECT_NEAR(std::hypot(pin.x[k] + 1.5, pin.y[k] + 1.5), 2.5, 2e-4);
    }
    // The rounded callout enters and leaves through the tail tip.
    EXPECT_EQ(Mark_Shapes[2].x[1], 0.129);
    EXPECT_EQ(Mark_Shapes[2].y[32], -0.16);
}

}  // namespace
