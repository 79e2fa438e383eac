// The check of a line record shared by every reader.
#include "core/files/line_record.h"

#include <cmath>
#include <limits>

#include "core/basic/basic.h"
#include "core/files/drawing_layout.h"

namespace {

// A control character that a text may hold: the tab and the line breaks.
constexpr bool Allowed_Control(unsigned char c) { return c == '\t' || c == '\n' || c == '\r'; }

constexpr bool Lead_Byte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }
constexpr bool Trail_Byte(unsigned char c) { return c >= 0x40 && c <= 0xFC && c != 0x7F; }

}  // namespace

Line_Fault Line_Record_Fault(const std::int16_t (&attr)[7], int npts, const float* xs, const float* ys, float group,
                             std::string_view name) {
    if (npts < 0 || npts > Point_Capacity) return Line_Fault::Point_Count;
    for (int p = 1; p <= npts; ++p)
        if (!std::isfinite(xs[p]) || !std::isfinite(ys[p])) return Line_Fault::Point;
    if (!std::isfinite(group)) return Line_Fault::Group;
    for (int slot = 0; slot < 7; ++slot) {
        if (attr[slot] < Line_Attr_Ranges[slot].low || attr[slot] > Line_Attr_Ranges[slot].high) return Line_Fault::Attribute;
    }
    if (!Line_Kind_Known(attr[2])) return Line_Fault::Attribute;
    if (!Name_Is_Text(name)) return Line_Fault::Name;
    return Line_Fault::None;
}

Line_Fault Line_Record_Fault(const Body_Line& line) {
    return Line_Record_Fault(line.Attr, line.Npts, line.X, line.Y, line.Group, line.Name);
}

bool Name_Is_Text(std::string_view utf8) {
    constexpr std::string_view undecodable = "\xEF\xBF\xBD";
    for (std::size_t at = 0; at < utf8.size(); ++at) {
        const auto c = static_cast<unsigned char>(utf8[at]);
        if ((c < 0x20 || c == 0x7F) && !Allowed_Control(c)) return false;
        // A double-byte character cut at the end of a full field decodes as U+FFFD there.
        if (utf8.substr(at, undecodable.size()) == undecodable && at + undecodable.size() < utf8.size()) return false;
    }
    return true;
}

bool Name_Field_Is_Text(std::string_view cp932) {
    // Blanks and NULs pad a field after its text: the text before them is looked into.
    const std::size_t last = cp932.find_last_not_of(std::string_view(" \0", 2));
    if (last == std::string_view::npos) return true;
    for (std::size_t at = 0; at <= last; ++at) {
        const auto c = static_cast<unsigned char>(cp932[at]);
        if (Lead_Byte(c)) {
            // A lead byte that ends a full field lost its trail byte to the cut.
            if (at + 1 == cp932.size()) return true;
            if (at + 1 > last || !Trail_Byte(static_cast<unsigned char>(cp932[at + 1]))) return false;
            ++at;
            continue;
        }
        if (c < 0x20 || c == 0x7F) {
            if (!Allowed_Control(c)) return false;
            continue;
        }
        // 0x80, 0xA0 and 0xFD..0xFF are no character of the code page.
        if (c == 0x80 || c == 0xA0 || c >= 0xFD) return false;
    }
    return true;
}

std::optional<float> Single_Field(std::string_view line) {
    double value = 0;
    try {
        value = basic::CDbl(line);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    if (!(std::fabs(value) <= std::numeric_limits<float>::max())) return std::nullopt;
    return basic::Sng(value);
}

std::optional<std::int16_t> Integer_Field(std::string_view line) {
    double value = 0;
    try {
        value = basic::CDbl(line);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    if (!(value >= -32768.0 && value <= 32767.0) || value != std::trunc(value)) return std::nullopt;
    return static_cast<std::int16_t>(value);
}
