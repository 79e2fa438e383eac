#include "platform/ellipse_pixels.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform::raster {

namespace {

// The handle length of a quarter ellipse's Bezier, as a fraction of its radius.
constexpr double Kappa = 0.5522847498;

// ---- the path ----

// A position as a pair of doubles, added and halved in both at once where the processor
// allows: each half is the very operation done alone, so the results are the same.
#if defined(__SSE2__)
struct Pair {
    __m128d v;
    Pair() = default;
    Pair(__m128d value) : v(value) {}
    Pair(double x, double y) : v(_mm_set_pd(y, x)) {}
    double X() const { return _mm_cvtsd_f64(v); }
    double Y() const { return _mm_cvtsd_f64(_mm_unpackhi_pd(v, v)); }
};
inline Pair operator+(Pair a, Pair b) { return _mm_add_pd(a.v, b.v); }
inline Pair operator-(Pair a, Pair b) { return _mm_sub_pd(a.v, b.v); }
inline Pair Half(Pair a) { return _mm_mul_pd(a.v, _mm_set1_pd(.5)); }
// |a.x * b.y - a.y * b.x| and |a.x * c.y - a.y * c.x|, each product and difference as written.
inline void Crosses(Pair a, Pair b, Pair c, double& with_b, double& with_c) {
    const __m128d ab = _mm_mul_pd(a.v, _mm_shuffle_pd(b.v, b.v, 1));   // a.x * b.y, a.y * b.x
    const __m128d ac = _mm_mul_pd(a.v, _mm_shuffle_pd(c.v, c.v, 1));
    const __m128d both = _mm_sub_pd(_mm_unpacklo_pd(ab, ac), _mm_unpackhi_pd(ab, ac));
    const __m128d size = _mm_andnot_pd(_mm_set1_pd(-0.0), both);
    with_b = _mm_cvtsd_f64(size);
    with_c = _mm_cvtsd_f64(_mm_unpackhi_pd(size, size));
}
#else
struct Pair {
    double x, y;
    Pair() = default;
    Pair(double x_, double y_) : x(x_), y(y_) {}
    double X() const { return x; }
    double Y() const { return y; }
};
inline Pair operator+(Pair a, Pair b) { return {a.x + b.x, a.y + b.y}; }
inline Pair operator-(Pair a, Pair b) { return {a.x - b.x, a.y - b.y}; }
inline Pair Half(Pair a) { return {a.x * .5, a.y * .5}; }
inline void Crosses(Pair a, Pair b, Pair c, double& with_b, double& with_c) {
    with_b = std::fabs(a.x * b.y - a.y * b.x);
    with_c = std::fabs(a.x * c.y - a.y * c.x);
}
#endif

// |a.x| + |a.y|
inline double Taxicab(Pair a) { return std::fabs(a.X()) + std::fabs(a.Y()); }

// The start point and the four quarters (three points each) of the ellipse path of `rect`:
// from 3 o'clock down through 6, 9 and 12 o'clock back to 3, with the painter's arithmetic.
void Ellipse_Path(const QRectF& rect, Pair& start, Pair (&quarters)[12]) {
    const double x = rect.x(), y = rect.y();
    const double w = rect.width(), w2 = rect.width() / 2, w2k = w2 * Kappa;
    const double h = rect.height(), h2 = rect.height() / 2, h2k = h2 * Kappa;
    start = {x + w, y + h2};
    const Pair points[12] = {
        {x + w, y + h2 + h2k}, {x + w2 + w2k, y + h}, {x + w2, y + h},
        {x + w2 - w2k, y + h}, {x, y + h2 + h2k},     {x, y + h2},
        {x, y + h2 - h2k},     {x + w2 - w2k, y},     {x + w2, y},
        {x + w2 + w2k, y},     {x + w, y + h2 - h2k}, {x + w, y + h2},
    };
    std::copy(std::begin(points), std::end(points), quarters);
}

// ---- the fill ----

// A 26.6 fixed-point position (1/64 pixel), rounded to the nearest (positive positions).
struct Fixed_Point {
    int x, y;
};

inline Fixed_Point Fixed_26_6(Pair p) {
#if defined(__SSE2__)
    const __m128i i = _mm_cvttpd_epi32(_mm_add_pd(_mm_mul_pd(p.v, _mm_set1_pd(64)), _mm_set1_pd(0.5)));
    return {_mm_cvtsi128_si32(i), _mm_cvtsi128_si32(_mm_shuffle_epi32(i, 1))};
#else
    return {static_cast<int>(p.x * 64 + 0.5), static_cast<int>(p.y * 64 + 0.5)};
#endif
}

// The crossings of the rows from `base` on with the edges of one closed polygon: each edge
// crosses the centre line of its rows at a 16.16 fixed-point x (half a pixel added, so that
// the whole part is the first pixel right of it), stepped by a fixed slope per row.
class Crossings {
public:
    // `rows` holds, for each row, its count of crossings and room for Most of them.
    explicit Crossings(std::vector<int>& rows) : rows_(rows) {}

