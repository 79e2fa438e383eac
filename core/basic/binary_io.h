// Field-by-field binary records: 16-bit little-endian signed integers, 32-bit little-endian
// IEEE floats and fixed-width CP932 texts, with no magic numbers, lengths or checksums.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace basic {

class Binary_Writer {
public:
    void I16(std::int16_t value);
    // I16(values[k]) for k = 0..count-1, in one growth of the buffer.
    void I16s(const std::int16_t* values, std::size_t count);
    void I32(std::int32_t value);
    void F32(float value);
    void F64(double value);
    // F32(xs[k]), F32(ys[k]) for k = 0..count-1, in one growth of the buffer.
    void F32_Pairs(const float* xs, const float* ys, std::size_t count);
    void Text(std::string_view utf8, std::size_t width);  // Fixed_Field of the text
    void Raw(std::string_view bytes);
    const std::string& Bytes() const { return bytes_; }
    std::string& Bytes() { return bytes_; }

    // From now on the bytes go on to `sink` in pieces: at each Piece_Ended, those written since
    // the last piece are handed over once they reach `piece` bytes, and the buffer is emptied,
    // so that a file far larger than the buffer is written through it. Once the sink has
    // refused a piece, what follows is dropped: the write has failed.
    void Spill_To(std::function<bool(std::string_view)> sink, std::size_t piece);
    bool Spilling() const { return static_cast<bool>(sink_); }
    // A record ends here: a piece may go.
    void Piece_Ended() {
        if (sink_ && bytes_.size() >= piece_) Spill();
    }
    // Hands the last piece over; whether the sink took every piece.
    bool Spill_Rest() {
        if (sink_ && !bytes_.empty()) Spill();
        return spilled_;
    }

private:
    void Spill();
    std::string bytes_;
    std::function<bool(std::string_view)> sink_;
    std::size_t piece_ = 0;
    bool spilled_ = true;
};

// Reads from a byte buffer; every read past the end sets Failed() and yields 0 / "".
class Binary_Reader {
public:
    explicit Binary_Reader(std::string_view bytes) : bytes_(bytes) {}
    std::int16_t I16();
    std::int32_t I32();
    float F32();
    double F64();
    std::string Text(std::size_t width);  // Read_Field of the next `width` bytes
    std::string_view Raw(std::size_t count);
    bool Failed() const { return failed_; }
    bool At_End() const { return pos_ >= bytes_.size(); }
    std::size_t Pos() const { return pos_; }
    std::size_t Remaining() const { return bytes_.size() - pos_; }

private:
    bool Take(std::size_t count);
    std::string_view bytes_;
    std::size_t pos_ = 0;
    bool failed_ = false;
};

}  // namespace basic
