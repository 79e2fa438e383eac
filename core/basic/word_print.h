// A 64-bit fingerprint of words mixed in one after another, to tell whether what a result was
// made from has changed since (the redraw's lines and view, the storage boxes' thumbnails, the
// backup's layer 1). Each word's step is one to one for the words after it, so a run that
// differs from another in a single word always gives another value.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace basic {

class Word_Print {
public:
    void Add(std::uint64_t word) {
        value_ = (value_ ^ word) * 0x9E3779B97F4A7C15u;
        value_ ^= value_ >> 29;
    }
    void Add_Bits(float v) { Add(std::bit_cast<std::uint32_t>(v)); }
    void Add_Bits(double v) { Add(std::bit_cast<std::uint64_t>(v)); }
    // `size` bytes from `data` in words of eight after their count, so that no two runs of
    // fields run together.
    void Add_Bytes(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        Add(size);
        std::size_t at = 0;
        for (; at + 8 <= size; at += 8) {
            std::uint64_t word;
            std::memcpy(&word, bytes + at, 8);
            Add(word);
        }
        if (at < size) {
            std::uint64_t word = 0;
            std::memcpy(&word, bytes + at, size - at);
            Add(word);
        }
    }
    void Add_Text(std::string_view text) { Add_Bytes(text.data(), text.size()); }
    std::uint64_t Value() const { return value_; }

private:
    std::uint64_t value_ = 0x243F6A8885A308D3u;
};

}  // namespace basic
