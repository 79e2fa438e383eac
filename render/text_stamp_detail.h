// Small helpers shared by the text stamps and the length labels.
#pragma once

#include <cmath>
#include <cstdint>
#include <string_view>

#include "app/drafting_link.h"
#include "core/basic/basic.h"
#include "core/model/box_number.h"
#include "core/model/registers.h"
#include "render/canvas.h"

namespace text_stamp {

// The model units of line per millimetre of a character height (1 mm = 1000 units) in the box
// round a text of `bytes` bytes, half the height wide a byte: (bytes + 2) x 1000.
inline double Text_Box_Line(std::int32_t bytes) { return (bytes + 2) * double(Units_Per_Cm / 10); }

// A character size typed in millimetres into the box a refusal calls `caption`, for a figure
// whose line runs `line_per_mm` model units per millimetre of size: the size, when that line is
// no longer than a line of the drawing can be. Raises basic::Box_Refused naming the box for a
// size past that or a text without a number.
inline double Size_Mm(std::string_view typed, std::string_view caption, double line_per_mm) {
    const float longest = static_cast<float>(World_Units / line_per_mm);
    return Box_Double(typed, caption, {-longest, longest});
}

// The size typed in the text panel's size box Form2.Text5 (named 文字サイズ), for a figure of
// `line_per_mm` (Size_Mm).
inline double Typed_Size(double line_per_mm) { return Size_Mm(Drafting().Text("Text5"), "文字サイズ", line_per_mm); }

// The same for the box round the panel's text Form2.Text3, the text stamped.
inline double Stamp_Size() { return Typed_Size(Text_Box_Line(Ansi_Byte_Len(Drafting().Text("Text3")))); }

// Turns (x, y) about (ox, oy) by t radians (from +X towards +Y).
inline void Rotate_About(float& x, float& y, float ox, float oy, double t) {
    const double dx = static_cast<double>(x) - ox, dy = static_cast<double>(y) - oy;
    const double c = std::cos(t), s = std::sin(t);
    x = static_cast<float>(dx * c - dy * s + ox);
    y = static_cast<float>(dy * c + dx * s + oy);
}

}  // namespace text_stamp
