#include "platform/ellipse_pixels.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace platform::raster {

namespace {

// The handle length of a quarter ellipse's Bezier, as a fraction of its radius.
constexpr double Kappa = 0.5522847498;

struct Point_F {
    double x, y;
};

struct Bezier {
    double x1, y1, x2, y2, x3, y3, x4, y4;
};

// The start point and the four quarters (three points each) of the ellipse path of `rect`:
// from 3 o'clock down through 6, 9 and 12 o'clock back to 3, with the painter's arithmetic.
void Ellipse_Path(const QRectF& rect, Point_F& start, Point_F (&quarters)[12]) {
    const double x = rect.x(), y = rect.y();
    const double w = rect.width(), w2 = rect.width() / 2, w2k = w2 * Kappa;
    const double h = rect.height(), h2 = rect.height() / 2, h2k = h2 * Kappa;
    start = {x + w, y + h2};
    const Point_F points[12] = {
        {x + w, y + h2 + h2k}, {x + w2 + w2k, y + h}, {x + w2, y + h},
        {x + w2 - w2k, y + h}, {x, y + h2 + h2k},     {x, y + h2},
        {x, y + h2 - h2k},     {x + w2 - w2k, y},     {x + w2, y},
        {x + w2 + w2k, y},     {x + w, y + h2 - h2k}, {x + w, y + h2},
    };
    std::copy(std::begin(points), std::end(points), quarters);
}

// ---- the fill ----

// A 26.6 fixed-point position (1/64 pixel).
struct Fixed_Point {
    int x, y;
};

int Fixed_26_6(double v) {
    const double d = v * 64;
    return d >= 0.0 ? static_cast<int>(d + 0.5) : static_cast<int>(d - 0.5);
}

// Appends the ends of the pieces a Bezier is halved into until each is flat within
// `threshold` (at most nine halvings deep).
void Flatten(const Bezier& curve, double threshold, std::vector<Point_F>& out) {
    Bezier stack[10];
    int levels[10];
    stack[0] = curve;
    levels[0] = 9;
    int top = 0;
    while (top >= 0) {
        Bezier* b = &stack[top];
        const double y4y1 = b->y4 - b->y1, x4x1 = b->x4 - b->x1;
        double l = std::fabs(x4x1) + std::fabs(y4y1);
        double d;
        if (l > 1.) {
            d = std::fabs((x4x1) * (b->y1 - b->y2) - (y4y1) * (b->x1 - b->x2)) +
                std::fabs((x4x1) * (b->y1 - b->y3) - (y4y1) * (b->x1 - b->x3));
        } else {
            d = std::fabs(b->x1 - b->x2) + std::fabs(b->y1 - b->y2) + std::fabs(b->x1 - b->x3) +
                std::fabs(b->y1 - b->y3);
            l = 1.;
        }
        if (d < threshold * l || levels[top] == 0) {
            out.push_back({b->x4, b->y4});
            --top;
            continue;
        }
        // The first half goes on top of the stack, the second half stays below it.
        Bezier first, second;
        double c = (b->x2 + b->x3) * .5;
        first.x2 = (b->x1 + b->x2) * .5;
        second.x3 = (b->x3 + b->x4) * .5;
        first.x1 = b->x1;
        second.x4 = b->x4;
        first.x3 = (first.x2 + c) * .5;
        second.x2 = (second.x3 + c) * .5;
        first.x4 = second.x1 = (first.x3 + second.x2) * .5;
        c = (b->y2 + b->y3) * .5;
        first.y2 = (b->y1 + b->y2) * .5;
        second.y3 = (b->y3 + b->y4) * .5;
        first.y1 = b->y1;
        second.y4 = b->y4;
        first.y3 = (first.y2 + c) * .5;
        second.y2 = (second.y3 + c) * .5;
        first.y4 = second.y1 = (first.y3 + second.y2) * .5;
        stack[top] = second;
        stack[top + 1] = first;
        levels[top + 1] = --levels[top];
        ++top;
    }
}

// One edge of the fill: its crossing of the first row's centre line in 16.16 fixed point
// (half a pixel added, so that the whole part is the first pixel right of the edge), the
// step per row, its rows and its direction.
struct Edge {
    int x, delta, top, bottom, winding;
};

void Add_Edge(Fixed_Point a, Fixed_Point b, std::vector<Edge>& edges) {
    int winding = 1;
    if (a.y > b.y) {
        std::swap(a, b);
        winding = -1;
    }
    const int top = (a.y + 32) >> 6, bottom = (b.y - 32) >> 6;
    if (top > bottom) return;
    const int a_x = 0x8000 + a.x * (1 << 10);
    if (b.x == a.x) {
        edges.push_back({a_x, 0, top, bottom, winding});
        return;
    }
    const double slope = (b.x - a.x) / static_cast<double>(b.y - a.y);
    const int delta = static_cast<int>(slope * 65536.);
    const int x = a_x + static_cast<int>((static_cast<long long>(delta) *
                                           static_cast<long long>(top * (1 << 16) + 0x8000 - a.y * (1 << 10))) >> 16);
    edges.push_back({x, delta, top, bottom, winding});
}

// The runs between the crossings of each row with an odd count of edges left of them.
bool Fill_Spans(const std::vector<Fixed_Point>& corners, std::vector<Coverage::Span>& spans) {
    static thread_local std::vector<Edge> edges;
    edges.clear();
    for (std::size_t i = 0; i + 1 < corners.size(); ++i) Add_Edge(corners[i], corners[i + 1], edges);
    if (edges.empty()) return true;
    int top = INT_MAX, bottom = INT_MIN;
    for (const Edge& e : edges) {
        top = std::min(top, e.top);
        bottom = std::max(bottom, e.bottom);
    }
    constexpr int Most_Crossings = 8;
    struct Row {
        int count;
        int x[Most_Crossings];
    };
    static thread_local std::vector<Row> rows;
    rows.assign(static_cast<std::size_t>(bottom - top + 1), Row{0, {}});
    Settle_Vector_State();
    for (const Edge& e : edges) {
        int x = e.x;
        for (int y = e.top; y <= e.bottom; ++y, x += e.delta) {
            Row& row = rows[static_cast<std::size_t>(y - top)];
            if (row.count == Most_Crossings) return false;
            row.x[row.count++] = x >> 16;
        }
    }
    for (int y = top; y <= bottom; ++y) {
        Row& row = rows[static_cast<std::size_t>(y - top)];
        std::sort(row.x, row.x + row.count);
        for (int i = 0; i + 1 < row.count; i += 2)
            if (row.x[i + 1] > row.x[i]) spans.push_back({y, row.x[i], row.x[i + 1] - row.x[i]});
    }
    return true;
}

// ---- the outline ----

enum Direction { No_Direction = 0, Top_To_Bottom = 1, Bottom_To_Top = 2, Left_To_Right = 4, Right_To_Left = 8 };
constexpr int Vertical_Mask = 3, Horizontal_Mask = 12;
enum Caps { No_Caps = 0, Cap_Begin = 1, Cap_End = 2 };

int Fixed_Truncated(double v) { return static_cast<int>(v * 64.); }

int Fixed_Div(int x, int y) {
    if (std::abs(x) > 0x7fff) return static_cast<int>(static_cast<long long>(x) * (1 << 16) / y);
    return x * (1 << 16) / y;
}

int Swap_Caps(int caps) {
    return ((caps & Cap_Begin) ? Cap_End : 0) | ((caps & Cap_End) ? Cap_Begin : 0);
}

void Cap_Adjust(int caps, int& x1, int& x2, int& y, int y_inc) {
    if (caps & Cap_Begin) {
        x1 -= 32;
        y -= y_inc >> 1;
    }
    if (caps & Cap_End) x2 += 32;
}

// The pixel stepper of a one-pixel pen: each piece steps along its longer axis, one pixel
// per row or column, and knows the last pixel and direction of the piece before it.
class Stepper {
public:
    explicit Stepper(std::vector<QPoint>& out) : out_(out) {}

