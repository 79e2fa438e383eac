// A glyph of font polylines turned into the stroke text of the font file: quantised onto the
// 65 x 65 symbol lattice, its segments joined into as few strokes as a pen needs, and kept
// within the file's limits (30 strokes of 30 points, 500 bytes of text), simplified where it
// would not fit.
#pragma once

#include <string>
#include <vector>

#include "tools/fontconv/lff_font.h"

namespace fontconv {

// A lattice point: column 0..64 from the left, row 1..65 from the bottom of the cell.
struct Lattice_Pt {
    int col, row;
    friend bool operator==(const Lattice_Pt&, const Lattice_Pt&) = default;
    friend auto operator<=>(const Lattice_Pt&, const Lattice_Pt&) = default;
};
using Stroke = std::vector<Lattice_Pt>;

// Font units per cell: a full-width cell of the font (10 units, 32 of its own grid steps)
// spans the lattice's 64 steps; Y upward from the cell's bottom, as the lattice's rows.
inline constexpr double Font_Cell = 10.0;

// The polylines on the lattice (points rounded, clamped into the cell, repeats dropped).
std::vector<Stroke> Quantise(const std::vector<Polyline>& lines);
// The distinct segments of the strokes joined into pen strokes: each stroke starts at an end
// of an open path where there is one and goes on as straight as the segments allow; points in
// the middle of a straight run are left out.
std::vector<Stroke> Join_Strokes(const std::vector<Stroke>& lines);
// The strokes within the limits: long strokes are split, and a glyph that still does not fit
// is simplified step by step (straighter strokes, near ends joined, and as a last resort its
// shortest strokes left out).
std::vector<Stroke> Fit_Limits(std::vector<Stroke> strokes, bool full_width);
// Stroke text: "p,p,...:p,...:" then "W" (full width) or "S" (half width).
std::string Stroke_Text(const std::vector<Stroke>& strokes, bool full_width);

// The whole conversion of one glyph.
std::string Glyph_Text(const std::vector<Polyline>& lines, bool full_width);

}  // namespace fontconv
