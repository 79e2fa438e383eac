// Bringing a line to a target length by moving its clicked end, and which end a click is near.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "commands/commands_fixture.h"
#include "commands/line_length.h"
#include "core/geometry/picking.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "render/spline_curve.h"

namespace {

using Pairs = std::vector<std::pair<float, float>>;

// Prepares what the picker would leave behind and measures the result on its own, by summing
// segments or by asking the spline for its length.
class Line_Length_Test : public Commands_Test {
protected:
    // Line 1 of layer 1 with the given points; trace 0 holds them with the clicked end last
    // (reversed, as the picker leaves them, when the click was near the first point).
    static void Pick(const Pairs& points, bool curve, bool clicked_first) {
        Line_Count[1] = 1;
        Put_Points(1, 1, points);
        const int n = static_cast<int>(points.size());
        for (int k = 1; k <= n; ++k) {
            // Trace points count from 1 and the vector from 0. For three points clicked at the
            // first, k = 1 reads points[2] and k = 3 reads points[0].
            const auto& p = points[clicked_first ? n - k : k - 1];
            Off_X[0][k] = p.first;
            Off_Y[0][k] = p.second;
        }
        Off_Count[0] = static_cast<std::int16_t>(n);
        Line_Attr[1][1][3] = curve ? 1 : 0;
        Hit_End_Mode = clicked_first ? Hit_Swapped : "";
        Cur_Layer = 1;
        Cur_Line = 1;
        Arg_Line1 = 1;
        // Has to come after the points and the curve flag are stored, since Length_Of() reads both
        // from the table.
        Len_Result = Length_Of(1, 1);
    }
    // The line's length: along its points, or along its curve.
    static double Length_Of(int layer, int line) {
        const int n = Line_Npts[layer][line];
        if (Line_Attr[layer][line][3] != 1) {
            double length = 0;
            for (int k = 1; k < n; ++k)
                length += std::hypot(Line_X[layer][line][k + 1] - Line_X[layer][line][k],
                                     Line_Y[layer][line][k + 1] - Line_Y[layer][line][k]);
            return length;
        }
        for (int k = 1; k <= n; ++k) {
            // The control points count from 0 and the table from 1, hence the shift.
            Ctrl_X[k - 1] = Line_X[layer][line][k];
            Ctrl_Y[k - 1] = Line_Y[layer][line][k];
        }
        // Holds the last control index, not the number of points: five points give 4.
        Ctrl_Count = static_cast<std::int16_t>(n - 1);
        // The request is on just for this call, and the tests expect it to be off again after a
        // length change.
        Curve_Len_Req = 1;
        Spline_Curve();
        Curve_Len_Req = 0;
        // For a curve the measured value also stays in Len_Result and the control points are
        // overwritten, so measuring changes shared state.
        return Len_Result;
    }
};

TEST_F(Line_Length_Test, PolylineEndsWithinOneUnitAboveTheTarget) {
    struct Case {
        const char* name;
        float target;
        bool clicked_first;
        Pairs expected;  // within 1 unit
    };
    // Its length is 50000 + 30000 = 80000. For a target of 40000 the last segment is not long
    // enough to give up the difference, so its point is dropped and the line ends at (40000, 0).
    const Pairs hook = {{0, 0}, {50000, 0}, {50000, 30000}};
    const Case cases[] = {
        {"lengthen_by_one_cm", 90000, false, {{0, 0}, {50000, 0}, {50000, 40000}}},
        {"shorten_within_last_segment", 60000, false, {{0, 0}, {50000, 0}, {50000, 10000}}},
        {"shorten_below_last_segment", 40000, false, {{0, 0}, {40000, 0}}},
        {"lengthen_clicked_at_first", 90000, true, {{-10000, 0}, {50000, 0}, {50000, 30000}}},
        {"shorten_clicked_at_first", 50000, true, {{30000, 0}, {50000, 0}, {50000, 30000}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        basic::Reset_Shared_State();
        Commands_Test::SetUp();
        Pick(hook, false, c.clicked_first);
        Path_Len = c.target;
        Line_Set_Length();
        const double length = Length_Of(1, 1);
        // The result may be up to one unit too long but not too short; the extra 0.01 allows for
        // float rounding.
        EXPECT_GE(length, c.target - 0.01);
        EXPECT_LE(length, c.target + 1.01);
        Expect_Points(1, 1, c.expected, 1.01f);
        // The mark for a reversed trace must be cleared, or it would still be set for the next
        // command.
        EXPECT_EQ(Hit_End_Mode, "");
        EXPECT_EQ(Line_Count[1], 1);
        EXPECT_EQ(Curve_Len_Req, 0);
    }
}

TEST_F(Line_Length_Test, CurveEndsWithinTwentyUnitsOfTheTarget) {
    struct Case {
        const char* name;
        double factor;   // target / present length
        double add;      // plus this
        bool clicked_first;
        bool fewer_points;
    };
    const Case cases[] = {
        {"shorten_to_70_percent", 0.7, 0, false, true},
        {"shorten_clicked_at_first", 0.7, 0, true, true},
        {"lengthen_by_ten_cm", 1.0, 100000, false, false},
        {"shorten_slightly", 0.99, 0, false, false},
    };
    const Pairs wave = {{0, 0}, {50000, 20000}, {100000, 0}, {150000, 20000}, {200000, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        basic::Reset_Shared_State();
        Commands_Test::SetUp();
        Pick(wave, true, c.clicked_first);
        // The end that was not clicked, which must stay exactly where it was.
        const std::pair<float, float> kept_end = c.clicked_first ? wave.back() : wave.front();
        // Worked out before the command runs, while Len_Result still holds the length that Pick()
        // measured.
        const float target = static_cast<float>(Len_Result * c.factor + c.add);
        Path_Len = target;
        Line_Set_Length();
        const int n = Line_Npts[1][1];
        EXPECT_NEAR(Length_Of(1, 1), target, 20.0);
        if (c.fewer_points)
            EXPECT_LT(n, 5);
        else
            EXPECT_EQ(n, 5);
        // A curve cut down to two points loses its curve flag.
        EXPECT_EQ(Line_Attr[1][1][3], n >= 3 ? 1 : 0);
        // Dropped points shift the numbering, so when the first end was clicked the kept end is at
        // the new count n and not at 5.
        const int kept = c.clicked_first ? n : 1;
        EXPECT_EQ(Line_X[1][1][kept], kept_end.first);
        EXPECT_EQ(Line_Y[1][1][kept], kept_end.second);
    }
}

// The end alone cannot bring the line down to the target when the present length handed in is
// far too small: the fitting stops where it is after its passes.
TEST_F(Line_Length_Test, FittingStopsAfterItsPasses) {
    Pick({{0, 0}, {100000, 0}, {100000, 10}}, false, false);
    // The real length is 100010. Handing in 10 makes a target of 50000 look like lengthening, so
    // moving the end can never reach it.
    Len_Result = 10;
    Path_Len = 50000;
    Line_Set_Length();
    // Tmp_F holds the number of passes made, so this shows that the limit ended the loop.
    EXPECT_EQ(Tmp_F, static_cast<float>(Length_Fit_Passes));
    EXPECT_TRUE(std::isfinite(Line_Y[1][1][3]));
}

TEST_F(Line_Length_Test, NearerEnd) {
    struct Case {
        const char* name;
        float mx, my;
        // 1 when the click is within reach of the nearer end, -1 when it is not; the end is named
        // in both cases.
        int flag;
        const char* end;
    };
    // Capture radius at view scale 1: 5125 / 80 = 64.06 units.
    const Case cases[] = {
        {"on_the_first_point", 0, 0, 1, "始点"},
        {"within_reach_of_last", 100000, 64, 1, "終点"},
        {"just_out_of_reach_of_last", 100000, 65, -1, "終点"},
        {"middle", 50000, 10, -1, "始点"},
        {"middle_nearer_last", 50001, 10, -1, "終点"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pick({{0, 0}, {50000, 0}, {100000, 0}}, false, false);
        Mouse(c.mx, c.my);
        Line_Nearer_End();
        EXPECT_EQ(Work_Flag, c.flag);
        EXPECT_EQ(Str_Slots[0], c.end);
        // The base point is the mouse position itself, even when an end is within reach: a click
        // at (100000, 64) is not moved to (100000, 0).
        EXPECT_EQ(Base_X, c.mx);
        EXPECT_EQ(Base_Y, c.my);
    }
}

}  // namespace
