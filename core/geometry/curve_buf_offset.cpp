#include "core/geometry/curve_buf_offset.h"

#include <cmath>

#include "core/geometry/angles.h"
#include "core/geometry/kernel_math.h"
#include "core/model/registers.h"

namespace {
// Distance of the parallel from the polyline (model units).
constexpr double Shift = 100.0;
// Directions strictly between pi/2 and this limit (a rounded 3 pi/2) are turned round, so that
// a segment a hair off the vertical is moved the same way as the vertical one.
constexpr double Turn_Limit = 4.712389;
}  // namespace

void Curve_Buf_Offset() {
    int m = Curve_Count;
    if (m > Poly_Capacity) m = Poly_Capacity;
    if (m < 2) return;
    for (int i = 1; i <= m - 1; ++i) {
        Aux_Count[i] = 2;
        Aux_X[i][1] = Curve_X[i];
        Aux_Y[i][1] = Curve_Y[i];
        Aux_X[i][2] = Curve_X[i + 1];
        Aux_Y[i][2] = Curve_Y[i + 1];
    }
    for (int i = 1; i <= m - 1; ++i) {
        const float x1 = Aux_X[i][1], y1 = Aux_Y[i][1];
        const float x2 = Aux_X[i][2], y2 = Aux_Y[i][2];
        // Y is measured upwards here, so that the angle turns counter-clockwise on the canvas.
        const float dx = x2 - x1;
        const float dy = y1 - y2;
        Geo_X0 = dx;
        Geo_Y0 = dy;
        double a = 0.0;
        if (dx != 0.0f || dy != 0.0f) {
            if (std::fabs(dy) > std::fabs(dx))
                a = kernel::Half_Pi - std::atan(std::fabs(static_cast<double>(dx) / dy));
            else
                a = std::atan(std::fabs(static_cast<double>(dy) / dx));
            if (dx < 0.0f) a = kernel::Pi - a;
            if (dy < 0.0f) a = kernel::Two_Pi - a;
        }
        double c = -Shift;
        if (a > kernel::Half_Pi && a < Turn_Limit) {
            a += kernel::Pi;
            c = Shift;
        }
        Angle_Work = a;
        const double cos_a = std::cos(a), sin_a = std::sin(a);
        Box_X1 = static_cast<float>(x1 - cos_a + c * sin_a);
        Box_Y1 = static_cast<float>(y1 + sin_a + c * cos_a);
        Box_X2 = static_cast<float>(x2 - cos_a + c * sin_a);
        Box_Y2 = static_cast<float>(y2 + sin_a + c * cos_a);
        Aux_X[i][1] = Box_X1;
        Aux_Y[i][1] = Box_Y1;
        Aux_X[i][2] = Box_X2;
        Aux_Y[i][2] = Box_Y2;
    }
    for (int i = 1; i <= m - 2; ++i) {
        Geo_X1 = Aux_X[i][1]; Geo_Y1 = Aux_Y[i][1];
        Geo_X2 = Aux_X[i][2]; Geo_Y2 = Aux_Y[i][2];
        Geo_X3 = Aux_X[i + 1][1]; Geo_Y3 = Aux_Y[i + 1][1];
        Geo_X4 = Aux_X[i + 1][2]; Geo_Y4 = Aux_Y[i + 1][2];
        Line_Intersect();
        Curve_X[i + 1] = Geo_RX;
        Curve_Y[i + 1] = Geo_RY;
    }
    Curve_X[1] = Aux_X[1][1];
    Curve_Y[1] = Aux_Y[1][1];
    Curve_X[m] = Aux_X[m - 1][2];
    Curve_Y[m] = Aux_Y[m - 1][2];
}
