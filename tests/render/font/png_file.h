// Writes a picture as an uncompressed PNG file, for looking at what a test drew.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <string>

#include "platform/picture.h"

namespace png_file {

// Table-driven CRC-32 as PNG needs it: reflected polynomial, register started at all ones and
// inverted at the end. The table is built on the first call and kept for later ones.
inline std::uint32_t Crc(const std::string& bytes) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (const unsigned char b : bytes) c = table[(c ^ b) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// PNG stores its integers high byte first, hence the shift counting down from 24.
inline void Put32(std::string& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xFF);
}

// The length counts the data alone, while the checksum covers type and data together.
inline void Chunk(std::string& out, const std::string& type, const std::string& data) {
    Put32(out, static_cast<std::uint32_t>(data.size()));
    out += type + data;
    Put32(out, Crc(type + data));
}

// RGB, 8 bits a channel; the image data in stored (uncompressed) deflate blocks.
inline bool Save(const platform::Picture& picture, const std::string& path) {
    const int w = picture.Width_Pixels(), h = picture.Height_Pixels();
    std::string raw;
    for (int y = 0; y < h; ++y) {
        // Each row starts with its filter type; 0 means the pixel bytes follow unchanged.
        raw += '\0';
        for (int x = 0; x < w; ++x) {
            const long c = picture.Pixel(x, y);   // 0x00BBGGRR
            raw += static_cast<char>(c & 0xFF);
            raw += static_cast<char>((c >> 8) & 0xFF);
            raw += static_cast<char>((c >> 16) & 0xFF);
        }
    }
    std::string z = "\x78\x01";
    // A stored block has a 16-bit length, so it holds at most 65535 bytes: 100000 bytes become
    // blocks of 65535 and 34465, the second flagged as last. The test for 0 gives an empty picture
    // its one final block.
    for (std::size_t at = 0; at < raw.size() || at == 0; at += 65535) {
        const std::size_t n = std::min<std::size_t>(65535, raw.size() - at);
        z += static_cast<char>(at + n >= raw.size() ? 1 : 0);
        z += static_cast<char>(n & 0xFF);
        z += static_cast<char>(n >> 8);
        z += static_cast<char>(~n & 0xFF);
        z += static_cast<char>((~n >> 8) & 0xFF);
        z += raw.substr(at, n);
        if (n == 0) break;
    }
    // Adler-32, which closes the zlib stream, runs over the raw bytes without the block headers.
    std::uint32_t a = 1, b = 0;
    for (const unsigned char ch : raw) {
        a = (a + ch) % 65521;
        b = (b + a) % 65521;
    }
    Put32(z, (b << 16) | a);

    std::string png = "\x89PNG\r\n\x1a\n";
    std::string header;
    Put32(header, static_cast<std::uint32_t>(w));
    Put32(header, static_cast<std::uint32_t>(h));
    // The explicit length keeps the zero bytes, which would otherwise end the string.
    header += std::string("\x08\x02\x00\x00\x00", 5);
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", z);
    Chunk(png, "IEND", "");
    std::ofstream out(path, std::ios::binary);
    out << png;
    return static_cast<bool>(out);
}

}  // namespace png_file
