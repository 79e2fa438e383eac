// Reader of a stroke font in the LibreCAD font format (.lff): glyphs of polylines in font
// units, Y upward, keyed by Unicode code point.
//
//   [0041] A            a glyph: its code point in hex, then the character
//   0.00,0.94;2.19,8.75  a polyline: points "x,y" separated by ";"; a point "x,y,Ab" ends an
//                        arc of bulge b (tan of a quarter of its angle) from the previous point
//   C0041               the polylines of another glyph
//   # ...               a comment; a blank line ends the glyph
#pragma once

#include <istream>
#include <map>
#include <vector>

namespace fontconv {

struct Font_Point {
    double x, y;
};
using Polyline = std::vector<Font_Point>;

struct Lff_Font {
    std::map<char32_t, std::vector<Polyline>> glyphs;
};

// Reads a font; arcs come back as short chords (at most 1/8 of a turn each).
Lff_Font Read_Lff(std::istream& in);

}  // namespace fontconv
