// The notch segment and direction at an interior point or an end of a picked line.
#include <gtest/gtest.h>

#include <cmath>

#include "app/drafting_link.h"
#include "core/geometry/geometry_fixture.h"
#include "core/geometry/kernel_math.h"
#include "core/model/registers.h"
#include "garment/notch.h"

namespace {

using Notch_Test = Geometry_Test;

// The x and y parts of a unit step along a 45-degree diagonal, so a notch of full length 2000 ends
// 1414.2 away from the vertex in each axis.
constexpr float Half_Root2 = 0.70710678f;

// The mouse only chooses between the two ends of the bisector; the length comes from Offset_W and
// the text box. Empty and "0.2" both give the full 2000, while "-1" gives 2000 cos 45 = 1414.2,
// which is 1000 in each axis and hence w / 2 in the table.
TEST_F(Notch_Test, InteriorVertexTakesTheBisectorOnTheMouseSide) {
    struct Case {
        const char* name;
        const char* upper;
        float offset_w;
        float mx, my;
        float nx, ny;      // notch end
        double direction;  // Angle_Work, notch end -> vertex
    };
    // Corner at (10000, 0) of (0, 0) -> (10000, 0) -> (10000, 10000): the bisector runs along
    // (-1, 1) inside the corner and (1, -1) outside.
    const float w = 2000;
    // Directions point back at the vertex: from (8585.8, 1414.2) to (10000, 0) the step is (+, -),
    // which is 315 degrees or 7 pi / 4. The outside case is the exact opposite, 3 pi / 4.
    const Case cases[] = {
        {"inside_exact_length", "", w, 9000, 1000, 10000 - w * Half_Root2, w * Half_Root2, 7 * kernel::Pi / 4},
        {"outside_exact_length", "0.2", w, 11000, -1000, 10000 + w * Half_Root2, -w * Half_Root2, 3 * kernel::Pi / 4},
        // A negative box keeps the bisector point of the side offsets: W cos 45 from the vertex.
        {"inside_negative_box", "-1", w, 9000, 1000, 10000 - w / 2, w / 2, 7 * kernel::Pi / 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Set_Trace0({{0, 0}, {10000, 0}, {10000, 10000}});
        Cur_Point = 2;
        Offset_W = c.offset_w;
        Drafting().Set_Text("Text1", c.upper);
        Mouse(c.mx, c.my);
        Notch_Make();
        EXPECT_EQ(Offset_Mode, 2);
        EXPECT_EQ(Arrow_Angle, 90.0f);
        // Point 1 is the vertex itself, copied without rounding, and point 2 is the notch end,
        // which is computed and so needs a tolerance.
        ASSERT_EQ(Aux_Count[0], 2);
        EXPECT_EQ(Aux_X[0][1], 10000.0f);
        EXPECT_EQ(Aux_Y[0][1], 0.0f);
        EXPECT_NEAR(Aux_X[0][2], c.nx, 0.01);
        EXPECT_NEAR(Aux_Y[0][2], c.ny, 0.01);
        EXPECT_NEAR(Angle_Work, c.direction, 1e-5);
    }
}

// On a straight run the bisector becomes the normal. A zero width is written back to Offset_W as
// 1, so the notch still has a length and a direction.
TEST_F(Notch_Test, StraightRunGivesThePerpendicularZeroWidthBecomesOneTieTakesTheSecond) {
    Set_Trace0({{0, 0}, {10000, 0}, {20000, 0}});
    Cur_Point = 2;
    Offset_W = 0;
    Drafting().Set_Text("Text1", "");
    Mouse(10000, 5000);
    Notch_Make();
    EXPECT_EQ(Offset_W, 1.0f);
    EXPECT_NEAR(Aux_X[0][2], 10000, 1e-3);
    EXPECT_NEAR(Aux_Y[0][2], 1, 1e-3);

    // Equally near both candidates: the second (-W times the normal).
    Offset_W = 4000;
    // Trace 0 and Cur_Point still hold the values from the first call. The mouse now sits on the
    // vertex, 4000 from both candidates, so the result shows which one wins a tie.
    Mouse(10000, 0);
    Notch_Make();
    EXPECT_NEAR(Aux_X[0][2], 10000, 1e-3);
    EXPECT_NEAR(Aux_Y[0][2], -4000, 1e-3);
}

// At an end there is no corner to bisect, so the notch stands square to the end segment, on the
// mouse side. Angle_Work runs from the line end to the notch end here, the reverse of what
// Notch_Make leaves for an interior point.
TEST_F(Notch_Test, EndPointsTakeTheSidePointOfTheEndSegment) {
    struct Case {
        const char* name;
        int point;
        float mx, my;
        float ex, ey, nx, ny;
        double direction;  // end -> notch end
    };
    // With +Y downward, "below" gives +5000 and pi / 2. A mouse exactly on the last point is a
    // tie, and it falls to the +Y side.
    const Case cases[] = {
        {"first_below", 1, 100, 300, 0, 0, 0, 5000, kernel::Half_Pi},
        {"first_above", 1, 100, -300, 0, 0, 0, -5000, kernel::Three_Half_Pi},
        {"last_below", 3, 19900, 300, 20000, 0, 20000, 5000, kernel::Half_Pi},
        {"last_tie", 3, 20000, 0, 20000, 0, 20000, 5000, kernel::Half_Pi},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Set_Trace0({{0, 0}, {10000, 0}, {20000, 0}});
        Off_Count[1] = 0;
        Cur_Point = static_cast<std::int16_t>(c.point);
        Offset_W = 5000;
        Offset_Mode = 2;
        Arrow_Angle = 90;
        Mouse(c.mx, c.my);
        Notch_At_Joint();
        EXPECT_NEAR(Aux_X[0][1], c.ex, 0.01);
        EXPECT_NEAR(Aux_Y[0][1], c.ey, 0.01);
        EXPECT_NEAR(Aux_X[0][2], c.nx, 0.01);
        EXPECT_NEAR(Aux_Y[0][2], c.ny, 0.01);
        EXPECT_NEAR(Angle_Work, c.direction, 1e-5);
    }
}

// When trace 1 holds evaluated points, they replace the two control points in trace 0 and
// Hit_Point replaces Cur_Point. Point 1 would be an end of the control line, but evaluated point 2
// at (7000, 0) is interior, so the notch stands there.
TEST_F(Notch_Test, CurveWorksOnItsEvaluatedPoints) {
    Set_Trace0({{0, 0}, {20000, 0}});
    Off_Count[1] = 3;
    Off_X[1][1] = 0;     Off_Y[1][1] = 0;
    Off_X[1][2] = 7000;  Off_Y[1][2] = 0;
    Off_X[1][3] = 14000; Off_Y[1][3] = 0;
    Hit_Point = 2;
    Cur_Point = 1;
    Offset_W = 3000;
    Drafting().Set_Text("Text1", "");
    Mouse(7000, -100);
    Notch_At_Joint();
    EXPECT_EQ(Cur_Point, 2);
    EXPECT_EQ(Off_Count[0], 3);
    EXPECT_NEAR(Aux_X[0][2], 7000, 0.01);
    EXPECT_NEAR(Aux_Y[0][2], -3000, 0.01);
}

}  // namespace