    // The last pixel and direction of the closing piece, so that the first piece of a closed
    // outline joins it.
    void Last_Of(double rx1, double ry1, double rx2, double ry2) {
        last_ = {INT_MIN, INT_MIN};
        int x1 = Fixed_Truncated(rx1), y1 = Fixed_Truncated(ry1);
        int x2 = Fixed_Truncated(rx2), y2 = Fixed_Truncated(ry2);
        const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
        if (dx < dy) {
            bool swapped = false;
            if (y1 > y2) {
                swapped = true;
                std::swap(y1, y2);
                std::swap(x1, x2);
            }
            const int x_inc = Fixed_Div(x2 - x1, y2 - y1);
            int x = x1 * (1 << 10);
            const int y = (y1 + 32) >> 6, ys = (y2 + 32) >> 6;
            if (y != ys) {
                x += ((y * (1 << 6)) + 32 - y1) * x_inc >> 6;
                if (swapped) {
                    last_ = {x >> 16, y};
                    last_dir_ = Bottom_To_Top;
                } else {
                    last_ = {(x + (ys - y - 1) * x_inc) >> 16, ys - 1};
                    last_dir_ = Top_To_Bottom;
                }
                last_axis_aligned_ = std::abs(x_inc) < (1 << 14);
            }
        } else {
            if (!dx) return;
            bool swapped = false;
            if (x1 > x2) {
                swapped = true;
                std::swap(x1, x2);
                std::swap(y1, y2);
            }
            const int y_inc = Fixed_Div(y2 - y1, x2 - x1);
            int y = y1 * (1 << 10);
            const int x = (x1 + 32) >> 6, xs = (x2 + 32) >> 6;
            if (x != xs) {
                y += ((x * (1 << 6)) + 32 - x1) * y_inc >> 6;
                if (swapped) {
                    last_ = {x, y >> 16};
                    last_dir_ = Right_To_Left;
                } else {
                    last_ = {xs - 1, (y + (xs - x - 1) * y_inc) >> 16};
                    last_dir_ = Left_To_Right;
                }
                last_axis_aligned_ = std::abs(y_inc) < (1 << 14);
            }
        }
    }

