// Kept curves: writers change the tables directly, never telling the renderer; each redraw
// must draw the curve of the line's points and flag as they are then.
#include <cmath>
#include <functional>
#include <vector>

#include "core/geometry/spline.h"
#include "render/line_render.h"
#include "render_fixture.h"

namespace {

// Compares what a redraw puts on the canvas with points worked out independently from the line
// tables.
class Curve_Cache : public Render_Test {
protected:
    // The canvas points of the segments drawn in colour 12, in order.
    std::vector<std::pair<float, float>> Drawn() const {
        std::vector<std::pair<float, float>> points;
        for (const auto& r : Log()) {
            if (r.kind != platform::Draw_Record::Line || r.color != Palette_Colour(12)) continue;
            // Segments join end to end, so the first gives both its ends and each later one just
            // its far end: three segments make four points.
            if (points.empty()) points.push_back({r.coords[0], r.coords[1]});
            points.push_back({r.coords[2], r.coords[3]});
        }
        return points;
    }
    // Converts entries from..to, both included, in arrays that count from 1.
    static std::vector<std::pair<float, float>> On_Canvas(const float* xs, const float* ys, int from, int to) {
        std::vector<std::pair<float, float>> points;
        for (int i = from; i <= to; ++i) points.push_back({Canvas_X(xs[i]), Canvas_Y(ys[i])});
        return points;
    }
};

TEST_F(Curve_Cache, RedrawFollowsPointsAndFlagWrittenDirectly) {
    const int line = Add_Line(1, {{100000, 100000}, {300000, 200000}, {500000, 100000}, {700000, 250000}}, 12, 0, 0, 1);
    // References into the live tables, so the writes in the cases go past the renderer without any
    // notice to it.
    auto& xs = Line_X[1][line];
    auto& ys = Line_Y[1][line];
    struct Case {
        const char* name;
        std::function<void()> write;
        bool polygon;   // the points themselves are drawn, not a curve
    };
    // The cases run in order on the same line and build on each other: the fifth point stays once
    // added, and the later cases start from it. The least step changes one coordinate to the next
    // float, so a comparison of points with a tolerance would miss it.
    const Case cases[] = {
        {"unchanged", [] {}, false},
        {"a point moved", [&] { ys[2] += 5000; }, false},
        {"a point moved by the least step", [&] { xs[3] = std::nextafter(xs[3], 1e9f); }, false},
        {"a point added", [&] {
             xs[5] = 800000;
             ys[5] = 150000;
             Line_Npts[1][line] = 5;
         }, false},
        {"coinciding points", [&] { xs[2] = xs[1], ys[2] = ys[1]; }, true},
        {"apart again", [&] { ys[2] = 260000; }, false},
        {"curve flag off", [&] { Line_Attr[1][line][3] = 0; }, true},
        {"curve flag on", [&] { Line_Attr[1][line][3] = 1; }, false},
    };
    // Draws the line once beforehand, so that the first case, which changes nothing, is a true
    // repeat.
    Redraw_All();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.write();
        const int n = Line_Npts[1][line];
        std::vector<std::pair<float, float>> expected;
        int curve_count = -1;
        if (c.polygon) {
            expected = On_Canvas(xs, ys, 1, n);
        } else {
            // Worked out before the redraw and copied out, because the renderer uses the same
            // curve buffer.
            Spline_Of_Points(xs, ys, n);
            curve_count = Curve_Count;
            expected = On_Canvas(Curve_X, Curve_Y, 1, Curve_Count);
        }
        Clear_Log();
        Redraw_All();
        EXPECT_EQ(Drawn(), expected);
        // The buffer must describe this line's curve even if the renderer did not compute it anew.
        // For polygons the count stays -1 and the check is skipped.
        if (curve_count >= 0) EXPECT_EQ(Curve_Count, curve_count) << "the curve buffer holds the curve drawn";
    }
}

}  // namespace
