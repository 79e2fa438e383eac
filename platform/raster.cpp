#include "platform/raster.h"

#include "core/basic/wide_clone.h"
#include "platform/ellipse_pixels.h"

#include <QLineF>
#include <algorithm>
#include <bit>
#include <QRectF>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <new>
#include <optional>
#include <span>
#include <type_traits>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#endif
#include <vector>

namespace platform::raster {

namespace {

// On and off runs of the dashed styles of a one-pixel pen.
const std::vector<int>& Dash_Pattern(int style) {
    static const std::vector<int> dash{18, 6}, dot{3, 3}, dash_dot{9, 6, 3, 6},
        dash_dot_dot{9, 3, 3, 3, 3, 3}, none{};
    switch (style) {
        case vbDash: return dash;
        case vbDot: return dot;
        case vbDashDot: return dash_dot;
        case vbDashDotDot: return dash_dot_dot;
        default: return none;
    }
}

// Shapes kept by an arc memo before it starts afresh: the markers of a large drawing, with
// their pixels a few megabytes.
constexpr std::size_t Memo_Capacity = 1 << 14;

// Segments of a wide pen with both ends this close to the image (pixels) join a polyline.
constexpr int Near_Margin = 4096;

// Sets the pixels of the stepped line from (x, y) to (x2, y2), its last point left out, to
// `pen`; every pixel must lie inside the image of `bits`. Kept out of line: inlined into the
// polyline's loop, it leaves too few registers for the loop's own values.
[[gnu::noinline]] void Set_Line_Pixels(std::uint32_t* bits, int stride, int x, int y, int x2, int y2, std::uint32_t pen) {
    const int dx = std::abs(x2 - x), dy = -std::abs(y2 - y);
    const int sx = x < x2 ? 1 : -1, sy = y < y2 ? 1 : -1;
    int err = dx + dy;
    while (!(x == x2 && y == y2)) {
        bits[y * stride + x] = pen;
        const int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x += sx; }
        if (e2 <= dx) { err += dx; y += sy; }
    }
}

// Sets the pixels of the one-pixel polyline through the first `end` points, every pixel inside
// the image of `bits`, in the copy pen: each segment's start pixel, and the rest of a segment
// longer than that stepped (the last point's pixel left out). Eight segments at a time are
// tested at once whether any of them is longer; where none is, their starts are all there is
// to set.
DRIMOSA_WIDE_CLONE void Set_Polyline_Pixels(std::uint32_t* bits, int stride, const int* xs, const int* ys, int end,
                                            std::uint32_t pen) {
    auto set_start = [&](int k) { bits[ys[k] * stride + xs[k]] = pen; };
    // |dx| > 1 or |dy| > 1, in one unsigned comparison each.
    auto longer = [&](int i) {
        return static_cast<unsigned>(static_cast<unsigned>(xs[i] - xs[i - 1] + 1) > 2u) |
               static_cast<unsigned>(static_cast<unsigned>(ys[i] - ys[i - 1] + 1) > 2u);
    };
    auto segment = [&](int i) {
        set_start(i - 1);
        if (longer(i) != 0) Set_Line_Pixels(bits, stride, xs[i - 1], ys[i - 1], xs[i], ys[i], pen);
    };
    constexpr int Lanes = 8;
    int i = 1;
    for (; i + Lanes - 1 < end; i += Lanes) {
        unsigned any = 0;
        for (int j = 0; j < Lanes; ++j) any |= longer(i + j);
        if (any == 0) {
#pragma GCC unroll 8
            for (int j = 0; j < Lanes; ++j) set_start(i - 1 + j);
        } else {
            for (int j = 0; j < Lanes; ++j) segment(i + j);
        }
    }
    for (; i < end; ++i) segment(i);
}

// floor(v) and ceil(v) for |v| well inside the int range, without the library calls.
inline int Floor_Int(double v) {
    const int i = static_cast<int>(v);
    return v < i ? i - 1 : i;
}
inline int Ceil_Int(double v) {
    const int i = static_cast<int>(v);
    return v > i ? i + 1 : i;
}

// Where the wide pen samples a pixel: a hair above and left of its centre. A pixel whose centre
// lies exactly on the stroke's edge then counts as covered on the stroke's lower and right
// edges but not on its upper and left ones, as with Qt's painter.
constexpr double Sample_Shift = 0.5 - 1e-7;

// The pixels of `clip` that a pen 2 * `radius` pixels wide with round caps covers along the
// segment a-b (a dot when a == b): those sampled within `radius` of the segment. The shape is
// convex, so each row holds one run; span(y, from, to) gets it, ends included. Coordinates must
// stay within a few thousand pixels of the image, so that the arithmetic is exact enough.
template <class Span>
void Capsule_Rows(QPoint a, QPoint b, double radius, QRect clip, Span span) {
    const double ax = a.x(), ay = a.y(), bx = b.x(), by = b.y();
    const double ux = bx - ax, uy = by - ay;
    const double length_sq = ux * ux + uy * uy, reach = radius * std::sqrt(length_sq);
    const double radius_sq = radius * radius;
    const double inv_ux = ux != 0 ? 1 / ux : 0, inv_uy = uy != 0 ? 1 / uy : 0;
    const int top = std::max(clip.top(), Ceil_Int(std::min(ay, by) - radius - Sample_Shift));
    const int bottom = std::min(clip.bottom(), Floor_Int(std::max(ay, by) + radius - Sample_Shift));
    for (int y = top; y <= bottom; ++y) {
        const double dy = y + Sample_Shift - ay;
        double left = 1e300, right = -1e300;
        // The round ends: discs about a and b.
        auto disc = [&](double cx, double rise) {
            const double h_sq = radius_sq - rise * rise;
            if (h_sq < 0) return;
            const double h = std::sqrt(h_sq);
            left = std::min(left, cx - h);
            right = std::max(right, cx + h);
        };
        disc(ax, dy);
        if (length_sq > 0) {
            disc(bx, y + Sample_Shift - by);
            // The band between them: the x (as offsets from a) with 0 <= (p - a).u <= |u|^2
            // and |(p - a) x u| <= radius |u|, u = b - a.
            double lo = -1e300, hi = 1e300;
            bool inside = true;
            if (ux != 0) {
                double t0 = -dy * uy * inv_ux, t1 = (length_sq - dy * uy) * inv_ux;
                if (t0 > t1) std::swap(t0, t1);
                lo = std::max(lo, t0);
                hi = std::min(hi, t1);
            } else {
                inside = dy * uy >= 0 && dy * uy <= length_sq;
            }
            if (uy != 0) {
                double c0 = (dy * ux - reach) * inv_uy, c1 = (dy * ux + reach) * inv_uy;
                if (c0 > c1) std::swap(c0, c1);
                lo = std::max(lo, c0);
                hi = std::min(hi, c1);
            } else {
                inside = inside && std::abs(dy * ux) <= reach;
            }
            if (inside && lo <= hi) {
                left = std::min(left, ax + lo);
                right = std::max(right, ax + hi);
            }
        }
        if (left > right) continue;
        const int from = std::max(clip.left(), Ceil_Int(left - Sample_Shift));
        const int to = std::min(clip.right(), Floor_Int(right - Sample_Shift));
        if (from <= to) span(y, from, to);
    }
}

}  // namespace

