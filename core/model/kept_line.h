// One line of layer 1 kept aside with every field (points, attributes, group, name), to be
// compared with a slot of the table or put back into one.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>

#include "core/model/tables.h"

struct Kept_Line {
    std::int16_t npts = 0;
    float x[Point_Capacity + 1] = {}, y[Point_Capacity + 1] = {};
    std::int16_t attr[7] = {};
    float group = 0;
    std::string name;

    Kept_Line() = default;
    explicit Kept_Line(int line) { Take(line); }

    void Take(int line) {
        npts = Line_Npts[1][line];
        std::copy(std::begin(Line_X[1][line]), std::end(Line_X[1][line]), x);
        std::copy(std::begin(Line_Y[1][line]), std::end(Line_Y[1][line]), y);
        std::copy(std::begin(Line_Attr[1][line]), std::end(Line_Attr[1][line]), attr);
        group = Line_Group[1][line];
        name = Line_Name[1][line];
    }
    // The slot holds this line: every field, the points as far as the line counts them.
    bool Same_As(int line) const {
        const int n = std::clamp<int>(npts, 0, Point_Capacity);
        return npts == Line_Npts[1][line] && group == Line_Group[1][line] && name == Line_Name[1][line] &&
               std::equal(attr, attr + 7, Line_Attr[1][line]) && std::equal(x + 1, x + n + 1, Line_X[1][line] + 1) &&
               std::equal(y + 1, y + n + 1, Line_Y[1][line] + 1);
    }
    void Put(int line) const {
        Line_Npts[1][line] = npts;
        std::copy(std::begin(x), std::end(x), Line_X[1][line]);
        std::copy(std::begin(y), std::end(y), Line_Y[1][line]);
        std::copy(std::begin(attr), std::end(attr), Line_Attr[1][line]);
        Line_Group[1][line] = group;
        Line_Name[1][line] = name;
    }
};
