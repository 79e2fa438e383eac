// The curve of a curve line as the canvas gets it: evaluated, then drawn unless it goes to the
// printer or only its length was asked for.
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "core/basic/shared_state.h"
#include "core/model/registers.h"
#include "render/spline_curve.h"

namespace {

class Spline_Test : public ::testing::Test {
protected:
    void SetUp() override { basic::Reset_Shared_State(); }
    static void Set_Ctrl(std::initializer_list<std::pair<float, float>> points) {
        int k = 0;
        for (const auto& [x, y] : points) {
            Ctrl_X[k] = x;
            Ctrl_Y[k] = y;
            ++k;
        }
        Ctrl_Count = static_cast<std::int16_t>(k - 1);
    }
};

TEST_F(Spline_Test, PrinterTargetEvaluatesWithoutDrawing) {
    Set_Ctrl({{0, 0}, {1000, 500}, {2000, 0}});
    Work_Count = 3;
    Draw_Target = "プリンター";
    Spline_Curve();
    EXPECT_EQ(Curve_Count, 20);
    EXPECT_EQ(Work_Count, 3);

    Draw_Target.clear();
    Spline_Curve();
    ASSERT_EQ(Work_Count, 20);
    EXPECT_EQ(Work_X[20], 2000);
    EXPECT_EQ(Work_Y[7], Curve_Y[7]);
}

TEST_F(Spline_Test, LengthRequestDrawsNothingButAFailedCurveDrawsItsPolygon) {
    Set_Ctrl({{0, 0}, {1000, 500}, {2000, 0}});
    Work_Count = 3;
    Curve_Len_Req = 1;
    Spline_Curve();
    EXPECT_EQ(Curve_Count, 20);
    EXPECT_EQ(Work_Count, 3);

    Set_Ctrl({{0, 0}, {0, 0}, {500, 0}});
    Spline_Curve();
    Curve_Len_Req = 0;
    ASSERT_EQ(Work_Count, 3);
    EXPECT_EQ(Work_X[3], 500);
}

}  // namespace
