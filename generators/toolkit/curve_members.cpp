/*
 * Builds two kinds of curve from registers into point buffers that count from 1. The corner is
 * sampled from a closed formula. The spline measures the chords, solves for the second derivatives
 * of X and Y separately over chord length, then samples each interval in turn. Both overwrite
 * their end points with the given ones, so rounding does not move the ends.
 */
#include "generators/toolkit/curve_members.h"

#include <cmath>
#include <numbers>

#include "core/model/registers.h"

namespace {

constexpr int Spline_Points_Max = 33;

}  // namespace

void Curve_Members::三点構成の折線をカーブにする() {
    Aux_X[0][1] = Geo_X1;
    Aux_Y[0][1] = Geo_Y1;
    Work_Int = 1;
    for (int k = 5; k <= 60; k += 5) {
        // k runs from 5 to 60 and the angle from 7.5 to 90 degrees, filling points 2 to 13. For P1
        // (0, 1), P2 (0, 0), P3 (1, 0), k = 20 means 30 degrees and point 5 = (0.134, 0.5).
        const double angle = 1.5 * k * std::numbers::pi / 180;
        const float a = float(1 - std::cos(angle)), b = float(1 - std::sin(angle));
        Work_Val = float(k);
        ++Work_Int;
        Aux_X[0][Work_Int] = Geo_X2 + (Geo_X3 - Geo_X2) * a + (Geo_X1 - Geo_X2) * b;
        Aux_Y[0][Work_Int] = Geo_Y2 + (Geo_Y3 - Geo_Y2) * a + (Geo_Y1 - Geo_Y2) * b;
    }
    Aux_Count[0] = 13;
    // The cosine of 90 degrees is not exactly zero in floating point, so the last point is
    // replaced by P3 itself.
    Aux_X[0][13] = Geo_X3;
    Aux_Y[0][13] = Geo_Y3;
}

void Curve_Members::Splin_Eri() {
    Curve_Count = 0;
    const int n = Ctrl_Count;
    // n is the index of the last control point, not their number; the local arrays hold indices 0
    // to 32.
    if (n >= Spline_Points_Max || n < 0) throw Toolkit_Error("subscript out of range: control points");
    float s[Spline_Points_Max] = {}, h[Spline_Points_Max] = {};
    for (int k = 1; k <= n; ++k) {
        h[k] = std::sqrt((Ctrl_X[k] - Ctrl_X[k - 1]) * (Ctrl_X[k] - Ctrl_X[k - 1]) +
                         (Ctrl_Y[k] - Ctrl_Y[k - 1]) * (Ctrl_Y[k] - Ctrl_Y[k - 1]));
        s[k] = s[k - 1] + h[k];
    }
    // Must come before the solver, which divides by every h; the negated test also stops a NaN
    // length.
    for (int k = 1; k <= n; ++k)
        if (!(h[k] > 0)) throw Toolkit_Error("division by zero: two equal control points");

    // Second derivatives of each coordinate, natural ends.
    float m[2][Spline_Points_Max] = {};
    const float* coords[2] = {Ctrl_X, Ctrl_Y};
    for (int c = 0; c < 2; ++c) {
        const float* x = coords[c];
        float a[Spline_Points_Max] = {}, b[Spline_Points_Max] = {}, d[Spline_Points_Max] = {};
        // Each inner point gives one equation: b[k]*m[k-1] + 2*m[k] + a[k]*m[k+1] = d[k].
        for (int k = 1; k <= n - 1; ++k) {
            a[k] = h[k + 1] / (h[k + 1] + h[k]);
            b[k] = 1 - a[k];
            d[k] = 6 * ((x[k + 1] - x[k]) / h[k + 1] - (x[k] - x[k - 1]) / h[k]) / (h[k + 1] + h[k]);
        }
        float beta[Spline_Points_Max] = {}, y[Spline_Points_Max] = {};
        beta[1] = 2;
        y[1] = d[1];
        // Forward elimination removes m[k-1] from each row; the loop after it solves backwards.
        // m[0] and m[n] stay 0, which makes the ends natural, and with n = 1 no row exists and the
        // curve is a straight line.
        for (int k = 2; k <= n - 1; ++k) {
            const float l = b[k] / beta[k - 1];
            beta[k] = 2 - l * a[k - 1];
            y[k] = d[k] - y[k - 1] * l;
        }
        for (int k = n - 1; k >= 1; --k) m[c][k] = (y[k] - m[c][k + 1] * a[k]) / beta[k];
    }

    const auto value = [&](int c, int k, float t) {
        const float* x = coords[c];
        const float* mm = m[c];
        const float hk = h[k], right = s[k] - t, left = t - s[k - 1];
        return mm[k - 1] * right * right * right / (6 * hk) + mm[k] * left * left * left / (6 * hk) +
               (x[k - 1] / hk - mm[k - 1] * hk / 6) * right + (x[k] / hk - mm[k] * hk / 6) * left;
    };
    for (int k = 1; k <= n; ++k) {
        const float step = h[k] / 10;
        // The 0.1 slack keeps the interval's end when the summed steps overshoot it slightly. For
        // a 2 cm interval the step is 0.2: t = 2.0 is kept and 2.2 is not, giving eleven points.
        for (Param_T = s[k - 1]; Param_T <= s[k] + 0.1f; Param_T += step) {
            Spl_X = value(0, k, Param_T);
            Spl_Y = value(1, k, Param_T);
            Spl_PrevX = Spl_X;
            Spl_PrevY = Spl_Y;
            if (Curve_Count >= Poly_Capacity) throw Toolkit_Error("subscript out of range: curve points");
            ++Curve_Count;
            Curve_X[Curve_Count] = Spl_X;
            Curve_Y[Curve_Count] = Spl_Y;
        }
    }
    Curve_X[1] = Ctrl_X[0];
    Curve_Y[1] = Ctrl_Y[0];
    Curve_X[Curve_Count] = Ctrl_X[n];
    Curve_Y[Curve_Count] = Ctrl_Y[n];
    if (Curve_Len_Req == 1) {
        double sum = 0;
        for (int i = 2; i <= Curve_Count; ++i)
            sum += std::hypot(double(Curve_X[i] - Curve_X[i - 1]), double(Curve_Y[i] - Curve_Y[i - 1]));
        Len_Result = sum;
    }
}
