#include "core/geometry/outline_crossing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "core/geometry/spline.h"
#include "core/model/registers.h"
#include "core/model/tables.h"

namespace {

struct Segment {
    Outline_Point a, b;
    double min_x, min_y, max_x, max_y;
};

double Side(const Outline_Point& p, const Outline_Point& q, const Outline_Point& r) {
    return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
}

bool Boxes_Apart(const Segment& s, const Segment& t) {
    return s.max_x < t.min_x || t.max_x < s.min_x || s.max_y < t.min_y || t.max_y < s.min_y;
}

// Where s and t cross when each one's ends lie strictly on both sides of the other.
bool Proper_Crossing(const Segment& s, const Segment& t, Outline_Point& at) {
    if (Boxes_Apart(s, t)) return false;
    const double d1 = Side(s.a, s.b, t.a), d2 = Side(s.a, s.b, t.b);
    const double d3 = Side(t.a, t.b, s.a), d4 = Side(t.a, t.b, s.b);
    if (!((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0))) return false;
    if (!((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return false;
    const double u = d3 / (d3 - d4);
    at = {s.a.x + (s.b.x - s.a.x) * u, s.a.y + (s.b.y - s.a.y) * u};
    return true;
}

// Kinds 7 and up are markers, buttons and texts, drawn as symbols.
constexpr int First_Mark_Kind = 7;
constexpr int Outline_Colour = 15, Cut_Colour = 14, Mark_Role = 3;

double Distance_To_Segment(const Outline_Point& p, const Outline_Point& a, const Outline_Point& b) {
    const double dx = b.x - a.x, dy = b.y - a.y, length2 = dx * dx + dy * dy;
    const double t = length2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0) : 0.0;
    return std::hypot(a.x + dx * t - p.x, a.y + dy * t - p.y);
}

// The outlines of a piece: its outline lines grouped by ends that meet (within `near`).
std::vector<std::vector<std::size_t>> Outlines_Meeting(const std::vector<Piece_Line_Points>& lines, double near) {
    std::vector<std::size_t> root(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) root[i] = i;
    const auto find = [&](std::size_t i) {
        while (root[i] != i) i = root[i] = root[root[i]];
        return i;
    };
    const auto meet = [&](const Piece_Line_Points& a, const Piece_Line_Points& b) {
        for (int p : {1, a.n})
            for (int q : {1, b.n})
                if (std::hypot(double(a.x[p]) - b.x[q], double(a.y[p]) - b.y[q]) <= near) return true;
        return false;
    };
    for (std::size_t i = 0; i < lines.size(); ++i)
        for (std::size_t j = i + 1; j < lines.size(); ++j)
            if (lines[i].outline && lines[j].outline && meet(lines[i], lines[j])) root[find(i)] = find(j);
    std::vector<std::vector<std::size_t>> outlines(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].outline) outlines[find(i)].push_back(i);
    std::erase_if(outlines, [](const std::vector<std::size_t>& o) { return o.size() < 2; });
    return outlines;
}

// The loops of an outline (line numbers into `lines`): its lines are edges between their ends
// (ends within `near` of each other are one point); where the outline holds together only
// through single points (two loops touching at a corner, an open line hanging from a loop) it
// falls apart into blocks, and a block of two lines or more in which every point joins exactly
// two of its lines is a loop. Blocks of another shape (outlines drawn over each other sharing a
// line) are no loop.
std::vector<std::vector<std::size_t>> Loops_Of(const std::vector<Piece_Line_Points>& lines,
                                               const std::vector<std::size_t>& outline, double near) {
    std::vector<Outline_Point> points;
    const auto point_of = [&](float x, float y) {
        for (std::size_t v = 0; v < points.size(); ++v)
            if (std::hypot(points[v].x - x, points[v].y - y) <= near) return v;
        points.push_back({x, y});
        return points.size() - 1;
    };
    struct Edge {
        std::size_t from, to;
    };
    std::vector<Edge> edges;
    for (std::size_t i : outline)
        edges.push_back({point_of(lines[i].x[1], lines[i].y[1]), point_of(lines[i].x[lines[i].n], lines[i].y[lines[i].n])});
    std::vector<std::vector<std::pair<std::size_t, std::size_t>>> next(points.size());  // (point, edge)
    for (std::size_t e = 0; e < edges.size(); ++e)
        if (edges[e].from != edges[e].to) {
            next[edges[e].from].push_back({edges[e].to, e});
            next[edges[e].to].push_back({edges[e].from, e});
        }
    // The blocks by a depth-first walk: a point's first visit and the earliest visit its
    // subtree reaches back to; the edges walked are stacked and a block is taken off the stack
    // where a subtree reaches back no further than the point it hangs from.
    constexpr std::size_t Unseen = SIZE_MAX;
    std::vector<std::size_t> visit(points.size(), Unseen), reach(points.size()), stack;
    std::vector<std::vector<std::size_t>> loops;
    std::size_t clock = 0;
    const auto take_block = [&](std::size_t last) {
        std::vector<std::size_t> block;
        while (true) {
            const std::size_t e = stack.back();
            stack.pop_back();
            block.push_back(e);
            if (e == last) break;
        }
        std::vector<int> joined(points.size(), 0);
        for (std::size_t e : block) ++joined[edges[e].from], ++joined[edges[e].to];
        const bool loop = block.size() >= 2 && std::all_of(block.begin(), block.end(), [&](std::size_t e) {
            return joined[edges[e].from] == 2 && joined[edges[e].to] == 2;
        });
        if (!loop) return;
        for (std::size_t& e : block) e = outline[e];
        loops.push_back(block);
    };
    const auto walk = [&](auto&& self, std::size_t u, std::size_t by) -> void {
        visit[u] = reach[u] = clock++;
        for (const auto& [w, e] : next[u]) {
            if (e == by) continue;
            if (visit[w] == Unseen) {
                stack.push_back(e);
                self(self, w, e);
                reach[u] = std::min(reach[u], reach[w]);
                if (reach[w] >= visit[u]) take_block(e);
            } else if (visit[w] < visit[u]) {
                stack.push_back(e);
                reach[u] = std::min(reach[u], visit[w]);
            }
        }
    };
    for (std::size_t v = 0; v < points.size(); ++v)
        if (visit[v] == Unseen) walk(walk, v, Unseen);
    return loops;
}

}  // namespace

Outline_Line Drawn_Line(const float* xs, const float* ys, int n, bool curve) {
    Outline_Line line;
    if (curve && n >= 3 && n <= Ctrl_Capacity + 1) {
        for (int k = 1; k <= n; ++k) {
            Ctrl_X[k - 1] = xs[k];
            Ctrl_Y[k - 1] = ys[k];
        }
        Ctrl_Count = static_cast<std::int16_t>(n - 1);
        const std::int16_t request = Curve_Len_Req;
        const double length = Len_Result;
        Curve_Len_Req = 0;
        const Spline_Outcome outcome = Spline_Evaluate();
        Curve_Len_Req = request;
        Len_Result = length;
        if (outcome == Spline_Outcome::Curve) {
            for (int k = 1; k <= std::min<int>(Curve_Count, Poly_Capacity); ++k) line.push_back({Curve_X[k], Curve_Y[k]});
            return line;
        }
    }
    for (int k = 1; k <= n; ++k) line.push_back({xs[k], ys[k]});
    return line;
}

bool Outline_Crosses_Itself(const std::vector<Outline_Line>& lines) { return Outline_Crosses_Itself(lines, -1); }

bool Outline_Crosses_Itself(const std::vector<Outline_Line>& lines, double near_end) {
    std::vector<Segment> segments;
    std::vector<Outline_Point> ends;
    double min_x = INFINITY, min_y = INFINITY, max_x = -INFINITY, max_y = -INFINITY;
    for (const Outline_Line& line : lines) {
        for (const Outline_Point& p : line) {
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) return true;
            min_x = std::min(min_x, p.x), max_x = std::max(max_x, p.x);
            min_y = std::min(min_y, p.y), max_y = std::max(max_y, p.y);
        }
        if (line.empty()) continue;
        ends.push_back(line.front());
        ends.push_back(line.back());
        for (std::size_t k = 1; k < line.size(); ++k) {
            const Outline_Point& a = line[k - 1];
            const Outline_Point& b = line[k];
            segments.push_back({a, b, std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)});
        }
    }
    if (near_end < 0) near_end = std::hypot(max_x - min_x, max_y - min_y) / 1000;
    for (std::size_t i = 0; i < segments.size(); ++i)
        for (std::size_t j = i + 1; j < segments.size(); ++j) {
            const Segment &s = segments[i], &t = segments[j];
            if (Boxes_Apart(s, t)) continue;  // first, as the cheapest test
            const auto close = [near_end](const Outline_Point& p, const Outline_Point& q) {
                return std::hypot(p.x - q.x, p.y - q.y) <= near_end;
            };
            Outline_Point at;
            if (!Proper_Crossing(s, t, at)) continue;
            // Neighbours cross, if at all, where they meet; two lines passing close by each
            // other's points and crossing farther on do cross.
            const auto meeting_at = [&](const Outline_Point& p, const Segment& other) {
                return (close(p, other.a) || close(p, other.b)) && close(p, at);
            };
            if (meeting_at(s.a, t) || meeting_at(s.b, t) || meeting_at(t.a, s) || meeting_at(t.b, s)) continue;
            const bool at_an_end = std::any_of(ends.begin(), ends.end(), [&](const Outline_Point& e) {
                return std::hypot(e.x - at.x, e.y - at.y) <= near_end;
            });
            if (!at_an_end) return true;
        }
    return false;
}