std::uint32_t Rop(std::uint32_t d, std::uint32_t s, int mode) {
    std::uint32_t r;
    switch (mode) {
        case vbBlackness: r = 0; break;
        case vbNotMergePen: r = ~(s | d); break;
        case vbMaskNotPen: r = ~s & d; break;
        case vbNotCopyPen: r = ~s; break;
        case vbMaskPenNot: r = s & ~d; break;
        case vbInvert: r = ~d; break;
        case vbXorPen: r = s ^ d; break;
        case vbNotMaskPen: r = ~(s & d); break;
        case vbMaskPen: r = s & d; break;
        case vbNotXorPen: r = ~(s ^ d); break;
        case vbNop: r = d; break;
        case vbMergeNotPen: r = ~s | d; break;
        case vbMergePenNot: r = s | ~d; break;
        case vbMergePen: r = s | d; break;
        case vbWhiteness: r = 0xFFFFFF; break;
        default: r = s; break;
    }
    return Opaque(r);
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define DRIMOSA_AVX_PIXELS 1
namespace {

bool Has_Avx() {
    static const bool has = __builtin_cpu_supports("avx");
    return has;
}
bool Has_Avx512() {
    static const bool has = __builtin_cpu_supports("avx512f");
    return has;
}

// Positions [from, to) one at a time, widening `range` by them: a lane of positions with one
// out of the plain range.
void Pixels_One_By_One(const float* v, std::ptrdiff_t from, std::ptrdiff_t to, const Pixel_Axis& axis, int* out,
                       Pixel_Range& range) {
    for (std::ptrdiff_t k = from; k < to; ++k) {
        out[k] = Round_Px(axis(v[k]));
        range.low = std::min(range.low, out[k]);
        range.high = std::max(range.high, out[k]);
    }
}

// Widens `range` by the lanes' running least and greatest whole pixels (kept in double, exact
// for every plain value); a lane still at its start (2e9, -2e9) took no position.
void Take_Lanes(const double* least, const double* greatest, int lanes, Pixel_Range& range) {
    for (int k = 0; k < lanes; ++k) {
        if (least[k] < 1.0e9) range.low = std::min(range.low, static_cast<int>(least[k]));
        if (greatest[k] > -1.0e9) range.high = std::max(range.high, static_cast<int>(greatest[k]));
    }
}

// Pixels_Of eight positions at a time with the 512-bit registers (checked at run time), as
// Pixels_Of_Four does with four: the same double operations in each lane (a subtraction, a
// multiplication, a division, an addition: none of them pairs into a fused multiply-add), so
// the same pixels. A view's full redraw converts about two million positions, and these take
// two thirds of the time the lanes of four do.
// GCC 12's 512-bit intrinsics pass an undefined value where no mask applies, which its own
// analysis takes for a read of uninitialised memory.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
__attribute__((target("avx512f"))) int Pixels_Of_Eight(const float* v, int n, const Pixel_Axis& axis, int* out,
                                                        Pixel_Range& range) {
    const __m512d origin = _mm512_set1_pd(axis.origin), basis = _mm512_set1_pd(axis.basis);
    const __m512d extent = _mm512_set1_pd(axis.extent), half = _mm512_set1_pd(0.5);
    const __m512d high = _mm512_set1_pd(2.0e8);
    __m512d least = _mm512_set1_pd(2.0e9), greatest = _mm512_set1_pd(-2.0e9);
    std::ptrdiff_t i = 0;
    for (; i + 7 < n; i += 8) {
        const __m512d scaled = _mm512_mul_pd(_mm512_sub_pd(_mm512_cvtps_pd(_mm256_loadu_ps(v + i)), origin), basis);
        const __m512d t = _mm512_add_pd(_mm512_div_pd(scaled, extent), half);
        // Plain: |t| < 2e8 (false for NaN).
        if (_mm512_cmp_pd_mask(_mm512_abs_pd(t), high, _CMP_LT_OQ) != 0xFF) {
            Pixels_One_By_One(v, i, i + 8, axis, out, range);
            continue;
        }
        const __m512d whole = _mm512_roundscale_pd(t, _MM_FROUND_TO_NEG_INF | _MM_FROUND_NO_EXC);
        least = _mm512_min_pd(least, whole);
        greatest = _mm512_max_pd(greatest, whole);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), _mm512_cvttpd_epi32(whole));
    }
    alignas(64) double low[8], high_lanes[8];
    _mm512_store_pd(low, least);
    _mm512_store_pd(high_lanes, greatest);
    Take_Lanes(low, high_lanes, 8, range);
    return static_cast<int>(i);
}
#pragma GCC diagnostic pop

