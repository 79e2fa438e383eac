/*
 * Converts a glyph in a fixed order: Quantise rounds the polylines to lattice points, Join_Strokes
 * rebuilds them as pen strokes, Fit_Limits reduces these until they fit, and Stroke_Text writes
 * them out. Rounding comes first because joining finds shared ends by exact equality of lattice
 * points. Fit_Limits also calls Stroke_Text, through Fits, to measure its result, so a change to
 * the text format changes which glyphs get simplified.
 */
#include "tools/fontconv/stroke_glyph.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>

#include "render/font_file.h"

namespace fontconv {

namespace {

constexpr int Last_Step = font_file::Lattice_Side - 1;   // 64

// One font unit is 6.4 steps: 5.0 gives 32, 0.94 gives 6 (from 6.016), and -0.3 rounds to -2 and
// is clamped to 0.
int Step(double v) { return std::clamp(static_cast<int>(std::lround(v * Last_Step / Font_Cell)), 0, Last_Step); }

double Distance(Lattice_Pt a, Lattice_Pt b) { return std::hypot(a.col - b.col, a.row - b.row); }

// Distance of p from the segment a-b.
double Segment_Distance(Lattice_Pt p, Lattice_Pt a, Lattice_Pt b) {
    const double dx = b.col - a.col, dy = b.row - a.row;
    const double len2 = dx * dx + dy * dy;
    // Happens for a closed stroke, whose first and last points coincide; the distance to that
    // point still lets Simplify_Range find the far side of the loop.
    if (len2 == 0) return Distance(p, a);
    // The clamp makes a point beyond either end measure to that end, not to the endless line.
    const double t = std::clamp(((p.col - a.col) * dx + (p.row - a.row) * dy) / len2, 0.0, 1.0);
    return std::hypot(a.col + t * dx - p.col, a.row + t * dy - p.row);
}

// Whether b lies on the straight run from a to c, going on in the same direction.
bool Straight_Through(Lattice_Pt a, Lattice_Pt b, Lattice_Pt c) {
    // Integer arithmetic makes the test for zero exact. The dot product rules out a pen that turns
    // back: (0,0), (4,0), (2,0) has cross 0 but dot -8, so the middle point stays.
    const long cross = static_cast<long>(b.col - a.col) * (c.row - b.row) -
                       static_cast<long>(b.row - a.row) * (c.col - b.col);
    const long dot = static_cast<long>(b.col - a.col) * (c.col - b.col) +
                     static_cast<long>(b.row - a.row) * (c.row - b.row);
    return cross == 0 && dot > 0;
}

// Moves the last point forward while the run stays straight: (0,0), (3,0), (6,0) ends as (0,0),
// (6,0). Repeated points are dropped too, which is why dots must not pass through here.
Stroke Drop_Straight_Middles(const Stroke& s) {
    Stroke out;
    for (const Lattice_Pt& p : s) {
        if (out.size() >= 2 && Straight_Through(out[out.size() - 2], out.back(), p)) out.back() = p;
        else if (out.empty() || !(out.back() == p)) out.push_back(p);
    }
    return out;
}

// Douglas-Peucker: the fewest points of s that stay within `tolerance` lattice steps of it.
void Simplify_Range(const Stroke& s, std::size_t first, std::size_t last, double tolerance,
                    std::vector<bool>& keep) {
    if (last <= first + 1) return;
    double worst = -1;
    std::size_t at = first;
    for (std::size_t i = first + 1; i < last; ++i) {
        const double d = Segment_Distance(s[i], s[first], s[last]);
        if (d > worst) {
            worst = d;
            at = i;
        }
    }
    if (worst <= tolerance) return;
    // The farthest point stays and becomes an end of both halves, which are then judged against
    // their own, closer chords.
    keep[at] = true;
    Simplify_Range(s, first, at, tolerance, keep);
    Simplify_Range(s, at, last, tolerance, keep);
}

Stroke Simplify(const Stroke& s, double tolerance) {
    if (s.size() <= 2 || tolerance <= 0) return s;
    std::vector<bool> keep(s.size(), false);
    keep.front() = keep.back() = true;
    Simplify_Range(s, 0, s.size() - 1, tolerance, keep);
    Stroke out;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (keep[i]) out.push_back(s[i]);
    return out;
}

// Joins strokes whose ends lie within `gap` steps of each other (the pen bridges the gap).
std::vector<Stroke> Join_Near_Ends(std::vector<Stroke> strokes, double gap) {
    bool joined = true;
    // Starts over after every join, since the indices shift and the longer stroke has new ends.
    // Each join removes one stroke, so the loop ends.
    while (joined) {
        joined = false;
        for (std::size_t a = 0; a < strokes.size() && !joined; ++a) {
            for (std::size_t b = a + 1; b < strokes.size() && !joined; ++b) {
                Stroke& sa = strokes[a];
                Stroke& sb = strokes[b];
                // Try the four ways round: sa's end to sb's start after reversing as needed.
                for (int way = 0; way < 4 && !joined; ++way) {
                    Stroke x = sa, y = sb;
                    if (way & 1) std::reverse(x.begin(), x.end());
                    if (way & 2) std::reverse(y.begin(), y.end());
                    if (Distance(x.back(), y.front()) <= gap) {
                        // A shared end point is kept once; across a real gap both points stay and
                        // the pen draws the link.
                        if (x.back() == y.front()) y.erase(y.begin());
                        x.insert(x.end(), y.begin(), y.end());
                        sa = std::move(x);
                        // As b is greater than a, the erase leaves the joined stroke in its place.
                        strokes.erase(strokes.begin() + static_cast<std::ptrdiff_t>(b));
                        joined = true;
                    }
                }
            }
        }
    }
    return strokes;
}

// Strokes of more than the allowed points become several, each starting where the last ended.
std::vector<Stroke> Split_Long(const std::vector<Stroke>& strokes) {
    std::vector<Stroke> out;
    for (const Stroke& s : strokes) {
        std::size_t from = 0;
        while (s.size() - from > static_cast<std::size_t>(font_file::Max_Points)) {
            out.emplace_back(s.begin() + static_cast<std::ptrdiff_t>(from),
                             s.begin() + static_cast<std::ptrdiff_t>(from + font_file::Max_Points));
            // One less than the maximum, so the last point is repeated as the next start and no
            // segment is lost. With a maximum of 30, a stroke of 40 points becomes points 0 to 29
            // and 29 to 39.
            from += font_file::Max_Points - 1;
        }
        out.emplace_back(s.begin() + static_cast<std::ptrdiff_t>(from), s.end());
    }
    return out;
}

bool Fits(const std::vector<Stroke>& strokes, bool full_width) {
    return strokes.size() <= static_cast<std::size_t>(font_file::Max_Strokes) &&
           Stroke_Text(strokes, full_width).size() <= static_cast<std::size_t>(font_file::Text_Max);
}

double Stroke_Length(const Stroke& s) {
    double length = 0;
    for (std::size_t i = 1; i < s.size(); ++i) length += Distance(s[i - 1], s[i]);
    return length;
}

}  // namespace

std::vector<Stroke> Quantise(const std::vector<Polyline>& lines) {
    std::vector<Stroke> out;
    for (const Polyline& line : lines) {
        Stroke s;
        for (const Font_Point& p : line) {
            // Rows run from 1 to 65, columns from 0 to 64, hence the added 1 on the row only.
            const Lattice_Pt q{Step(p.x), Step(p.y) + 1};
            if (s.empty() || !(s.back() == q)) s.push_back(q);
        }
        if (!s.empty()) out.push_back(std::move(s));
    }
    return out;
}

std::vector<Stroke> Join_Strokes(const std::vector<Stroke>& lines) {
    // Distinct segments, in the order the font draws them.
    using Edge = std::pair<Lattice_Pt, Lattice_Pt>;
    std::vector<Edge> edges;
    std::set<Edge> seen;
    std::vector<Stroke> dots;
    for (const Stroke& line : lines) {
        // A line that shrank to one point has no segment, so it is kept aside as a stroke of zero
        // length from the point to itself.
        if (line.size() == 1) dots.push_back({line[0], line[0]});
        for (std::size_t i = 1; i < line.size(); ++i) {
            // Ordering the two ends makes a segment drawn in either direction count once; the edge
            // list keeps the direction first drawn.
            const Edge e = std::minmax(line[i - 1], line[i]);
            if (seen.insert(e).second) edges.emplace_back(line[i - 1], line[i]);
        }
    }
    std::map<Lattice_Pt, std::vector<std::size_t>> at;
    for (std::size_t i = 0; i < edges.size(); ++i) {
        at[edges[i].first].push_back(i);
        at[edges[i].second].push_back(i);
    }
    std::vector<bool> used(edges.size(), false);
    const auto unused_degree = [&](Lattice_Pt p) {
        int n = 0;
        for (const std::size_t e : at[p]) n += used[e] ? 0 : 1;
        return n;
    };
    const auto other_end = [&](std::size_t e, Lattice_Pt p) {
        return edges[e].first == p ? edges[e].second : edges[e].first;
    };

    std::vector<Stroke> strokes;
    for (std::size_t first = 0; first < edges.size(); ++first) {
        if (used[first]) continue;
        // Start at an end of an open path where the segment has one, so the path is drawn in
        // one stroke.
        Lattice_Pt start = edges[first].first;
        // A point with an odd number of unused segments must be the end of some stroke. If the
        // first segment runs from B to A in a path A-B-C, B has two and A has one, so starting at
        // A covers the path in one stroke.
        if (unused_degree(start) % 2 == 0 && unused_degree(edges[first].second) % 2 == 1)
            start = edges[first].second;
        Stroke s{start};
        std::size_t edge = first;
        while (true) {
            used[edge] = true;
            const Lattice_Pt from = s.back();
            const Lattice_Pt to = other_end(edge, from);
            s.push_back(to);
            // Go on along the unused segment that turns least.
            double best_turn = 10;
            // The edge count serves as "none found". The starting turn of 10 is above pi, the
            // largest possible turn, so an unused segment is always accepted.
            std::size_t next = edges.size();
            for (const std::size_t e : at[to]) {
                if (used[e]) continue;
                const Lattice_Pt ahead = other_end(e, to);
                const double a1 = std::atan2(to.row - from.row, to.col - from.col);
                const double a2 = std::atan2(ahead.row - to.row, ahead.col - to.col);
                // The remainder wraps the difference into -pi to pi: going from heading 170 to
                // -170 degrees is a turn of 20, not 340. On equal turns the segment drawn earlier
                // wins.
                const double turn = std::fabs(std::remainder(a2 - a1, 2 * std::acos(-1.0)));
                if (turn < best_turn) {
                    best_turn = turn;
                    next = e;
                }
            }
            if (next == edges.size()) break;
            edge = next;
        }
        // Straight middles go only after joining, so runs made of several font lines merge as
        // well.
        strokes.push_back(Drop_Straight_Middles(s));
    }
    strokes.insert(strokes.end(), dots.begin(), dots.end());
    return strokes;
}

std::vector<Stroke> Fit_Limits(std::vector<Stroke> strokes, bool full_width) {
    std::vector<Stroke> fitted = Split_Long(strokes);
    // Each round tests the last result before simplifying further, so a glyph that fits at once
    // stays unchanged. Simplifying works on the unsplit strokes, because a split point would
    // otherwise be fixed as an end; the pieces are cut anew each time. The result of the last
    // tolerance is tested by the loop below.
    for (const double tolerance : {0.75, 1.5, 2.5, 4.0}) {
        if (Fits(fitted, full_width)) return fitted;
        for (Stroke& s : strokes) s = Simplify(s, tolerance);
        // Joining adds links the font does not draw, so it is used only when there are too many
        // strokes.
        if (strokes.size() > static_cast<std::size_t>(font_file::Max_Strokes))
            strokes = Join_Near_Ends(std::move(strokes), tolerance);
        fitted = Split_Long(strokes);
    }
    // Still too much: leave out the shortest strokes.
    while (!Fits(fitted, full_width)) {
        const auto shortest = std::min_element(fitted.begin(), fitted.end(), [](const Stroke& a, const Stroke& b) {
            return Stroke_Length(a) < Stroke_Length(b);
        });
        // Dots have length 0 and go first. The loop works on split pieces, so a part of a long
        // stroke can go by itself.
        fitted.erase(shortest);
    }
    return fitted;
}

std::string Stroke_Text(const std::vector<Stroke>& strokes, bool full_width) {
    std::string text;
    for (const Stroke& s : strokes) {
        for (std::size_t i = 0; i < s.size(); ++i) {
            if (i > 0) text += ',';
            text += std::to_string(font_file::Lattice_Point(s[i].col, s[i].row));
        }
        text += ':';
    }
    // Written even without strokes, so a blank glyph still has a text, the single letter that
    // carries its width.
    text += full_width ? 'W' : 'S';
    return text;
}

std::string Glyph_Text(const std::vector<Polyline>& lines, bool full_width) {
    return Stroke_Text(Fit_Limits(Join_Strokes(Quantise(lines)), full_width), full_width);
}

}  // namespace fontconv
