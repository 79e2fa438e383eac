#include "generators/autopanel/template_store.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "core/basic/basic.h"
#include "core/basic/binary_io.h"
#include "core/files/drawing_layout.h"
#include "core/files/line_record.h"
#include "core/files/record_resync.h"
#include "core/files/text_records.h"

namespace {

constexpr int Name_Width = 50;

// One slot's new content, taken into the library only when read whole.
struct Read_Slot {
    std::int16_t lines = 0;
    std::vector<Template_Line> line;
};

// A line read (of the library or a body) into a library line, with its name as the library keeps
// it; points past its count keep what the library line held before.
template <class Line>
void Take_Line(const Line& line, std::string name, Template_Line& out) {
    out.Npts = line.Npts;
    for (int k = 1; k <= line.Npts; ++k) {
        out.X[k] = line.X[k];
        out.Y[k] = line.Y[k];
    }
    std::copy_n(line.Attr, 7, out.Attr);
    out.Group = line.Group;
    out.Name = std::move(name);
}

void Commit(const Read_Slot& read, Template_Slot& slot) {
    slot.Lines = read.lines;
    for (int i = 1; i <= read.lines; ++i) Take_Line(read.line[i - 1], read.line[i - 1].Name, slot.At(i));
}

bool Valid_Lines(int n) { return n >= 0 && n <= Template_Line_Capacity; }

// ---- binary store ----

void Write_Slot(basic::Binary_Writer& out, const Template_Slot& slot) {
    out.I16(slot.Lines);
    for (int i = 1; i <= slot.Lines; ++i) {
        const Template_Line& l = slot.At(i);
        for (std::int16_t a : l.Attr) out.I16(a);
        out.I16(l.Npts);
        for (int k = 1; k <= l.Npts; ++k) {
            out.F32(l.X[k]);
            out.F32(l.Y[k]);
        }
        out.F32(l.Group);
        out.Text(l.Name, Name_Width);
    }
}

// ---- exchange text ----

void Put(std::string& out, std::string_view line) {
    out += line;
    out += "\r\n";
}

// ---- both layouts: slots one after the other, each a count and that many line records ----

// A layout's fields at an offset (bytes in the store, text lines in the exchange text).
struct Slot_Layout {
    std::size_t size;              // offsets 0..size; the last slot ends at `size`
    std::size_t count_length;      // a count's length
    std::function<std::optional<int>(std::size_t)> count_at;   // a count in range at the offset
    std::function<std::size_t(std::size_t)> record_at;         // a whole line record there (0: none)
    std::size_t least_run, reach;  // for Record_Split
};

// Each slot as read: whether it was, and its records.
struct Slot_Found {
    bool read = false;
    std::vector<std::size_t> starts;
};

// Reads `slots` slots from offset 0. Where a slot is damaged (a count out of range, a record that
// is not whole or fails the line check), the damaged slot keeps its records that read whole
// (Record_Split, never more than its count) and the reading goes on at the first offset from
// which the slots left read whole to the end: the slots in between are not read. Where no such
// offset is, the slots after the damaged one are not read.
std::vector<Slot_Found> Read_Slots(const Slot_Layout& layout, int slots, int* damaged) {
    std::vector<Slot_Found> found(static_cast<std::size_t>(slots));
    *damaged = 0;
    std::size_t p = 0, previous_at = 0;
    for (int s = 0; s < slots; ++s) {
        // The slot read straight.
        std::optional<int> count;
        if (p < layout.size) count = layout.count_at(p);
        std::vector<std::size_t> starts;
        std::size_t q = p + layout.count_length;
        const int stated = count.value_or(0);
        bool whole = count.has_value();
        for (int i = 0; whole && i < stated; ++i) {
            const std::size_t length = q < layout.size ? layout.record_at(q) : 0;
            whole = length > 0;
            if (!whole) break;
            starts.push_back(q);
            q += length;
        }
        if (whole) {
            found[static_cast<std::size_t>(s)] = {true, std::move(starts)};
            previous_at = p;
            p = q;
            continue;
        }
        // Damaged. The offsets from which the slots left read whole to the end, and how many: the
        // reading goes on at the one of the most slots (the earliest of equals).
        *damaged += 1;
        const bool previous_whole = s > 0 && previous_at < p && !found[static_cast<std::size_t>(s - 1)].starts.empty();
        const std::size_t from = previous_whole ? previous_at : p;
        std::vector<int> rest(layout.size + 1, -1);
        std::vector<std::uint16_t> length(layout.size, 0);
        for (std::size_t a = layout.size; a-- > from;) length[a] = static_cast<std::uint16_t>(layout.record_at(a));
        rest[layout.size] = 0;
        std::size_t resume = layout.size;
        int resume_slots = 0;
        for (std::size_t a = layout.size; a-- > from;) {
            const std::optional<int> c = layout.count_at(a);
            if (!c) continue;
            std::size_t b = a + layout.count_length;
            int i = 0;
            for (; i < *c && b < layout.size && length[b] > 0; ++i) b += length[b];
            if (i < *c || b > layout.size || rest[b] < 0) continue;
            rest[a] = rest[b] + 1;
            if (a > p && rest[a] <= slots - s && rest[a] >= resume_slots) resume = a, resume_slots = rest[a];
        }
        // Where this slot itself reads whole further on, it was the last record of the slot before
        // that was read from a wrong offset (a point count one too small ends it early): that record
        // is looked at again, followed by nothing but the slot's end.
        bool short_of_count = true;
        if (previous_whole && resume_slots == slots - s) {
            --s;
            starts = std::move(found[static_cast<std::size_t>(s)].starts);
            count = static_cast<int>(starts.size());
            short_of_count = false;
        }
        // The damaged slot's records, from the last one read straight (which may be one read across
        // the damage) to where the reading goes on.
        const std::size_t kept = starts.empty() ? 0 : starts.size() - 1;
        const std::size_t begin = kept < starts.size() ? starts[kept] : p + (count ? layout.count_length : 0);
        starts.resize(kept);
        if (resume > begin) {
            // A slot read short of its count was cut or damaged inside: what follows its last
            // record is what is left of the next. One read to its count is followed by its end.
            const Record_Split split(
                resume - begin, layout.least_run, layout.reach,
                [&](std::size_t a) { return static_cast<std::size_t>(length[begin + a]); },
                [short_of_count](std::size_t) { return short_of_count; });
            const std::size_t most = static_cast<std::size_t>(count.value_or(Template_Line_Capacity)) - kept;
            for (const Found_Record& r : split.From(0, most)) starts.push_back(begin + r.at);
        }
        found[static_cast<std::size_t>(s)] = {!starts.empty(), std::move(starts)};
        if (resume_slots == 0) break;
        // The slots between the damaged one and the one the reading goes on with are not read;
        // where that is the damaged one itself, it is read there (what lay before it is damage).
        const int next = slots - resume_slots;
        *damaged += std::max(0, next - s - 1);
        s = next - 1;
        p = resume;
    }
    return found;
}

// The slots found into the library, in store order from page `first_page`; the slots not read
// keep what they held and go to `unread`.
template <class Read_Line>
void Commit_Found(const std::vector<Slot_Found>& found, int first_page, Template_Library& library, Read_Line read_line,
                  std::vector<int>* unread) {
    for (std::size_t k = 0; k < found.size(); ++k) {
        const int page = first_page + static_cast<int>(k) / Template_Last_Slot;
        const int slot = static_cast<int>(k) % Template_Last_Slot + 1;
        if (!found[k].read && unread) unread->push_back(static_cast<int>(k));
        if (!found[k].read) continue;
        Read_Slot r;
        r.lines = static_cast<std::int16_t>(found[k].starts.size());
        r.line.resize(found[k].starts.size());
        for (std::size_t i = 0; i < found[k].starts.size(); ++i) read_line(found[k].starts[i], r.line[i]);
        Commit(r, library.Slot(page, slot));
    }
}

// A line record of the store at byte `at`: its length (0: not whole or fails the check) and the
// line, its name as stored, blanks kept, so that a store read back writes the same bytes.
std::size_t Store_Record(std::string_view bytes, std::size_t at, Template_Line* out) {
    constexpr std::size_t head = 16;
    if (at + head > bytes.size()) return 0;
    const auto npts = static_cast<std::int16_t>(static_cast<unsigned char>(bytes[at + 14]) |
                                                static_cast<unsigned char>(bytes[at + 15]) << 8);
    if (npts < 0 || npts > Template_Point_Capacity) return 0;
    const std::size_t length = Line_Record_Bytes(Body_Format{}, npts);
    if (at + length > bytes.size()) return 0;
    Body_Line line;
    basic::Binary_Reader in(bytes.substr(at, length));
    if (!Read_Body_Line(in, Body_Format{}, line)) return 0;
    if (out) Take_Line(line, basic::From_CP932(bytes.substr(at + length - Name_Width, Name_Width)), *out);
    return length;
}

}  // namespace