bool Folds_Back(const float* xs, const float* ys, int n) {
    const double limit = std::cos(10 * 3.14159265358979 / 180);
    double min_x = INFINITY, min_y = INFINITY, max_x = -INFINITY, max_y = -INFINITY;
    for (int k = 1; k <= n; ++k) {
        min_x = std::min<double>(min_x, xs[k]), max_x = std::max<double>(max_x, xs[k]);
        min_y = std::min<double>(min_y, ys[k]), max_y = std::max<double>(max_y, ys[k]);
    }
    // Steps shorter than a thousandth of the line's extent (repeated points) have no direction.
    const double shortest = std::hypot(max_x - min_x, max_y - min_y) / 1000;
    int turns = 0, reversals = 0;
    for (int k = 2; k < n; ++k) {
        const double ax = double(xs[k]) - xs[k - 1], ay = double(ys[k]) - ys[k - 1];
        const double bx = double(xs[k + 1]) - xs[k], by = double(ys[k + 1]) - ys[k];
        const double la = std::hypot(ax, ay), lb = std::hypot(bx, by);
        if (la <= shortest || lb <= shortest) continue;
        ++turns;
        if (-(ax * bx + ay * by) / (la * lb) > limit) ++reversals;
    }
    return reversals > 0 && reversals < turns;
}