    void Line(double rx1, double ry1, double rx2, double ry2, int caps) {
        int x1 = Fixed_Truncated(rx1), y1 = Fixed_Truncated(ry1);
        int x2 = Fixed_Truncated(rx2), y2 = Fixed_Truncated(ry2);
        const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
        Pixel last = last_;
        if (dx < dy) {
            int dir = Top_To_Bottom;
            bool swapped = false;
            if (y1 > y2) {
                swapped = true;
                std::swap(y1, y2);
                std::swap(x1, x2);
                caps = Swap_Caps(caps);
                dir = Bottom_To_Top;
            }
            const int x_inc = Fixed_Div(x2 - x1, y2 - y1);
            int x = x1 * (1 << 10);
            if ((last_dir_ ^ Vertical_Mask) == dir) caps |= swapped ? Cap_End : Cap_Begin;
            Cap_Adjust(caps, y1, y2, x, x_inc);
            int y = (y1 + 32) >> 6;
            int ys = (y2 + 32) >> 6;
            const int round = x_inc > 0 ? 32 : 0;
            if ((caps & Cap_Begin) && last_.y == y + 1) y++;
            if (y != ys) {
                x += ((y * (1 << 6)) + round - y1) * x_inc >> 6;
                Pixel first{x >> 16, y};
                last = {(x + (ys - y - 1) * x_inc) >> 16, ys - 1};
                if (swapped) std::swap(first, last);
                const bool axis_aligned = std::abs(x_inc) < (1 << 14);
                if (last_.x > INT_MIN) {
                    if (first.x == last_.x && first.y == last_.y) {
                        if (swapped) {
                            --ys;
                        } else {
                            ++y;
                            x += x_inc;
                        }
                    } else if (last_dir_ != dir &&
                               (((axis_aligned && last_axis_aligned_) && last_.x != first.x && last_.y != first.y) ||
                                (std::abs(last_.x - first.x) > 1 || std::abs(last_.y - first.y) > 1))) {
                        if (swapped) {
                            ++ys;
                        } else {
                            --y;
                            x -= x_inc;
                        }
                    } else if (last_dir_ == dir &&
                               (std::abs(last_.x - first.x) <= 1 && std::abs(last_.y - first.y) > 1)) {
                        x += x_inc >> 1;
                        if (swapped)
                            last.x = x >> 16;
                        else
                            last.x = (x + (ys - y - 1) * x_inc) >> 16;
                    }
                }
                last_dir_ = dir;
                last_axis_aligned_ = axis_aligned;
                do {
                    out_.push_back(QPoint(x >> 16, y));
                    x += x_inc;
                } while (++y < ys);
            }
        } else {
            if (!dx) return;
            int dir = Left_To_Right;
            bool swapped = false;
            if (x1 > x2) {
                swapped = true;
                std::swap(x1, x2);
                std::swap(y1, y2);
                caps = Swap_Caps(caps);
                dir = Right_To_Left;
            }
            const int y_inc = Fixed_Div(y2 - y1, x2 - x1);
            int y = y1 * (1 << 10);
            if ((last_dir_ ^ Horizontal_Mask) == dir) caps |= swapped ? Cap_End : Cap_Begin;
            Cap_Adjust(caps, x1, x2, y, y_inc);
            int x = (x1 + 32) >> 6;
            int xs = (x2 + 32) >> 6;
            const int round = y_inc > 0 ? 32 : 0;
            if ((caps & Cap_Begin) && last_.x == x + 1) x++;
            if (x != xs) {
                y += ((x * (1 << 6)) + round - x1) * y_inc >> 6;
                Pixel first{x, y >> 16};
                last = {xs - 1, (y + (xs - x - 1) * y_inc) >> 16};
                if (swapped) std::swap(first, last);
                const bool axis_aligned = std::abs(y_inc) < (1 << 14);
                if (last_.x > INT_MIN) {
                    if (first.x == last_.x && first.y == last_.y) {
                        if (swapped) {
                            --xs;
                        } else {
                            ++x;
                            y += y_inc;
                        }
                    } else if (last_dir_ != dir &&
                               (((axis_aligned && last_axis_aligned_) && last_.x != first.x && last_.y != first.y) ||
                                (std::abs(last_.x - first.x) > 1 || std::abs(last_.y - first.y) > 1))) {
                        if (swapped) {
                            ++xs;
                        } else {
                            --x;
                            y -= y_inc;
                        }
                    } else if (last_dir_ == dir &&
                               (std::abs(last_.x - first.x) <= 1 && std::abs(last_.y - first.y) > 1)) {
                        y += y_inc >> 1;
                        if (swapped)
                            last.y = y >> 16;
                        else
                            last.y = (y + (xs - x - 1) * y_inc) >> 16;
                    }
                }
                last_dir_ = dir;
                last_axis_aligned_ = axis_aligned;
                do {
                    out_.push_back(QPoint(x, y >> 16));
                    y += y_inc;
                } while (++x < xs);
            }
        }
        last_ = last;
    }

