// Damaged files of every reader of lines, made field by field: this test writes each format
// itself from its field table (the record layouts of the drawing file, the backup and history
// copies, the template store, and the text files one value a line), then sets every field of a
// line record to each class of bad value, every count one less, one more, 0, twice and the most
// its type holds, cuts the file at every record boundary and inside each line record, doubles the
// body and appends bytes. Each reader must then keep every whole line the file states, keep no
// line that is not one of the written ones (never one made of another's bytes), never more than
// the file states, and count truly: the lines read and the lines it says it passed over make the
// lines the file states. Run under the sanitizers by CI, the same cases show no memory fault.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "app/app_dir_fixture.h"
#include "app/option_fields.h"
#include "app/options.h"
#include "core/basic/basic.h"
#include "core/basic/paths.h"
#include "core/files/backup_file.h"
#include "core/files/drawing_file.h"
#include "core/files/dxf_import.h"
#include "core/files/line_record.h"
#include "core/files/text_exchange.h"
#include "core/model/tables.h"
#include "generators/autopanel/template_library.h"
#include "generators/autopanel/template_store.h"
#include "library/F履歴.h"
#include "library/store_file.h"

namespace {

constexpr int Lines_Written = 20;
constexpr float Nan = std::numeric_limits<float>::quiet_NaN();
constexpr float Inf = std::numeric_limits<float>::infinity();

// ---- the lines every file of the table holds ------------------------------------------------

struct Model_Line {
    std::int16_t attr[7];
    int npts;
    float x[Point_Capacity + 1], y[Point_Capacity + 1];
    float group;
    std::string name;
};

// Twenty lines the program could have made: attributes it draws with, two to nine points inside
// the world, whole group values, names empty, Japanese or Latin.
std::vector<Model_Line> Model() {
    const char* names[] = {"", "前身頃", "sleeve 3", "袖山　縫い代"};
    const std::int16_t kinds[] = {0, 1, 2, 3, 4, 8, 10, 0, 11, 0};
    std::vector<Model_Line> lines(Lines_Written);
    for (int i = 0; i < Lines_Written; ++i) {
        Model_Line& l = lines[static_cast<std::size_t>(i)];
        const std::int16_t attr[7] = {static_cast<std::int16_t>(i % 16), static_cast<std::int16_t>(i % 5), kinds[i % 10],
                                      static_cast<std::int16_t>(i % 3), static_cast<std::int16_t>(i % 3),
                                      static_cast<std::int16_t>(i % 5), static_cast<std::int16_t>(i % 4)};
        std::copy_n(attr, 7, l.attr);
        l.npts = 2 + i % 8;
        for (int p = 1; p <= l.npts; ++p) {
            l.x[p] = 123456.5f + 37123.25f * i + 5311.75f * p;
            l.y[p] = 274318.19f - 777.125f * i + 1234.5f * p;
        }
        l.group = 1000000.0f + 100.0f * i + i % 7;
        l.name = names[i % 4];
    }
    return lines;
}

// ---- field tables and the writers made from them --------------------------------------------

enum class Role {
    Header, Layer_Count, Item_Count, Item_Npts, Item_Point, Item_Other, Line_Count, Attr, Npts, Point, Group, Name,
    Trailer, Slot_Count, Separator, Colour, Entry_Name, End_Mark,
};

struct Field {
    Role role;
    int line = -1;    // the model line the field belongs to
    int slot = 0;     // the attribute slot; the point's place (1..n) for X, -(1..n) for Y
    std::string bytes;   // binary: the field's bytes; text: the text line, without its end
};
using Fields = std::vector<Field>;

std::string I16(int value) {
    const auto v = static_cast<std::uint16_t>(static_cast<std::int16_t>(value));
    return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
}
std::string F32(float value) {
    std::string bytes(4, '\0');
    std::memcpy(bytes.data(), &value, 4);
    return bytes;
}
std::string Text_Field(const std::string& utf8, std::size_t width) {
    std::string bytes = basic::To_CP932(utf8);
    bytes.resize(width, ' ');
    return bytes;
}

// A binary line record: 7 attributes, the point count, the points, the group (where the format
// keeps one), the 50-byte name.
void Binary_Line(Fields& f, const Model_Line& l, int line, bool groups) {
    for (int s = 0; s < 7; ++s) f.push_back({Role::Attr, line, s, I16(l.attr[s])});
    f.push_back({Role::Npts, line, 0, I16(l.npts)});
    for (int p = 1; p <= l.npts; ++p) {
        f.push_back({Role::Point, line, p, F32(l.x[p])});
        f.push_back({Role::Point, line, -p, F32(l.y[p])});
    }
    if (groups) f.push_back({Role::Group, line, 0, F32(l.group)});
    f.push_back({Role::Name, line, 0, Text_Field(l.name, 50)});
}

// The body: layer count 1, the four frame items of two points, the line count, the lines.
void Body(Fields& f, const std::vector<Model_Line>& lines, int item_attrs, bool groups) {
    f.push_back({Role::Layer_Count, -1, 0, I16(1)});
    f.push_back({Role::Item_Count, -1, 0, I16(4)});
    for (int item = 1; item <= 4; ++item) {
        for (int a = 0; a < item_attrs; ++a) f.push_back({Role::Item_Other, item, a, I16(0)});
        f.push_back({Role::Item_Npts, item, 0, I16(2)});
        for (int p = 0; p < 4; ++p) f.push_back({Role::Item_Point, item, p, F32(1000.0f * item + p)});
    }
    f.push_back({Role::Line_Count, -1, 0, I16(static_cast<int>(lines.size()))});
    for (std::size_t i = 0; i < lines.size(); ++i) Binary_Line(f, lines[i], static_cast<int>(i), groups);
}

// A drawing file of `version`: records 0..50, 100 or 500, the body, the trailer -1.
Fields Drawing_Fields(const std::vector<Model_Line>& lines, const std::string& version) {
    Fields f;
    const int last = version == "5" ? 500 : 50;
    for (int r = 0; r <= last; ++r) f.push_back({Role::Header, -1, r, Text_Field(r == 1 ? version : r == 2 ? "No.7" : "", 100)});
    Body(f, lines, version == "5" ? 4 : 3, version != "1");
    f.push_back({Role::Trailer, -1, 0, I16(-1)});
    return f;
}

// The backup and the history copies: the file's record, records 0..500, the body and no more.
Fields Backup_Fields(const std::vector<Model_Line>& lines) {
    Fields f;
    f.push_back({Role::Header, -1, -1, Text_Field("/home/user/図面/見本.tca", 100)});
    for (int r = 0; r <= 500; ++r) f.push_back({Role::Header, -1, r, Text_Field(r == 2 ? "No.7" : "", 100)});
    Body(f, lines, 4, true);
    return f;
}

// The template store: header 1, then 29 pages of 28 slots, each its line count and lines. The
// first slot holds the first half of the lines, the second the rest.
Fields Store_Fields(const std::vector<Model_Line>& lines) {
    Fields f;
    f.push_back({Role::Header, -1, 0, I16(1)});
    const int half = Lines_Written / 2;
    for (int slot = 0; slot < 29 * 28; ++slot) {
        const int first = slot == 0 ? 0 : half, count = slot < 2 ? half : 0;
        f.push_back({slot == 0 ? Role::Line_Count : Role::Slot_Count, -1, slot, I16(count)});
        for (int i = first; i < first + count; ++i) Binary_Line(f, lines[static_cast<std::size_t>(i)], i, true);
    }
    return f;
}

// Text files, one value a line.
std::string Number(double value) {
    char text[40];
    std::snprintf(text, sizeof text, " %.9g ", value);
    return text;
}
void Text_Line(Fields& f, const Model_Line& l, int line, bool padded_name) {
    f.push_back({Role::Npts, line, 0, Number(l.npts)});
    for (int p = 1; p <= l.npts; ++p) {
        f.push_back({Role::Point, line, p, Number(l.x[p])});
        f.push_back({Role::Point, line, -p, Number(l.y[p])});
    }
    for (int s = 0; s < 7; ++s) f.push_back({Role::Attr, line, s, Number(l.attr[s])});
    f.push_back({Role::Group, line, 0, Number(l.group)});
    f.push_back({Role::Name, line, 0, padded_name ? basic::From_CP932(Text_Field(l.name, 50)) : l.name});
}

// The text exchange: the lines, then "EOF".
Fields Exchange_Fields(const std::vector<Model_Line>& lines) {
    Fields f;
    for (std::size_t i = 0; i < lines.size(); ++i) Text_Line(f, lines[i], static_cast<int>(i), true);
    f.push_back({Role::End_Mark, -1, 0, "EOF"});
    return f;
}

// A box: two entries of half the lines each (separator, line count, colour, name, lines), "EOF".
Fields Box_Fields(const std::vector<Model_Line>& lines) {
    Fields f;
    const int half = Lines_Written / 2;
    for (int entry = 0; entry < 2; ++entry) {
        f.push_back({Role::Separator, -1, entry, "----------"});
        f.push_back({entry == 0 ? Role::Line_Count : Role::Slot_Count, -1, entry, Number(half)});
        f.push_back({Role::Colour, -1, entry, Number(7)});
        f.push_back({Role::Entry_Name, -1, entry, entry == 0 ? "身頃" : "袖"});
        for (int i = entry * half; i < (entry + 1) * half; ++i) Text_Line(f, lines[static_cast<std::size_t>(i)], i, false);
    }
    f.push_back({Role::End_Mark, -1, 0, "EOF"});
    return f;
}

// The template exchange text: 28 pages of 28 slots, each its line count and lines, then "EOF".
Fields Template_Text_Fields(const std::vector<Model_Line>& lines) {
    Fields f;
    const int half = Lines_Written / 2;
    for (int slot = 0; slot < 28 * 28; ++slot) {
        const int first = slot == 0 ? 0 : half, count = slot < 2 ? half : 0;
        f.push_back({slot == 0 ? Role::Line_Count : Role::Slot_Count, -1, slot, Number(count)});
        for (int i = first; i < first + count; ++i) Text_Line(f, lines[static_cast<std::size_t>(i)], i, true);
    }
    f.push_back({Role::End_Mark, -1, 0, "EOF"});
    return f;
}

std::string Join(const Fields& f, bool text) {
    std::string bytes;
    for (const Field& field : f) bytes += text ? field.bytes + "\r\n" : field.bytes;
    return text ? basic::To_CP932(bytes) : bytes;
}

// ---- the damage ------------------------------------------------------------------------------

// What a read of a damaged file must give: every line of `required`, maybe those of `optional`,
// none other; no more than `stated` (-1: the file states nothing one can hold it to).
struct Expect {
    std::vector<bool> required = std::vector<bool>(Lines_Written, false);
    std::vector<bool> optional = std::vector<bool>(Lines_Written, false);
    int stated = -1;
    int skipped = -1;   // the damaged lines the read must say (-1: read + skipped make `stated`)
    int past = -1;      // the whole lines after those stated the read must tell, where it tells them
    int entries = -1;   // the entries a box must read
};
// The `stated` lines of the counted part but `line`.
Expect All_But(int line, int stated) {
    Expect e;
    for (int i = 0; i < stated; ++i) e.required[static_cast<std::size_t>(i)] = i != line;
    e.stated = stated;
    return e;
}
Expect First(int lines, int stated) {
    Expect e;
    for (int i = 0; i < Lines_Written; ++i) e.required[static_cast<std::size_t>(i)] = i < lines;
    e.stated = stated;
    return e;
}

struct Case {
    std::string name;
    std::string bytes;
    Expect expect;
};

// The lines a format counts: all of them, or those of its first slot or entry.
struct Layout {
    bool text;
    int holds = Line_Capacity;     // the most lines the counted part can hold (a box: two entries)
    bool groups = true;
    int counted = Lines_Written;   // lines under the count Role::Line_Count
    bool trailer = false;          // a trailer and what an older file left may follow the body
    bool name_padded = true;
};

// The values a field of each role is set to, each one that no writer writes.
std::vector<std::string> Bad_Values(const Field& f, const Model_Line& l, const Layout& layout) {
    const auto i16 = [&layout](int v) { return layout.text ? Number(v) : I16(v); };
    const auto f32 = [&layout](float v) { return layout.text ? Number(v) : F32(v); };
    std::vector<std::string> values;
    switch (f.role) {
    case Role::Attr: {
        // colour, style, kind, curve flag, (point display), pen width, (role): their ranges.
        const int low[7] = {0, 0, 0, 0, 0, 0, 0}, high[7] = {15, 4, 99, 2, 0, 4, 0};
        if (f.slot == 4 || f.slot == 6) break;   // every value is drawn
        for (int v : {low[f.slot] - 1, high[f.slot] + 1, -32768, 32767}) values.push_back(i16(v));
        if (f.slot == 2) values.push_back(i16(12));
        if (layout.text) values.insert(values.end(), {" 2.5 ", "abc", ""});
        break;
    }
    case Role::Npts:
        for (int v : {l.npts - 1, l.npts + 1, 0, 2 * l.npts, 32767, -1, 34}) values.push_back(i16(v));
        if (layout.text) values.insert(values.end(), {"abc", ""});
        break;
    case Role::Point:
        if (std::abs(f.slot) != 1 && f.slot != -l.npts) break;   // the first X and Y, the last Y
        for (float v : {Nan, Inf, -Inf}) values.push_back(f32(v));
        if (layout.text) values.insert(values.end(), {" -inf ", "1e39", "NaN", "", "12abc"});
        break;
    case Role::Group:
        for (float v : {Nan, Inf, -Inf}) values.push_back(f32(v));
        if (layout.text) values.insert(values.end(), {"1e39", ""});
        break;
    case Role::Name:
        if (layout.text) {
            values.insert(values.end(), {"ab\x01" "cd", "\x7F"});
        } else {
            values.push_back("ab\x01" + std::string(47, ' '));
            values.push_back(std::string("\0ab", 3) + std::string(47, ' '));
            values.push_back("ab\xFF" + std::string(47, ' '));
        }
        break;
    default: break;
    }
    return values;
}

// Every damage of the table, for a file of `fields`.
std::vector<Case> Damages(const Fields& fields, const Layout& layout, const std::vector<Model_Line>& model) {
    std::vector<Case> cases;
    const int n = layout.counted;
    const auto with = [&](std::size_t k, const std::string& bytes) {
        Fields f = fields;
        f[k].bytes = bytes;
        return Join(f, layout.text);
    };
    // Every field of the first, a middle and the last counted line, set to each bad value.
    for (std::size_t k = 0; k < fields.size(); ++k) {
        const Field& f = fields[k];
        if (f.line != 0 && f.line != 6 && f.line != n - 1) continue;
        const std::vector<std::string> bad = Bad_Values(f, model[static_cast<std::size_t>(f.line)], layout);
        for (std::size_t v = 0; v < bad.size(); ++v)
            cases.push_back({"line " + std::to_string(f.line + 1) + " field " + std::to_string(k) + " bad value " + std::to_string(v),
                             with(k, bad[v]), All_But(f.line, n)});
    }
    // The counts.
    for (std::size_t k = 0; k < fields.size(); ++k) {
        const Field& f = fields[k];
        const auto count = [&](int v) { return layout.text ? Number(v) : I16(v); };
        if (f.role == Role::Line_Count) {
            // A count short of the lines: the lines after those it states are told.
            for (int c : {n - 1, n / 2, 0}) {
                Expect e = First(c, c);
                e.past = n - c;
                cases.push_back({"line count " + std::to_string(c), with(k, count(c)), e});
            }
            for (int c : {n + 1, 2 * n})
                cases.push_back({"line count " + std::to_string(c), with(k, count(c)), First(n, c)});
            // Past what a layer (an entry) holds and past the room of the file: no count.
            cases.push_back({"line count 32767", with(k, count(32767)), First(n, -1)});
            cases.push_back({"line count -1", with(k, count(-1)), First(n, -1)});
            if (layout.text) {
                cases.push_back({"line count not a number", with(k, "abc"), First(n, -1)});
                // A count past 16 bits: the entry's own lines are no damaged line.
                Expect e = First(n, -1);
                e.skipped = 0;
                cases.push_back({"line count 2147483647", with(k, "2147483647"), e});
            }
        }
        if (f.role == Role::Separator && f.slot == 1) {
            // The second entry's separator damaged: the entry is read still.
            Expect e = First(n, n);
            e.past = 0;
            e.entries = 2;
            cases.push_back({"second separator damaged", with(k, "-----x----"), e});
        }
        if (f.role == Role::Item_Count)
            for (int c : {3, 5, 0, 8, 32767, -1}) cases.push_back({"item count " + std::to_string(c), with(k, count(c)), First(n, n)});
        if (f.role == Role::Layer_Count)
            for (int c : {0, 2, 3, 100, 32767, -1}) cases.push_back({"layer count " + std::to_string(c), with(k, count(c)), First(n, n)});
        if ((f.role == Role::Item_Npts || f.role == Role::Item_Point) && f.line == 2) {
            for (const std::string& v : f.role == Role::Item_Npts ? std::vector<std::string>{I16(1), I16(3), I16(0), I16(34), I16(-1)}
                                                                : std::vector<std::string>{F32(Nan), F32(Inf)})
                cases.push_back({"item 2 field " + std::to_string(k), with(k, v), First(n, n)});
            // The item and the first line damaged both: the lines behind them are found still.
            std::size_t colour = 0;
            while (fields[colour].role != Role::Attr || fields[colour].line != 0 || fields[colour].slot != 0) ++colour;
            for (const std::string& v : f.role == Role::Item_Npts ? std::vector<std::string>{I16(40), I16(0)}
                                                                : std::vector<std::string>{F32(Nan)}) {
                Fields both = fields;
                both[k].bytes = v;
                both[colour].bytes = I16(-1);
                cases.push_back({"item 2 field " + std::to_string(k) + " and line 1's colour", Join(both, layout.text), All_But(0, n)});
            }
        }
    }
    // A cut at every record boundary and in the middle of each line record.
    std::string bytes;
    bool counted = false;   // the line count was read
    int whole = 0;          // whole lines before the cut
    for (std::size_t k = 0; k < fields.size(); ++k) {
        const Field& f = fields[k];
        const bool last_of_record = k + 1 == fields.size() || fields[k + 1].line != f.line || f.line < 0;
        const std::string before = bytes;
        bytes += layout.text ? basic::To_CP932(f.bytes + "\r\n") : f.bytes;
        if (f.role == Role::Line_Count) counted = true;
        if (f.role == Role::Attr && f.slot == 3 && f.line >= 0 && f.line < n) {
            // Inside a line record.
            cases.push_back({"cut inside line " + std::to_string(f.line + 1), bytes, First(whole, counted ? n : -1)});
        }
        if (!last_of_record) continue;
        if (f.role == Role::Name && f.line < n) ++whole;
        cases.push_back({"cut after field " + std::to_string(k), bytes, First(whole, counted ? n : -1)});
        if (whole == n) break;
    }
    // The body twice (before the end mark of a text), and bytes after the end.
    const std::string file = Join(fields, layout.text);
    std::size_t body_at = std::string::npos, body_end = file.size(), at = 0;
    for (const Field& f : fields) {
        const bool body = f.role == Role::Layer_Count || f.role == Role::Line_Count || f.role == Role::Separator;
        if (body && body_at == std::string::npos) body_at = at;
        if (f.role == Role::End_Mark) body_end = at;
        at += layout.text ? basic::To_CP932(f.bytes + "\r\n").size() : f.bytes.size();
    }
    // (The text exchange states no count: its records twice are a file of twice the lines.)
    if (body_at != std::string::npos)
        cases.push_back({"body twice", file.substr(0, body_end) + file.substr(body_at, body_end - body_at) + file.substr(body_end),
                         First(n, n)});
    Expect one_byte = First(n, n);
    if (!layout.text && !layout.trailer) {
        // A byte after the last line may be its own last byte, read from a wrong offset.
        one_byte = First(n - 1, n);
        one_byte.optional[static_cast<std::size_t>(n - 1)] = true;
    }
    cases.push_back({"a byte appended", file + "\xAB", one_byte});
    cases.push_back({"100 bytes appended", file + std::string(100, '\xAB'), First(n, n)});
    cases.push_back({"1000 zero bytes appended", file + std::string(1000, '\0'), First(n, n)});
    if (layout.text) {
        // A text line dropped from the middle line's record, and four inserted in it.
        for (std::size_t k = 0; k < fields.size(); ++k) {
            if (fields[k].line != 6 || fields[k].role != Role::Point || fields[k].slot != 1) continue;
            Fields dropped = fields, inserted = fields;
            dropped.erase(dropped.begin() + static_cast<long>(k));
            inserted.insert(inserted.begin() + static_cast<long>(k), 4, Field{Role::Point, 6, 0, " 0 "});
            cases.push_back({"a text line dropped", Join(dropped, true), All_But(6, n)});
            cases.push_back({"four text lines inserted", Join(inserted, true), All_But(6, n)});
            break;
        }
    }
    return cases;
}

// ---- the readers -----------------------------------------------------------------------------

// A line as a reader gave it back.
struct Got_Line {
    std::int16_t attr[7];
    int npts;
    std::vector<float> x, y;
    float group;
    std::string name;
};

// What a read gave: the lines kept of the counted part, and the counts it says.
struct Got {
    std::vector<Got_Line> lines;
    std::optional<int> read, skipped;   // as the reader says them, where it says them
    std::optional<int> past;            // the whole lines after those stated it tells of
    std::optional<int> entries;         // the entries of a box
    std::optional<bool> whole;          // whether the read says the file was whole, where it says no counts
    int most_in_a_part = 0;             // the most lines one part (a slot) holds
    std::vector<int> parts;             // the lines of each part (slot) that holds any
};

Got_Line From_Body(const Body_Line& l) {
    Got_Line g{};
    std::copy_n(l.Attr, 7, g.attr);
    g.npts = l.Npts;
    for (int p = 1; p <= l.Npts; ++p) g.x.push_back(l.X[p]), g.y.push_back(l.Y[p]);
    g.group = l.Group;
    g.name = basic::Trim(l.Name);
    return g;
}

Got From_Layer1(int count) {
    Got got;
    for (int i = 1; i <= count; ++i) got.lines.push_back(From_Body(Layer1_Line(i)));
    return got;
}

// The tables of a box of `Lines` lines an entry.
template <int Lines, class Texts>
struct Box_Tables {
    const std::int16_t* total;
    std::int16_t (*npts)[Lines + 1];
    float (*x)[Lines + 1][Store_Point_Capacity + 1];
    float (*y)[Lines + 1][Store_Point_Capacity + 1];
    float (*attr)[Lines + 1][Store_Attr_Slots];
    float (*group)[Lines + 1];
    const Texts* text;
};

template <int Lines, class Texts>
Got From_Box(const Box_Tables<Lines, Texts>& box, int entry) {
    Got got;
    for (int l = 1; l <= box.total[entry]; ++l) {
        Got_Line g{};
        for (int s = 0; s < 7; ++s) g.attr[s] = static_cast<std::int16_t>(box.attr[entry][l][s]);
        g.npts = box.npts[entry][l];
        for (int p = 1; p <= g.npts; ++p) g.x.push_back(box.x[entry][l][p]), g.y.push_back(box.y[entry][l][p]);
        g.group = box.group[entry][l];
        g.name = basic::Trim((*box.text)[entry][l]);
        got.lines.push_back(g);
    }
    return got;
}

// The read and skipped counts of a box file's message ("読めた 2 件（線 19 本）...壊れていた線 1 本").
void Counts_Of_Box_Message(const std::string& message, Got& got) {
    std::smatch m;
    if (std::regex_search(message, m, std::regex("線 ([0-9]+) 本）"))) got.read = std::stoi(m[1]);
    got.skipped = std::regex_search(message, m, std::regex("壊れていた線 ([0-9]+) 本")) ? std::stoi(m[1]) : 0;
    got.past = std::regex_search(message, m, std::regex("線の数に入っていない線 ([0-9]+) 本")) ? std::stoi(m[1]) : 0;
}

// A box read from bytes: the first entry's lines, and the counts its message says of them (the
// message counts both entries; the second's are whole in every case).
template <int Lines, class Texts>
Got Read_Box(bool (*parse)(const std::string&), bool parts_box, const std::int16_t& count,
             const Box_Tables<Lines, Texts>& box, const std::string& bytes) {
    const bool whole = parse(bytes);
    Got got = count >= 1 ? From_Box(box, 1) : Got{};
    got.entries = count;
    if (whole) return got;
    Counts_Of_Box_Message(Box_File_Damaged_Message(parts_box), got);
    if (got.read && count >= 2) *got.read -= box.total[2];
    return got;
}

void Add_Template_Slot_Lines(const Template_Library& library, int page, int slot, Got& got) {
    const Template_Slot& s = library.Slot(page, slot);
    for (int i = 1; i <= s.Lines; ++i) {
        const Template_Line& t = s.At(i);
        Body_Line l;
        std::copy_n(t.Attr, 7, l.Attr);
        l.Npts = t.Npts;
        for (int p = 1; p <= t.Npts; ++p) l.X[p] = t.X[p], l.Y[p] = t.Y[p];
        l.Group = t.Group;
        l.Name = t.Name;
        got.lines.push_back(From_Body(l));
    }
}

Got Template_Slot_Lines(const Template_Library& library, int page, int slot) {
    Got got;
    Add_Template_Slot_Lines(library, page, slot, got);
    return got;
}

// Every slot's lines, slot after slot, pages `first`..28 (no slot holds more than a slot can).
Got Template_Lines(const Template_Library& library, int first, bool whole) {
    Got got;
    for (int page = first; page <= Template_Last_Page; ++page)
        for (int slot = 1; slot <= Template_Last_Slot; ++slot) {
            got.most_in_a_part = std::max<int>(got.most_in_a_part, library.Slot(page, slot).Lines);
            if (library.Slot(page, slot).Lines > 0) got.parts.push_back(library.Slot(page, slot).Lines);
            Add_Template_Slot_Lines(library, page, slot, got);
        }
    got.whole = whole;
    return got;
}

// ---- the judgement ---------------------------------------------------------------------------

bool Same(const Got_Line& got, const Model_Line& want, bool groups) {
    if (got.npts != want.npts || !std::equal(want.attr, want.attr + 7, got.attr)) return false;
    for (int p = 1; p <= want.npts; ++p)
        if (got.x[static_cast<std::size_t>(p - 1)] != want.x[p] || got.y[static_cast<std::size_t>(p - 1)] != want.y[p]) return false;
    // A file without group values gives the group of attribute slot 4.
    return got.group == (groups ? want.group : static_cast<float>(want.attr[4])) && got.name == basic::Trim(want.name);
}

::testing::AssertionResult Judge(const Got& got, const Expect& expect, const std::vector<Model_Line>& model, int first, bool groups,
                                 int holds) {
    // Each line kept is one of those written, in their order, once: none made of another's bytes.
    std::size_t next = 0;
    std::vector<bool> kept(Lines_Written, false);
    for (std::size_t k = 0; k < got.lines.size(); ++k) {
        while (next < static_cast<std::size_t>(Lines_Written) && !Same(got.lines[k], model[next], groups)) ++next;
        if (next >= static_cast<std::size_t>(Lines_Written) || next < static_cast<std::size_t>(first))
            return ::testing::AssertionFailure() << "line " << k + 1 << " kept is none of the lines written (or out of order)";
        if (!expect.required[next] && !expect.optional[next])
            return ::testing::AssertionFailure() << "line " << next + 1 << " was kept though the file does not state it whole";
        kept[next++] = true;
    }
    for (int i = 0; i < Lines_Written; ++i)
        if (expect.required[static_cast<std::size_t>(i)] && !kept[static_cast<std::size_t>(i)])
            return ::testing::AssertionFailure() << "whole line " << i + 1 << " was not kept (" << got.lines.size() << " kept)";
    if (expect.stated >= 0 && static_cast<int>(got.lines.size()) > expect.stated)
        return ::testing::AssertionFailure() << got.lines.size() << " lines kept of " << expect.stated << " stated";
    if (expect.stated >= 0 && got.read && got.skipped && *got.read + *got.skipped != expect.stated)
        return ::testing::AssertionFailure() << "the counts said are " << *got.read << " read and " << *got.skipped
                                             << " passed over, of " << expect.stated << " stated";
    if (got.read && got.skipped && *got.read + *got.skipped > holds)
        return ::testing::AssertionFailure() << "says " << *got.read << " read and " << *got.skipped
                                             << " damaged, past the " << holds << " lines the part can hold";
    if (expect.skipped >= 0 && got.skipped && *got.skipped != expect.skipped)
        return ::testing::AssertionFailure() << "says " << *got.skipped << " damaged lines, not " << expect.skipped;
    if (expect.entries >= 0 && got.entries && *got.entries != expect.entries)
        return ::testing::AssertionFailure() << *got.entries << " entries read of " << expect.entries;
    if (expect.past >= 0 && got.past && *got.past != expect.past)
        return ::testing::AssertionFailure() << "tells " << *got.past << " whole lines after those stated, not " << expect.past;
    return ::testing::AssertionSuccess();
}

// One reader of the table: its file written from the field table, and a read of bytes.
struct Reader {
    const char* name;
    Layout layout;
    int first;   // the model line the counted part begins with
    std::function<Fields(const std::vector<Model_Line>&)> fields;
    std::function<Got(const std::string& bytes)> read;
    // Every line of a file of two parts (the template slots), in file order: the lines of each
    // part that holds any, with whether the read said the file was whole. None for one part.
    std::function<Got(const std::string& bytes)> read_all = nullptr;
};

class Reader_Damage : public App_Dir_Test {};

std::vector<Reader> Readers() {
    const auto drawing = [](const std::string& bytes) {
        auto data = std::make_unique<Drawing_File>();
        Got got;
        if (Parse_Drawing_File(bytes, *data) == Read_Status::Newer) return got;
        for (const Body_Line& l : data->Body.Layers[0].Lines) got.lines.push_back(From_Body(l));
        got.read = data->Body.Lines_Read() + data->Body.Lines_Left_Out();
        got.skipped = data->Body.Lines_Skipped();
        got.past = data->Body.Lines_Past_Count();
        return got;
    };
    Layout binary{false};
    Layout tca{false};
    tca.trailer = true;
    Layout old_tca = tca;
    old_tca.groups = false;
    Layout store{false};
    store.counted = Lines_Written / 2;
    store.holds = Template_Line_Capacity;
    Layout exchange{true};
    Layout box{true};
    box.counted = Lines_Written / 2;
    box.name_padded = false;
    Layout text_store = box;
    text_store.holds = Template_Line_Capacity;
    Layout parts_box = box, collar_box = box;
    parts_box.holds = 2 * Store_Line_Capacity;
    collar_box.holds = 2 * Collar_Line_Capacity;
    return {
        {"User/BackUp", binary, 0, Backup_Fields,
         [](const std::string& bytes) {
             New_Drawing_Reset();
             int skipped = 0, past = 0;
             const Backup_Status status = Backup_Restore_Bytes(bytes, &skipped, &past);
             Got got = From_Layer1(Line_Count[1]);
             if (status != Backup_Status::Damaged) got.read = Line_Count[1], got.skipped = skipped, got.past = past;
             return got;
         }},
        {"drawing version 5", tca, 0, [](const auto& m) { return Drawing_Fields(m, "5"); }, drawing},
        {"drawing version 2", tca, 0, [](const auto& m) { return Drawing_Fields(m, "2"); }, drawing},
        {"drawing version 1", old_tca, 0, [](const auto& m) { return Drawing_Fields(m, "1"); }, drawing},
        {"history copy", binary, 0, Backup_Fields,
         [](const std::string& bytes) {
             auto snapshot = std::make_unique<History_Snapshot>();
             Got got;
             if (!History_Snapshot_Parse(bytes, *snapshot)) return got;
             for (const Body_Line& l : snapshot->Layer.Lines) got.lines.push_back(From_Body(l));
             got.read = static_cast<int>(snapshot->Layer.Lines.size());
             got.skipped = snapshot->Layer.Lines_Skipped;
             got.past = snapshot->Layer.Lines_Past_Count;
             return got;
         }},
        {"template store", store, 0, Store_Fields,
         [](const std::string& bytes) {
             auto library = std::make_unique<Template_Library>();
             Template_Store_Read(bytes, *library);
             return Template_Slot_Lines(*library, 0, 1);
         },
         [](const std::string& bytes) {
             auto library = std::make_unique<Template_Library>();
             const bool whole = Template_Store_Read(bytes, *library);
             return Template_Lines(*library, 0, whole);
         }},
        {"text exchange", exchange, 0, Exchange_Fields,
         [](const std::string& bytes) {
             Line_Count[1] = 0;
             int skipped = 0;
             Net_Read_Layer1(bytes, &skipped);
             Got got = From_Layer1(Line_Count[1]);
             got.read = Line_Count[1];
             got.skipped = skipped;
             return got;
         }},
        {"User/k.txt (parts box)", parts_box, 0, Box_Fields,
         [](const std::string& bytes) {
             return Read_Box(Store_File_Parse, true, Store_Count,
                             Box_Tables<Store_Line_Capacity, decltype(Store_Text)>{
                                 Store_Lines, Store_Npts, Store_X, Store_Y, Store_Attr, Store_Group, &Store_Text},
                             bytes);
         }},
        {"Eri.txt (collar box)", collar_box, 0, Box_Fields,
         [](const std::string& bytes) {
             return Read_Box(Collar_File_Parse, false, Collar_Count,
                             Box_Tables<Collar_Line_Capacity, decltype(Collar_Text)>{
                                 Collar_Lines, Collar_Npts, Collar_X, Collar_Y, Collar_Attr, Collar_Group,
                                 &Collar_Text},
                             bytes);
         }},
        {"template exchange text", text_store, 0, Template_Text_Fields,
         [](const std::string& bytes) {
             auto library = std::make_unique<Template_Library>();
             Template_Text_Read(bytes, *library);
             return Template_Slot_Lines(*library, 1, 1);
         },
         [](const std::string& bytes) {
             auto library = std::make_unique<Template_Library>();
             const bool whole = Template_Text_Read(bytes, *library);
             return Template_Lines(*library, 1, whole);
         }},
    };
}

TEST_F(Reader_Damage, EveryReaderKeepsEveryWholeLineAndNoOther) {
    const std::vector<Model_Line> model = Model();
    int total = 0;
    for (const Reader& reader : Readers()) {
        SCOPED_TRACE(reader.name);
        const Fields fields = reader.fields(model);
        // The file as written reads whole.
        {
            basic::Reset_Shared_State();
            basic::Set_App_Dir(dir_);
            const Got got = reader.read(Join(fields, reader.layout.text));
            ASSERT_TRUE(Judge(got, First(reader.layout.counted, reader.layout.counted), model, reader.first, reader.layout.groups,
                              reader.layout.holds));
            ASSERT_EQ(got.lines.size(), static_cast<std::size_t>(reader.layout.counted));
        }
        int failed = 0;
        // Each read replaces what the one before it left (the tables, the box, the library).
        for (const Case& c : Damages(fields, reader.layout, model)) {
            const Got got = reader.read(c.bytes);
            const ::testing::AssertionResult judged =
                Judge(got, c.expect, model, reader.first, reader.layout.groups, reader.layout.holds);
            ++total;
            if (!judged) {
                ++failed;
                ADD_FAILURE() << reader.name << ", " << c.name << ": " << judged.message();
            }
        }
        if (failed > 0) std::printf("%s: %d damaged files read wrong\n", reader.name, failed);
    }
    std::printf("%d damaged files read\n", total);
}

// ---- random flips --------------------------------------------------------------------------

// Where each written line's record lies in the file of `fields`: [begin, end) of its bytes; in a
// text, from the line end before it (a flip there runs its first line into the one before).
std::vector<std::pair<std::size_t, std::size_t>> Line_Spans(const Fields& fields, bool text) {
    std::vector<std::pair<std::size_t, std::size_t>> spans(Lines_Written, {0, 0});
    std::vector<bool> begun(Lines_Written, false);
    std::size_t at = 0;
    for (const Field& f : fields) {
        const std::size_t size = text ? basic::To_CP932(f.bytes + "\r\n").size() : f.bytes.size();
        const bool line_field = f.role == Role::Attr || f.role == Role::Npts || f.role == Role::Point ||
                                f.role == Role::Group || f.role == Role::Name;
        if (line_field && f.line >= 0) {
            auto& span = spans[static_cast<std::size_t>(f.line)];
            if (!begun[static_cast<std::size_t>(f.line)]) span.first = text && at >= 2 ? at - 2 : at;
            begun[static_cast<std::size_t>(f.line)] = true;
            span.second = at + size;
        }
        at += size;
    }
    return spans;
}

// A read of a file whose bytes `hit` lines were flipped in: every line no flip hit is kept, each
// line kept is a written one in order or stands where a hit one stood, the counts it says stay
// within what the part can hold, and it says that all were read only when all were.
::testing::AssertionResult Judge_Flipped(const Got& got, const std::vector<bool>& hit, const std::vector<Model_Line>& model,
                                         const Layout& layout) {
    const int n = layout.counted;
    std::vector<bool> kept(Lines_Written, false);
    std::size_t next = 0;
    for (std::size_t k = 0; k < got.lines.size(); ++k) {
        std::size_t m = next;
        while (m < model.size() && !Same(got.lines[k], model[m], layout.groups)) ++m;
        if (m == model.size()) {
            // Not a written line: one a flip changed, in the place of a line hit.
            m = next;
            while (m < model.size() && !hit[m]) ++m;
            if (m == model.size())
                return ::testing::AssertionFailure() << "line " << k + 1 << " kept is none of the lines written, nor one a flip hit";
        }
        kept[m] = true;
        next = m + 1;
    }
    std::string kept_lines;
    for (int i = 0; i < Lines_Written; ++i)
        if (kept[static_cast<std::size_t>(i)]) kept_lines += " " + std::to_string(i + 1);
    for (int i = 0; i < n; ++i)
        if (!hit[static_cast<std::size_t>(i)] && !kept[static_cast<std::size_t>(i)])
            return ::testing::AssertionFailure() << "whole line " << i + 1 << " was not kept (kept:" << kept_lines << ")";
    if (got.read && got.skipped && *got.read + *got.skipped > layout.holds)
        return ::testing::AssertionFailure() << "says " << *got.read << " read and " << *got.skipped
                                             << " damaged, past the " << layout.holds << " lines it can hold";
    if (got.most_in_a_part > layout.holds)
        return ::testing::AssertionFailure() << "a part holds " << got.most_in_a_part << " lines, past the " << layout.holds
                                             << " it can hold";
    if ((got.read && got.skipped && *got.skipped == 0 && got.past.value_or(0) == 0) || got.whole.value_or(false))
        for (int i = 0; i < n; ++i)
            if (!kept[static_cast<std::size_t>(i)])
                return ::testing::AssertionFailure() << "says every line was read, and line " << i + 1 << " was not";
    return ::testing::AssertionSuccess();
}

// Where each part of a file of two (the template slots) lies: from its count to the end of its
// last line.
std::vector<std::pair<std::size_t, std::size_t>> Part_Spans(const Fields& fields, bool text) {
    std::vector<std::pair<std::size_t, std::size_t>> parts;
    std::size_t at = 0;
    for (const Field& f : fields) {
        const std::size_t size = text ? basic::To_CP932(f.bytes + "\r\n").size() : f.bytes.size();
        if ((f.role == Role::Line_Count || f.role == Role::Slot_Count) && f.slot < 2) parts.push_back({at, at + size});
        if (f.line >= 0 && f.role != Role::Item_Other && f.role != Role::Item_Npts && f.role != Role::Item_Point && !parts.empty())
            parts.back().second = at + size;
        at += size;
    }
    return parts;
}

// Sound files of every reader of the table, one to three bytes flipped at random offsets (the
// version record aside: it chooses the layout, and a flip there makes another format). A file of
// two parts is judged whole, every line of both parts, and every other round has a flip in each.
TEST_F(Reader_Damage, RandomFlipsCostOnlyTheLinesTheyHit) {
    const std::vector<Model_Line> model = Model();
    const char* text = std::getenv("DRIMOSA_FUZZ_ROUNDS");
    const int rounds = text && std::atoi(text) > 0 ? std::atoi(text) / 4 + 1 : 250;
    for (const Reader& reader : Readers()) {
        SCOPED_TRACE(reader.name);
        const Fields fields = reader.fields(model);
        const std::string sound = Join(fields, reader.layout.text);
        const auto spans = Line_Spans(fields, reader.layout.text);
        const auto parts = Part_Spans(fields, reader.layout.text);
        std::pair<std::size_t, std::size_t> version{0, 0};
        for (std::size_t k = 0, at = 0; k < fields.size(); at += fields[k++].bytes.size())
            if (!reader.layout.text && fields[k].role == Role::Header && fields[k].slot == 1) version = {at, at + fields[k].bytes.size()};
        const auto& read = reader.read_all ? reader.read_all : reader.read;
        Layout judged = reader.layout;
        if (reader.read_all) judged.counted = Lines_Written;
        basic::Reset_Shared_State();
        basic::Set_App_Dir(dir_);
        std::mt19937 random(20261217u ^ static_cast<std::uint32_t>(std::hash<std::string>{}(reader.name)));
        if (reader.read_all) ASSERT_EQ(parts.size(), 2u);
        int failed = 0;
        for (int round = 1; round <= rounds && failed < 5; ++round) {
            std::string bytes = sound;
            std::vector<bool> hit(Lines_Written, false);
            const bool each_part = reader.read_all && round % 2 == 0;
            const int flips = each_part ? 2 : 1 + static_cast<int>(random() % 3);
            for (int f = 0; f < flips; ++f) {
                const auto offset = [&] {
                    if (!each_part) return random() % bytes.size();
                    const auto& part = parts[static_cast<std::size_t>(f)];
                    return part.first + random() % (part.second - part.first);
                };
                std::size_t at = offset();
                while (at >= version.first && at < version.second) at = offset();
                bytes[at] = static_cast<char>(bytes[at] ^ static_cast<char>(1 + random() % 255));
                for (int i = 0; i < Lines_Written; ++i)
                    if (at >= spans[static_cast<std::size_t>(i)].first && at < spans[static_cast<std::size_t>(i)].second)
                        hit[static_cast<std::size_t>(i)] = true;
            }
            // A part's count flipped to a smaller one states fewer lines: those after them are the
            // count's to lose.
            for (std::size_t k = 0; reader.read_all && k < parts.size(); ++k) {
                const std::size_t at = parts[k].first;
                const std::optional<int> count =
                    reader.layout.text ? std::optional<int>(Integer_Field(bytes.substr(at, bytes.find('\r', at) - at)))
                                       : std::optional<int>(static_cast<std::int16_t>(static_cast<unsigned char>(bytes[at]) |
                                                                                     static_cast<unsigned char>(bytes[at + 1]) << 8));
                const int half = Lines_Written / 2;
                if (count && *count >= 0 && *count < half)
                    for (int i = *count; i < half; ++i) hit[k * half + static_cast<std::size_t>(i)] = true;
            }
            const ::testing::AssertionResult judged_read = Judge_Flipped(read(bytes), hit, model, judged);
            if (!judged_read) {
                ++failed;
                std::string lines_hit;
                for (int i = 0; i < Lines_Written; ++i)
                    if (hit[static_cast<std::size_t>(i)]) lines_hit += " " + std::to_string(i + 1);
                ADD_FAILURE() << reader.name << ", round " << round << ": " << judged_read.message() << "; flips hit lines"
                              << (lines_hit.empty() ? " none" : lines_hit);
            }
        }
    }
}

// The template store and its exchange text with both slots damaged, each by one of: its count
// out of range, its count past its lines (the next slot's count read as a line), a line that is
// no line (a name no text is made of, a point count past the record's capacity). Every line no
// damage hit is kept, in its own slot, and the read says the file was damaged.
TEST_F(Reader_Damage, TwoDamagedSlotsKeepEveryWholeLineOfBoth) {
    const std::vector<Model_Line> model = Model();
    const int half = Lines_Written / 2;
    struct Damage {
        const char* name;
        int line;    // the line of the slot it hits (-1: the count)
        Role role;   // the field of that line
        std::function<std::string(const Field&, bool text)> bytes;
    };
    const Damage damages[] = {
        {"count out of range", -1, Role::Line_Count, [](const Field&, bool text) { return text ? Number(-1) : I16(-1); }},
        {"count past its lines", -1, Role::Line_Count, [half](const Field&, bool text) { return text ? Number(half + 3) : I16(half + 3); }},
        {"a name no text is made of, line 1", 0, Role::Name,
         [](const Field& f, bool text) { return text ? "ab\x01" "cd" : "ab\x01" + f.bytes.substr(3); }},
        {"a point count past the capacity, line 4", 3, Role::Npts, [](const Field&, bool text) { return text ? Number(34) : I16(34); }},
        {"a name no text is made of, last line", half - 1, Role::Name,
         [](const Field& f, bool text) { return text ? "ab\x01" "cd" : "ab\x01" + f.bytes.substr(3); }},
    };
    for (const Reader& reader : Readers()) {
        if (!reader.read_all) continue;
        const Fields fields = reader.fields(model);
        for (const Damage& first : damages)
            for (const Damage& second : damages) {
                SCOPED_TRACE(std::string(reader.name) + ": slot 1 " + first.name + ", slot 2 " + second.name);
                Fields f = fields;
                for (int slot = 0; slot < 2; ++slot) {
                    const Damage& d = slot == 0 ? first : second;
                    for (Field& field : f) {
                        const bool count = (field.role == Role::Line_Count || field.role == Role::Slot_Count) && field.slot == slot;
                        const bool line = field.line == slot * half + d.line && field.role == d.role;
                        if ((d.line < 0 && count) || (d.line >= 0 && line)) field.bytes = d.bytes(field, reader.layout.text);
                    }
                }
                const Got got = reader.read_all(Join(f, reader.layout.text));
                std::vector<std::string> want, kept;
                for (int i = 0; i < Lines_Written; ++i)
                    if (i % half != (i < half ? first.line : second.line)) want.push_back(model[static_cast<std::size_t>(i)].name + "@" + std::to_string(i));
                for (const Got_Line& l : got.lines) {
                    std::size_t m = 0;
                    while (m < model.size() && !Same(l, model[m], reader.layout.groups)) ++m;
                    kept.push_back(m < model.size() ? model[m].name + "@" + std::to_string(m) : "a line not written");
                }
                EXPECT_EQ(kept, want);
                EXPECT_EQ(got.whole, std::optional<bool>(false));
                EXPECT_EQ(got.parts, (std::vector<int>{half - (first.line >= 0), half - (second.line >= 0)}));
            }
    }
}

// ---- the settings file ----------------------------------------------------------------------

// What each entry of User\Option holds, by its owner: check box values, numbers (the settings
// dialog's decimal places 0..4 among them), and text everywhere else.
enum class Entry_Kind { Text, Check, Number, Places };
Entry_Kind Kind_Of_Entry(int n) {
    const auto in = [n](int first, int last) { return n >= first && n <= last; };
    if (n == 13) return Entry_Kind::Places;
    if (in(31, 34) || in(42, 46) || in(173, 178) || in(486, 493)) return Entry_Kind::Check;
    if (in(14, 17) || in(40, 41) || in(58, 89) || in(103, 107) || in(114, 121) || in(133, 134) || in(153, 160))
        return Entry_Kind::Number;
    return Entry_Kind::Text;
}

// The settings file of a first start, as the build wrote it into the program folder.
std::vector<std::string> Factory_Settings() {
    const char* app_dir = std::getenv("DRIMOSA_APP_DIR");
    std::string bytes;
    if (!app_dir || !basic::Read_File((std::filesystem::path(app_dir) / "User" / "Option").string(), bytes)) return {};
    std::vector<std::string> lines = basic::Text_Lines(basic::From_CP932(bytes));
    for (std::string& line : lines) line = basic::Trim(line);
    return lines;
}

// Every entry set to each value its owner never writes: that entry, and no other, is damaged,
// and a start takes its factory value. The file cut at every line, run into one line, and with
// lines after its last entry: the missing entries are damaged, and no file passes for whole.
TEST_F(Reader_Damage, EverySettingsEntryItsOwnerCouldNotHaveWrittenIsDamage) {
    const std::vector<std::string> factory = Factory_Settings();
    if (factory.empty()) GTEST_SKIP() << "DRIMOSA_APP_DIR is not set";
    ASSERT_EQ(factory.size(), 1001u);
    const auto file = [](const std::vector<std::string>& entries) {
        std::string bytes;
        for (const std::string& e : entries) bytes += e + "\r\n";
        return basic::To_CP932(bytes);
    };
    ASSERT_TRUE(Option_File_Parse(file(factory)).whole);
    int cases = 0;
    for (int n = 0; n <= 1000; ++n) {
        std::vector<std::string> bad = {"ab\x01" "cd", "\x7F"};
        switch (Kind_Of_Entry(n)) {
        case Entry_Kind::Text: break;
        case Entry_Kind::Check: bad.insert(bad.end(), {"3", "-1", "1.5", "abc", " -inf ", "1e39"}); break;
        case Entry_Kind::Places: bad.insert(bad.end(), {"5", "-1", "2.5", "abc"}); break;
        case Entry_Kind::Number: bad.insert(bad.end(), {" -inf ", "1e39", "NaN", "abc", "12abc"}); break;
        }
        for (const std::string& value : bad) {
            std::vector<std::string> entries = factory;
            entries[static_cast<std::size_t>(n)] = value;
            const Option_Read read = Option_File_Parse(file(entries));
            ++cases;
            ASSERT_FALSE(read.whole) << "entry " << n << " \"" << value << "\"";
            ASSERT_EQ(read.damaged, std::vector<int>{n}) << "entry " << n << " \"" << value << "\"";
        }
    }
    // The start puts the factory value in (a sample of each kind).
    for (const auto& [n, value] : {std::pair{34, "1e39"}, {13, "7"}, {58, " -inf "}, {500, "x\x01"}, {177, "2.5"}}) {
        basic::Reset_Shared_State();
        basic::Set_App_Dir(dir_);
        std::vector<std::string> entries = factory;
        entries[static_cast<std::size_t>(n)] = value;
        Write("User/Option", file(entries));
        EXPECT_FALSE(Option_Load().whole);
        EXPECT_EQ(basic::Trim(Options[n]), factory[static_cast<std::size_t>(n)]) << n;
    }
    // Cut at every line, run into one line, lines after the last entry.
    for (int lines = 0; lines <= 1000; ++lines) {
        const Option_Read read = Option_File_Parse(file(std::vector<std::string>(factory.begin(), factory.begin() + lines)));
        ++cases;
        ASSERT_FALSE(read.whole) << lines;
        ASSERT_EQ(read.damaged.size(), static_cast<std::size_t>(1001 - lines)) << lines;
        ASSERT_EQ(read.damaged.front(), lines);
    }
    std::string one_line;
    for (const std::string& e : factory) one_line += basic::To_CP932(e);
    EXPECT_EQ(Option_File_Parse(one_line).damaged.size(), 1000u);
    std::vector<std::string> longer = factory;
    longer.push_back("more");
    const Option_Read read = Option_File_Parse(file(longer));
    EXPECT_FALSE(read.whole);
    EXPECT_TRUE(read.damaged.empty());
    std::printf("%d damaged settings files read\n", cases + 2);
}

// ---- DXF import ------------------------------------------------------------------------------

// LINE entities, each of its group codes and values; a value of each one that is no number of a
// single (or no text) makes that entity unreadable: counted, passed over, the others read.
TEST_F(Reader_Damage, EveryDxfValueThatIsNoNumberCostsItsEntityAlone) {
    constexpr int entities = 8;
    struct Pair {
        std::string code, value;
        int entity;
    };
    std::vector<Pair> pairs = {{"  0", "SECTION", -1}, {"  2", "ENTITIES", -1}};
    for (int e = 0; e < entities; ++e) {
        const std::string x = Number(10.5 * e), y = Number(3.25 * e);
        for (const Pair& p : {Pair{"  0", "LINE", e}, Pair{"  8", "0", e}, Pair{" 10", x, e}, Pair{" 20", y, e},
                              Pair{" 11", Number(10.5 * e + 20), e}, Pair{" 21", y, e}})
            pairs.push_back(p);
    }
    pairs.push_back({"  0", "ENDSEC", -1});
    pairs.push_back({"  0", "EOF", -1});
    const auto text = [](const std::vector<Pair>& p) {
        std::string t;
        for (const Pair& pair : p) t += pair.code + "\r\n" + pair.value + "\r\n";
        return t;
    };
    // The first X of each line read, in model units, for the entities read.
    const auto read = [](const std::string& bytes, int& skipped) {
        New_Drawing_Reset();
        std::vector<float> xs;
        if (DXF_Into_Layer1(bytes, {}, nullptr, &skipped) == DXF_Status::No_Entity) return xs;
        for (int l = 1; l <= Line_Count[1]; ++l) xs.push_back(Line_X[1][l][1]);
        return xs;
    };
    const auto model_x = [](int e) { return basic::Sng((10.5 * e + 100) * 1000); };
    int skipped = 0;
    ASSERT_EQ(read(text(pairs), skipped).size(), static_cast<std::size_t>(entities));
    int cases = 0;
    for (std::size_t k = 0; k < pairs.size(); ++k) {
        if (pairs[k].entity < 0 || pairs[k].code == "  0" || pairs[k].code == "  8") continue;
        for (const char* bad : {"NaN", "1e39", " -inf ", "abc", "", "1D400"}) {
            std::vector<Pair> damaged = pairs;
            damaged[k].value = bad;
            const std::vector<float> xs = read(text(damaged), skipped);
            ++cases;
            std::vector<float> want;
            for (int e = 0; e < entities; ++e)
                if (e != pairs[k].entity) want.push_back(model_x(e));
            ASSERT_EQ(xs, want) << "pair " << k << " \"" << bad << "\"";
            ASSERT_EQ(skipped, 1) << "pair " << k << " \"" << bad << "\"";
        }
    }
    std::printf("%d damaged DXF files read\n", cases + 1);
}

}  // namespace
