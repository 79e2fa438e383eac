// An outline check of the tests' own, apart from the program's: the lines of a placed piece as
// they are drawn (a curve line through its evaluated curve), and whether an outline made of
// some of them closes end to end and crosses itself.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "core/geometry/spline.h"
#include "core/model/registers.h"
#include "core/model/tables.h"

namespace drawn_outline {

struct P {
    double x, y;
};

// Piece-buffer line i as drawn.
inline std::vector<P> Drawn(int i) {
    const int n = Aux_Count[i] < Point_Capacity ? Aux_Count[i] : Point_Capacity;
    std::vector<P> line;
    if (Piece_Attr[i][3] != 0 && n >= 3) {
        const std::int16_t request = Curve_Len_Req;
        Curve_Len_Req = 0;
        Spline_Of_Points(Piece_X[i], Piece_Y[i], n);
        Curve_Len_Req = request;
        for (int k = 1; k <= Curve_Count; ++k) line.push_back({Curve_X[k], Curve_Y[k]});
        if (!line.empty()) return line;
    }
    for (int k = 1; k <= n; ++k) line.push_back({Piece_X[i][k], Piece_Y[i][k]});
    return line;
}

// Twice the signed area of p, q, r.
inline double Turn(P p, P q, P r) { return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x); }

// What is wrong with the outline of piece-buffer lines `numbers` (empty when nothing): a point
// not finite, a line turning back on itself (by more than 170 degrees between steps longer than
// `near`), an end not at an end of another of its lines (within `near`, model units), or
// two segments crossing each other farther than `near` from every end of the lines (a line
// crossing itself: farther than `near_own` from them, a curve's tiny loop where it turns hard
// at its end is how it is drawn).
// With `closed` false the ends are not asked to meet.
inline std::string Outline_Fault(const std::vector<int>& numbers, double near, double near_own, bool closed = true) {
    std::vector<std::vector<P>> lines;
    for (int i : numbers) lines.push_back(Drawn(i));
    std::vector<P> ends;
    for (const auto& l : lines) {
        for (const P& p : l)
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) return "a point not finite";
        if (l.empty()) return "a line without points";
        ends.push_back(l.front());
        ends.push_back(l.back());
    }
    const auto apart = [near](P a, P b) { return std::hypot(a.x - b.x, a.y - b.y) > near; };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::vector<P> steps;  // the line without steps of `near` or less
        for (const P& p : lines[i])
            if (steps.empty() || apart(steps.back(), p)) steps.push_back(p);
        for (std::size_t k = 2; k < steps.size(); ++k) {
            const double ax = steps[k - 1].x - steps[k - 2].x, ay = steps[k - 1].y - steps[k - 2].y;
            const double bx = steps[k].x - steps[k - 1].x, by = steps[k].y - steps[k - 1].y;
            if ((ax * bx + ay * by) / (std::hypot(ax, ay) * std::hypot(bx, by)) < std::cos(170 * 3.14159265358979 / 180))
                return "line " + std::to_string(numbers[i]) + " folds back";
        }
    }
    for (std::size_t e = 0; closed && e < ends.size(); ++e) {
        bool met = false;
        for (std::size_t f = 0; f < ends.size() && !met; ++f) met = f / 2 != e / 2 && !apart(ends[e], ends[f]);
        if (!met) return "line " + std::to_string(numbers[e / 2]) + " ends where no other line ends";
    }
    for (std::size_t i = 0; i < lines.size(); ++i)
        for (std::size_t j = i; j < lines.size(); ++j)
            for (std::size_t s = 1; s < lines[i].size(); ++s)
                for (std::size_t t = 1; t < lines[j].size(); ++t) {
                    if (i == j && t <= s + 1) continue;
                    const P a = lines[i][s - 1], b = lines[i][s], c = lines[j][t - 1], d = lines[j][t];
                    const double d1 = Turn(a, b, c), d2 = Turn(a, b, d), d3 = Turn(c, d, a), d4 = Turn(c, d, b);
                    if (!((d1 > 0) != (d2 > 0) && d1 != 0 && d2 != 0 && (d3 > 0) != (d4 > 0) && d3 != 0 && d4 != 0))
                        continue;
                    const double u = d3 / (d3 - d4);
                    const P x{a.x + (b.x - a.x) * u, a.y + (b.y - a.y) * u};
                    // Lines touching where points of theirs lie within `near` of each other.
                    bool touch = false;
                    for (const P& p : {a, b})
                        for (const P& q : {c, d}) touch = touch || (!apart(p, q) && !apart(p, x));
                    if (touch) continue;
                    bool at_end = false;
                    for (const P& e : ends)
                        at_end = at_end || std::hypot(e.x - x.x, e.y - x.y) <= (i == j ? near_own : near);
                    if (!at_end)
                        return "lines " + std::to_string(numbers[i]) + " and " + std::to_string(numbers[j]) + " cross";
                }
    return "";
}

}  // namespace drawn_outline