    // A quarter given end first (points[0] its end, points[3] its start), halved up to
    // `level` times until flat within a quarter of its chord's length.
    void Cubic(Point_F* points, int level, int caps) {
        if (level) {
            const double dx = points[3].x - points[0].x, dy = points[3].y - points[0].y;
            const double len = 0.25 * (std::fabs(dx) + std::fabs(dy));
            if (std::fabs(dx * (points[0].y - points[2].y) - dy * (points[0].x - points[2].x)) >= len ||
                std::fabs(dx * (points[0].y - points[1].y) - dy * (points[0].x - points[1].x)) >= len) {
                Split(points);
                --level;
                Cubic(points + 3, level, caps & Cap_Begin);
                Cubic(points, level, caps & Cap_End);
                return;
            }
        }
        Line(points[3].x, points[3].y, points[0].x, points[0].y, caps);
    }

private:
    struct Pixel {
        int x, y;
    };

    // Halves the curve points[0..3] (end first) into points[0..3] (its second half) and
    // points[3..6] (its first half).
    static void Split(Point_F* p) {
        const double half = .5;
        double a, b, c, d;
        p[6].x = p[3].x;
        c = p[1].x;
        d = p[2].x;
        p[1].x = a = (p[0].x + c) * half;
        p[5].x = b = (p[3].x + d) * half;
        c = (c + d) * half;
        p[2].x = a = (a + c) * half;
        p[4].x = b = (b + c) * half;
        p[3].x = (a + b) * half;
        p[6].y = p[3].y;
        c = p[1].y;
        d = p[2].y;
        p[1].y = a = (p[0].y + c) * half;
        p[5].y = b = (p[3].y + d) * half;
        c = (c + d) * half;
        p[2].y = a = (a + c) * half;
        p[4].y = b = (b + c) * half;
        p[3].y = (a + b) * half;
    }

