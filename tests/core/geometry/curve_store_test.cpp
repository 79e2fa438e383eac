// Kept curves: a full layer's curves are kept in blocks of many entries (from the heap, in large
// pages, and small ones for lines added later); every line must keep a curve of its own.
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "core/geometry/curve_store.h"
#include "core/geometry/spline.h"
#include "geometry_fixture.h"

namespace {

class Curve_Store_Test : public Geometry_Test {
protected:
    // Lines from..to of `layer`: 33 points each, a wave of its own per line.
    static void Fill_Lines(int layer, int from, int to) {
        for (int line = from; line <= to; ++line) {
            Line_Npts[layer][line] = Point_Capacity;
            for (int k = 1; k <= Point_Capacity; ++k) {
                Line_X[layer][line][k] = 20000.0f * static_cast<float>(line % 60) + 500.0f * static_cast<float>(k);
                Line_Y[layer][line][k] = 15000.0f * static_cast<float>(line / 60) +
                                         3000.0f * std::sin(0.3f * static_cast<float>(k) + static_cast<float>(layer * line));
            }
        }
        Line_Count[layer] = std::max<int>(Line_Count[layer], to);
    }

    // Takes the kept curve of every line of `layer`, all of them first, then compares each, as
    // it was handed out, with the curve evaluated afresh from the line's points.
    static void Expect_Own_Curves(int layer) {
        std::vector<Line_Curve> curves(static_cast<std::size_t>(Line_Count[layer]) + 1);
        for (int line = 1; line <= Line_Count[layer]; ++line)
            ASSERT_TRUE(Stored_Line_Curve(layer, line, curves[static_cast<std::size_t>(line)])) << line;
        float xs[Poly_Capacity + 1], ys[Poly_Capacity + 1];
        for (int line = 1; line <= Line_Count[layer]; ++line) {
            const Line_Curve& c = curves[static_cast<std::size_t>(line)];
            const Spline_Points fresh =
                Spline_Evaluate_Into(Line_X[layer][line] + 1, Line_Y[layer][line] + 1, Line_Npts[layer][line] - 1, xs, ys);
            ASSERT_EQ(c.n, fresh.made) << "line " << line;
            for (int k = 1; k <= c.n; ++k) {
                ASSERT_EQ(c.x[k], xs[k]) << "line " << line << " point " << k;
                ASSERT_EQ(c.y[k], ys[k]) << "line " << line << " point " << k;
            }
        }
    }
};

TEST_F(Curve_Store_Test, EveryLineKeepsItsOwnCurve) {
    struct Case {
        const char* name;
        std::function<void()> fill;   // on the store as the case before left it
        int layer;
    };
    const Case cases[] = {
        {"a full layer from an empty store", [] { Fill_Lines(1, 1, Line_Capacity); }, 1},
        {"a second layer beside it", [] { Fill_Lines(2, 1, Line_Capacity); }, 2},
        {"lines added to a layer kept", [] {
             basic::Reset_Shared_State();
             Fill_Lines(1, 1, 2990);
             Expect_Own_Curves(1);
             Fill_Lines(1, 2991, Line_Capacity);
         }, 1},
        {"a full layer after a reset, the heap's memory in use before", [] {
             basic::Reset_Shared_State();
             Fill_Lines(1, 1, Line_Capacity);
         }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.fill();
        Expect_Own_Curves(c.layer);
    }
}

}  // namespace
