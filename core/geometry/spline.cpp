#include "core/geometry/spline.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/geometry/kernel_math.h"
#include "core/model/registers.h"

namespace {

constexpr int Max_Spans = 32;
constexpr int Table_Size = Max_Spans + 2;   // entries 0..33
constexpr int Points_Per_Span = 10;
// A span continues while its parameter stays within this much past the span's end.
constexpr float Span_Slack = 0.1f;
// Points kept by the thinning lie more than this from their predecessor (model units).
constexpr float Thin_Step = 10.0f;

// Second derivatives mx(0..n), my(0..n) of the natural splines through x(0..n) and y(0..n) over
// the parameters p (span lengths h(1..n)): elimination down the tridiagonal system, then
// substitution back up. The factors lambda and b depend on h alone and serve both coordinates.
// One pass works out a row's factors with its right-hand sides, so that the chain of divisions
// down b, each waiting on the one before, overlaps the independent divisions of the right-hand
// sides; the two coordinates' substitutions back up overlap the same way.
void Solve_Moments(const float* x, const float* y, const float* h, int n, float* mx, float* my) {
    float lambda[Table_Size] = {}, b[Table_Size] = {}, ex[Table_Size] = {}, ey[Table_Size] = {};
    for (int i = 1; i <= n - 1; ++i) {
        lambda[i] = h[i + 1] / (h[i] + h[i + 1]);
        const float mu = 1.0f - lambda[i];
        const float dx = 6.0f * ((x[i + 1] - x[i]) / h[i + 1] - (x[i] - x[i - 1]) / h[i]) / (h[i + 1] + h[i]);
        const float dy = 6.0f * ((y[i + 1] - y[i]) / h[i + 1] - (y[i] - y[i - 1]) / h[i]) / (h[i + 1] + h[i]);
        if (i == 1) {
            b[1] = 2.0f;
            ex[1] = dx;
            ey[1] = dy;
            continue;
        }
        const float l = mu / b[i - 1];
        b[i] = 2.0f - l * lambda[i - 1];
        ex[i] = dx - l * ex[i - 1];
        ey[i] = dy - l * ey[i - 1];
    }
    for (int i = 0; i < Table_Size; ++i) mx[i] = my[i] = 0.0f;
    for (int i = n - 1; i >= 1; --i) {
        mx[i] = (ex[i] - lambda[i] * mx[i + 1]) / b[i];
        my[i] = (ey[i] - lambda[i] * my[i + 1]) / b[i];
    }
}

// One coordinate of spline span i (parameters p(i - 1)..p(i), length h) as a cubic in
// a = t - p(i - 1): v(i - 1) + a (b + a (c + a d)), the coefficients worked out once a span
// from the values v and the second derivatives m, so that a point costs no division.
struct Span_Cubic {
    double v0, b, c, d;

    Span_Cubic(const float* v, const float* m, int i, float h) {
        const double hd = h;
        v0 = v[i - 1];
        b = (static_cast<double>(v[i]) - v[i - 1]) / hd - hd * (2.0 * m[i - 1] + m[i]) / 6.0;
        c = m[i - 1] / 2.0;
        d = (static_cast<double>(m[i]) - m[i - 1]) / (6.0 * hd);
    }
    double At(double a) const { return v0 + a * (b + a * (c + a * d)); }
};

// Number of points of a span of length h: ten, more for spans shorter than 0.9 units, whose
// parameter steps of h / 9 fit more often into the span and its slack.
long Span_Points(float h) {
    // A span longer than a unit gets less than one extra step; no need to divide.
    if (h > 1.0f) return Points_Per_Span;
    const double extra = static_cast<double>(Span_Slack) / (static_cast<double>(h) / 9.0);
    if (extra < 1.0) return Points_Per_Span;
    // More than the buffer holds ends in the capacity failure anyway.
    if (extra > Poly_Capacity) return Poly_Capacity + 1;
    return Points_Per_Span + static_cast<long>(std::floor(extra));
}

// Samples first .. first + Points_Per_Span - 1 of a span starting at parameter p0: a fixed
// number of independent points, which the compiler evaluates two or four at a time.
struct Span_Block {
    static constexpr float Largest = std::numeric_limits<float>::max();
    float x[Points_Per_Span], y[Points_Per_Span];
    int outside = 0;   // nonzero: a point of the block is not finite