// Pixels_Of four positions at a time with the processor's wider registers (checked at run
// time): each lane does the same double operations, so the pixels are the same. Returns
// how many positions it converted; widens `range` by them.
__attribute__((target("avx"))) int Pixels_Of_Four(const float* v, int n, const Pixel_Axis& axis, int* out,
                                                   Pixel_Range& range) {
    const __m256d origin = _mm256_set1_pd(axis.origin), basis = _mm256_set1_pd(axis.basis);
    const __m256d extent = _mm256_set1_pd(axis.extent), half = _mm256_set1_pd(0.5);
    // Plain: -2e8 < t < 2e8, that is |t| < 2e8 (false for NaN); the sign bit cleared gives |t|.
    const __m256d sign = _mm256_set1_pd(-0.0), high = _mm256_set1_pd(2.0e8);
    // The running range of the whole pixels in double: exact for every plain value.
    __m256d least = _mm256_set1_pd(2.0e9), greatest = _mm256_set1_pd(-2.0e9);
    std::ptrdiff_t i = 0;
    for (; i + 3 < n; i += 4) {
        const __m256d scaled = _mm256_mul_pd(_mm256_sub_pd(_mm256_cvtps_pd(_mm_loadu_ps(v + i)), origin), basis);
        const __m256d t = _mm256_add_pd(_mm256_div_pd(scaled, extent), half);
        const __m256d plain = _mm256_cmp_pd(_mm256_andnot_pd(sign, t), high, _CMP_LT_OQ);
        if (_mm256_movemask_pd(plain) != 15) {
            Pixels_One_By_One(v, i, i + 4, axis, out, range);
            continue;
        }
        const __m256d whole = _mm256_floor_pd(t);
        least = _mm256_min_pd(least, whole);
        greatest = _mm256_max_pd(greatest, whole);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm256_cvttpd_epi32(whole));
    }
    alignas(32) double low[4], high_lanes[4];
    _mm256_store_pd(low, least);
    _mm256_store_pd(high_lanes, greatest);
    Take_Lanes(low, high_lanes, 4, range);
    return static_cast<int>(i);
}

}  // namespace
#endif

Pixel_Range Pixels_Of(const float* v, int n, const Pixel_Axis& axis, int* out) {
    Pixel_Range range;
    auto take = [&range](int pixel) {
        range.low = std::min(range.low, pixel);
        range.high = std::max(range.high, pixel);
    };
    int i = 0;
#if defined(DRIMOSA_AVX_PIXELS)
    if (axis.extent != 0 && Has_Avx512()) i = Pixels_Of_Eight(v, n, axis, out, range);
    if (axis.extent != 0 && Has_Avx()) i += Pixels_Of_Four(v + i, n - i, axis, out + i, range);
#endif
#if defined(__SSE2__)
    if (axis.extent != 0) {
        // The same operations as Round_Px(axis(v)), on two positions at once; a pair with
        // anything out of the plain range takes the one-at-a-time way.
        const __m128d origin = _mm_set1_pd(axis.origin), basis = _mm_set1_pd(axis.basis);
        const __m128d extent = _mm_set1_pd(axis.extent), half = _mm_set1_pd(0.5);
        const __m128d low = _mm_set1_pd(-2.0e8), high = _mm_set1_pd(2.0e8);
        for (; i + 1 < n; i += 2) {
            const __m128 two = _mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(v + i)));
            const __m128d t = _mm_add_pd(_mm_div_pd(_mm_mul_pd(_mm_sub_pd(_mm_cvtps_pd(two), origin), basis), extent), half);
            if (_mm_movemask_pd(_mm_and_pd(_mm_cmpgt_pd(t, low), _mm_cmplt_pd(t, high))) != 3) {
                out[i] = Round_Px(axis(v[i]));
                out[i + 1] = Round_Px(axis(v[i + 1]));
            } else {
                const __m128i whole = _mm_cvttpd_epi32(t);
                // floor: one less where truncation went up (negative fractions).
                const __m128i above = _mm_castpd_si128(_mm_cmplt_pd(t, _mm_cvtepi32_pd(whole)));
                const __m128i fix = _mm_shuffle_epi32(above, _MM_SHUFFLE(3, 3, 2, 0));
                const __m128i r = _mm_add_epi32(whole, fix);
                out[i] = _mm_cvtsi128_si32(r);
                out[i + 1] = _mm_cvtsi128_si32(_mm_shuffle_epi32(r, _MM_SHUFFLE(1, 1, 1, 1)));
            }
            take(out[i]);
            take(out[i + 1]);
        }
    }
#endif
    for (; i < n; ++i) {
        out[i] = Round_Px(axis(v[i]));
        take(out[i]);
    }
    return range;
}

void Fill_Pixels(std::uint32_t* p, int n, std::uint32_t value) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i four = _mm_set1_epi32(static_cast<int>(value));
    for (; i + 4 <= n; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i), four);
#endif
    for (; i < n; ++i) p[i] = value;
}

bool All_Pixels(const std::uint32_t* p, int n, std::uint32_t value) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i four = _mm_set1_epi32(static_cast<int>(value));
    for (; i + 4 <= n; i += 4)
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i)), four)) != 0xFFFF)
            return false;
#endif
    for (; i < n; ++i)
        if (p[i] != value) return false;
    return true;
}

std::vector<std::uint32_t> Pixels_Around(const QImage& image, const QRect& box, int reach) {
    std::vector<std::uint32_t> around;
    const QRect outer = box.adjusted(-reach, -reach, reach, reach).intersected(image.rect());
    for (int y = outer.top(); y <= outer.bottom(); ++y) {
        const std::uint32_t* row = Pixel_Row(image, y);
        if (y < box.top() || y > box.bottom()) {
            around.insert(around.end(), row + outer.left(), row + outer.right() + 1);
            continue;
        }
        around.insert(around.end(), row + outer.left(), row + std::max(outer.left(), box.left()));
        around.insert(around.end(), row + std::min(outer.right() + 1, box.right() + 1), row + outer.right() + 1);
    }
    return around;
}

void Settle_Vector_State() {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    if (Has_Avx()) asm volatile("vzeroupper" ::: "memory");
#endif
}

