// The front panel line from four straight lines: offsets as fractions of the first line's
// length, the shapes of the two new panel lines and the undo snapshots.
#include <gtest/gtest.h>

#include <cmath>

#include "commands/line_edit.h"
#include "commands/panel_line.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "point_tools_fixture.h"

namespace {

class Panel_Line_Test : public Point_Tools_Test {
protected:
    // Two vertical panel seams of 10 cm upper and lower parts, at x = 100000 and 300000; the
    // second pair is drawn bottom-up to show the ends are ordered by Y.
    void Four_Lines() {
        Arg_Line1 = static_cast<std::int16_t>(Add_Points({{100000, 0}, {100000, 100000}}));
        Arg_Line2 = static_cast<std::int16_t>(Add_Points({{100000, 100000}, {100000, 200000}}));
        Arg_Line3 = static_cast<std::int16_t>(Add_Points({{300000, 100000}, {300000, 0}}));
        Arg_Line4 = static_cast<std::int16_t>(Add_Points({{300000, 200000}, {300000, 100000}}));
    }
    static float Dist(int line, int k, float x, float y) {
        return std::hypot(Line_X[1][line][k] - x, Line_Y[1][line][k] - y);
    }
};

TEST_F(Panel_Line_Test, TenCentimetreLinesGiveTheWorkedOffsets) {
    Four_Lines();
    Panel_Line_Tool();
    // Pair 1: joint moved 1450 right, P2 40,000 below it, five points ending at the upper end.
    ASSERT_EQ(Line_Npts[1][1], 5);
    EXPECT_EQ(Line_Attr[1][1][3], 1);
    EXPECT_NEAR(Dist(1, 1, 101450, 100000), 40000, 1);
    EXPECT_EQ(Line_X[1][1][1], Line_X[1][2][1]);
    EXPECT_EQ(Line_Y[1][1][1], Line_Y[1][2][1]);
    EXPECT_NEAR(Line_X[1][1][5], 100000, 0.1);
    EXPECT_NEAR(Line_Y[1][1][5], 0, 0.1);
    // The bulge Q lies 3600 from the middle of the moved upper line, towards greater X.
    EXPECT_NEAR(Dist(1, 4, 100725, 50000), 3600, 1);
    EXPECT_GT(Line_X[1][1][4], 100725);
    Expect_Points(1, 2, {{Line_X[1][2][1], Line_Y[1][2][1]}, {100000, 200000}});
    EXPECT_EQ(Line_Npts[1][2], 2);
    EXPECT_EQ(Line_Attr[1][2][3], 0);
    // Pair 2: joint moved 750 left, four points, bulge still towards greater X.
    ASSERT_EQ(Line_Npts[1][3], 4);
    EXPECT_EQ(Line_Attr[1][3][3], 1);
    EXPECT_NEAR(Dist(3, 1, 299250, 100000), 40000, 1);
    EXPECT_NEAR(Dist(3, 3, 299625, 50000), 3600, 1);
    EXPECT_GT(Line_X[1][3][3], 299625);
    EXPECT_NEAR(Line_X[1][3][4], 300000, 0.1);
    EXPECT_NEAR(Line_Y[1][3][4], 0, 0.1);
    EXPECT_NEAR(Line_X[1][4][2], 300000, 0.1);
    EXPECT_NEAR(Line_Y[1][4][2], 200000, 0.1);
    EXPECT_EQ(Line_Count[1], 4);
    EXPECT_EQ(Snapshots(), 2);
}

}  // namespace
