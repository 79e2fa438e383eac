// The collar window's corner arc and smoothing spline, beside the shared spline.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/basic/shared_state.h"
#include "core/geometry/spline.h"
#include "core/model/registers.h"
#include "generators/toolkit/curve_members.h"

namespace {

struct Text_Record : Eri_Text_Link {
    void Text1(const std::string&) override {}
    void Text2(const std::string&) override {}
};

// Text_Record stands first among the bases so that the link is built before Curve_Members receives
// it.
struct Window : Text_Record, Curve_Members {
    Window() : Curve_Members(Cross_Lists::Eri, *this) {}
};

// Control points count from 0 and Ctrl_Count is the index of the last one, which is also the
// number of intervals: 2 points give 1.
void Load_Ctrl(const std::vector<std::pair<float, float>>& pts) {
    Ctrl_Count = std::int16_t(pts.size() - 1);
    for (size_t i = 0; i < pts.size(); ++i) Ctrl_X[i] = pts[i].first, Ctrl_Y[i] = pts[i].second;
}

// Control points along a gentle wave, `gap` apart in X.
std::vector<std::pair<float, float>> Wave(int count, float gap) {
    std::vector<std::pair<float, float>> pts;
    for (int i = 0; i < count; ++i) pts.push_back({gap * i, float(std::sin(i * 0.7))});
    return pts;
}

class Curves : public ::testing::Test {
protected:
    void SetUp() override { basic::Reset_Shared_State(); }
};

TEST_F(Curves, ARightCornerBecomesAQuarterCircle) {
    Window w;
    Geo_X1 = 0, Geo_Y1 = 10, Geo_X2 = 0, Geo_Y2 = 0, Geo_X3 = 10, Geo_Y3 = 0;
    w.三点構成の折線をカーブにする();
    // The arc has centre (10, 10) and radius 10. Point 7 is the middle of 13, at 45 degrees: 10 -
    // 10 * 0.7071 = 2.9289.
    ASSERT_EQ(Aux_Count[0], 13);
    EXPECT_NEAR(Aux_X[0][7], 2.9289, 1e-4);
    EXPECT_NEAR(Aux_Y[0][7], 2.9289, 1e-4);
    // The end is compared exactly, as it must meet the next line without a gap.
    EXPECT_EQ(Aux_X[0][13], 10);
    EXPECT_EQ(Aux_Y[0][13], 0);
    for (int i = 1; i <= 13; ++i)
        EXPECT_NEAR(std::hypot(Aux_X[0][i] - 10, Aux_Y[0][i] - 10), 10, 1e-4) << i;
}

TEST_F(Curves, SplineCountsPointsPerIntervalAndStopsAtTheBuffersEnd) {
    struct Case {
        const char* name;
        int controls;
        float gap;
        int points;  // -1: fails
    };
    // An interval yields 11 points here, so 31 control points make 30 * 11 = 330, the buffer's
    // capacity. One more interval would need 341.
    const std::vector<Case> cases = {
        {"one straight interval", 2, 5, 11},
        {"31 points 2 cm apart fill the buffer", 31, 2, 330},
        {"one interval more", 32, 2, -1},
        {"33 control points", 33, 0.5f, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        basic::Reset_Shared_State();
        Window w;
        Load_Ctrl(Wave(c.controls, c.gap));
        if (c.points < 0) {
            EXPECT_THROW(w.Splin_Eri(), Toolkit_Error);
            // Even when the spline fails, the count must not exceed the buffer, since other code
            // loops up to it.
            EXPECT_LE(Curve_Count, Poly_Capacity);
            continue;
        }
        w.Splin_Eri();
        EXPECT_EQ(Curve_Count, c.points);
    }
}

TEST_F(Curves, SplineFailsOnEqualControlPointsAndReportsLengthOnlyOnRequest) {
    Window w;
    // The last two points coincide, so one interval has no length. The count stays 0 although the
    // first interval is sound.
    Load_Ctrl({{0, 0}, {1, 1}, {1, 1}});
    EXPECT_THROW(w.Splin_Eri(), Toolkit_Error);
    EXPECT_EQ(Curve_Count, 0);
    Load_Ctrl({{0, 0}, {3, 4}});
    // 99 marks the length as unwritten: it must survive a run without a request and be replaced
    // (3-4-5 triangle) once Curve_Len_Req is set.
    Len_Result = 99;
    w.Splin_Eri();
    EXPECT_EQ(Len_Result, 99);
    Curve_Len_Req = 1;
    w.Splin_Eri();
    // The last point runs past the end and is then set back onto it.
    EXPECT_NEAR(Len_Result, 5, 1e-4);
}

TEST_F(Curves, BothSplinesPassThroughTheirControlPoints) {
    for (int count : {2, 3, 7, 20}) {
        for (float gap : {0.5f, 2.f, 7.f}) {
            SCOPED_TRACE(std::to_string(count) + " points " + std::to_string(gap) + " apart");
            const auto pts = Wave(count, gap);
            for (int which = 0; which < 2; ++which) {
                basic::Reset_Shared_State();
                Load_Ctrl(pts);
                Curve_Len_Req = 1;
                if (which == 0) {
                    Window w;
                    w.Splin_Eri();
                } else {
                    // The outcome is Length because Curve_Len_Req was set above.
                    ASSERT_EQ(Spline_Evaluate(), Spline_Outcome::Length);
                }
                for (const auto& [x, y] : pts) {
                    double nearest = 1e9;
                    // Distances are taken to the output points and not to the segments between
                    // them, so each control point must itself be among the output.
                    for (int i = 1; i <= Curve_Count; ++i)
                        nearest = std::min(nearest, std::hypot(double(Curve_X[i] - x), double(Curve_Y[i] - y)));
                    EXPECT_LT(nearest, 1e-3) << (which ? "shared" : "collar") << " at " << x;
                }
            }
        }
    }
}

}  // namespace
