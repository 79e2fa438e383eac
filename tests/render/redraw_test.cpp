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

}  // namespace
