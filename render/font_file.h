// Layout of the stroke font file temp\mf-08, shared by its reader (Font_Glyph_Read) and the
// converter that writes it: fixed records of 502 bytes addressed by character code, with no
// header. Record r (1, 2, ...) starts at byte (r - 1) x 502 and holds the glyph of the character
// whose code c (code page 932, taken as a signed 16-bit number) satisfies r = c + 32768:
// bytes 0-1 the length n of the stroke text (16-bit little-endian, 0..500), bytes 2..n+1 the
// stroke text, the rest unused (zeros).
//
// Stroke text: strokes of lattice point numbers separated by "," and each ended by ":", then
// one width marker, "S" (half width, advance 3200) or "W" (full width, advance 6400).
// Lattice point p (1..4225) lies in column (p - 1) div 65 and row (p - 1) mod 65 + 1 of the
// 65 x 65 symbol lattice, row 1 at the bottom of the cell.
#pragma once

#include <cstdint>

namespace font_file {

inline constexpr const char* Path = "temp\\mf-08";
inline constexpr int Record_Size = 502;
inline constexpr int Text_Max = 500;         // bytes of stroke text in one record
inline constexpr int Max_Strokes = 30;       // strokes of one glyph
inline constexpr int Max_Points = 30;        // points of one stroke
inline constexpr int Lattice_Side = 65;
inline constexpr int Lattice_Max = Lattice_Side * Lattice_Side;  // highest point number
inline constexpr int Last_Record = 33023;    // record of the single-byte code 255

// Code of a character as the text routines hold it: a single byte as 0..255, a double-byte
// character (lead byte first) as its 16-bit value taken signed.
constexpr std::int16_t Code_Of(unsigned lead, unsigned trail) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>((lead << 8) | trail));
}

constexpr std::int32_t Record_Of(std::int16_t code) { return std::int32_t{code} + 32768; }

constexpr std::int64_t Offset_Of(std::int16_t code) {
    return std::int64_t{Record_Of(code) - 1} * Record_Size;
}

// Total size of a file that holds every record up to the last single-byte code.
inline constexpr std::int64_t File_Size = std::int64_t{Last_Record} * Record_Size;

// Whether a byte opens a double-byte character of code page 932.
constexpr bool Is_Lead_Byte(unsigned char b) {
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// Lattice point number of column j (0..64) and row k (1..65).
constexpr int Lattice_Point(int column, int row) { return column * Lattice_Side + row; }

static_assert(Offset_Of(65) == 16481664, "the record of \"A\"");
static_assert(Record_Of(Code_Of(0x91, 0x4F)) == 4431);

}  // namespace font_file
