// Small helpers shared by the text stamps and the length labels.
#pragma once

#include <cmath>

#include "app/drafting_link.h"
#include "core/basic/basic.h"

namespace text_stamp {

// The character size typed in the text panel's size box Form2.Text5 (0 when it holds no
// number, or one too large to read).
inline double Typed_Size() {
    try {
        return basic::Val(Drafting().Text("Text5"));
    } catch (const basic::Overflow&) {
        return 0;
    }
}

// Turns (x, y) about (ox, oy) by t radians (from +X towards +Y).
inline void Rotate_About(float& x, float& y, float ox, float oy, double t) {
    const double dx = static_cast<double>(x) - ox, dy = static_cast<double>(y) - oy;
    const double c = std::cos(t), s = std::sin(t);
    x = static_cast<float>(dx * c - dy * s + ox);
    y = static_cast<float>(dy * c + dx * s + oy);
}

}  // namespace text_stamp
