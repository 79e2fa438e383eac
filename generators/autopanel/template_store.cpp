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
    std::size_t least_run, reach;  // the shortest run of damage between records; the longest record
    std::size_t no_points;         // the length of a record of no points
};

// Each slot as read: whether it was, and its records.
struct Slot_Found {
    bool read = false;
    std::vector<std::size_t> starts;
};

// The split of a damaged stretch [from, to) that holds `slots` slots, each a count and its
// records. The first count is at `from`; a count may be damaged (any bytes); a run of damage
// between records, or beside a count, is at least `least_run` long (a shorter one is a record
// read from a wrong offset), but where the store ends. The split chosen is the one that gives
// every slot its place (`slots_fit`: the slots after the stretch read whole and it has room for
// every count; bytes that may pass for a record, such as the zeros of empty slots, then never
// take the place of counts), then keeps the most whole records, then leaves the fewest slots
// without a place (a store cut short), then has the fewest runs of damage, then the counts
// nearest the records of their slots (a count out of range the furthest). Slots that find no
// place before `to` are not read. Each slot keeps no more records than a count in range states,
// nor than a slot holds.
class Stretch_Split {
public:
    // The most slots a stretch of `size` offsets can be split into (its split takes two bytes an
    // offset and slot).
    static int Most_Slots(std::size_t size) {
        return static_cast<int>(std::min<std::size_t>(Most_States / (size + 1), std::numeric_limits<int>::max()));
    }

    Stretch_Split(const Slot_Layout& layout, const std::vector<std::uint16_t>& length, std::size_t from, std::size_t to,
                  int slots, bool slots_fit)
        : layout_(layout), length_(length), from_(from), to_(to), slots_(slots), slots_fit_(slots_fit),
          choice_((to - from + 1) * static_cast<std::size_t>(slots) * 2, 0) {}

    std::vector<Slot_Found> Split() {
        const std::size_t size = to_ - from_;
        const std::size_t least = std::max<std::size_t>(layout_.least_run, 1);
        const std::size_t ring = std::max<std::size_t>({layout_.reach, least, layout_.count_length}) + 2;
        const auto k = static_cast<std::size_t>(slots_);
        // Scores of the offsets a step may reach, in rings: [offset % ring][slot][at a record or count, in a run].
        std::vector<Score> score(ring * k * 2);
        // The count at each offset, read once.
        std::vector<std::optional<int>> count_here(size + 1);
        for (std::size_t o = 0; o + layout_.count_length <= size; ++o) count_here[o] = layout_.count_at(from_ + o);
        const auto at = [&](std::size_t a, std::size_t j, int run) -> Score& { return score[((a % ring) * k + j) * 2 + run]; };
        for (std::size_t o = size + 1; o-- > 0;) {
            const std::size_t a = from_ + o;
            for (std::size_t j = 0; j < k; ++j) {
                // At a record, a count or the end.
                Score best;
                std::uint8_t pick = 0;
                if (o == size) {
                    best = Score{0, static_cast<int>(k - 1 - j), 0, 0, 0, slots_fit_};
                    pick = End;
                }
                const std::size_t record = a < length_.size() ? length_[a] : 0;
                if (o < size && record > 0 && o + record <= size) {
                    Score s = at(a + record, j, 0);
                    if (s.Valid()) {
                        ++s.records;
                        ++s.head;
                        if (s.Beats(best)) best = s, pick = Record;
                    }
                }
                if (j + 1 < k && o + layout_.count_length <= size) {
                    Score s = at(a + layout_.count_length, j + 1, 0);
                    if (s.Valid()) {
                        Count_Ends_Slot(count_here[o], s);
                        if (s.Beats(best)) best = s, pick = Count;
                    }
                }
                // A run is `least` long at least, or reaches the end of a store cut short.
                if (o + least <= size || (o < size && to_ == layout_.size)) {
                    Score s = at(a + std::min(least, size - o), j, 1);
                    if (s.Valid()) {
                        ++s.runs;
                        if (s.Beats(best)) best = s, pick = Run;
                    }
                }
                // In a run: it goes on, or it ends here.
                Score in_run = best;
                std::uint8_t run_pick = Ends_Here;
                if (o < size) {
                    const Score& s = at(a + 1, j, 1);
                    if (s.Beats(in_run)) in_run = s, run_pick = Goes_On;
                }
                at(a, j, 0) = best;
                at(a, j, 1) = in_run;
                choice_[(o * k + j) * 2] = pick;
                choice_[(o * k + j) * 2 + 1] = run_pick;
            }
        }
        // The walk from the first count.
        std::vector<Slot_Found> found(k);
        std::vector<std::optional<int>> counts(k);
        std::size_t o = 0, j = 0;
        int run = 0;
        if (layout_.count_length <= size) {
            counts[0] = layout_.count_at(from_);
            o = layout_.count_length;
        } else {
            o = size + 1;
        }
        while (o <= size) {
            const std::uint8_t pick = choice_[(o * k + j) * 2 + run];
            if (run == 1) {
                if (pick == Goes_On) {
                    ++o;
                    continue;
                }
                run = 0;
                continue;
            }
            if (pick == End || pick == 0) break;
            const std::size_t a = from_ + o;
            if (pick == Record) {
                found[j].starts.push_back(a);
                o += length_[a];
            } else if (pick == Count) {
                ++j;
                counts[j] = layout_.count_at(a);
                o += layout_.count_length;
            } else {
                o += std::min(std::max<std::size_t>(layout_.least_run, 1), size - o);
                run = 1;
            }
        }
        // A slot keeps the records its count states, never more than a slot holds; one of no record
        // is read where its count says it is empty.
        for (std::size_t n = 0; n < k; ++n) {
            const std::size_t most = static_cast<std::size_t>(counts[n].value_or(Template_Line_Capacity));
            if (found[n].starts.size() > most) found[n].starts.resize(most);
            found[n].read = !found[n].starts.empty() || (n <= j && counts[n] == 0);
        }
        return found;
    }

private:
    static constexpr std::size_t Most_States = std::size_t{1} << 21;
    enum : std::uint8_t { End = 1, Record, Count, Run, Ends_Here, Goes_On };
    struct Score {
        // The records kept (past the first slot's records), the slots without a place, the runs
        // of damage, how far the counts are from the records of their slots (a count out of range
        // further than any in range); the records of the slot at hand, up to the next count.
        int records = -1, missing = 0, runs = 0, bad_counts = 0, head = 0;
        bool slots_first = false;
        bool Valid() const { return records >= 0; }
        bool Beats(const Score& o) const {
            if (!Valid() || !o.Valid()) return Valid() && !o.Valid();
            if (slots_first && missing != o.missing) return missing < o.missing;
            if (records != o.records) return records > o.records;
            if (missing != o.missing) return missing < o.missing;
            if (runs != o.runs) return runs < o.runs;
            return bad_counts < o.bad_counts;
        }
    };
    // A slot's count before its records (`s.head` of them): the slot keeps as many as a count in
    // range states; the next slot back has none yet.
    static void Count_Ends_Slot(const std::optional<int>& count, Score& s) {
        if (count) {
            s.records -= std::max(0, s.head - *count);
            s.bad_counts += std::abs(s.head - *count);
        } else {
            s.bad_counts += Template_Line_Capacity + 1;
        }
        s.head = 0;
    }

