/*
 * Records become pairs of lines appended to a single buffer through Pair and Lines. With a sink
 * set, Lines passes the buffer on once it reaches a megabyte; without one the text grows until
 * Text() is read. Entities that carry a handle draw it from the shared counter in writing order,
 * so the handle seed is known only after the last entity, and callers build the opening after the
 * entities.
 */
#include "dxf/dxf_writer.h"

#include <cmath>
#include <cstdio>

#include "core/basic/basic.h"
#include "core/geometry/angles.h"
#include "core/model/registers.h"

namespace dxf {

namespace {
// The owner every entity of the short openings names: no block record of those openings
// defines it; readers take the entities into model space all the same.
constexpr std::string_view Undefined_Owner = "1F";
}  // namespace

std::string Hex(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%X", static_cast<unsigned>(value));
    return text;
}

// The width is a minimum: Field(3, 6) gives five blanks and "3", while a number longer than the
// width is written in full.
std::string Field(int value, int width) {
    char text[24];
    std::snprintf(text, sizeof text, "%*d", width, value);
    return text;
}

void Writer::Pair(std::string_view code, std::string_view value) { Lines({code, value}); }

void Writer::Lines(std::initializer_list<std::string_view> lines) {
    for (std::string_view line : lines) {
        text_ += line;
        text_ += "\r\n";
    }
    constexpr std::size_t Spill_Bytes = 1 << 20;
    // Checked only after the whole call is appended, so a code is never parted from its value. The
    // result is dropped here because a failure stays in sink_failed_ for the caller's last Flush.
    if (sink_ && text_.size() >= Spill_Bytes) Flush();
}

bool Writer::Flush() {
    if (!sink_) return true;
    // After one failure the sink is not called again, yet the buffer is still emptied, so memory
    // stays bounded while the entities run on.
    if (!sink_failed_ && !sink_(text_)) sink_failed_ = true;
    text_.clear();
    return !sink_failed_;
}

void Writer::Line(float x1, float y1, float x2, float y2) {
    Pair("  0", "LINE");
    Pair("  8", "0");
    Pair("  6", "CONTINUOUS");
    Pair(" 10", basic::Str(x1));
    Pair(" 20", basic::Str(y1));
    Pair(" 11", basic::Str(x2));
    Pair(" 21", basic::Str(y2));
}

// Returns the handle because each VERTEX and the SEQEND must name it as owner. A polyline of 3
// points takes 5 handles: 100 to 104 in hexadecimal.
std::string Writer::Polyline_Head() {
    const std::string owner = Handle();
    Pair("  0", "POLYLINE");
    Pair("  5", owner);
    Pair("330", Undefined_Owner);
    Pair("100", "AcDbEntity");
    Pair("  8", "0");
    Pair("100", "AcDb2dpolyline");
    Pair(" 66", "  1");
    Pair(" 10", "0.0");
    Pair(" 20", "0.0");
    Pair(" 30", "0.0");
    Pair(" 70", "  0");
    return owner;
}

void Writer::Vertex(const std::string& owner, float x, float y) {
    Pair("  0", "VERTEX");
    Pair("  5", Handle());
    Pair("330", owner);
    Pair("100", "AcDbEntity");
    Pair("  8", "0");
    Pair("100", "AcDbVertex");
    Pair("100", "AcDb2dVertex");
    Pair(" 10", basic::Str(x));
    Pair(" 20", basic::Str(y));
    Pair(" 30", "0.0");
}

void Writer::Seqend(const std::string& owner) {
    Pair("  0", "SEQEND");
    Pair("  5", Handle());
    Pair("330", owner);
    Pair("100", "AcDbEntity");
}

void Writer::Text(float x, float y, const float* xs, const float* ys, std::string_view name) {
    Pair("  0", "TEXT");
    Pair("  5", Handle());
    Pair("330", Undefined_Owner);
    Pair("100", "AcDbEntity");
    Pair("  8", "0");
    Pair("100", "AcDbText");
    Pair(" 10", basic::Str(x));
    Pair(" 20", basic::Str(y));
    Pair(" 30", "0.0");
    // Points 1 and 4 lying 3000 model units apart give a height of 2.5.
    Pair(" 40", basic::Str(static_cast<float>(std::hypot(double(xs[4]) - xs[1], double(ys[4]) - ys[1]) / 1200)));
    // A drawn text holds 50 characters, blank-padded, a text read from a file is trimmed: the
    // trailing blanks, which no reader shows, stay out so that both write the same entity.
    Pair("  1", basic::RTrim(name));
    Geo_X1 = xs[1];
    Geo_Y1 = ys[1];
    Geo_X2 = xs[2];
    Geo_Y2 = ys[2];
    Geo_X0 = Geo_X2 - Geo_X1;
    Geo_Y0 = Geo_Y2 - Geo_Y1;
    // Takes no arguments: the vector must be in the Geo registers before the call, and the angle
    // is read from Angle_Arg after it.
    Vec_Angle();
    Pair(" 50", basic::Str(Angle_Arg));
    Pair("100", "AcDbEntity");
}

void Writer::Knots(int n) {
    const int degree = Spline_Degree(n);
    for (int i = 0; i <= degree; ++i) Pair(" 40", "0.0");
    // For n = 6 the degree is 3: four zeros, 1/3, 2/3 and four ones, 10 knots. With n of 4 or less
    // this loop writes nothing.
    for (int i = 1; i < n - degree; ++i)
        Pair(" 40", basic::Str(static_cast<float>(i) / static_cast<float>(n - degree)));
    for (int i = 0; i <= degree; ++i) Pair(" 40", "1.0");
}

}  // namespace dxf
