// Little-endian binary records.
#include "core/basic/binary_io.h"

#include <bit>
#include <cstring>
#include <utility>

#include "core/basic/basic.h"

namespace basic {
namespace {

// The little-endian bytes of a value at `out`.
template <typename Unsigned>
void Store(char* out, Unsigned value) {
    // Both branches give the same bytes: 0x1234 is stored as 34 12. The copy also works where
    // `out` is not aligned for the type.
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(out, &value, sizeof value);
    } else {
        for (std::size_t i = 0; i < sizeof(Unsigned); ++i) out[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

template <typename Unsigned>
void Put(std::string& bytes, Unsigned value) {
    char le[sizeof(Unsigned)];
    Store(le, value);
    bytes.append(le, sizeof le);
}

// Assembles the value by shifts, so the result does not depend on the machine's byte order. The
// caller must have checked the length with Take. The step through unsigned char keeps a byte such
// as 0x80 from widening to a negative number and setting the higher bits.
template <typename Unsigned>
Unsigned Get(std::string_view bytes) {
    Unsigned value = 0;
    for (std::size_t i = 0; i < sizeof(Unsigned); ++i)
        value |= static_cast<Unsigned>(static_cast<unsigned char>(bytes[i])) << (8 * i);
    return value;
}

}  // namespace

// The cast to unsigned keeps the two's complement bits, so -2 is written as FE FF.
void Binary_Writer::I16(std::int16_t value) { Put(bytes_, static_cast<std::uint16_t>(value)); }
// Grows the buffer once and fills it in place. No count is written, so the reader has to know it
// from elsewhere.
void Binary_Writer::I16s(const std::int16_t* values, std::size_t count) {
    const std::size_t at = bytes_.size();
    bytes_.resize(at + 2 * count);
    for (std::size_t k = 0; k < count; ++k) Store(bytes_.data() + at + 2 * k, static_cast<std::uint16_t>(values[k]));
}
void Binary_Writer::I32(std::int32_t value) { Put(bytes_, static_cast<std::uint32_t>(value)); }
// The bit pattern is stored unchanged, so negative zero and NaN keep their bits.
void Binary_Writer::F32(float value) { Put(bytes_, std::bit_cast<std::uint32_t>(value)); }
void Binary_Writer::F64(double value) { Put(bytes_, std::bit_cast<std::uint64_t>(value)); }
// Writes x and y alternately, 8 bytes per point, in the same layout as calling F32 for each x and
// then its y.
void Binary_Writer::F32_Pairs(const float* xs, const float* ys, std::size_t count) {
    const std::size_t at = bytes_.size();
    bytes_.resize(at + 8 * count);
    char* out = bytes_.data() + at;
    for (std::size_t k = 0; k < count; ++k, out += 8) {
        Store(out, std::bit_cast<std::uint32_t>(xs[k]));
        Store(out + 4, std::bit_cast<std::uint32_t>(ys[k]));
    }
}
// The width counts CP932 bytes, not characters or UTF-8 bytes.
void Binary_Writer::Text(std::string_view utf8, std::size_t width) { Append_Fixed_Field(bytes_, utf8, width); }
void Binary_Writer::Raw(std::string_view bytes) { bytes_ += bytes; }

void Binary_Writer::Spill_To(std::function<bool(std::string_view)> sink, std::size_t piece) {
    sink_ = std::move(sink);
    piece_ = piece;
    spilled_ = true;
}

void Binary_Writer::Spill() {
    // Once the sink returns false, spilled_ stays false and the sink is not called again. The
    // buffer is still emptied, so later pieces are dropped.
    spilled_ = spilled_ && sink_(bytes_);
    bytes_.clear();
}

bool Binary_Reader::Take(std::size_t count) {
    // Comparing with the bytes left avoids a sum that could wrap for a huge count. Failure is
    // lasting: with 3 bytes left, I32 fails and returns 0, and an I16 after it also returns 0
    // although 2 bytes remain.
    if (failed_ || count > bytes_.size() - pos_) {
        failed_ = true;
        return false;
    }
    return true;
}

std::int16_t Binary_Reader::I16() {
    if (!Take(2)) return 0;
    const auto v = Get<std::uint16_t>(bytes_.substr(pos_));
    pos_ += 2;
    return static_cast<std::int16_t>(v);
}

std::int32_t Binary_Reader::I32() {
    if (!Take(4)) return 0;
    const auto v = Get<std::uint32_t>(bytes_.substr(pos_));
    pos_ += 4;
    return static_cast<std::int32_t>(v);
}

float Binary_Reader::F32() {
    if (!Take(4)) return 0.0f;
    const auto v = Get<std::uint32_t>(bytes_.substr(pos_));
    pos_ += 4;
    return std::bit_cast<float>(v);
}

double Binary_Reader::F64() {
    if (!Take(8)) return 0.0;
    const auto v = Get<std::uint64_t>(bytes_.substr(pos_));
    pos_ += 8;
    return std::bit_cast<double>(v);
}

std::string Binary_Reader::Text(std::size_t width) {
    if (!Take(width)) return std::string();
    const std::string_view field = bytes_.substr(pos_, width);
    // The position moves by the full field width, however short the trimmed text is, so the next
    // field starts in the right place.
    pos_ += width;
    return Read_Field(field);
}

std::string_view Binary_Reader::Raw(std::size_t count) {
    if (!Take(count)) return {};
    // The result is a view into the input and must not be used after those bytes are gone.
    const std::string_view raw = bytes_.substr(pos_, count);
    pos_ += count;
    return raw;
}

}  // namespace basic