std::string Template_Store_Bytes(const Template_Library& library) {
    basic::Binary_Writer out;
    out.I16(1);
    for (int p = 0; p <= Template_Last_Page; ++p)
        for (int s = 1; s <= Template_Last_Slot; ++s) Write_Slot(out, library.Slot(p, s));
    return out.Bytes();
}

bool Template_Store_Read(std::string_view bytes, Template_Library& library, std::vector<int>* unread) {
    if (unread) unread->clear();
    if (bytes.size() < 2) {
        for (int k = 0; unread && k < (Template_Last_Page + 1) * Template_Last_Slot; ++k) unread->push_back(k);
        return false;
    }
    // The header, a layer count of the writer's, not the drawing's, is read past.
    const std::string_view store = bytes.substr(2);
    const Slot_Layout layout{
        store.size(), 2,
        [store](std::size_t a) -> std::optional<int> {
            if (a + 2 > store.size()) return std::nullopt;
            const int n = static_cast<std::int16_t>(static_cast<unsigned char>(store[a]) | static_cast<unsigned char>(store[a + 1]) << 8);
            return Valid_Lines(n) ? std::optional<int>(n) : std::nullopt;
        },
        [store](std::size_t a) { return Store_Record(store, a, nullptr); },
        Line_Record_Bytes(Body_Format{}, 1) / 2, Line_Record_Bytes(Body_Format{}, Template_Point_Capacity)};
    int damaged = 0;
    const auto found = Read_Slots(layout, (Template_Last_Page + 1) * Template_Last_Slot, &damaged);
    Commit_Found(found, 0, library, [store](std::size_t at, Template_Line& line) { Store_Record(store, at, &line); }, unread);
    return damaged == 0;
}

