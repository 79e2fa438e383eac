// What the block tests measure on the drafted curves.
#pragma once

#include <cmath>

#include "core/model/registers.h"

// The length along polyline 0 from its start to the point of it nearest to (x, y).
inline double Length_Along_Polyline0(float x, float y) {
    double along = 0, best_along = 0, best = 1e30;
    for (int i = 1; i < Aux_Count[0]; ++i) {
        const double x1 = Aux_X[0][i], y1 = Aux_Y[0][i], x2 = Aux_X[0][i + 1], y2 = Aux_Y[0][i + 1];
        const double len = std::hypot(x2 - x1, y2 - y1);
        double t = len > 0 ? ((x - x1) * (x2 - x1) + (y - y1) * (y2 - y1)) / (len * len) : 0;
        t = std::fmin(1, std::fmax(0, t));
        const double d = std::hypot(x1 + t * (x2 - x1) - x, y1 + t * (y2 - y1) - y);
        if (d < best) best = d, best_along = along + t * len;
        along += len;
    }
    return best_along;
}
