// A DXF file being built in memory: its text, every line ended by CR LF, and the handle
// counter from which every record that carries a handle takes the next one. The writers hold
// one open while they write, and the steps they hand over to write into the same object.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace dxf {

// The first handle the short openings leave free (they use 2 and 10).
constexpr int First_Handle = 0x100;

// Upper-case hexadecimal, no leading zeros.
std::string Hex(int value);

// An integer right-aligned in `width` characters.
std::string Field(int value, int width);

// Degree of a spline through n points: 3 where the points allow it, lower for two or three.
inline int Spline_Degree(int n) { return n - 1 < 3 ? n - 1 : 3; }

class Writer {
public:
    explicit Writer(int first_handle = First_Handle) : handle_(first_handle) {}

    // One group line and one value line.
    void Pair(std::string_view code, std::string_view value);
    // Lines as they stand.
    void Lines(std::initializer_list<std::string_view> lines);
    // The next handle of the counter.
    std::string Handle() { return Hex(handle_++); }
    int Next_Free() const { return handle_; }
    std::string& Text() { return text_; }
    // From now on the text goes to `sink` in pieces of whole lines whenever it holds a megabyte,
    // and Flush gives it the rest: a file too big to hold whole is written as it is made. The
    // sink returns false when it could not take a piece; Flush then returns false.
    void Spill_To(std::function<bool(std::string_view)> sink) { sink_ = std::move(sink); }
    bool Flush();

    // A LINE on layer "0" in CONTINUOUS from (x1, y1) to (x2, y2), in the file's units.
    void Line(float x1, float y1, float x2, float y2);
    // A POLYLINE on layer "0", its VERTEX records at (x(k), y(k)) for k = 1..n and its SEQEND,
    // each with a handle of the counter, the vertices and the SEQEND owned by the POLYLINE.
    template <class X, class Y>
    void Polyline(int n, X x, Y y) {
        const std::string owner = Polyline_Head();
        for (int k = 1; k <= n; ++k) Vertex(owner, x(k), y(k));
        Seqend(owner);
    }

    // A TEXT on layer "0" inserted at (x, y) in the file's units: its height the distance from
    // point 1 to point 4 of the element's points xs/ys over 1200, its text `name` without its
    // trailing blanks, its rotation Angle_Arg of Vec_Angle on the vector from point 1 to point 2.
    // Writes Geo_X0..Geo_Y2 and the angle registers.
    void Text(float x, float y, const float* xs, const float* ys, std::string_view name);
    // The " 40" knots of a spline through n points (n >= 2): clamped, uniform, of
    // Spline_Degree(n), n + degree + 1 of them.
    void Knots(int n);

private:
    std::string Polyline_Head();
    void Vertex(const std::string& owner, float x, float y);
    void Seqend(const std::string& owner);

    std::string text_;
    int handle_;
    std::function<bool(std::string_view)> sink_;
    bool sink_failed_ = false;
};

}  // namespace dxf
