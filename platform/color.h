// Colours are the original toolkit's longs: 0x00BBGGRR. Values with the high bit set
// (0x800000nn) name system colours.
#pragma once

namespace platform {

constexpr long RGB(int red, int green, int blue) {
    return (static_cast<long>(blue & 0xFF) << 16) | (static_cast<long>(green & 0xFF) << 8) |
           static_cast<long>(red & 0xFF);
}

// The sixteen colours of the original's QBColor (0 black .. 15 bright white).
long QBColor(int index);

constexpr long vbBlack = 0x000000;
constexpr long vbRed = 0x0000FF;
constexpr long vbGreen = 0x00FF00;
constexpr long vbYellow = 0x00FFFF;
constexpr long vbBlue = 0xFF0000;
constexpr long vbMagenta = 0xFF00FF;
constexpr long vbCyan = 0xFFFF00;
constexpr long vbWhite = 0xFFFFFF;

// System colours.
constexpr long vbButtonFace = 0x8000000FL;
constexpr long vbWindowBackground = 0x80000005L;
constexpr long vbWindowText = 0x80000008L;
constexpr long vbButtonText = 0x80000012L;
constexpr long vbHighlight = 0x8000000DL;
constexpr long vbInfoBackground = 0x80000018L;

// A colour as plain 0x00BBGGRR: system colours are replaced by their present value.
long Resolve_Color(long color);

}  // namespace platform