    void Begin(int base, int rows) {
        base_ = base;
        count_ = rows;
        rows_.resize(static_cast<std::size_t>(rows) * Stride);
        for (int i = 0; i < rows; ++i) rows_[static_cast<std::size_t>(i) * Stride] = 0;
        ok_ = true;
    }
    void Edge(Fixed_Point a, Fixed_Point b) {
        if (a.y > b.y) std::swap(a, b);
        const int top = (a.y + 32) >> 6, bottom = (b.y - 32) >> 6;
        if (top > bottom) return;
        if (top - base_ < 0 || bottom - base_ >= count_) {
            ok_ = false;
            return;
        }
        const int a_x = 0x8000 + a.x * (1 << 10);
        int x = a_x, delta = 0;
        if (b.x != a.x) {
            const double slope = (b.x - a.x) / static_cast<double>(b.y - a.y);
            delta = static_cast<int>(slope * 65536.);
            x = a_x + static_cast<int>((static_cast<long long>(delta) *
                                        static_cast<long long>(top * (1 << 16) + 0x8000 - a.y * (1 << 10))) >> 16);
        }
        int* row = &rows_[static_cast<std::size_t>(top - base_) * Stride];
        for (int y = top; y <= bottom; ++y, row += Stride, x += delta) {
            if (row[0] == Most) {
                ok_ = false;
                return;
            }
            row[1 + row[0]++] = x >> 16;
        }
    }
    // The runs between the first and second crossing of a row, the third and fourth, ...
    // (the even-odd rule). False when a row had more crossings than it holds.
    bool Spans(std::vector<Coverage::Span>& spans) {
        if (!ok_) return false;
        for (int i = 0; i < count_; ++i) {
            int* row = &rows_[static_cast<std::size_t>(i) * Stride];
            const int count = row[0];
            int* x = row + 1;
            for (int k = 1; k < count; ++k)
                for (int j = k; j > 0 && x[j] < x[j - 1]; --j) std::swap(x[j], x[j - 1]);
            for (int k = 0; k + 1 < count; k += 2)
                if (x[k + 1] > x[k]) spans.push_back({base_ + i, x[k], x[k + 1] - x[k]});
        }
        return true;
    }

private:
    static constexpr int Most = 8;   // crossings a row can hold
    static constexpr int Stride = 1 + Most;
    std::vector<int>& rows_;
    int base_ = 0, count_ = 0;
    bool ok_ = true;
};

// ---- the outline ----

enum Direction { No_Direction = 0, Top_To_Bottom = 1, Bottom_To_Top = 2, Left_To_Right = 4, Right_To_Left = 8 };
constexpr int Vertical_Mask = 3, Horizontal_Mask = 12;
enum Caps { No_Caps = 0, Cap_Begin = 1, Cap_End = 2 };

// A piece's end in 26.6 fixed point: the outline truncates where the fill rounds.
int Fixed_Truncated(double v) { return static_cast<int>(v * 64.); }

// x * 65536 / y truncated, as integer division gives it: the quotient of two integers under
// 2^53 rounded to a double truncates to the same integer, and the division is quicker.
int Fixed_Div(int x, int y) {
    return static_cast<int>(static_cast<double>(static_cast<long long>(x) * (1 << 16)) / y);
}

int Swap_Caps(int caps) {
    return ((caps & Cap_Begin) ? Cap_End : 0) | ((caps & Cap_End) ? Cap_Begin : 0);
}

// A piece that turns straight back on the one before gets a cap there: it starts half a pixel
// earlier along its major axis (its minor position moved to match), or ends half a pixel later.
void Cap_Adjust(int caps, int& x1, int& x2, int& y, int y_inc) {
    if (caps & Cap_Begin) {
        x1 -= 32;
        y -= y_inc >> 1;
    }
    if (caps & Cap_End) x2 += 32;
}

// The pixel stepper of a one-pixel pen: each piece steps along its longer (major) axis, one
// pixel per row or column, and knows the last pixel and direction of the piece before it.
class Stepper {
public:
    explicit Stepper(std::vector<QPoint>& out) : out_(out) {}

