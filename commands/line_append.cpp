#include "commands/line_append.h"

#include <cstdint>

#include "core/model/registers.h"
#include "core/model/tables.h"

bool Layer_Has_Room(int layer, int lines) {
    if (layer < 0 || layer >= Layer_Capacity) return false;
    return Line_Count[layer] + lines <= Line_Capacity;
}

bool Line_Append(int layer, const float* xs, const float* ys, int n) {
    if (!Layer_Has_Room(layer, 1) || n < 1 || n > Point_Capacity) return false;
    const int line = ++Line_Count[layer];
    Line_Npts[layer][line] = static_cast<std::int16_t>(n);
    for (int k = 1; k <= n; ++k) {
        Line_X[layer][line][k] = xs[k];
        Line_Y[layer][line][k] = ys[k];
    }
    Cur_Layer = static_cast<std::int16_t>(layer);
    Cur_Line = static_cast<std::int16_t>(line);
    return true;
}
