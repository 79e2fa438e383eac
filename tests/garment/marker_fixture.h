// Drawings for the marker layout: parts as groups of lines of layer 1 spanning exactly their
// box, the worked example, the jacket set and the full layer of random parts, and what a layout is judged by (the
// boxes of the parts, the rows, the fabric length and the share of the fabric the boxes cover).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <random>
#include <set>

#include "core/model/tables.h"

namespace marker {

struct Box {
    float x1 = 1e9f, y1 = 1e9f, x2 = -1e9f, y2 = -1e9f;
    float W() const { return x2 - x1; }
    float H() const { return y2 - y1; }
};

constexpr float Cm = 10000;

// Appends one line of layer 1; returns its index.
inline int Add_Line(float group, int points, std::int16_t colour) {
    const int line = ++Line_Count[1];
    Line_Npts[1][line] = static_cast<std::int16_t>(points);
    Line_Attr[1][line][0] = colour;
    Line_Group[1][line] = group;
    return line;
}

// A part drawn as one closed rectangle (x, y) .. (x + w, y + h), model units.
inline int Add_Rect(float group, float x, float y, float w, float h, std::int16_t colour = 14) {
    const int line = Add_Line(group, 5, colour);
    const float xs[] = {x, x + w, x + w, x, x}, ys[] = {y, y, y + h, y + h, y};
    for (int k = 1; k <= 5; ++k) {
        Line_X[1][line][k] = xs[k - 1];
        Line_Y[1][line][k] = ys[k - 1];
    }
    return line;
}

// A part of `lines` zigzag lines of `points` points each, every line running from the box's
// top-left to its bottom-right corner, so the lines together span exactly the box.
inline void Add_Zigzag_Part(float group, float x, float y, float w, float h, int lines, int points) {
    for (int j = 0; j < lines; ++j) {
        const int line = Add_Line(group, points, 14);
        for (int k = 1; k <= points; ++k) {
            const float t = static_cast<float>(k - 1) / static_cast<float>(points - 1);
            const float wobble = static_cast<float>((k * (j + 3)) % points) / static_cast<float>(points - 1);
            const float s = k == 1 ? 0 : k == points ? 1 : wobble;
            Line_X[1][line][k] = x + w * t;
            Line_Y[1][line][k] = y + h * s;
        }
    }
}

// The worked example: outer-fabric rectangles 40x30, 40x10, 40x20 cm (cutting lines) and a
// lining part, drawn scattered and not in the order of their heights.
inline constexpr float Outer_A = 1234515, Outer_B = 2234515, Outer_C = 3234515, Lining = 4234511;
inline void Worked_Example() {
    Add_Rect(Outer_A, 500000, 700000, 40 * Cm, 30 * Cm);
    Add_Rect(Lining, 100000, 100000, 20 * Cm, 20 * Cm);
    Add_Rect(Outer_B, 1300000, 150000, 40 * Cm, 10 * Cm);
    Add_Rect(Outer_C, 200000, 1600000, 40 * Cm, 20 * Cm);
}

// Group codes of the outer fabric: five digits and the class "15".
inline float Outer_Group(int part) { return static_cast<float>(1000015 + 100 * part); }

// Fixture (a): a jacket of 20 parts of 12 lines of 15 points, sizes in cm.
inline void Jacket_Set() {
    struct Kind {
        int count;
        float w, h;
    };
    const Kind kinds[] = {{2, 32, 72}, {2, 26, 70}, {2, 14, 50}, {2, 14, 52}, {2, 22, 62}, {2, 16, 48},
                          {1, 44, 9},  {2, 22, 8},  {2, 11, 70}, {1, 18, 8},  {2, 17, 7}};
    int part = 0;
    for (const Kind& kind : kinds)
        for (int i = 0; i < kind.count; ++i, ++part)
            Add_Zigzag_Part(Outer_Group(part), static_cast<float>(part % 5) * 900000, static_cast<float>(part / 5) * 900000,
                            kind.w * Cm, kind.h * Cm, 12, 15);
}

// Fixture (b): a full layer, 3,000 lines in 250 parts of 5 to 60 cm a side, from a fixed seed.
inline void Full_Layer_Set() {
    std::mt19937 random(20261212);
    const auto cm_5_to_60 = [&random] { return static_cast<float>(5 + random() % 56) * Cm; };
    for (int part = 0; part < 250; ++part) {
        const float w = cm_5_to_60(), h = cm_5_to_60();
        Add_Zigzag_Part(Outer_Group(part), static_cast<float>(part % 16) * 700000, static_cast<float>(part / 16) * 700000, w, h,
                        12, 15);
    }
}

// The box of every part (group) of layer 1.
inline std::map<float, Box> Part_Boxes() {
    std::map<float, Box> boxes;
    for (int line = 1; line <= Line_Count[1]; ++line) {
        Box& b = boxes[Line_Group[1][line]];
        for (int k = 1; k <= Line_Npts[1][line]; ++k) {
            b.x1 = std::min(b.x1, Line_X[1][line][k]);
            b.x2 = std::max(b.x2, Line_X[1][line][k]);
            b.y1 = std::min(b.y1, Line_Y[1][line][k]);
            b.y2 = std::max(b.y2, Line_Y[1][line][k]);
        }
    }
    return boxes;
}

// The number of rows: distinct starting edges of the parts across the fabric length (Y for
// the vertical layout, X for the turned one).
inline int Row_Count(bool turned) {
    std::set<float> starts;
    for (const auto& [group, b] : Part_Boxes()) starts.insert(std::round(turned ? b.x1 : b.y1));
    return static_cast<int>(starts.size());
}

// The fabric length in whole centimetres as the fabric frame measures it: from Y = 0 in the
// vertical layout (whose rows start 2 cm down), from X = 0 in the turned one.
inline int Length_Cm(bool turned) {
    float far = 0;
    for (const auto& [group, b] : Part_Boxes()) far = std::max(far, turned ? b.x2 : b.y2);
    return static_cast<int>(std::floor(far / Cm));
}

// The sum of the part boxes over width x length.
inline double Box_Utilisation(float width, int length_cm) {
    double area = 0;
    for (const auto& [group, b] : Part_Boxes()) area += static_cast<double>(b.W()) * b.H();
    return area / (static_cast<double>(width) * length_cm * Cm);
}

}  // namespace marker