    // The last pixel and direction of the closing piece, so that the first piece of a closed
    // outline joins it.
    void Last_Of(double rx1, double ry1, double rx2, double ry2) {
        last_ = {INT_MIN, INT_MIN};
        Piece piece;
        if (!Set_Up(rx1, ry1, rx2, ry2, piece)) return;
        const Axis& axis = piece.axis;
        const int inc = piece.inc;
        int b = piece.b1 * (1 << 10);
        const int a = (piece.a1 + 32) >> 6, as = (piece.a2 + 32) >> 6;
        if (a == as) return;
        b += ((a * (1 << 6)) + 32 - piece.a1) * inc >> 6;
        if (piece.swapped) {
            last_ = axis.Pixel_At(a, b);
            last_dir_ = axis.backward;
        } else {
            last_ = axis.Pixel_At(as - 1, b + (as - a - 1) * inc);
            last_dir_ = axis.forward;
        }
        last_axis_aligned_ = piece.Axis_Aligned();
    }

    void Line(double rx1, double ry1, double rx2, double ry2, int caps) {
        Piece piece;
        if (!Set_Up(rx1, ry1, rx2, ry2, piece)) return;
        const Axis& axis = piece.axis;
        const bool swapped = piece.swapped;
        const int inc = piece.inc;
        int a1 = piece.a1, a2 = piece.a2;
        Pixel last = last_;
        const int dir = swapped ? axis.backward : axis.forward;
        if (swapped) caps = Swap_Caps(caps);
        int b = piece.b1 * (1 << 10);
        if ((last_dir_ ^ axis.mask) == dir) caps |= swapped ? Cap_End : Cap_Begin;
        Cap_Adjust(caps, a1, a2, b, inc);
        int a = (a1 + 32) >> 6;
        int as = (a2 + 32) >> 6;
        const int round = inc > 0 ? 32 : 0;
        if ((caps & Cap_Begin) && axis.Major(last_) == a + 1) a++;
        if (a != as) {
            b += ((a * (1 << 6)) + round - a1) * inc >> 6;
            Pixel first = axis.Pixel_At(a, b);
            last = axis.Pixel_At(as - 1, b + (as - a - 1) * inc);
            if (swapped) std::swap(first, last);
            const bool axis_aligned = piece.Axis_Aligned();
            if (last_.x > INT_MIN) {
                if (first.x == last_.x && first.y == last_.y) {
                    // The pixel the piece before ended on is not set again.
                    if (swapped) {
                        --as;
                    } else {
                        ++a;
                        b += inc;
                    }
                } else if (last_dir_ != dir &&
                           (((axis_aligned && last_axis_aligned_) && last_.x != first.x && last_.y != first.y) ||
                            (std::abs(last_.x - first.x) > 1 || std::abs(last_.y - first.y) > 1))) {
                    // A turn would leave a gap: one more pixel closes it.
                    if (swapped) {
                        ++as;
                    } else {
                        --a;
                        b -= inc;
                    }
                } else if (last_dir_ == dir &&
                           (std::abs(last_.x - first.x) <= 1 && std::abs(last_.y - first.y) > 1)) {
                    b += inc >> 1;
                    last = axis.Pixel_At(axis.Major(last), swapped ? b : b + (as - a - 1) * inc);
                }
            }
            last_dir_ = dir;
            last_axis_aligned_ = axis_aligned;
            do {
                const Pixel p = axis.Pixel_At(a, b);
                out_.push_back(QPoint(p.x, p.y));
                b += inc;
            } while (++a < as);
        }
        last_ = last;
    }

private:
    struct Pixel {
        int x, y;
    };
    // The axis a piece steps along: rows (steep pieces, the major axis y) or columns.
    struct Axis {
        bool steep;
        int forward, backward, mask;
        // The pixel at major position `major` and minor position `minor` (16.16).
        Pixel Pixel_At(int major, int minor) const {
            return steep ? Pixel{minor >> 16, major} : Pixel{major, minor >> 16};
        }
        int Major(Pixel p) const { return steep ? p.y : p.x; }
    };
    static constexpr Axis Rows{true, Top_To_Bottom, Bottom_To_Top, Vertical_Mask};
    static constexpr Axis Columns{false, Left_To_Right, Right_To_Left, Horizontal_Mask};
    // A piece's ends in 26.6 along its major (a) and minor (b) axes, in the major axis's
    // order (`swapped` when the piece runs backwards along it), and its minor step per major
    // pixel (16.16).
    struct Piece {
        Axis axis;
        int a1, b1, a2, b2;
        bool swapped;
        int inc;
        // Under a quarter pixel of minor step per pixel: near horizontal or vertical.
        bool Axis_Aligned() const { return std::abs(inc) < (1 << 14); }
    };
    // False for a piece of no length.
    static bool Set_Up(double rx1, double ry1, double rx2, double ry2, Piece& piece) {
        const int x1 = Fixed_Truncated(rx1), y1 = Fixed_Truncated(ry1);
        const int x2 = Fixed_Truncated(rx2), y2 = Fixed_Truncated(ry2);
        const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
        if (dx < dy)
            piece = {Rows, y1, x1, y2, x2, false, 0};
        else if (dx != 0)
            piece = {Columns, x1, y1, x2, y2, false, 0};
        else
            return false;
        if (piece.a1 > piece.a2) {
            piece.swapped = true;
            std::swap(piece.a1, piece.a2);
            std::swap(piece.b1, piece.b2);
        }
        piece.inc = Fixed_Div(piece.b2 - piece.b1, piece.a2 - piece.a1);
        return true;
    }