bool Piece_Sound(const std::vector<Piece_Line_Points>& lines, const std::vector<std::vector<int>>& outlines) {
    std::vector<Outline_Line> drawn;
    double min_x = INFINITY, min_y = INFINITY, max_x = -INFINITY, max_y = -INFINITY;
    for (const Piece_Line_Points& line : lines) {
        if (line.n < 1) return false;
        for (int k = 1; k <= line.n; ++k) {
            if (!std::isfinite(line.x[k]) || !std::isfinite(line.y[k])) return false;
            min_x = std::min<double>(min_x, line.x[k]), max_x = std::max<double>(max_x, line.x[k]);
            min_y = std::min<double>(min_y, line.y[k]), max_y = std::max<double>(max_y, line.y[k]);
        }
        if (line.curve && !line.mark && Folds_Back(line.x, line.y, line.n)) return false;
        drawn.push_back(Drawn_Line(line.x, line.y, line.n, line.curve));
    }
    // A curve may overshoot into a tiny loop where it turns hard at its end: only a line
    // crossing itself farther than a hundredth of the piece from its ends is broken.
    const double extent = std::hypot(max_x - min_x, max_y - min_y);
    for (std::size_t i = 0; i < drawn.size(); ++i)
        if (!lines[i].mark && Outline_Crosses_Itself({drawn[i]}, extent / 100)) return false;
    const double near_end = extent / 1000;
    for (const std::vector<int>& outline : outlines) {
        std::vector<Outline_Line> own;
        std::vector<std::pair<Outline_Point, Outline_Point>> ends;
        for (int number : outline) {
            if (number < 1 || number > static_cast<int>(lines.size())) continue;
            const Piece_Line_Points& line = lines[number - 1];
            own.push_back(drawn[number - 1]);
            ends.push_back({{line.x[1], line.y[1]}, {line.x[line.n], line.y[line.n]}});
        }
        // Closed where ends meet: each end of each line lies at an end of another line of the
        // outline (a one-line outline at its own other end). An end lying along another line
        // leaves a gap or an overshoot there.
        const auto meet = [&](const Outline_Point& p, const Outline_Point& q) {
            return std::hypot(p.x - q.x, p.y - q.y) <= near_end;
        };
        for (std::size_t i = 0; i < ends.size(); ++i)
            for (const Outline_Point& end : {ends[i].first, ends[i].second}) {
                bool met = ends.size() == 1 && meet(ends[i].first, ends[i].second);
                for (std::size_t j = 0; j < ends.size() && !met; ++j)
                    met = j != i && (meet(end, ends[j].first) || meet(end, ends[j].second));
                if (!met) return false;
            }
        if (Outline_Crosses_Itself(own)) return false;
    }
    return true;
}

