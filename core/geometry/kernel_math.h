// Constants and small helpers shared by the geometry kernel. The kernel computes in single
// precision with the single-precision value of pi, so that every result matches the stored
// drawings and the patterns built from them to the last bit.
#pragma once

#include <cmath>

namespace kernel {

// pi as a single-precision value, and the constants derived from it (as doubles).
constexpr double Pi = static_cast<double>(3.1415927f);   // 3.1415927410125732
constexpr double Half_Pi = 1.5707963705062866;
constexpr double Three_Half_Pi = 4.71238911151886;
constexpr double Two_Pi = 6.2831854820251465;
// Degrees per radian: the single-precision value of 180 / pi.
constexpr double Deg_Per_Rad = 57.2957763671875;

// Start value of every nearest search (model units).
constexpr float Far = 100000000.0f;

// Euclidean distance of two points, computed in double precision and rounded to single.
inline float Dist(float x1, float y1, float x2, float y2) {
    const double dx = static_cast<double>(x1) - static_cast<double>(x2);
    const double dy = static_cast<double>(y1) - static_cast<double>(y2);
    return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

// Length of the chain through points 1..n of xs, ys, summed in double precision.
inline double Chain_Length(const float* xs, const float* ys, int n) {
    double length = 0;
    for (int k = 2; k <= n; ++k) length += Dist(xs[k - 1], ys[k - 1], xs[k], ys[k]);
    return length;
}

// Nearest point of the segment (x1, y1)-(x2, y2) to (mx, my): t is the projection, the
// segment's second point stands for a zero-length segment. Single precision throughout; the
// projection numerator is returned in dot.
struct Foot {
    float x, y, dot;
};
inline Foot Segment_Foot(float x1, float y1, float x2, float y2, float mx, float my) {
    const float dot = (my - y1) * (y2 - y1) + (mx - x1) * (x2 - x1);
    const float l2 = (y1 - y2) * (y1 - y2) + (x1 - x2) * (x1 - x2);
    if (l2 == 0.0f) return {x2, y2, dot};
    const float t = dot / l2;
    if (t < 0.0f) return {x1, y1, dot};
    if (t > 1.0f) return {x2, y2, dot};
    return {(1.0f - t) * x1 + t * x2, (1.0f - t) * y1 + t * y2, dot};
}

}  // namespace kernel