    const Slot_Layout& layout_;
    const std::vector<std::uint16_t>& length_;
    std::size_t from_, to_;
    int slots_;
    bool slots_fit_;
    std::vector<std::uint8_t> choice_;
};

// Reads `slots` slots from offset 0. Where a slot is damaged (a count out of range, a record that
// is not whole or fails the line check, the store ending before its last slot), the reading looks
// back over the empty slots read before it and the one before those (a count one too small or too
// large reads a slot whole that is not), and finds the first offset after them from which the slots
// left read whole to the end. The stretch in between holds the slots between, and is split into
// them (Stretch_Split): every whole record in it is kept in the slot it lies in. Where no offset
// reads whole to the end, the stretch reaches the end of the store.
std::vector<Slot_Found> Read_Slots(const Slot_Layout& layout, int slots, int* damaged) {
    std::vector<Slot_Found> found(static_cast<std::size_t>(slots));
    std::vector<std::size_t> slot_at(static_cast<std::size_t>(slots), 0);
    *damaged = 0;
    std::size_t p = 0;
    int settled = 0;   // the slots before this one were split from a damaged stretch: final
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
            slot_at[static_cast<std::size_t>(s)] = p;
            p = q;
            continue;
        }
        *damaged += 1;
        // Back over the empty slots read straight before it, and the one before them.
        int first = s;
        while (first > settled && found[static_cast<std::size_t>(first - 1)].starts.empty()) --first;
        if (first > settled) --first;
        const std::size_t from = first < s ? slot_at[static_cast<std::size_t>(first)] : p;
        // The offsets from which the slots left read whole to the end, and how many: the stretch
        // ends at the one of the most slots it leaves room for (the earliest of equals).
        std::vector<int> rest(layout.size + 1, -1);
        std::vector<std::uint16_t> length(layout.size, 0);
        // Past the damage a record of no points is taken for none: the blanks or zeros of empty
        // slots pass for such records, and no template line is one.
        for (std::size_t a = layout.size; a-- > from;) {
            const std::size_t record = layout.record_at(a);
            length[a] = static_cast<std::uint16_t>(record == layout.no_points ? 0 : record);
        }
        rest[layout.size] = 0;
        std::size_t to = layout.size;
        int after = 0;
        for (std::size_t a = layout.size; a-- > from;) {
            const std::optional<int> c = layout.count_at(a);
            if (!c) continue;
            std::size_t b = a + layout.count_length;
            int i = 0;
            for (; i < *c && b < layout.size && length[b] > 0; ++i) b += length[b];
            if (i < *c || b > layout.size || rest[b] < 0) continue;
            rest[a] = rest[b] + 1;
            if (a > from && rest[a] <= slots - first && rest[a] >= after) to = a, after = rest[a];
        }
        // What lies before an offset that reads whole with every slot from the first one is damage.
        const int held = slots - first - after;
        if (held > 0) {
            // A stretch too long to split into every slot it holds keeps the records of the first
            // slots it can be split into.
            const int made = std::min(held, Stretch_Split::Most_Slots(to - from));
            std::vector<Slot_Found> split;
            // The slots fit where the slots after it read whole and it has room for every count.
            const bool fit = after > 0 && made == held && to - from >= static_cast<std::size_t>(held) * layout.count_length;
            if (made > 0) split = Stretch_Split(layout, length, from, to, made, fit).Split();
            for (int n = 0; n < held; ++n)
                found[static_cast<std::size_t>(first + n)] =
                    n < static_cast<int>(split.size()) ? std::move(split[static_cast<std::size_t>(n)]) : Slot_Found{};
        }
        settled = first + std::max(held, 0);
        s = settled - 1;
        p = to;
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
        Line_Record_Bytes(Body_Format{}, 1) / 2, Line_Record_Bytes(Body_Format{}, Template_Point_Capacity),
        Line_Record_Bytes(Body_Format{}, 0)};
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
        record, 1, 76, 10};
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
