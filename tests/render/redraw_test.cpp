// The full redraw of drawings whose coordinates lie anywhere a file can put them: the work of
// every redraw, counted in what reaches the canvas, stays bounded by the drawing's size.
#include <gtest/gtest.h>

#include <iterator>
#include <random>

#include "render/line_render.h"
#include "render_fixture.h"

namespace {

using Redraw = Render_Test;

TEST_F(Redraw, DrawingsOfHugeCoordinatesRedrawWithinABound) {
    // Finite values only: the readers refuse the others.
    const float far[] = {0, 1e5f, -1e5f, 2.5e6f, 1e7f, -1e9f, 1e13f, -1e13f, 1e30f, -3.4e38f, 3.4e38f};
    const int kinds[] = {0, 1, 2, 3, 4, 5, 7, 9, 10, 11, 12};
    constexpr int Lines = 12;
    // Per line: a polyline or curve of at most the polyline capacity, arrowheads, point
    // markers, and for a fabric frame its scale marks over three canvas widths.
    constexpr std::size_t Most_Per_Line = 2 * Poly_Capacity + 200;
    std::mt19937 random(4242);
    for (int round = 0; round < 300; ++round) {
        Line_Count[1] = 0;
        for (int k = 0; k < Lines; ++k) {
            std::vector<Pt> points(2 + random() % 6);
            for (auto& p : points) {
                p.x = random() % 2 ? far[random() % std::size(far)] : static_cast<float>(random() % 2000000);
                p.y = random() % 2 ? far[random() % std::size(far)] : static_cast<float>(random() % 1500000);
            }
            Add_Line(1, points, static_cast<int>(random() % 16), kinds[random() % std::size(kinds)],
                     static_cast<int>(random() % 3), static_cast<int>(random() % 3), static_cast<int>(random() % 3));
        }
        Clear_Log();
        Redraw_All();
        ASSERT_LE(Log().size(), Lines * Most_Per_Line + 100) << round;
    }
}

// A print leaves Draw_Target naming the printer until its caller clears it; a redraw of the
// canvas in between (the full one and the one of a changed region) still draws every curve: the
// canvas shows what the drawing holds, whatever output ran last. The expected log is the same
// redraw made with no output before it.
TEST_F(Redraw, TheCanvasShowsEveryCurveWhateverOutputRanBefore) {
    Add_Line(1, {{100000, 100000}, {300000, 100000}});
    Add_Line(1, {{100000, 200000}, {200000, 300000}, {350000, 220000}, {450000, 380000}}, 15, 0, 0, 1);
    Add_Line(1, {{500000, 100000}, {600000, 250000}, {700000, 120000}}, 14, 0, 0, 1);
    struct Road {
        const char* name;
        bool (*redraw)();
    };
    const Road roads[] = {
        {"full redraw", [] {
             Redraw_All();
             return true;
         }},
        {"changed region", [] {
             Redraw_All();
             Line_X[1][3][2] += 20000;
             return Redraw_Changed();
         }},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        const auto first_x = Line_X[1][3][2];
        Draw_Target.clear();
        Clear_Log();
        ASSERT_TRUE(road.redraw());
        const std::vector<platform::Draw_Record> for_the_screen = Log();
        Line_X[1][3][2] = first_x;

        Draw_Target = "プリンター";
        Clear_Log();
        ASSERT_TRUE(road.redraw());
        EXPECT_EQ(Log().size(), for_the_screen.size());
        EXPECT_TRUE(Log() == for_the_screen) << "the canvas after a print differs from its redraw";
        EXPECT_EQ(Draw_Target, "プリンター") << "the print's own register is given back";
        Line_X[1][3][2] = first_x;
        Draw_Target.clear();
    }
}

}  // namespace
