// The outline crossing check: named outlines, each as its lines' points.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/basic/shared_state.h"
#include "core/geometry/outline_crossing.h"
#include "core/model/registers.h"

namespace {

TEST(Outline_Crossing, CrossingsAwayFromTheLinesEndsCount) {
    struct Case {
        const char* name;
        std::vector<Outline_Line> lines;
        bool crosses;
    };
    // Meeting at ends or at a common vertex is no crossing, nor is an overlap of 0.001 at a
    // corner. The loop's last segment cuts its first at (5, 0), and the line coming back cuts y =
    // 0 at x = 5. In the close-running pair the gap changes sign between x = 5 and x = 10, so the
    // lines cross at x = 7.5 although their points nearly touch. A coordinate that is not a number
    // counts as a crossing.
    const Case cases[] = {
        {"square of four lines", {{{0, 0}, {10, 0}}, {{10, 0}, {10, 10}}, {{10, 10}, {0, 10}}, {{0, 10}, {0, 0}}}, false},
        {"bow tie", {{{0, 0}, {10, 10}, {10, 0}, {0, 10}, {0, 0}}}, true},
        {"a line looping over itself", {{{0, 0}, {10, 0}, {5, 5}, {5, -5}}}, true},
        {"one line back across another", {{{0, 0}, {10, 0}}, {{10, 0}, {10, 5}, {2, -3}}}, true},
        {"corners overlapping by a hair", {{{0, 0}, {10.001, 0}}, {{10, 0.001}, {10, -0.001}, {10, 10}}}, false},
        {"touching at a vertex", {{{0, 0}, {5, 5}, {10, 0}}, {{0, 10}, {5, 5}, {10, 10}}}, false},
        {"running close by each other's points, crossing farther on",
         {{{0, 0}, {5, 0}, {10, 1}}, {{0, -1}, {5, 0.001}, {10, 0.999}}},
         true},
        {"not a number", {{{0, 0}, {NAN, 1}}}, true},
        {"no lines", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Outline_Crosses_Itself(c.lines), c.crosses);
    }
}

// A curve line is checked along its evaluated curve, which may loop where its points do not.
TEST(Outline_Crossing, CurvesAreCheckedAlongTheirDrawnCurve) {
    basic::Reset_Shared_State();
    // Index 0 is unused; the line runs from point 1 to point 4.
    const float xs[] = {0, 0, 10, 10, 0.5f}, ys[] = {0, 0, 0, 10, -1};
    // Markers in shared registers: drawing the curve must leave them unchanged.
    Len_Result = 7;
    Curve_Len_Req = 1;
    const Outline_Line curve = Drawn_Line(xs, ys, 4, true);
    EXPECT_GT(curve.size(), 4u);
    EXPECT_EQ(Len_Result, 7);
    EXPECT_EQ(Curve_Len_Req, 1);
    EXPECT_EQ(Drawn_Line(xs, ys, 4, false).size(), 4u);
    EXPECT_EQ(curve.front().x, 0);
    EXPECT_EQ(curve.back().x, 0.5);
}

// A piece: its outline must close (a seam may run on a little past the line it meets), no
// curve may fold back, nothing may be infinite.
TEST(Outline_Crossing, APieceIsSoundWhenItsOutlineClosesAndNoCurveFoldsBack) {
    basic::Reset_Shared_State();
    struct Line {
        std::vector<float> x, y;  // points 1..n (index 0 unused)
        bool curve;
    };
    // Four sides of 10 units joined end to end. The last one ends at (0, last_y): 0 closes the
    // outline, 1 leaves a gap and -0.5 overshoots.
    const auto square = [](float last_y) {
        return std::vector<Line>{{{0, 0, 10}, {0, 0, 0}, false},
                                 {{0, 10, 10}, {0, 0, 10}, false},
                                 {{0, 10, 0}, {0, 10, 10}, false},
                                 {{0, 0, 0}, {0, 10, last_y}, false}};
    };
    struct Case {
        const char* name;
        std::vector<Line> lines;
        // Each outline lists its lines in order, numbered from 1.
        std::vector<std::vector<int>> outlines;
        bool sound;
    };
    std::vector<Line> folded = square(0);
    // Runs to x = 0 and turns back to x = 5. Its case asks for no outline, so the refusal comes
    // from the fold alone.
    folded[2] = {{0, 10, 6, 0, 5}, {0, 10, 11, 10, 11}, true};
    std::vector<Line> marked = square(0);
    marked.push_back({{0, 5, 5, 5, 5}, {0, 2, 8, 2, 8}, true});  // back and forth on purpose
    std::vector<Line> along = square(0);
    // Side 2 now starts at (10, -2), so side 1 ends at (10, 0) partway along it, 2 units from
    // where it starts.
    along[1] = {{0, 10, 10}, {0, -2, 10}, false};
    std::vector<Line> infinite = square(0);
    infinite[1].x[2] = INFINITY;
    const Case cases[] = {
        {"closed square", square(0), {{1, 2, 3, 4}}, true},
        {"last side short of the first", square(1), {{1, 2, 3, 4}}, false},
        {"last side running on past the first", square(-0.5f), {{1, 2, 3, 4}}, false},
        {"a side's end lying along the next side, short of its end", along, {{1, 2, 3, 4}}, false},
        {"open, but no outline asked for", square(1), {}, true},
        {"a curve out to a point and back", folded, {}, false},
        {"a back-and-forth mark", marked, {{1, 2, 3, 4}}, true},
        {"a point not finite", infinite, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Piece_Line_Points> lines;
        // Holds pointers into c.lines, which must outlive the check; the unused index 0 is left
        // out of the count.
        for (const Line& l : c.lines) lines.push_back({l.x.data(), l.y.data(), int(l.x.size()) - 1, l.curve});
        EXPECT_EQ(Piece_Sound(lines, c.outlines), c.sound);
    }
}

}  // namespace