void Rasterizer::Stepped_Line(QPoint p1, QPoint p2, QRgb color, int style) {
    const std::vector<int>& pattern = Dash_Pattern(style);
    int x = p1.x(), y = p1.y();
    const int x2 = p2.x(), y2 = p2.y();
    int dx = std::abs(x2 - x), dy = -std::abs(y2 - y);
    int sx = x < x2 ? 1 : -1, sy = y < y2 ? 1 : -1;
    int err = dx + dy;
    // Lines far outside the image are clipped by stepping; bound the work.
    long long steps = std::max<long long>(dx, -static_cast<long long>(dy));
    if (steps > 100000) {
        Clipped_Line(p1, p2, color, style);
        return;
    }
    auto step = [&] {
        int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x += sx; }
        if (e2 <= dx) { err += dx; y += sy; }
    };
    if (pattern.empty()) {
        const int left = std::min(x, x2), right = std::max(x, x2);
        const int top = std::min(y, y2), bottom = std::max(y, y2);
        if (mode_ == vbCopyPen && left >= left_ && top >= top_ && right < right_ && bottom < bottom_) {
            // Every pixel lies inside the image: set them straight, the box is the change.
            Set_Line_Pixels(bits_, stride_, x, y, x2, y2, Opaque(color));
            Grow(left, top, right, bottom);
            return;
        }
        if (mode_ == vbCopyPen) {
            Stepped_Line_Across(x, y, x2, y2, Opaque(color));
            return;
        }
        while (!(x == x2 && y == y2)) {
            Put(x, y, color);
            step();
        }
        return;
    }
    std::size_t run = 0;
    int left_in_run = pattern[0];
    while (!(x == x2 && y == y2)) {
        if (run % 2 == 0) Put(x, y, color);
        if (--left_in_run == 0) {
            run = (run + 1) % pattern.size();
            left_in_run = pattern[run];
        }
        step();
    }
}

void Rasterizer::Stepped_Line_Across(int x, int y, int x2, int y2, std::uint32_t pen) {
    if (x == x2 && y == y2) return;
    const int sx = x < x2 ? 1 : -1, sy = y < y2 ? 1 : -1;
    auto inside = [this](int px, int py) { return px >= left_ && px < right_ && py >= top_ && py < bottom_; };
    if (y == y2 || x == x2) {
        // A row or a column (a frame's edge): its pixels inside the image at once.
        const bool row = y == y2;
        const int at = row ? y : x, first = row ? left_ : top_, limit = row ? right_ : bottom_;
        if (at < (row ? top_ : left_) || at >= (row ? bottom_ : right_)) return;
        const int from = row ? x : y, to = row ? x2 - sx : y2 - sy;   // the end is left out
        const int low = std::max(std::min(from, to), first), high = std::min(std::max(from, to), limit - 1);
        if (low > high) return;
        if (row) {
            Fill_Pixels(bits_ + static_cast<qsizetype>(at) * stride_ + low, high - low + 1, pen);
            Grow(low, at, high, at);
        } else {
            for (int v = low; v <= high; ++v) bits_[static_cast<qsizetype>(v) * stride_ + at] = pen;
            Grow(at, low, at, high);
        }
        return;
    }
    // Both coordinates only grow or only shrink along the line, so its pixels inside the image
    // are one run of its steps: the stepping ends where they end, and their box is that of the
    // run's first and last pixels.
    const int dx = std::abs(x2 - x), dy = -std::abs(y2 - y);
    int err = dx + dy;
    bool entered = false;
    int first_x = 0, first_y = 0, last_x = 0, last_y = 0;
    while (!(x == x2 && y == y2)) {
        if (inside(x, y)) {
            bits_[static_cast<qsizetype>(y) * stride_ + x] = pen;
            if (!entered) {
                entered = true;
                first_x = x;
                first_y = y;
            }
            last_x = x;
            last_y = y;
        } else if (entered) {
            break;
        }
        const int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x += sx; }
        if (e2 <= dx) { err += dx; y += sy; }
    }
    if (entered)
        Grow(std::min(first_x, last_x), std::min(first_y, last_y), std::max(first_x, last_x), std::max(first_y, last_y));
}

void Rasterizer::Thin_Polyline(const int* xs, const int* ys, int count, Pixel_Range x_range, Pixel_Range y_range,
                               QRgb color, int style) {
    if (count < 2) return;
    Release_Painter();
    const int left = x_range.low, right = x_range.high, top = y_range.low, bottom = y_range.high;
    if (mode_ != vbCopyPen || !Dash_Pattern(style).empty()) {
        for (int i = 1; i < count; ++i) Thin_Line(QPoint(xs[i - 1], ys[i - 1]), QPoint(xs[i], ys[i]), color, style);
        return;
    }
    const std::uint32_t pen = Opaque(color);
    if (left < left_ || top < top_ || right >= right_ || bottom >= bottom_) {
        // The polyline reaches past the image (a view zoomed in, a curve cut by the canvas's
        // edge): each segment as Stepped_Line draws it, without its per-pixel tests where the
        // segment lies inside the image, and none at all where it lies wholly outside (a
        // stepped line keeps within the box of its ends, so it sets no pixel there).
        for (int i = 1; i < count; ++i) {
            const int x0 = xs[i - 1], y0 = ys[i - 1], x1 = xs[i], y1 = ys[i];
            if (x0 == x1 && y0 == y1) continue;
            const int l = std::min(x0, x1), r = std::max(x0, x1), t = std::min(y0, y1), b = std::max(y0, y1);
            if (r < left_ || b < top_ || l >= right_ || t >= bottom_) continue;
            if (l >= left_ && t >= top_ && r < right_ && b < bottom_) {
                Set_Line_Pixels(bits_, stride_, x0, y0, x1, y1, pen);
                Grow(l, t, r, b);
            } else {
                Stepped_Line(QPoint(x0, y0), QPoint(x1, y1), color, style);
            }
        }
        return;
    }
    // Every pixel lies inside the image: the copy pen sets them straight, as Stepped_Line
    // does, and the box of all the points is the change. Points on the last one at the end
    // draw nothing; before them, every point starts a segment that sets its pixel, or one of
    // no length whose pixel the next segment leaving the same point sets. So each segment's
    // start pixel is set at once, with no test for its length (most segments of an evaluated
    // curve reach no further than the next pixel, their end left out), and only a longer one
    // is stepped.
    int end = count;
    while (end > 1 && xs[end - 2] == xs[end - 1] && ys[end - 2] == ys[end - 1]) --end;
    if (end < 2) return;
    Set_Polyline_Pixels(bits_, stride_, xs, ys, end, pen);
    Grow(left, top, right, bottom);
}

