// The angle annotation: the refusals of the second line, and the arc and text of the third
// click.
#include "commands/angle_mark.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/messages.h"
#include "app/numeric_entry.h"
#include "app/tool_state.h"
#include "commands/canvas_registers.h"
#include "commands/preview_registers.h"
#include "point_tools_fixture.h"
#include "core/geometry/kernel_math.h"
#include "core/geometry/picking.h"

namespace {

// Plays the clicks of the tool without a window: each helper sets the mouse and the grip point,
// then calls the handler of that click. First has to come before Second, which relies on the line
// picked there.
class Angle_Mark_Test : public Point_Tools_Test {
protected:
    static void First(float x, float y) {
        Mouse(x, y);
        Grip_X = x;
        Grip_Y = y;
        Angle_Mark_Pick();
    }
    // The grip point is written after the pick, so the tool works with the clicked point whatever
    // the pick leaves in these registers.
    static void Second(float x, float y) {
        Mouse(x, y);
        Pick_Line4();
        Grip_X2 = x;
        Grip_Y2 = y;
        Angle_Mark_Tool();
    }
};

TEST_F(Angle_Mark_Test, SecondLineRefusals) {
    struct Case {
        const char* name;
        Pts second;  // empty: the first line again
        // Index into Msg_Table of the refusal expected; 0 means the second line is accepted.
        int message;
        double first_tilt = 0;  // degrees, towards greater Y
    };
    // One degree over 100000 units rises about 1745. In the fold cases the first line is tilted by
    // 0.5 and the second by -0.5 degrees, that is 359.5: the directions are one degree apart
    // although the plain numbers differ by 359, so they must still count as parallel.
    const double one_degree = std::tan(kernel::Pi / 180);
    const Case cases[] = {
        {"the same line", {}, 12},
        {"parallel, same direction", {{0, 50000}, {100000, 50000}}, 13},
        {"parallel, opposite direction", {{100000, 50000}, {0, 50000}}, 13},
        {"half a degree either side of the fold",
         {{0, 50000}, {100000, static_cast<float>(50000 - 100000 * one_degree / 2)}}, 13, 0.5},
        {"half a degree either side of the fold, mirrored",
         {{0, 50000}, {100000, static_cast<float>(50000 + 100000 * one_degree / 2)}}, 13, -0.5},
        {"one degree apart", {{0, 50000}, {100000, static_cast<float>(50000 + 100000 * one_degree)}}, 13},
        {"three degrees apart", {{0, 50000}, {100000, static_cast<float>(50000 + 100000 * 3 * one_degree)}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // GoogleTest calls SetUp once per test, so each case clears the shared state and sets the
        // drawing up again itself.
        basic::Reset_Shared_State();
        SetUp();
        const int first = Add_Line(1, {{0, 0}, {100000, static_cast<float>(100000 * std::tan(c.first_tilt * kernel::Pi / 180))}});
        const int second = c.second.size() == 0 ? first : Add_Line(1, c.second);
        // The first line starts at Y 0, so half of its end Y lies on it at X 50000. For the second
        // line the click is the mean of both end Ys, at the same X.
        First(50000, Line_Y[1][first][2] / 2);
        ASSERT_EQ(Click_Step, 1);
        ASSERT_EQ(Dst_Line, first);
        Second(50000, second == first ? 0 : Line_Y[1][second][1] / 2 + Line_Y[1][second][2] / 2);
        if (c.message == 0) {
            EXPECT_EQ(Click_Step, 2);
            EXPECT_EQ(Arc_Track, 1);
        } else {
            EXPECT_EQ(Click_Step, 9999);
            // Searches for the message inside the shown text, so other words around it do not
            // matter.
            EXPECT_NE(Info().find(Msg_Table[c.message]), std::string::npos);
            EXPECT_EQ(Arc_Track, 0);
        }
        // Holds after a refusal as well as after an accepted second line.
        EXPECT_EQ(Line_Attr[1][first][5], 1);
    }
}

TEST_F(Angle_Mark_Test, CrossingAndArmsOfTwoLines) {
    Add_Line(1, {{0, 100000}, {200000, 100000}});
    Add_Line(1, {{100000, 0}, {100000, 200000}});
    First(160000, 100000);
    Second(100000, 40000);
    EXPECT_FLOAT_EQ(Pt_X0, 100000);
    EXPECT_FLOAT_EQ(Pt_Y0, 100000);
    // The two clicked arms seen from the crossing, each twice, ascending, as canvas angles
    // (2 pi minus the model angle): the arm towards smaller Y (pi / 2) and the right arm (2 pi).
    const double expected[5] = {0, kernel::Half_Pi, kernel::Half_Pi, kernel::Two_Pi, kernel::Two_Pi};
    // Entry 0 of the expected values is only a filler, as Arc_Rec is read from 1.
    for (int k = 1; k <= 4; ++k) EXPECT_NEAR(Arc_Rec[k], expected[k], 1e-4) << "entry " << k;
}

TEST_F(Angle_Mark_Test, ArcAndTextOfTheThirdClick) {
    struct Case {
        const char* name;
        double degrees;
        float radius;
        const char* text;
        int points, curve, kind;
    };
    // Rounding would turn 45.678 into 45.68, so the first text proves the cut. 120 degrees in
    // steps of 15 gives 8 steps and so 9 points; at 5 degrees two points without the curve
    // attribute are enough.
    const Case cases[] = {
        {"45.678 degrees: cut to two decimals", 45.678, 50000, " 45.67．", 5, 1, 2},
        {"5 degrees: a straight arc", 5, 200000, " 5．", 2, 0, 2},
        {"small radius: no arrowheads", 45.678, 10000, " 45.67．", 5, 1, 0},
        {"120 degrees in 15-degree steps", 120, 50000, " 120．", 9, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        basic::Reset_Shared_State();
        SetUp();
        // The registers that the first two clicks would leave are filled by hand, so only the
        // drawing step is tested.
        Cur_Layer = 1;
        Pt_X0 = 100000;
        Pt_Y0 = 100000;
        Radius2 = c.radius;
        Angle_A = 0.5;
        Angle_B = 0.5 + c.degrees * kernel::Pi / 180;
        for (int k = 1; k <= 5; ++k) {
            // Gives X 121000 at odd and 120000 at even k, and Y 90000 for k 1 and 2, then 90500.
            // The first line drawn takes over these points and has a sixth whose X equals that of
            // the fifth.
            Curve_X[k] = 120000 + 1000.0f * (k % 2);
            Curve_Y[k] = 90000 + 500.0f * (k / 3);
        }
        Arc_Track = 1;
        Group_Value = 3;
        Angle_Mark_Draw();
        ASSERT_EQ(Line_Count[1], 2);
        EXPECT_EQ(Line_Attr[1][1][2], 99);
        EXPECT_EQ(Line_Attr[1][1][0], 15);
        EXPECT_EQ(Line_Npts[1][1], 6);
        EXPECT_EQ(Line_X[1][1][6], 121000);
        EXPECT_EQ(Line_X[1][1][5], 121000);
        EXPECT_EQ(Line_X[1][1][2], 120000);
        EXPECT_EQ(Line_Name[1][1].substr(0, std::string(c.text).size()), c.text);
        EXPECT_EQ(Line_Npts[1][2], c.points);
        EXPECT_EQ(Line_Attr[1][2][3], c.curve);
        EXPECT_EQ(Line_Attr[1][2][2], c.kind);
        EXPECT_EQ(Line_Attr[1][2][4], 2);
        EXPECT_EQ(Line_Group[1][2], 3);
        EXPECT_NEAR(std::hypot(Line_X[1][2][1] - 100000, Line_Y[1][2][1] - 100000), c.radius, 0.1);
        EXPECT_EQ(Click_Step, 9999);
        EXPECT_EQ(Arc_Track, 0);
        EXPECT_EQ(Snapshots(), 2);
    }
}

}  // namespace