    std::vector<QPoint>& out_;
    Pixel last_{INT_MIN, INT_MIN};
    int last_dir_ = No_Direction;
    bool last_axis_aligned_ = false;
};

}  // namespace

bool Trace_Ellipse(const QRectF& rect, const QRect& area, bool fill, bool outline, Ellipse_Pixels& out) {
    out.fill.clear();
    out.outline.clear();
    Settle_Vector_State();
    const double w = rect.width(), h = rect.height();
    if (!(w >= 2 && h >= 2 && w <= 2048 && h <= 2048)) return false;
    // Well inside the image: no clipping anywhere, every position positive.
    if (!(rect.left() >= area.left() + 2 && rect.top() >= area.top() + 2 && rect.right() <= area.right() - 2 &&
          rect.bottom() <= area.bottom() - 2 && area.left() >= 0 && area.top() >= 0))
        return false;
    Point_F start, q[12];
    Ellipse_Path(rect, start, q);
    if (fill) {
        static thread_local std::vector<Point_F> polygon;
        static thread_local std::vector<Fixed_Point> corners;
        polygon.clear();
        polygon.push_back(start);
        Point_F from = start;
        for (int i = 0; i < 12; i += 3) {
            Flatten({from.x, from.y, q[i].x, q[i].y, q[i + 1].x, q[i + 1].y, q[i + 2].x, q[i + 2].y}, 0.25, polygon);
            from = q[i + 2];
        }
        corners.clear();
        for (const Point_F& p : polygon) corners.push_back({Fixed_26_6(p.x), Fixed_26_6(p.y)});
        if (!Fill_Spans(corners, out.fill)) return false;
    }
    if (outline) {
        Stepper stepper(out.outline);
        // The path ends where it starts: the closing piece's last pixel joins the first.
        stepper.Last_Of(q[10].x, q[10].y, q[11].x, q[11].y);
        Point_F from = start;
        for (int i = 0; i < 12; i += 3) {
            Point_F points[3 * 6 + 4];
            points[3] = from;
            points[2] = q[i];
            points[1] = q[i + 1];
            points[0] = q[i + 2];
            stepper.Cubic(points, 6, No_Caps);
            from = q[i + 2];
        }
    }
    return true;
}

}  // namespace platform::raster