bool Outline_Line_Kind(int colour, int kind, int role) {
    return (colour == Outline_Colour || colour == Cut_Colour) && kind < First_Mark_Kind && role != Mark_Role;
}

bool Piece_Whole_Sound(const std::vector<Piece_Line_Points>& lines) { return Piece_Whole_Sound(lines, {}); }

bool Piece_Whole_Sound(const std::vector<Piece_Line_Points>& piece, const std::vector<Piece_Line_Points>& closing_on) {
    // The lines along which the piece closes are checked with it, after its own lines, as
    // outline lines whatever their colour (only a mark is none).
    std::vector<Piece_Line_Points> lines = piece;
    for (Piece_Line_Points line : closing_on) {
        line.outline = !line.mark;
        lines.push_back(line);
    }
    const auto is_closing_line = [&](std::size_t i) { return i >= piece.size(); };
    if (!Piece_Sound(lines, {})) return false;
    const auto extent_of = [&](const std::vector<std::size_t>& numbers) {
        double min_x = INFINITY, min_y = INFINITY, max_x = -INFINITY, max_y = -INFINITY;
        for (std::size_t i : numbers)
            for (int k = 1; k <= lines[i].n; ++k) {
                min_x = std::min<double>(min_x, lines[i].x[k]), max_x = std::max<double>(max_x, lines[i].x[k]);
                min_y = std::min<double>(min_y, lines[i].y[k]), max_y = std::max<double>(max_y, lines[i].y[k]);
            }
        return std::hypot(max_x - min_x, max_y - min_y);
    };
    std::vector<std::size_t> all(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) all[i] = i;
    const double extent = extent_of(all), near = extent / 1000, along = extent / 100;
    std::vector<Outline_Line> drawn;
    for (const Piece_Line_Points& line : lines) drawn.push_back(Drawn_Line(line.x, line.y, line.n, line.curve));
    const auto end_of = [&](std::size_t i, int p) { return Outline_Point{lines[i].x[p], lines[i].y[p]}; };
    const auto distance = [](const Outline_Point& a, const Outline_Point& b) { return std::hypot(a.x - b.x, a.y - b.y); };
    // Whether p lies on line j as drawn, within `along`.
    const auto on_line = [&](const Outline_Point& p, std::size_t j) {
        const Outline_Line& d = drawn[j];
        for (std::size_t k = 1; k < d.size(); ++k)
            if (Distance_To_Segment(p, d[k - 1], d[k]) <= along) return true;
        return d.size() == 1 && distance(p, d[0]) <= along;
    };
    std::vector<bool> reaches_closing(lines.size(), false);
    for (const std::vector<std::size_t>& outline : Outlines_Meeting(lines, near)) {
        const bool closes_on_drawing = std::any_of(outline.begin(), outline.end(), is_closing_line);
        for (std::size_t i : outline) reaches_closing[i] = closes_on_drawing;
        // The ends meeting no end of another line of the outline, and whether every end meets
        // exactly one (a simple loop).
        std::vector<std::pair<std::size_t, Outline_Point>> free_ends;
        bool simple_loop = true;
        for (std::size_t i : outline)
            for (int p : {1, lines[i].n}) {
                int ends_met = 0;
                for (std::size_t j : outline)
                    for (int q : {1, lines[j].n}) ends_met += j != i && distance(end_of(i, p), end_of(j, q)) <= near;
                simple_loop = simple_loop && ends_met == 1;
                if (ends_met == 0) free_ends.push_back({i, end_of(i, p)});
            }
        std::vector<Outline_Line> own;
        for (std::size_t i : outline) own.push_back(drawn[i]);
        if ((simple_loop || closes_on_drawing) && Outline_Crosses_Itself(own)) return false;
        // Two free ends farther apart than a tenth of the outline's extent make an open figure
        // drawn so (an armhole, a guide); nearer, a loop that fails to close, unless each of
        // them lies on another line of the piece that is no mark.
        if (free_ends.size() != 2 || distance(free_ends[0].second, free_ends[1].second) > extent_of(outline) / 10)
            continue;
        for (const auto& [line, end] : free_ends) {
            bool along_a_line = false;
            for (std::size_t j = 0; j < lines.size() && !along_a_line; ++j)
                along_a_line = j != line && !lines[j].mark && on_line(end, j);
            if (!along_a_line) return false;
        }
    }
    for (std::size_t i = 0; i < piece.size(); ++i)
        if (!closing_on.empty() && lines[i].outline && !reaches_closing[i]) return false;
    return true;
}

