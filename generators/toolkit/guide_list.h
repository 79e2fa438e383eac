// The construction lines a generator window draws on its own picture only: up to 25 guide
// lines of up to 15 points, each with seven attribute slots (0 colour, 1 line style). They are
// never handed over.
#pragma once

#include <cstdint>

class Guide_List {
public:
    static constexpr int Guide_Lines = 25, Guide_Points = 15;
    std::int16_t Guide_Count = 0;
    std::int16_t Guide_Npts[Guide_Lines + 1] = {};
    float Guide_X[Guide_Lines + 1][Guide_Points + 1] = {}, Guide_Y[Guide_Lines + 1][Guide_Points + 1] = {};
    std::int16_t Guide_Attr[Guide_Lines + 1][7] = {};

    // Appends the segment (x1, y1)-(x2, y2) in `colour` and `style`; false (nothing written)
    // when the list is full.
    bool Add_Guide_Segment(float x1, float y1, float x2, float y2, std::int16_t colour, std::int16_t style);
};
