// The one check of a line record that every reader makes before a line it read may enter the
// drawing (the backup, drawings of every version, history and dated copies, the boxes, the
// template store, the text exchange, DXF import), and the number fields of the text files.
// A line passes when it could have been made by the program: finite points and group, every
// attribute within the values the program draws with, a point count within the record's
// capacity and a name that is text. A record read from a damaged file, or from a wrong offset
// of one, nearly always fails one of these.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/model/tables.h"

struct Body_Line;

// The values the program draws with, attribute slot by slot (the slots of Line_Attr).
struct Line_Attr_Range {
    std::int16_t low, high;
};
inline constexpr Line_Attr_Range Line_Attr_Ranges[7] = {
    {0, 15},   // colour index of the 16-colour palette
    {0, 4},    // line style: solid, dashed and the patterned styles
    {0, 99},   // kind code; within it only Line_Kind_Drawn codes (Line_Kind_Known)
    {0, 2},    // curve flag (2: a piece of a DXF spline)
    // Point display mode (0 all, 1 end points, 2 and more no markers): every value is drawn, and
    // lines of version-1 files keep their group value here through every later save.
    {-32768, 32767},
    {0, 4},    // pen width code of the width palette (0: the default width)
    // Role code (2 a part for the cutter, 3 a generated mark): no drawing reads it.
    {-32768, 32767},
};
// Whether a kind code is one the renderer draws: plain lines, arrowheads, marks, eyelets,
// buttons and fabric frames (0..11), vector texts and text elements (98, 99).
constexpr bool Line_Kind_Known(int kind) { return (kind >= 0 && kind <= 11) || kind == 98 || kind == 99; }

enum class Line_Fault {
    None,
    Point_Count,   // below 0 or above the record's capacity
    Point,         // a point that is not a finite number
    Group,         // a group value that is not a finite number
    Attribute,     // an attribute outside the values the program draws with
    Name,          // a name that is no text (a control character, a byte no character is made of)
};

// The check: attributes attr[0..6], points xs[1..npts], ys[1..npts] (slot 0 unused, as in the
// tables), the group value and the name as read (UTF-8).
Line_Fault Line_Record_Fault(const std::int16_t (&attr)[7], int npts, const float* xs, const float* ys, float group,
                             std::string_view name);
// The same for a line as a body holds it.
Line_Fault Line_Record_Fault(const Body_Line& line);
inline bool Line_Record_Sound(const Body_Line& line) { return Line_Record_Fault(line) == Line_Fault::None; }

// Whether a name read (UTF-8) is text: no control character but the tab and the line breaks,
// no character the decoder could not make of the file's bytes (U+FFFD).
bool Name_Is_Text(std::string_view utf8);
// The same looked at in a fixed-width name field's bytes (the system code page) before they are
// decoded, a quick first look of the readers that try many offsets of a damaged file: no control
// byte but the tab and the line breaks (NULs pad a name only after its text), every double-byte
// character whole. A name field the writers' own padding cut after a lead byte passes.
bool Name_Field_Is_Text(std::string_view cp932);

// ---- number fields of the text files: one number a line ----
// A field holds a number when the whole line, blanks around it aside, is one number as the
// writers print it (" 5 ", "-1.5 ", " 1.234567E+08 "). An empty line, "-inf", "NaN" or "12abc" is
// no number, and neither is a value the field's type cannot hold: that is damage, never 0.

// A Single field: a number within the range of a single-precision value.
std::optional<float> Single_Field(std::string_view line);
// An Integer field: a whole number within 16 bits.
std::optional<std::int16_t> Integer_Field(std::string_view line);