Piece_Line_Points Piece_Line_Of(const float* x, const float* y, int n, const std::int16_t* attr) {
    return {x, y, std::clamp(n, 0, Point_Capacity), attr[3] != 0, attr[2] >= First_Mark_Kind,
            Outline_Line_Kind(attr[0], attr[2], attr[6])};
}

namespace {

std::vector<Piece_Line_Points> Piece_Buffer_Lines(int count) {
    std::vector<Piece_Line_Points> lines;
    for (int i = 1; i <= count && i <= Line_Capacity; ++i)
        lines.push_back(Piece_Line_Of(Piece_X[i], Piece_Y[i], Aux_Count[i], Piece_Attr[i]));
    return lines;
}

}  // namespace

bool Drafted_Piece_Sound(const std::vector<Piece_Line_Points>& lines) {
    if (!Piece_Whole_Sound(lines)) return false;
    double min_x = INFINITY, min_y = INFINITY, max_x = -INFINITY, max_y = -INFINITY;
    for (const Piece_Line_Points& line : lines)
        for (int k = 1; k <= line.n; ++k) {
            min_x = std::min<double>(min_x, line.x[k]), max_x = std::max<double>(max_x, line.x[k]);
            min_y = std::min<double>(min_y, line.y[k]), max_y = std::max<double>(max_y, line.y[k]);
        }
    const double near = std::hypot(max_x - min_x, max_y - min_y) / 1000;
    for (const std::vector<std::size_t>& outline : Outlines_Meeting(lines, near))
        for (const std::vector<std::size_t>& loop : Loops_Of(lines, outline, near)) {
            std::vector<Outline_Line> own;
            for (std::size_t i : loop) own.push_back(Drawn_Line(lines[i].x, lines[i].y, lines[i].n, lines[i].curve));
            if (Outline_Crosses_Itself(own)) return false;
        }
    return true;
}

bool Piece_Buffer_Whole_Sound(int count) { return Piece_Whole_Sound(Piece_Buffer_Lines(count)); }

bool Piece_Buffer_Drafted_Sound(int count, const std::vector<std::vector<int>>& outlines) {
    const std::vector<Piece_Line_Points> lines = Piece_Buffer_Lines(count);
    return Drafted_Piece_Sound(lines) && (outlines.empty() || Piece_Sound(lines, outlines));
}

bool Layer_Lines_Whole_Sound(int layer, int first, int last, const std::vector<int>& closing_on) {
    const auto line_of = [layer](int i) {
        return Piece_Line_Of(Line_X[layer][i], Line_Y[layer][i], Line_Npts[layer][i], Line_Attr[layer][i]);
    };
    std::vector<Piece_Line_Points> lines, closing;
    for (int i = std::max(first, 1); i <= last && i <= Line_Capacity; ++i) lines.push_back(line_of(i));
    for (int i : closing_on)
        if (i >= 1 && i <= Line_Capacity) closing.push_back(line_of(i));
    return Piece_Whole_Sound(lines, closing);
}

bool Piece_Buffer_Sound(int count, const std::vector<std::vector<int>>& outlines) {
    return Piece_Sound(Piece_Buffer_Lines(count), outlines);
}
