// A line of layer 1 for the plotter tests: its points, colour, kind and pen width slot.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/model/tables.h"

inline int Add_Plot_Line(const std::vector<std::pair<float, float>>& points, int colour, int kind, int width_slot) {
    const int line = ++Line_Count[1];
    int n = 0;
    for (const auto& [x, y] : points) {
        ++n;
        Line_X[1][line][n] = x;
        Line_Y[1][line][n] = y;
    }
    Line_Npts[1][line] = static_cast<std::int16_t>(n);
    Line_Attr[1][line][0] = static_cast<std::int16_t>(colour);
    Line_Attr[1][line][2] = static_cast<std::int16_t>(kind);
    Line_Attr[1][line][5] = static_cast<std::int16_t>(width_slot);
    Line_Name[1][line] = std::string(Line_Name_Width, ' ');
    return line;
}
