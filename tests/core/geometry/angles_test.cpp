/*
 * Checks the crossing of two segments, the angle of a direction and the angle at the middle of
 * three points. The routines take no arguments: a test puts its input into shared registers, makes
 * the call and reads the answer from other registers. Some calls also overwrite their input, as
 * when the crossing exchanges the two segments, so every case sets its input again.
 */
#include <cmath>

#include "core/geometry/angles.h"
#include "geometry_fixture.h"

namespace {

class Angles_Test : public Geometry_Test {
protected:
    // Points 1 and 2 are the ends of the first segment, points 3 and 4 those of the second.
    static void Segments(float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                         float y4) {
        Geo_X1 = x1; Geo_Y1 = y1; Geo_X2 = x2; Geo_Y2 = y2;
        Geo_X3 = x3; Geo_Y3 = y3; Geo_X4 = x4; Geo_Y4 = y4;
    }
};

TEST_F(Angles_Test, Crossings) {
    // Parallel segments give the middle between their nearest ends: 1000 and 1005 give 1002.5.
    // With (0, 0)-(0, 50) and (100, 0)-(100, 50) equally near, the last pair wins and gives (100,
    // 25). Ends only 0.5 apart snap to the end of the first segment, x 1000, not to the true
    // crossing at 1000.5.
    struct Case {
        const char* name;
        float s[8];
        float x, y;
        bool parallel;
    } const cases[] = {
        {"horizontal and vertical", {0, 0, 1000, 0, 500, -500, 500, 500}, 500, 0, false},
        {"oblique and horizontal", {0, 0, 1000, 1000, 0, 500, 1000, 500}, 500, 500, false},
        {"collinear: midpoint of the nearest ends", {0, 0, 1000, 0, 1005, 0, 2000, 0}, 1002.5f, 0,
         true},
        {"ends closer than 1 snap", {0, 0, 1000, 0, 1000.5f, 0, 1000.5f, 800}, 1000, 0, false},
        {"parallel with equal distances: last pair", {0, 0, 100, 0, 0, 50, 100, 50}, 100, 25, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The notice is written only for parallel segments, so text left by an earlier case would
        // fail the next one.
        Str_Slots[0].clear();
        Segments(c.s[0], c.s[1], c.s[2], c.s[3], c.s[4], c.s[5], c.s[6], c.s[7]);
        Line_Intersect();
        EXPECT_FLOAT_EQ(Cross_X, c.x);
        EXPECT_FLOAT_EQ(Cross_Y, c.y);
        // The crossing is handed back in three places, so a call also overwrites whatever Pt_X2,
        // Pt_Y2, Geo_RX and Geo_RY held.
        EXPECT_EQ(Pt_X2, Cross_X);
        EXPECT_EQ(Pt_Y2, Cross_Y);
        EXPECT_EQ(Geo_RX, Cross_X);
        EXPECT_EQ(Geo_RY, Cross_Y);
        EXPECT_EQ(Str_Slots[0], c.parallel ? Parallel_Lines_Text : "");
    }
}

TEST_F(Angles_Test, ObliqueFirstSegmentIsExchangedWithAStraightSecond) {
    Segments(0, 0, 1000, 1000, 0, 500, 1000, 500);
    Line_Intersect();
    EXPECT_EQ(Geo_X1, 0); EXPECT_EQ(Geo_Y1, 500); EXPECT_EQ(Geo_X2, 1000); EXPECT_EQ(Geo_Y2, 500);
    EXPECT_EQ(Geo_X3, 0); EXPECT_EQ(Geo_Y3, 0); EXPECT_EQ(Geo_X4, 1000); EXPECT_EQ(Geo_Y4, 1000);

    // A first segment that is already horizontal stays in its place, so the second is still found
    // in points 3 and 4.
    Segments(0, 0, 1000, 0, 500, -500, 500, 500);
    Line_Intersect();
    EXPECT_EQ(Geo_X3, 500);
    EXPECT_EQ(Geo_Y3, -500);
}

TEST_F(Angles_Test, DegenerateSegmentsGiveAFinitePoint) {
    // Both segments have no length and no direction; the answer is the middle of (100, 100) and
    // (300, 300), not a division by zero.
    Segments(100, 100, 100, 100, 300, 300, 300, 300);
    Line_Intersect();
    EXPECT_FLOAT_EQ(Cross_X, 200);
    EXPECT_FLOAT_EQ(Cross_Y, 200);
}

// Angle_Work is in radians from +X towards +Y, while Angle_Arg is 360 minus that angle in degrees:
// +Y is 90 degrees and gives 270. For +X the result is 360, not 0, and a zero vector is treated
// like -Y. The long decimals are pi, its half and its double in single precision, so exact values
// of pi would not match.
TEST_F(Angles_Test, VectorAngles) {
    struct Case {
        const char* name;
        float dx, dy;
        double work, arg;
    } const cases[] = {
        {"+X", 1, 0, 0.0, 360.0},
        {"+Y", 0, 1, 1.5707963705062866, 270.0},
        {"-X", -1, 0, 3.1415927410125732, 180.0},
        {"zero vector", 0, 0, 4.71238911151886, 90.0},
        {"diagonal", 1, 1, std::atan(1.0), 315.0},
        {"-Y", 0, -1, 4.71238911151886, 90.0},
        {"third quadrant", -1, -1, std::atan(1.0) + 3.1415927410125732, 135.0},
        {"fourth quadrant", 1, -1, std::atan(-1.0) + 6.2831854820251465, 45.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Geo_X0 = c.dx;
        Geo_Y0 = c.dy;
        Vec_Angle();
        EXPECT_DOUBLE_EQ(Angle_Work, c.work);
        EXPECT_DOUBLE_EQ(Angle_Arg, c.arg);
        EXPECT_DOUBLE_EQ(Seg_Angle, 6.2831854820251465 - c.work);
    }
}

TEST_F(Angles_Test, VectorAngleRoundsToATenthHalfToEven) {
    // A direction of 0.25 degrees below 360 is 359.75 on the degree scale; 3597.5 + 0.01 rounds up.
    Geo_X0 = 1000;
    Geo_Y0 = static_cast<float>(1000 * std::tan(0.25 / 57.2957763671875));
    Vec_Angle();
    EXPECT_NEAR(Angle_Arg, 359.8, 1e-9);
}

TEST_F(Angles_Test, VectorAngleInDegreesToFourDecimals) {
    Geo_X0 = 1;
    Geo_Y0 = 0;
    Vec_Angle_Deg();
    EXPECT_DOUBLE_EQ(Angle_Arg, 360.0);
    EXPECT_DOUBLE_EQ(Angle_Deg, 360.0);
    EXPECT_DOUBLE_EQ(Angle_Work, 0.0);

    Geo_X0 = 0;
    Geo_Y0 = 1;
    Vec_Angle_Deg();
    EXPECT_DOUBLE_EQ(Angle_Arg, 270.0);
    // Angle_Deg may be off by one unit of its fourth decimal, while Angle_Arg has to be exact.
    EXPECT_NEAR(Angle_Deg, 270.0, 1e-4);
}

TEST_F(Angles_Test, VectorAngleOnTheMouseSide) {
    Geo_X0 = 1;
    Geo_Y0 = 1;   // direction 45 degrees
    Pt_Y1 = 100;
    Mouse_Y = 50;  // P1 below the mouse: 180 - 45
    Vec_Angle_Deg2();
    EXPECT_FLOAT_EQ(Work_Val, 135.0f);
    EXPECT_DOUBLE_EQ(Angle_Arg, 135.0);

    Mouse_Y = 150;  // 360 - |180 - 45|
    Vec_Angle_Deg2();
    EXPECT_FLOAT_EQ(Work_Val, 225.0f);
    EXPECT_DOUBLE_EQ(Angle_Arg, 225.0);
}

// A side of no length counts as 0.001. With all points equal the three sides are the same, so the
// cosine is 0.5 and the angle 60 degrees instead of a NaN.
TEST_F(Angles_Test, AngleAtTheMiddleOfThreePoints) {
    struct Case {
        const char* name;
        float b[6];
        double angle;
    } const cases[] = {
        {"right angle", {1000, 0, 0, 0, 0, 1000}, static_cast<float>(1.5707963705062866)},
        {"straight", {-1000, 0, 0, 0, 1000, 0}, 3.1415927410125732},
        {"first and third point equal", {1000, 0, 0, 0, 1000, 0}, 0.0},
        {"all points equal: three sides of 0.001", {5, 5, 5, 5, 5, 5}, std::acos(0.5)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Box_X1 = c.b[0]; Box_Y1 = c.b[1]; Box_X2 = c.b[2]; Box_Y2 = c.b[3];
        Box_X3 = c.b[4]; Box_Y3 = c.b[5];
        Angle_3Pt();
        EXPECT_NEAR(Rot_Angle, c.angle, 1e-6);
        EXPECT_TRUE(std::isfinite(Rot_Angle));
        // The second and third points are left in the Geo registers, so a caller cannot keep
        // values there across the call.
        EXPECT_EQ(Geo_X1, Box_X2);
        EXPECT_EQ(Geo_X2, Box_X3);
    }
}

}  // namespace
