// Circle-line crossings in each window's copy, perpendiculars and angles.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/basic/shared_state.h"
#include "core/model/registers.h"
#include "generators/toolkit/circle_members.h"

namespace {

using Copy = Circle_Members::Circle_Copy;

// Checks the circle and angle routines by writing their inputs into the shared registers, calling
// one routine and reading the result registers. Window selects which copy of the circle code runs
// and which variables it takes as the centre: its own notch point for Form袖, Pt_X0/Pt_Y0 for the
// rest. As the registers are global, they are reset before each test, and again for each copy in
// the circle test.
struct Window : Circle_Members {
    float notch_x = 0, notch_y = 0;
    // The base gets these members before they are initialised, so it may only bind to them here;
    // their values are read later, in the calls.
    explicit Window(Copy copy)
        : Circle_Members(copy, copy == Copy::Form袖 ? notch_x : Pt_X0, copy == Copy::Form袖 ? notch_y : Pt_Y0) {}
};

class Circles : public ::testing::Test {
protected:
    void SetUp() override { basic::Reset_Shared_State(); }
};

TEST_F(Circles, EachCopyKeepsItsPointOrderVerticalCaseAndCentre) {
    struct Case {
        const char* name;
        float x1, y1, x2, y2;  // the line
        std::vector<float> eri, f二枚袖;  // Pt_X1, Pt_Y1, Pt_X2, Pt_Y2 (the previous 9s: none)
    };
    const std::vector<float> kept = {9, 9, 9, 9};
    // With radius 5 round the origin, y = 3 is crossed at x = ±√(25 - 9) = ±4. F二枚袖 gives the two
    // points in the opposite order and is the only copy that solves a vertical line.
    const std::vector<Case> cases = {
        {"horizontal y = 3", -10, 3, 10, 3, {-4, 3, 4, 3}, {4, 3, -4, 3}},
        {"vertical x = 3", 3, -10, 3, 10, kept, {3, -4, 3, 4}},
        {"vertical x = 6", 6, -10, 6, 10, kept, kept},
        {"6 away from the centre", -10, 6, 10, 6, kept, kept},
    };
    for (const auto& c : cases) {
        for (Copy copy : {Copy::Eri, Copy::F袖, Copy::F二枚袖, Copy::Form袖}) {
            SCOPED_TRACE(std::string(c.name) + " copy " + std::to_string(int(copy)));
            basic::Reset_Shared_State();
            Window w(copy);
            // The panel's copy turns round its notch point; the others round Pt_X0/Y0.
            const float shift = copy == Copy::Form袖 ? 100 : 0;
            (copy == Copy::Form袖 ? w.notch_x : Pt_X0) = 0;
            (copy == Copy::Form袖 ? Pt_X0 : w.notch_x) = 50;
            // The centre X that this copy does not use holds 50, so turning round the wrong point
            // would move the crossings.
            w.notch_y = shift;
            Radius = 5;
            Box_X1 = c.x1, Box_Y1 = c.y1 + shift, Box_X2 = c.x2, Box_Y2 = c.y2 + shift;
            Pt_X1 = Pt_Y1 = Pt_X2 = Pt_Y2 = 9;
            w.Circle_Line();
            auto want = copy == Copy::F二枚袖 ? c.f二枚袖 : c.eri;
            // Without a crossing the 9s stay unwritten, so they take no shift.
            if (want != kept) want[1] += shift, want[3] += shift;
            EXPECT_NEAR(Pt_X1, want[0], 1e-4);
            EXPECT_NEAR(Pt_Y1, want[1], 1e-4);
            EXPECT_NEAR(Pt_X2, want[2], 1e-4);
            EXPECT_NEAR(Pt_Y2, want[3], 1e-4);
        }
    }
}

TEST_F(Circles, PerpendicularStandsOnTheFlaggedEndAndSide) {
    Window w(Copy::F二枚袖);
    struct Case {
        int flag;
        float x, y;
    };
    // The line runs from (0, 0) to (0, 10). Flags 1 and 2 stand on its first end and 3 and 4 on
    // its second, odd ones towards +X and even ones towards -X. Other flags leave the result at 7.
    for (const Case& c : {Case{1, 5, 0}, Case{2, -5, 0}, Case{3, 5, 10}, Case{4, -5, 10}, Case{0, 7, 7},
                          Case{5, 7, 7}}) {
        SCOPED_TRACE(c.flag);
        Geo_X1 = 0, Geo_Y1 = 0, Geo_X2 = 0, Geo_Y2 = 10;
        Dist_Arg = 5;
        Work_Flag = std::int16_t(c.flag);
        Geo_RX = Geo_RY = 7;
        w.Auto_垂線を立てる();
        EXPECT_NEAR(Geo_RX, c.x, 1e-5);
        EXPECT_NEAR(Geo_RY, c.y, 1e-5);
    }
    // A line without a step in Y fails instead of giving a point.
    Geo_Y2 = 0, Geo_X2 = 10;
    EXPECT_THROW(w.Auto_垂線を立てる(), Toolkit_Error);
}

TEST_F(Circles, DirectionAnglesAndTheAngleBetweenTwoLines) {
    Window w(Copy::Eri);
    struct Case {
        float dx, dy;
        double degrees;
    };
    for (const Case& c : {Case{1, 1, 45}, Case{-1, 0, 180}, Case{0, -1, 270}, Case{1, -1, 315}, Case{0, 0, 0},
                          Case{0, 1, 90}, Case{-1, 1, 135}}) {
        SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy));
        // Angles run from 0 up to 360, so (1, -1) is 315 and not -45, and a zero vector gives 0
        // without failing.
        Geo_X0 = c.dx, Geo_Y0 = c.dy;
        w.角度測定_Sub();
        EXPECT_NEAR(Angle_Arg, c.degrees, 1e-4);
    }
    // Two lines crossing at (10, 0) at 60 degrees; the farther ends span the angle.
    Geo_X1 = 0, Geo_Y1 = 0, Geo_X2 = 10, Geo_Y2 = 0;
    Geo_X3 = 10, Geo_Y3 = 0;
    // The far end lies at (0, 17.32). Seen from (10, 0), it and (0, 0) span atan(17.32 / 10) = 60
    // degrees.
    Geo_X4 = float(10 - 20 * std::cos(M_PI / 3)), Geo_Y4 = float(20 * std::sin(M_PI / 3));
    w.Auto_二線の角度();
    EXPECT_NEAR(Work_Val, 60, 1e-3);
}

}  // namespace