    Span_Block(const Span_Cubic& cx, const Span_Cubic& cy, float p0, float step, int first) {
        auto point = [&](int k) {
            const float t = p0 + static_cast<float>(first + k) * step;
            const double a = static_cast<double>(t) - p0;
            x[k] = static_cast<float>(cx.At(a));
            y[k] = static_cast<float>(cy.At(a));
            // A NaN compares false, so it counts as outside too.
            outside |= static_cast<int>(!(std::fabs(x[k]) <= Largest)) | static_cast<int>(!(std::fabs(y[k]) <= Largest));
        };
        // Loops of a fixed count that is a multiple of four are the ones the compiler's
        // cheapest vectorisation takes whole: eight points four at a time, then the last two.
        static_assert(Points_Per_Span == 10);
        for (int k = 0; k < 8; ++k) point(k);
        for (int k = 8; k < Points_Per_Span; ++k) point(k);
    }
};

// The failure path: the control polygon becomes the work polyline.
Spline_Outcome Control_Polygon(int n) {
    int count = n + 1;
    if (count < 0) count = 0;
    if (count > Poly_Capacity) count = Poly_Capacity;
    Work_Count = static_cast<std::int16_t>(count);
    for (int k = 1; k <= count; ++k) {
        Work_X[k] = Ctrl_X[k - 1];
        Work_Y[k] = Ctrl_Y[k - 1];
    }
    return Spline_Outcome::Polygon;
}

}  // namespace

Spline_Points Spline_Evaluate_Into(const float* ctrl_x, const float* ctrl_y, int n, float* out_x, float* out_y) {
    Spline_Points run;
    float p[Table_Size] = {}, h[Table_Size] = {};
    for (int i = 1; i <= n; ++i) {
        p[i] = p[i - 1] + kernel::Dist(ctrl_x[i], ctrl_y[i], ctrl_x[i - 1], ctrl_y[i - 1]);
        h[i] = p[i] - p[i - 1];
        // Coinciding control points make a span of length 0, which has no parameter step.
        if (!(h[i] > 0.0f) || !std::isfinite(p[i])) {
            run.stop = Spline_Points::Bad_Span;
            return run;
        }
    }
    float mx[Table_Size], my[Table_Size];
    Solve_Moments(ctrl_x, ctrl_y, h, n, mx, my);

    int made = 0;
    for (int i = 1; i <= n; ++i) {
        const float step = h[i] / 9.0f;
        const int count = static_cast<int>(Span_Points(h[i]));
        const Span_Cubic cx(ctrl_x, mx, i, h[i]), cy(ctrl_y, my, i, h[i]);
        // The samples are counted, not found by accumulating the parameter, so that every
        // ordinary span gives exactly ten points whatever the size of its coordinates.
        for (int first = 0; first < count; first += Points_Per_Span) {
            const Span_Block block(cx, cy, p[i - 1], step, first);
            const int take = std::min(Points_Per_Span, count - first);
            if (made + take <= Poly_Capacity && block.outside == 0) {
                std::copy_n(block.x, take, out_x + made + 1);
                std::copy_n(block.y, take, out_y + made + 1);
                made += take;
                continue;
            }
            // The first point that does not fit or is not finite ends the evaluation.
            for (int k = 0; k < take; ++k) {
                if (made >= Poly_Capacity || !std::isfinite(block.x[k]) || !std::isfinite(block.y[k])) {
                    run.param_t = p[i - 1] + static_cast<float>(first + k) * step;
                    run.stop = Spline_Points::Bad_Point;
                    run.Ended(made, out_x, out_y);
                    return run;
                }
                ++made;
                out_x[made] = block.x[k];
                out_y[made] = block.y[k];
            }
        }
        run.param_t = p[i - 1] + static_cast<float>(count) * step;
    }
    run.Ended(made, out_x, out_y);
    // The curve begins and ends exactly on its end control points.
    out_x[1] = ctrl_x[0];
    out_y[1] = ctrl_y[0];
    out_x[made] = ctrl_x[n];
    out_y[made] = ctrl_y[n];
    return run;
}