void Rasterizer::Clipped_Line(QPoint p1, QPoint p2, QRgb color, int style) {
    QLineF line(p1, p2);
    double len = line.length();
    if (len <= 0) return;
    QRectF area = QRectF(image_.rect()).adjusted(-2, -2, 2, 2);
    // Parametric clip of the segment against the area.
    double t0 = 0, t1 = 1;
    double dx = p2.x() - p1.x(), dy = p2.y() - p1.y();
    auto clip = [&](double p, double q) {
        if (p == 0) return q >= 0;
        double t = q / p;
        if (p < 0) { if (t > t1) return false; t0 = std::max(t0, t); }
        else { if (t < t0) return false; t1 = std::min(t1, t); }
        return true;
    };
    if (!clip(-dx, p1.x() - area.left()) || !clip(dx, area.right() - p1.x()) ||
        !clip(-dy, p1.y() - area.top()) || !clip(dy, area.bottom() - p1.y()))
        return;
    QPoint a(Round_Px(p1.x() + t0 * dx), Round_Px(p1.y() + t0 * dy));
    QPoint b(Round_Px(p1.x() + t1 * dx), Round_Px(p1.y() + t1 * dy));
    if (t1 >= 1) b = p2;
    Thin_Line(a, b, color, style);
}

void Rasterizer::Wide_Polyline(const QPoint* points, int count, int width, QRgb color) {
    Release_Painter();
    // The segment's bounds as Line gives them: its box grown by the pen width.
    auto bounds_of = [width](QPoint a, QPoint b) {
        return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                     QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())))
            .adjusted(-width, -width, width, width);
    };
    auto pen = [width](const QColor& ink) { return QPen(ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); };
    auto segment = [](QPainter& p, QPoint a, QPoint b) {
        if (a == b)
            p.drawPoint(a);
        else
            p.drawLine(a, b);
    };
    if (mode_ != vbCopyPen) {
        for (int i = 0; i + 1 < count; ++i)
            Masked(bounds_of(points[i], points[i + 1]), color, [&](QPainter& p, const QColor& ink) {
                p.setPen(pen(ink));
                segment(p, points[i], points[i + 1]);
            });
        return;
    }
    // The copy pen changes no pixel twice over, so the union of the segments' strokes is what
    // counts. The 2- and 3-pixel pens, the common wide pens, are set here row by row, segment
    // by segment: much cheaper than the painter's stroker. Wider pens go to one painter, which
    // draws each run of segments that reach the image as one polyline (a zero-length segment
    // adds nothing to its neighbours' round ends; a run of them alone is a dot).
    const QRect area = image_.rect();
    const QRect near = area.adjusted(-Near_Margin, -Near_Margin, Near_Margin, Near_Margin);
    const bool own_pen = width <= 3;
    // Inside a clip the rows keep to it; what the painter paints outside it is put back.
    std::optional<Outside_Kept> kept;
    if (clipped_) {
        QRect painted;
        for (int i = 0; i + 1 < count; ++i)
            if (!own_pen || !near.contains(points[i]) || !near.contains(points[i + 1]))
                painted |= bounds_of(points[i], points[i + 1]).intersected(area);
        if (!painted.isEmpty()) kept.emplace(image_, painted, clip_);
    }
    const std::uint32_t ink = Opaque(color);
    QRect dirty;
    std::vector<QPoint> run;
    std::optional<QPainter> painter;
    auto open = [&]() -> QPainter& {
        if (!painter) {
            painter.emplace(&image_);
            painter->setRenderHint(QPainter::Antialiasing, false);
            painter->setPen(pen(QColor(color)));
        }
        return *painter;
    };
    auto flush = [&] {
        if (run.size() == 1)
            open().drawPoint(run[0]);
        else if (run.size() > 1)
            open().drawPolyline(run.data(), static_cast<int>(run.size()));
        run.clear();
    };
    for (int i = 0; i + 1 < count; ++i) {
        const QRect bounds = bounds_of(points[i], points[i + 1]).intersected(area);
        if (bounds.isEmpty()) {
            flush();
            continue;
        }
        dirty |= bounds;
        const bool close = near.contains(points[i]) && near.contains(points[i + 1]);
        if (close && own_pen) {
            // Rows cut to the clip: the segment's bounds cut to it leave its rows there.
            Capsule_Rows(points[i], points[i + 1], width / 2.0, clipped_ ? bounds.intersected(clip_) : bounds,
                         [&](int y, int from, int to) { Fill_Pixels(bits_ + y * stride_ + from, to - from + 1, ink); });
            continue;
        }
        if (!close) {
            // The painter strokes a line reaching far off the image its own way: drawn
            // alone, clipped to its bounds, as Line draws it.
            flush();
            QPainter& p = open();
            p.setClipRect(bounds);
            segment(p, points[i], points[i + 1]);
            p.setClipping(false);
            continue;
        }
        if (run.empty()) run.push_back(points[i]);
        if (points[i + 1] != run.back()) run.push_back(points[i + 1]);
    }
    flush();
    if (painter) {
        painter.reset();
        Settle_Vector_State();
    }
    if (!dirty.isNull()) Grow(dirty.left(), dirty.top(), dirty.right(), dirty.bottom());
}

QImage& Scratch::Image(QSize size) {
    if (image_.size() != size) {
        painter_.reset();
        image_ = QImage(size, QImage::Format_RGB32);
    }
    return image_;
}

