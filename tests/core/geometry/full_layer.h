// A full drawing for the picking benchmarks: 3,000 lines of 33 points on layer 1, wavy and
// spread over the paper, at a view where the pick tolerance is a few thousand units.
#pragma once

#include <cmath>
#include <cstdint>

#include "core/basic/shared_state.h"
#include "core/model/registers.h"
#include "core/model/tables.h"

// Every line gets kind code `kind`; every `curve_every`-th line is a curve (0: none).
inline void Fill_Full_Layer(std::int16_t kind, int curve_every) {
    basic::Reset_Shared_State();
    View_Scale = 0.001f;
    Pick_Base = 5125.0f;
    Layer_Count = 1;
    Line_Count[1] = Line_Capacity;
    for (int line = 1; line <= Line_Capacity; ++line) {
        const float base_x = 20000.0f * (line % 60);
        const float base_y = 15000.0f * (line / 60);
        Line_Npts[1][line] = Point_Capacity;
        for (int k = 1; k <= Point_Capacity; ++k) {
            Line_X[1][line][k] = base_x + 500.0f * k;
            Line_Y[1][line][k] = base_y + 3000.0f * std::sin(0.3f * k + line);
        }
        Line_Attr[1][line][2] = kind;
        Line_Attr[1][line][3] = curve_every > 0 && line % curve_every == 0 ? 1 : 0;
    }
}
