// A full drawing for the benchmarks: 3,000 curves of 33 points on layer 1, scattered over
// 1.8 m square, every attribute slot 0 but the curve flag.
#pragma once

#include <cmath>

#include "core/basic/shared_state.h"
#include "core/model/tables.h"

inline void Fill_Scattered_Curves() {
    basic::Reset_Shared_State();
    Layer_Count = 1;
    Line_Count[1] = Line_Capacity;
    for (int i = 1; i <= Line_Capacity; ++i) {
        const float x0 = std::fmod(i * 7919.0f, 1800000.0f), y0 = std::fmod(i * 104729.0f, 1800000.0f);
        Line_Npts[1][i] = Point_Capacity;
        for (int k = 1; k <= Point_Capacity; ++k) {
            Line_X[1][i][k] = x0 + 6000.0f * k;
            Line_Y[1][i][k] = y0 + 40000.0f * std::sin(k * 0.3f);
        }
        for (int slot = 0; slot < 7; ++slot) Line_Attr[1][i][slot] = 0;
        Line_Attr[1][i][3] = 1;
    }
}