    std::vector<QPoint>& out_;
    Pixel last_{INT_MIN, INT_MIN};
    int last_dir_ = No_Direction;
    bool last_axis_aligned_ = false;
};

// ---- the quarters ----

// Both the fill and the outline halve each quarter at its middle, with the same arithmetic,
// down to pieces flat enough for each: the two share one tree of halves, each halved once.
// A curve is held end first, points[0] its end and points[3] its start.

// Halves points[0..3] into points[0..3] (its second half) and points[3..6] (its first half).
void Split(Pair* p) {
    p[6] = p[3];
    const Pair c = p[1], d = p[2];
    Pair a = p[1] = Half(p[0] + c);
    Pair b = p[5] = Half(p[3] + d);
    const Pair m = Half(c + d);
    a = p[2] = Half(a + m);
    b = p[4] = Half(b + m);
    p[3] = Half(a + b);
}

// The fill's test: the control points within a quarter pixel of the chord, scaled by the
// chord's taxicab length (at least 1).
bool Flat_For_Fill(const Pair* p) {
    const Pair d41 = p[0] - p[3];
    double l = Taxicab(d41);
    double d;
    if (l > 1.) {
        double with_2, with_3;
        Crosses(d41, p[3] - p[2], p[3] - p[1], with_2, with_3);
        d = with_2 + with_3;
    } else {
        const Pair d12 = p[3] - p[2], d13 = p[3] - p[1];
        d = std::fabs(d12.X()) + std::fabs(d12.Y()) + std::fabs(d13.X()) + std::fabs(d13.Y());
        l = 1.;
    }
    return d < 0.25 * l;
}

// The outline's test: each control point's cross product with the chord under a quarter of
// the chord's taxicab length.
bool Flat_For_Outline(const Pair* p) {
    const Pair d = p[3] - p[0];
    const double len = 0.25 * Taxicab(d);
    double with_2, with_1;
    Crosses(d, p[0] - p[2], p[0] - p[1], with_2, with_1);
    return !(with_2 >= len || with_1 >= len);
}

// Walks the halves of one quarter, first half first: the fill takes the end of each piece
// flat enough for it (at most nine halvings deep), the outline steps each piece flat
// enough for it (at most six).
template <class Fill_Point>
void Walk(Pair* p, int fill_levels, int outline_levels, bool fill, Stepper* outline, Fill_Point& fill_point) {
    const bool fill_done = fill && (Flat_For_Fill(p) || fill_levels == 0);
    const bool outline_done = outline && (outline_levels == 0 || Flat_For_Outline(p));
    if (fill_done) fill_point(p[0]);
    if (outline_done) outline->Line(p[3].X(), p[3].Y(), p[0].X(), p[0].Y(), No_Caps);
    fill = fill && !fill_done;
    if (outline_done) outline = nullptr;
    if (!fill && !outline) return;
    Split(p);
    Walk(p + 3, fill_levels - 1, outline_levels - 1, fill, outline, fill_point);
    Walk(p, fill_levels - 1, outline_levels - 1, fill, outline, fill_point);
}

}  // namespace