std::string Template_Text_Bytes(const Template_Library& library) {
    std::string out;
    for (int p = 1; p <= Template_Last_Page; ++p) {
        for (int s = 1; s <= Template_Last_Slot; ++s) {
            const Template_Slot& slot = library.Slot(p, s);
            Put(out, basic::Str(slot.Lines));
            for (int i = 1; i <= slot.Lines; ++i) {
                const Template_Line& l = slot.At(i);
                Put(out, basic::Str(l.Npts));
                for (int k = 1; k <= l.Npts; ++k) {
                    Put(out, basic::Str(l.X[k]));
                    Put(out, basic::Str(l.Y[k]));
                }
                for (std::int16_t a : l.Attr) Put(out, basic::Str(a));
                Put(out, basic::Str(l.Group));
                Put(out, basic::Fixed_Field(l.Name, Name_Width));
            }
        }
    }
    Put(out, "EOF");
    return out;
}

bool Template_Text_Read(std::string_view text, Template_Library& library) {
    const std::vector<std::string> lines = basic::Text_Lines(basic::From_CP932(text));
    // The slots end at the end mark, the text's last line.
    std::size_t size = lines.size();
    if (size > 0 && basic::Trim(lines[size - 1]) == "EOF") --size;
    Body_Line scratch;
    const auto record = [&lines, size, &scratch](std::size_t a) { return Read_Text_Line_Record(lines, a, size, scratch); };
    const Slot_Layout layout{
        size, 1,
        [&lines](std::size_t a) -> std::optional<int> {
            const auto n = Integer_Field(lines[a]);
            return n && Valid_Lines(*n) ? std::optional<int>(*n) : std::nullopt;
        },
        record, 1, 76};
    int damaged = 0;
    const auto found = Read_Slots(layout, Template_Last_Page * Template_Last_Slot, &damaged);
    Commit_Found(found, 1, library,
                 [&](std::size_t at, Template_Line& line) {
                     Read_Text_Line_Record(lines, at, size, scratch);
                     Take_Line(scratch, basic::From_CP932(basic::Fixed_Field(scratch.Name, Name_Width)), line);
                 },
                 nullptr);
    return damaged == 0 && size + 1 == lines.size();
}