QPainter& Scratch::Painter(QSize size) {
    Image(size);
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(&image_);
        painter_->setRenderHint(QPainter::Antialiasing, false);
    }
    return *painter_;
}

namespace {

// Bits from..to (0 <= from <= to < 64) set.
inline std::uint64_t Bit_Run(int from, int to) {
    const std::uint64_t upto = to == 63 ? ~std::uint64_t{0} : (std::uint64_t{2} << to) - 1;
    return upto & (~std::uint64_t{0} << from);
}

// Pixels of a small rectangle as bits, a row of whole 64-bit words each: the marks of an
// ellipse's fill runs and outline pixels are set a word at a time and read back as runs.
class Row_Bits {
public:
    void Reset(QRect bounds) {
        bounds_ = bounds;
        words_ = (bounds.width() + 63) / 64;
        bits_.assign(static_cast<std::size_t>(words_) * static_cast<std::size_t>(std::max(bounds.height(), 0)), 0);
    }
    // Sets the pixels from..to (inside the rectangle) of row y.
    void Set_Run(int y, int from, int to) {
        std::uint64_t* row = Row(y);
        int a = from - bounds_.left();
        const int b = to - bounds_.left();
        while (a <= b) {
            const int word = a / 64, last = std::min(b, word * 64 + 63);
            row[word] |= Bit_Run(a - word * 64, last - word * 64);
            a = last + 1;
        }
    }
    void Set(int x, int y) {
        const int a = x - bounds_.left();
        Row(y)[a / 64] |= std::uint64_t{1} << (a % 64);
    }
    // Each row's runs of set bits to `out`, row by row, left to right; a row of `mask`
    // (when given) first clears its own set pixels from this one's. Room is made for
    // `per_row` runs a row at once, rather than the runs' vector growing step by step.
    void Runs(Coverage& out, int per_row, const Row_Bits* mask = nullptr) const {
        out.bounds = bounds_;
        out.spans.clear();
        const int h = std::max(bounds_.height(), 0);
        out.spans.reserve(static_cast<std::size_t>(per_row) * static_cast<std::size_t>(h));
        for (int r = 0; r < h; ++r) {
            const std::uint64_t* row = bits_.data() + static_cast<std::size_t>(r) * static_cast<std::size_t>(words_);
            const std::uint64_t* off =
                mask ? mask->bits_.data() + static_cast<std::size_t>(r) * static_cast<std::size_t>(words_) : nullptr;
            int run_from = -1;   // the start of the run open across words, or -1
            for (int w = 0; w < words_; ++w) {
                std::uint64_t word = off ? row[w] & ~off[w] : row[w];
                int base = w * 64, at = 0;
                while (at < 64) {
                    if (run_from < 0) {
                        if (word == 0) break;
                        at = std::countr_zero(word);
                        run_from = base + at;
                    }
                    // The run goes on through the set bits from `at`.
                    const std::uint64_t rest = ~word >> at;
                    if (rest == 0) break;   // it runs on into the next word
                    at += std::countr_zero(rest);
                    out.spans.push_back({bounds_.top() + r, bounds_.left() + run_from, base + at - run_from});
                    run_from = -1;
                    word = at < 64 ? word & (~std::uint64_t{0} << at) : 0;
                }
            }
            if (run_from >= 0) {
                const int end = std::min(words_ * 64, bounds_.width());
                out.spans.push_back({bounds_.top() + r, bounds_.left() + run_from, end - run_from});
            }
        }
    }

private:
    std::uint64_t* Row(int y) {
        return bits_.data() + static_cast<std::size_t>(y - bounds_.top()) * static_cast<std::size_t>(words_);
    }
    QRect bounds_;
    int words_ = 0;
    std::vector<std::uint64_t> bits_;
};

// Marks the fill runs of `pixels` in `fill` and its outline pixels in `outline` (which may be
// the same), each as far as it lies inside `bounds`.
void Mark_Ellipse(QRect bounds, const Ellipse_Pixels& pixels, Row_Bits& fill, Row_Bits& outline) {
    for (const Coverage::Span& span : pixels.fill) {
        if (span.y < bounds.top() || span.y > bounds.bottom()) continue;
        const int from = std::max(span.x, bounds.left()), to = std::min(span.x + span.length - 1, bounds.right());
        if (from <= to) fill.Set_Run(span.y, from, to);
    }
    const int left = bounds.left(), right = bounds.right(), top = bounds.top(), bottom = bounds.bottom();
    for (const QPoint& p : pixels.outline)
        if (p.x() >= left && p.x() <= right && p.y() >= top && p.y() <= bottom) outline.Set(p.x(), p.y());
}

// One event loop draws: the bits are scratch kept between calls.
Row_Bits& Fill_Bits() {
    static Row_Bits bits;
    return bits;
}
Row_Bits& Outline_Bits() {
    static Row_Bits bits;
    return bits;
}

}  // namespace

void Cover_Ellipse(QRect bounds, const Ellipse_Pixels& pixels, Coverage& under_left, Coverage& over_covered) {
    Row_Bits& fill = Fill_Bits();
    Row_Bits& outline = Outline_Bits();
    fill.Reset(bounds);
    outline.Reset(bounds);
    Mark_Ellipse(bounds, pixels, fill, outline);
    // A row of an ellipse's fill is one run, of its outline alone mostly two.
    fill.Runs(under_left, 1, &outline);
    outline.Runs(over_covered, 2);
}