bool Trace_Ellipse(const QRectF& rect, const QRect& area, bool fill, bool outline, Ellipse_Pixels& out) {
    out.fill.clear();
    out.outline.clear();
    // The double arithmetic below runs several times slower after the painter or a wide
    // memset until the vector state is cleared.
    Settle_Vector_State();
    if (!Traced_Size(rect)) return false;
    // Well inside the image: no clipping anywhere, every position positive.
    if (!(rect.left() >= area.left() + 2 && rect.top() >= area.top() + 2 && rect.right() <= area.right() - 2 &&
          rect.bottom() <= area.bottom() - 2 && area.left() >= 0 && area.top() >= 0))
        return false;
    Pair start, q[12];
    Ellipse_Path(rect, start, q);
    Crossings crossings(out.rows);
    Fixed_Point from = Fixed_26_6(start);
    auto fill_point = [&](Pair p) {
        const Fixed_Point to = Fixed_26_6(p);
        crossings.Edge(from, to);
        from = to;
    };
    if (fill) {
        // Every corner lies within the rectangle's rows, give or take the rounding.
        const int base = static_cast<int>(rect.top()) - 2;
        crossings.Begin(base, static_cast<int>(rect.bottom()) + 3 - base);
    }
    Stepper stepper(out.outline);
    // The path ends where it starts: the closing piece's last pixel joins the first.
    if (outline) stepper.Last_Of(q[10].X(), q[10].Y(), q[11].X(), q[11].Y());
    Pair at = start;
    for (int i = 0; i < 12; i += 3) {
        Pair points[3 * 9 + 4];
        points[3] = at;
        points[2] = q[i];
        points[1] = q[i + 1];
        points[0] = q[i + 2];
        Walk(points, 9, 6, fill, outline ? &stepper : nullptr, fill_point);
        at = q[i + 2];
    }
    return !fill || crossings.Spans(out.fill);
}

}  // namespace platform::raster
