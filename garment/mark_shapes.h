// The fourteen ready-made sewing marks of the marks palette's cells 1..14: callout outlines,
// stitch symbols, signs and the stepped fold, as polylines in centimetres around a grip point
// at (0, 0) (X to the right, Y as model Y). The palette hands one to the canvas, which places
// a copy at every click.
#pragma once

#include <array>

#include "core/model/tables.h"

struct Mark_Shape {
    int count = 0;   // points 1..count
    int curve = 0;   // 1: a curve through the points, 0: a polyline
    std::array<double, Point_Capacity + 1> x{}, y{};   // centimetres; index 0 unused
};

constexpr int Mark_Shape_Count = 14;

// Entries 1..14 (entry 0 is empty).
extern const std::array<Mark_Shape, Mark_Shape_Count + 1> Mark_Shapes;