namespace {

// Cover_Ellipse_Union for a rectangle of at most 64 by 64 pixels, the common marker: a row is
// one word on the stack, marked and read back in place. Row_Bits serves any size the same way,
// but through its word-spanning runs it made a drawing's first frame 5 to 7 per cent slower
// (6,000 markers), so the common case keeps this path. False for a larger rectangle.
bool Small_Union(QRect bounds, const Ellipse_Pixels& pixels, Coverage& both) {
    constexpr int Most = 64;
    const int w = bounds.width(), h = bounds.height();
    if (w > Most || h > Most || w <= 0 || h <= 0) return false;
    const int left = bounds.left(), right = bounds.right(), top = bounds.top(), bottom = bounds.bottom();
    std::uint64_t rows[Most];
    std::fill_n(rows, h, std::uint64_t{0});
    for (const Coverage::Span& span : pixels.fill) {
        if (span.y < top || span.y > bottom) continue;
        const int from = std::max(span.x, left), to = std::min(span.x + span.length - 1, right);
        if (from <= to) rows[span.y - top] |= Bit_Run(from - left, to - left);
    }
    for (const QPoint& p : pixels.outline)
        if (p.x() >= left && p.x() <= right && p.y() >= top && p.y() <= bottom)
            rows[p.y() - top] |= std::uint64_t{1} << (p.x() - left);
    both.bounds = bounds;
    both.spans.clear();
    both.spans.reserve(static_cast<std::size_t>(h));
    for (int r = 0; r < h; ++r) {
        std::uint64_t word = rows[r];
        while (word != 0) {
            const int from = std::countr_zero(word);
            const std::uint64_t beyond = ~(word >> from);
            const int length = beyond == 0 ? 64 - from : std::countr_zero(beyond);
            both.spans.push_back({top + r, left + from, length});
            word = from + length >= 64 ? 0 : word & (~std::uint64_t{0} << (from + length));
        }
    }
    return true;
}

}  // namespace

void Cover_Ellipse_Union(QRect bounds, const Ellipse_Pixels& pixels, Coverage& both) {
    if (Small_Union(bounds, pixels, both)) return;
    Row_Bits& bits = Fill_Bits();
    bits.Reset(bounds);
    Mark_Ellipse(bounds, pixels, bits, bits);
    bits.Runs(both, 1);
}

void Scratch::Read(QRect bounds, Coverage& under, Coverage& over) const {
    under.bounds = over.bounds = bounds;
    under.spans.clear();
    over.spans.clear();
    for (int y = bounds.top(); y <= bounds.bottom(); ++y) {
        const auto* line = reinterpret_cast<const std::uint32_t*>(image_.constScanLine(y));
        for (int x = bounds.left(); x <= bounds.right();) {
            const std::uint32_t ink = line[x];
            if (ink == Blank) {
                ++x;
                continue;
            }
            const int from = x;
            while (x <= bounds.right() && line[x] == ink) ++x;
            (ink == Under_Ink ? under : over).spans.push_back({y, from, x - from});
        }
    }
}

std::size_t Arc_Memo::Hash(const Arc_Key& k) {
    std::size_t h = 0;
    auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
    auto bits = [](auto v) {
        std::uint64_t b = 0;
        std::memcpy(&b, &v, sizeof v);
        return static_cast<std::size_t>(b * 0xff51afd7ed558ccdull);
    };
    for (double v : {k.cx, k.cy, k.rx, k.ry}) mix(bits(v));
    mix(bits(k.start));
    mix(bits(k.end));
    mix(static_cast<std::size_t>(k.width) * 31 + static_cast<std::size_t>(k.draw_style) * 7 +
        static_cast<std::size_t>(k.fill_style) * 2 + (k.whole ? 1 : 0) + (k.within_pixel ? 1u << 20 : 0));
    // The low bits pick the slot: a position in whole or half pixels leaves the low bits of
    // its double zero, and the mixing above moves few high bits down, so markers in a row of
    // a drawing fell into a few long runs of slots. Every bit of the hash now moves the low
    // ones (the 64-bit finalizer of MurmurHash3).
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ull;
    h ^= h >> 33;
    return h;
}

namespace {

// A slot of the arc memo: the entry's index plus one in the low bits, the upper bits of the
// key's hash above them, so that a probe rarely has to read an entry that does not match.
constexpr int Slot_Index_Bits = 15;
static_assert((std::size_t{1} << Slot_Index_Bits) > Memo_Capacity);
constexpr std::uint32_t Slot_Index_Mask = (1u << Slot_Index_Bits) - 1;

std::uint32_t Slot_Tag(std::size_t hash) {
    return static_cast<std::uint32_t>(hash >> 40) & ~Slot_Index_Mask;
}

// Slots for a few entries while a surface draws a few shapes, then for all it keeps.
constexpr std::size_t First_Entries = 256;
// The entries are taken so many at a time.
constexpr std::size_t Chunk_Entries = 128;
// The first block, from the heap; the blocks after it fill large pages.
constexpr std::size_t First_Block_Bytes = std::size_t{64} << 10;

std::size_t Whole_Large_Pages(std::size_t bytes) {
    constexpr std::size_t page = basic::Bulk_Block::Large_Page;
    return (bytes + page - 1) / page * page;
}

}  // namespace

void* Arc_Memo::Take(std::size_t bytes) {
    static_assert(std::is_trivially_copyable_v<Entry> && std::is_trivially_destructible_v<Entry>);
    constexpr std::size_t align = alignof(Entry);
    static_assert(align % alignof(Coverage::Span) == 0);
    for (;;) {
        if (block_ == blocks_.size()) {
            blocks_.emplace_back(blocks_.empty() && bytes <= First_Block_Bytes ? First_Block_Bytes
                                                                               : Whole_Large_Pages(bytes));
            if (blocks_.back().Data() == nullptr) throw std::bad_alloc();
        }
        const basic::Bulk_Block& block = blocks_[block_];
        const std::size_t at = (taken_ + align - 1) / align * align;
        if (at <= block.Size() && block.Size() - at >= bytes) {
            taken_ = at + bytes;
            return static_cast<char*>(block.Data()) + at;
        }
        ++block_;
        taken_ = 0;
    }
}

Arc_Memo::Entry& Arc_Memo::At(std::size_t index) const {
    return chunks_[index / Chunk_Entries][index % Chunk_Entries];
}

void Arc_Memo::Insert(std::size_t hash, std::size_t index) {
    const std::size_t mask = slot_count_ - 1;
    std::size_t i = hash & mask;
    while (slots_[i] != 0) i = (i + 1) & mask;
    slots_[i] = Slot_Tag(hash) | static_cast<std::uint32_t>(index + 1);
}

