// Draws the program's own mouse cursors into the program folder: temp/moov.cur, the open hand
// shown while the view is dragged (hot spot in the palm), and temp/zoom.cur, the magnifier of
// the collar canvas's zoom box (hot spot in the lens). Both are 32 x 32 cursors.
//
// Usage: draw_cursors <program folder>
#include <array>
#include <cstdint>
#include <iostream>
#include <string>

#include "core/basic/binary_io.h"
#include "core/basic/paths.h"

namespace {

constexpr int Size = 32;

using Mask = std::array<std::array<bool, Size>, Size>;   // [y][x], y down

void Fill(Mask& m, int x1, int y1, int x2, int y2) {
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) m[y][x] = true;
}

// The hand's silhouette: four fingers over the palm and the thumb slanting out to the left.
Mask Hand() {
    Mask m{};
    Fill(m, 9, 5, 12, 16);
    Fill(m, 13, 3, 16, 16);
    Fill(m, 17, 4, 20, 16);
    Fill(m, 21, 7, 24, 16);
    Fill(m, 9, 15, 24, 25);
    Fill(m, 10, 26, 23, 28);
    for (int t = 0; t <= 6; ++t) Fill(m, 3 + t, 12 + t, 6 + t, 13 + t);
    return m;
}

// The magnifier: a ring of a lens with a plus inside and the handle slanting down to the right.
Mask Magnifier() {
    Mask m{};
    constexpr int Cx = 12, Cy = 12;
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            const int d2 = (x - Cx) * (x - Cx) + (y - Cy) * (y - Cy);
            if (d2 <= 10 * 10 && d2 >= 7 * 7) m[y][x] = true;
        }
    Fill(m, Cx - 4, Cy - 1, Cx + 4, Cy + 1);
    Fill(m, Cx - 1, Cy - 4, Cx + 1, Cy + 4);
    for (int t = 0; t <= 9; ++t) Fill(m, 19 + t, 19 + t, 21 + t, 21 + t);
    return m;
}

bool Edge(const Mask& m, int x, int y) {
    auto inside = [&](int cx, int cy) { return cx >= 0 && cy >= 0 && cx < Size && cy < Size && m[cy][cx]; };
    return !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
}

// A .cur file of one 32-bit image: directory, bitmap header, colour rows (bottom-up, BGRA)
// and the 1-bit transparency mask (bottom-up, 1 = transparent).
std::string Cursor_File(const Mask& m, int hot_x, int hot_y) {
    constexpr std::int32_t Header_Bytes = 40;
    constexpr std::int32_t Colour_Bytes = Size * Size * 4;
    constexpr std::int32_t Mask_Bytes = Size * Size / 8;
    basic::Binary_Writer w;
    w.I16(0);
    w.I16(2);   // a cursor
    w.I16(1);
    w.Raw(std::string{static_cast<char>(Size), static_cast<char>(Size), 0, 0});
    w.I16(static_cast<std::int16_t>(hot_x));
    w.I16(static_cast<std::int16_t>(hot_y));
    w.I32(Header_Bytes + Colour_Bytes + Mask_Bytes);
    w.I32(22);   // the image follows the directory
    w.I32(Header_Bytes);
    w.I32(Size);
    w.I32(Size * 2);   // colour rows and mask rows
    w.I16(1);
    w.I16(32);
    for (int i = 0; i < 6; ++i) w.I32(0);
    for (int y = Size - 1; y >= 0; --y)
        for (int x = 0; x < Size; ++x) {
            const char shade = m[y][x] && !Edge(m, x, y) ? static_cast<char>(0xFF) : 0;
            const char alpha = m[y][x] ? static_cast<char>(0xFF) : 0;
            w.Raw(std::string{shade, shade, shade, alpha});
        }
    for (int y = Size - 1; y >= 0; --y)
        for (int byte = 0; byte < Size / 8; ++byte) {
            unsigned bits = 0;
            for (int bit = 0; bit < 8; ++bit)
                if (!m[y][byte * 8 + bit]) bits |= 0x80u >> bit;
            w.Raw(std::string(1, static_cast<char>(bits)));
        }
    return w.Bytes();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: draw_cursors <program folder>\n";
        return 2;
    }
    basic::Set_App_Dir(argv[1]);
    const struct {
        const char* file;
        Mask mask;
        int hot_x, hot_y;
    } cursors[] = {{"temp/moov.cur", Hand(), 16, 16}, {"temp/zoom.cur", Magnifier(), 12, 12}};
    if (!basic::Folder_Create("temp")) {
        std::cerr << "draw_cursors: cannot make temp in " << argv[1] << "\n";
        return 1;
    }
    for (const auto& c : cursors)
        if (!basic::Write_File_Atomic(c.file, Cursor_File(c.mask, c.hot_x, c.hot_y))) {
            std::cerr << "draw_cursors: cannot write " << c.file << " in " << argv[1] << "\n";
            return 1;
        }
    return 0;
}
