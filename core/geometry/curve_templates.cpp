/*
 * Stretches fixed point shapes over a span and samples cubic Bezier groups, working through the
 * shared registers with points numbered from 1. Curve_Template_Fit finds its shape in a constant
 * table and fills Ctrl_X/Y, but hands the point count back only as its result. Bezier_Groups takes
 * its count from Ctrl_Count, so that register must be set before the call.
 */
#include "core/geometry/curve_templates.h"

#include <utility>

#include "core/model/registers.h"

namespace {

struct Template_Point {
    float x, y;
};

// Only the shape counts: a template is scaled to the span. Order A starts at the lower end
// (larger Y), order B at the upper one.
struct Curve_Template {
    std::string_view name;
    bool order_a;
    int count;
    Template_Point points[11];
};

// The first and last point of a shape must differ in both X and Y, since Curve_Template_Fit
// divides by those differences. Inner points may leave the span: FAH ends at X -11569.66 but
// passes through 36353.34, so its curve swings out beyond the start.
const Curve_Template Templates[] = {
    {"後衿ぐり", true, 6, {{0, 0}, {3.007175f, -0.1037172f}, {4.416438f, -0.2867016f}, {5.803662f, -0.6503391f},
                           {7.114175f, -1.38197f}, {8.2001f, -2.5f}}},
    {"シャツ用後衿ぐり", true, 7, {{0, 0}, {1.5f, 0}, {3, 0}, {4.416438f, -0.06f}, {5.803662f, -0.4f},
                                   {7.114175f, -1.23f}, {8.2001f, -2.5f}}},
    {"前衿ぐり", false, 5, {{0, 0}, {2967.102f, 21903.88f}, {18357.78f, 50877.47f}, {40991.14f, 69287.77f},
                            {65000, 75000}}},
    {"シャツ用前衿ぐり", false, 8, {{0, 0}, {0.1638f, 1.49055f}, {1.1656f, 4.026f}, {2.39635f, 5.4453f},
                                    {4.10615f, 6.427f}, {5.59165f, 6.99145f}, {6.994975f, 7.441875f},
                                    {8.3983f, 7.8235f}}},
    {"BAH", false, 11, {{0, 0}, {-7525.969f, 38825.63f}, {-10902.69f, 78431.5f}, {-10387.94f, 103703.6f},
                        {-7140.531f, 128704.4f}, {3941.5f, 162219.6f}, {14547.88f, 178977.3f},
                        {29715.69f, 194031.9f}, {40089.81f, 200683.5f}, {51415.59f, 205456.2f},
                        {63504.19f, 207980.8f}}},
    {"FAH", false, 10, {{0, 0}, {12562.28f, 25110.5f}, {22978.19f, 52194.5f}, {31310.91f, 80171.5f},
                        {36353.34f, 117978.3f}, {35604.34f, 127901.6f}, {31257.44f, 143362.1f},
                        {17654.41f, 158918.3f}, {1321.281f, 166838.9f}, {-11569.66f, 168661.4f}}},
    {"舟底カーブ", true, 8, {{0, 0}, {5.64245f, -0.02f}, {10.21814f, -0.2f}, {16.73355f, -1.0478562f},
                             {21.44775f, -3.000036f}, {26.49634f, -6.982138f}, {28.43152f, -7.896438f},
                             {30.3415f, -8.511475f}}},
    {"ウエストカーブ", true, 5, {{0, 0}, {3.5f, 0}, {7.5f, -0.05f}, {19.8f, -0.835f}, {25, -1.5f}}},
};

const Curve_Template* Find_Template(std::string_view name) {
    for (const auto& t : Templates) {
        if (t.name == name) return &t;
    }
    return nullptr;
}

constexpr int Samples_Per_Group = 21;

}  // namespace

bool Curve_Template_Known(std::string_view name) { return Find_Template(name) != nullptr; }

int Curve_Template_Fit(std::string_view name, float& x1, float& y1, float& x2, float& y2, double& sx,
                       double& sy) {
    const Curve_Template* shape = Find_Template(name);
    if (shape == nullptr) return 0;
    const int n = shape->count;
    // Equal Y exchanges nothing and makes sy 0. Example: ウエストカーブ (order A) over (0, 0)-(50, 3)
    // starts at (50, 3) after the exchange; sx = -50 / 25 = -2, sy = -3 / -1.5 = 2, and template
    // point (3.5, 0) lands on (43, 3).
    const bool exchange = shape->order_a ? y1 < y2 : y1 > y2;
    if (exchange) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    const Template_Point first = shape->points[0], last = shape->points[n - 1];
    sx = (static_cast<double>(x2) - x1) / (last.x - first.x);
    sy = (static_cast<double>(y2) - y1) / (last.y - first.y);
    for (int i = 1; i <= n; ++i) {
        Ctrl_X[i] = static_cast<float>(x1 + sx * shape->points[i - 1].x);
        Ctrl_Y[i] = static_cast<float>(y1 + sy * shape->points[i - 1].y);
    }
    // Scaling could miss the span's end by a rounding, so the last point is overwritten.
    Ctrl_X[n] = x2;
    Ctrl_Y[n] = y2;
    return n;
}

float Bezier_Groups() {
    Work_Count = 0;
    float last_t = 0;
    // Trailing points that fill no group are ignored: 7 points give groups at 1 and 4, 6 points
    // only the first. Fewer than 4 leave Work_Count 0 and return 0.
    for (int i = 1; i <= Ctrl_Count - 3 && Work_Count + Samples_Per_Group <= Poly_Capacity; i += 3) {
        float t = 0;
        // Counting samples instead of testing t keeps 21 per group even if the summed t misses 1
        // slightly.
        for (int k = 0; k < Samples_Per_Group; ++k, t += 0.05f) {
            const float s = 1 - t;
            const float b0 = s * s * s, b1 = 3 * t * s * s, b2 = 3 * t * t * s, b3 = t * t * t;
            ++Work_Count;
            Curve_X[Work_Count] = b0 * Ctrl_X[i] + b1 * Ctrl_X[i + 1] + b2 * Ctrl_X[i + 2] + b3 * Ctrl_X[i + 3];
            Curve_Y[Work_Count] = b0 * Ctrl_Y[i] + b1 * Ctrl_Y[i + 1] + b2 * Ctrl_Y[i + 2] + b3 * Ctrl_Y[i + 3];
            last_t = t;
        }
    }
    return last_t;
}