void Arc_Memo::Take_Slots(std::size_t entries) {
    // Twice as many slots as entries: probes stay short.
    slot_count_ = 2 * entries;
    slots_ = static_cast<std::uint32_t*>(Take(slot_count_ * sizeof(std::uint32_t)));
    std::fill_n(slots_, slot_count_, 0u);
    for (std::size_t i = 0; i < used_; ++i) Insert(Hash(At(i).key), i);
}

Arc_Memo::Covers* Arc_Memo::Find(const Arc_Key& key) {
    if (next_ < used_ && At(next_).key == key) return &At(next_++).covers;
    if (used_ == 0) return nullptr;
    const std::size_t hash = Hash(key), mask = slot_count_ - 1;
    const std::uint32_t tag = Slot_Tag(hash);
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const std::uint32_t slot = slots_[i];
        if (slot == 0) return nullptr;
        const std::uint32_t index = slot & Slot_Index_Mask;
        if ((slot & ~Slot_Index_Mask) == tag && At(index - 1).key == key) {
            next_ = index;
            return &At(index - 1).covers;
        }
    }
}

Arc_Memo::Covers& Arc_Memo::Add(const Arc_Key& key, QRect area) {
    if (used_ == Memo_Capacity) Clear();
    // A clear keeps the room the slots had.
    if (slots_ == nullptr) Take_Slots(std::max(First_Entries, slot_count_ / 2));
    if (2 * used_ == slot_count_) Take_Slots(Memo_Capacity);
    if (used_ == chunks_.size() * Chunk_Entries)
        chunks_.push_back(static_cast<Entry*>(Take(Chunk_Entries * sizeof(Entry))));
    Entry* entry = new (&At(used_)) Entry{key, Covers{}};
    entry->covers.area = area;
    Insert(Hash(key), used_++);
    next_ = used_;
    return entry->covers;
}

Arc_Memo::Runs Arc_Memo::Keep(std::span<const Coverage::Span> runs) {
    if (runs.empty()) return {};
    auto* at = static_cast<Coverage::Span*>(Take(runs.size_bytes()));
    std::copy(runs.begin(), runs.end(), at);
    return {at, static_cast<std::uint32_t>(runs.size())};
}

void Arc_Memo::Clear() {
    used_ = 0;
    next_ = 0;
    chunks_.clear();
    slots_ = nullptr;
    block_ = 0;
    taken_ = 0;
}

void Unite(std::span<const Coverage::Span> a, std::span<const Coverage::Span> b, std::vector<Coverage::Span>& out) {
    out.clear();
    // Both lists run row by row, left to right: merge them, joining runs that touch.
    std::size_t i = 0, j = 0;
    auto before = [](const Coverage::Span& p, const Coverage::Span& q) {
        return p.y != q.y ? p.y < q.y : p.x < q.x;
    };
    while (i < a.size() || j < b.size()) {
        const bool from_a = j == b.size() || (i < a.size() && before(a[i], b[j]));
        const Coverage::Span& next = from_a ? a[i++] : b[j++];
        if (!out.empty()) {
            Coverage::Span& last = out.back();
            if (last.y == next.y && next.x <= last.x + last.length) {
                last.length = std::max(last.length, next.x + next.length - last.x);
                continue;
            }
        }
        out.push_back(next);
    }
}

Outside_Kept::Outside_Kept(QImage& image, QRect area, QRect clip) : image_(image), clip_(clip) {
    area_ = area.intersected(image.rect());
    if (area_.isEmpty() || clip.contains(area_)) {
        area_ = QRect();
        return;
    }
    saved_ = image.copy(area_);
}

Outside_Kept::~Outside_Kept() {
    if (area_.isNull()) return;
    for (int y = area_.top(); y <= area_.bottom(); ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(image_.scanLine(y));
        const auto* old = reinterpret_cast<const std::uint32_t*>(saved_.constScanLine(y - area_.top()));
        const bool row_inside = y >= clip_.top() && y <= clip_.bottom();
        for (int x = area_.left(); x <= area_.right(); ++x)
            if (!row_inside || x < clip_.left() || x > clip_.right()) row[x] = old[x - area_.left()];
    }
}

void Rasterizer::Apply(QRect bounds, std::span<const Coverage::Span> covered, QRgb color, QPoint offset) {
    if (covered.empty()) return;
    Release_Painter();
    const std::uint32_t pen = Opaque(color);
    bounds.translate(offset);
    // Runs that may reach past the clip or the image are cut to them.
    const bool cut = clipped_ || !clip_.contains(bounds);
    for (Coverage::Span span : covered) {
        span.x += offset.x();
        span.y += offset.y();
        if (cut) {
            // The run's part inside the clip.
            if (span.y < top_ || span.y >= bottom_) continue;
            const int from = std::max(span.x, left_), to = std::min(span.x + span.length, right_);
            if (from >= to) continue;
            span.x = from;
            span.length = to - from;
        }
        std::uint32_t* pixel = bits_ + span.y * stride_ + span.x;
        if (mode_ == vbCopyPen) {
            Fill_Pixels(pixel, span.length, pen);
        } else {
            for (int i = 0; i < span.length; ++i) pixel[i] = Rop(pixel[i], color, mode_);
        }
    }
    if (cut) bounds = bounds.intersected(clip_);
    if (!bounds.isEmpty()) Grow(bounds.left(), bounds.top(), bounds.right(), bounds.bottom());
}

void Rasterizer::Fill_Rect(QRect r, QRgb color) {
    Release_Painter();
    r = r.intersected(clip_);
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) Put(x, y, color);
}

void Rasterizer::Apply_Mask(const QImage& mask, QPoint origin, QRgb color) {
    Release_Painter();
    for (int y = 0; y < mask.height(); ++y) {
        const auto* m = reinterpret_cast<const std::uint32_t*>(mask.constScanLine(y));
        for (int x = 0; x < mask.width(); ++x)
            if (qAlpha(m[x]) >= 128) Put(origin.x() + x, origin.y() + y, color);
    }
}

}  // namespace platform::raster
