// Circles, buttons and eyelets around a centre.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/commands_fixture.h"
#include "commands/preview_registers.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "commands/shapes.h"
#include "garment/circle_button.h"
#include "render/draw_state.h"

namespace {

using Circle_Button_Test = Commands_Test;

// The 28 steps put a quarter turn at each seventh point. The expected values are those of an angle
// a hair past each quarter: at point 8 the cosine is just below zero and floors to -1, and at
// point 29 it is just under 1 and gives 9999. The comparison is exact, so rounding or truncating
// instead would fail.
TEST_F(Circle_Button_Test, OutlineFloorsEachOffsetOfASingleAngle) {
    float xs[30], ys[30];
    Circle_Outline(0, 0, 10000, xs, ys);
    const std::vector<std::pair<int, std::pair<float, float>>> expected = {
        {1, {10000, 0}}, {8, {-1, 9999}}, {15, {-10000, -1}}, {22, {0, -10000}}, {29, {9999, 0}}};
    for (const auto& [k, p] : expected) {
        SCOPED_TRACE(k);
        EXPECT_EQ(xs[k], p.first);
        EXPECT_EQ(ys[k], p.second);
    }
}

TEST_F(Circle_Button_Test, EachKindMakesItsFigureWithTheGroupUnderTheMouse) {
    struct Case {
        const char* kind;
        int points;
        std::vector<std::int16_t> attrs;
        std::pair<float, float> last;
    };
    // The bare outline ends at 9999, as 円周指定円 keeps it, while 円 must close exactly on its first
    // point at 10000. The 33-point kinds add four points to the 29 of the outline.
    const Case cases[] = {
        {"円", 29, {15, 0, 0, 1, 0, 0, 0}, {10000, 0}},
        {"ボタン", 33, {8, 0, 10, 0, 2, 0, 0}, {-1, 9999}},
        {"鳩目金具", 33, {8, 0, 9, 0, 2, 0, 0}, {-1, 9999}},
        {"円周指定円", 29, {15, 0, 0, 0, 0, 0, 0}, {9999, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        basic::Reset_Shared_State();
        SetUp();
        const int under = Add_Line(1, {{-50000, 10000}, {50000, 10000}});
        Line_Group[1][under] = 777;
        Shape_Kind = c.kind;
        Pt_X0 = Pt_Y0 = 0;
        Radius = 10000;
        // The mouse is 100 units from the existing line at y 10000, close enough for the new
        // figure to take over its group 777.
        Mouse(0, 10100);
        Circle_Button_Tool();
        ASSERT_EQ(Line_Count[1], 2);
        ASSERT_EQ(Cur_Line, 2);
        EXPECT_EQ(Line_Npts[1][2], c.points);
        EXPECT_EQ(std::vector<std::int16_t>(Line_Attr[1][2], Line_Attr[1][2] + 7), c.attrs);
        EXPECT_EQ(Line_Group[1][2], 777);
        // Div_Count is the number of steps round the circle, so it stays 28 for the 33-point
        // figures too.
        EXPECT_EQ(Div_Count, 28);
        EXPECT_EQ(Line_X[1][2][c.points], c.last.first);
        EXPECT_EQ(Line_Y[1][2][c.points], c.last.second);
        if (c.points == 33) {
            // Across to the opposite point, back to the centre, then the perpendicular diameter.
            const std::vector<std::pair<float, float>> tail = {{-10000, -1}, {0, 0}, {0, -10000}, {-1, 9999}};
            // Points 30, 32 and 33 repeat outline points 15, 22 and 8, floored values included,
            // which lets one line draw the circle and both diameters.
            for (int k = 0; k < 4; ++k) {
                EXPECT_EQ(Line_X[1][2][30 + k], tail[k].first);
                EXPECT_EQ(Line_Y[1][2][30 + k], tail[k].second);
            }
        }
    }
}

}  // namespace