Spline_Outcome Spline_Evaluate() {
    const int n = Ctrl_Count;
    if (n > Max_Spans) return Spline_Outcome::Nothing;
    Curve_Count = 0;
    if (n < 0) return Control_Polygon(n);
    const Spline_Points run = Spline_Evaluate_Into(Ctrl_X, Ctrl_Y, n, Curve_X, Curve_Y);
    if (run.stop == Spline_Points::Bad_Span) return Control_Polygon(n);
    // The registers as the point by point evaluation leaves them once a span is begun: the
    // parameter reached, the count and the last point evaluated.
    if (n >= 1) {
        Param_T = run.param_t;
        Curve_Count = static_cast<std::int16_t>(run.made);
        if (run.made > 0) {
            Spl_X = Spl_PrevX = run.last_x;
            Spl_Y = Spl_PrevY = run.last_y;
        }
    }
    if (run.stop == Spline_Points::Bad_Point) return Control_Polygon(n);
    if (Curve_Len_Req == 1) {
        Len_Result = kernel::Chain_Length(Curve_X, Curve_Y, Curve_Count);
        return Spline_Outcome::Length;
    }
    return Spline_Outcome::Curve;
}

void Curve_Length() {
    int c = Curve_Count;
    if (c > Poly_Capacity) c = Poly_Capacity;
    Kept_Npts = 1;
    for (int i = 1; i <= c - 1; ++i) {
        Dist_Arg = kernel::Dist(Curve_X[i], Curve_Y[i], Curve_X[i + 1], Curve_Y[i + 1]);
        if (Dist_Arg > Thin_Step) {
            ++Kept_Npts;
            OffSeg_X1[Kept_Npts] = Curve_X[i + 1];
            OffSeg_Y1[Kept_Npts] = Curve_Y[i + 1];
        }
    }
    if (Kept_Npts < 2) Kept_Npts = 2;
    OffSeg_X1[1] = Curve_X[1];
    OffSeg_Y1[1] = Curve_Y[1];
    // The exact end of the curve is its last control point.
    const int last = Ctrl_Count < 0 ? 0 : (Ctrl_Count > Ctrl_Capacity ? Ctrl_Capacity : Ctrl_Count);
    OffSeg_X1[Kept_Npts] = Ctrl_X[last];
    OffSeg_Y1[Kept_Npts] = Ctrl_Y[last];
    Curve_Count = Kept_Npts;
    for (int i = 1; i <= Kept_Npts; ++i) {
        Curve_X[i] = OffSeg_X1[i];
        Curve_Y[i] = OffSeg_Y1[i];
    }
}

void Spline_Of_Points(const float* xs, const float* ys, int n) {
    if (n > Ctrl_Capacity + 1) n = Ctrl_Capacity + 1;
    for (int k = 1; k <= n; ++k) {
        Ctrl_X[k - 1] = xs[k];
        Ctrl_Y[k - 1] = ys[k];
    }
    Ctrl_Count = static_cast<std::int16_t>(n - 1);
    Draw_Target = "プリンター";
    Spline_Evaluate();
    Draw_Target.clear();
}

void Trace_To_Curve(int from, int to) { Curve_Into_Trace(Off_X[from], Off_Y[from], Off_Count[from], to); }

void Curve_Into_Trace(const float* xs, const float* ys, int n, int to) {
    for (int k = 1; k <= n; ++k) {
        Ctrl_X[k - 1] = xs[k];
        Ctrl_Y[k - 1] = ys[k];
    }
    Ctrl_Count = static_cast<std::int16_t>(n - 1);
    Curve_Len_Req = 1;
    Spline_Evaluate();
    Curve_Len_Req = 0;
    Curve_Length();
    Off_Count[to] = Curve_Count;
    for (int k = 1; k <= Curve_Count; ++k) {
        Off_X[to][k] = Curve_X[k];
        Off_Y[to][k] = Curve_Y[k];
    }
}
