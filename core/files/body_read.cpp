// The reader of bodies, whole or damaged.
#include "core/files/body_read.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/basic/binary_io.h"
#include "core/files/line_record.h"
#include "core/files/record_resync.h"

namespace {

// The Integer at byte `at`, when two bytes are there.
std::optional<std::int16_t> Integer_At(std::string_view bytes, std::size_t at) {
    if (at + 2 > bytes.size()) return std::nullopt;
    return static_cast<std::int16_t>(static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8);
}

// The length of the line record at the start of `bytes` that a damaged layer keeps: one that
// reads whole and passes the line check, of one point or more (a line of none shows nothing,
// and it is the record most often read from a wrong offset: a point's zero bytes read as a count
// of none) and inside the drawing's world; 0 when there is none.
std::size_t Kept_Record_Length(std::string_view bytes, const Body_Format& format, Body_Line& line) {
    // The attributes, the count and the name looked at first: most offsets of a damaged layer fail
    // there, before anything is converted.
    constexpr std::size_t head = 7 * 2 + 2;
    if (bytes.size() < head) return 0;
    for (int slot = 0; slot < 7; ++slot) {
        const std::int16_t value = *Integer_At(bytes, 2 * static_cast<std::size_t>(slot));
        if (value < Line_Attr_Ranges[slot].low || value > Line_Attr_Ranges[slot].high) return 0;
    }
    const int npts = *Integer_At(bytes, head - 2);
    if (npts < 1 || npts > Point_Capacity) return 0;
    const std::size_t length = Line_Record_Bytes(format, npts);
    if (bytes.size() < length || !Name_Field_Is_Text(bytes.substr(length - Line_Name_Width, Line_Name_Width))) return 0;
    basic::Binary_Reader in(bytes.substr(0, length));
    if (!Read_Body_Line(in, format, line)) return 0;
    return Points_In_World(line.X, line.Y, line.Npts, line.Attr[2] == Kind_Fabric_Frame) ? length : 0;
}

// A layer's bytes as a straight read found them.
struct Straight_Read {
    std::vector<Body_Item> items;
    std::vector<std::size_t> item_ends;     // where each item read whole ends
    bool items_whole = false;               // the item count in range and every item whole
    std::size_t count_at = 0;               // where the line count lies (items_whole)
    std::optional<std::int16_t> stated;     // the line count, when 0 or more
    std::vector<std::size_t> line_starts;   // the line records read whole, in order
    bool lines_whole = false;               // all `stated` of them
    std::size_t end = 0;                    // where the read stopped
};

Straight_Read Read_Straight(std::string_view bytes, std::size_t at, const Body_Format& format) {
    Straight_Read read;
    basic::Binary_Reader in(bytes);
    in.Raw(at);
    const std::int16_t items = in.I16();
    if (!in.Failed() && items >= 0 && items <= Item_Capacity) {
        Body_Item item;
        read.items_whole = true;
        for (int i = 0; i < items && read.items_whole; ++i) {
            read.items_whole = Read_Body_Item(in, format, item);
            if (!read.items_whole) break;
            read.items.push_back(item);
            read.item_ends.push_back(in.Pos());
        }
    }
    if (read.items_whole) {
        read.count_at = in.Pos();
        const std::int16_t lines = in.I16();
        if (!in.Failed() && lines >= 0) read.stated = lines;
    }
    if (read.stated) {
        Body_Line line;
        std::size_t start = in.Pos();
        while (static_cast<int>(read.line_starts.size()) < *read.stated && Read_Body_Line(in, format, line)) {
            read.line_starts.push_back(start);
            start = in.Pos();
        }
        read.lines_whole = static_cast<int>(read.line_starts.size()) == *read.stated;
    }
    read.end = in.Pos();
    return read;
}

// The lines of records found, in order: the first Line_Capacity kept, the others counted.
void Keep_Lines(std::string_view bytes, const std::vector<std::size_t>& starts, const Body_Format& format, Body_Layer& layer) {
    layer.Lines.clear();
    layer.Lines.reserve(std::min<std::size_t>(starts.size(), Line_Capacity));
    Body_Line line;
    for (const std::size_t start : starts) {
        if (layer.Lines.size() == static_cast<std::size_t>(Line_Capacity)) break;
        basic::Binary_Reader in(bytes);
        in.Raw(start);
        Read_Body_Line(in, format, line);
        layer.Lines.push_back(line);
    }
    layer.Lines_Left_Out = static_cast<int>(starts.size() - layer.Lines.size());
}

// The outline items read whole that end at or before `at`.
std::size_t Items_Before(const Straight_Read& read, std::size_t at) {
    std::size_t items = 0;
    while (items < read.item_ends.size() && read.item_ends[items] <= at) ++items;
    return items;
}

// Lines found in a damaged layer, and the count they were bounded by (-1: none was usable).
struct Found_Lines {
    std::vector<std::size_t> starts;
    int stated = -1;
    std::size_t items_before = 0;   // the outline items read whole that end before them
    int runs = 0;
};

// Reads the layer that begins at `at` and takes the bytes to `end`; `last`: no layer follows it.
// True when it was read whole; `at` is then where it ends.
bool Read_Layer(std::string_view bytes, std::size_t& at, const Body_Format& format, Body_End body_end, bool last,
                const std::function<bool(std::size_t)>& ends_there, Body_Layer& layer) {
    const Straight_Read straight = Read_Straight(bytes, at, format);
    const bool clean = straight.lines_whole && (!last || ends_there(straight.end));
    if (clean) {
        layer.Items = straight.items;
        Keep_Lines(bytes, straight.line_starts, format, layer);
        layer.Lines_Stated = *straight.stated;
        layer.Lines_Skipped = 0;
        layer.Items_Skipped = 0;
        layer.Lines_Past_Count = 0;
        at = straight.end;
        return true;
    }

    // Damaged: the records of the layer's bytes to the end of the file are looked for.
    const std::size_t begin = at;
    const std::string_view stretch = bytes.substr(begin);
    const std::size_t shortest = Line_Record_Bytes(format, 1);
    const std::size_t reach = Line_Record_Bytes(format, Point_Capacity);
    Body_Line scratch;
    // A file that holds fewer whole records than its count states was cut or damaged before its
    // end: whatever is left after the last record is what remains of a record. Where the count was
    // read to its end, bytes after the last record mean that it was read from a wrong offset.
    const bool short_of_count = !straight.stated || straight.line_starts.size() < static_cast<std::size_t>(*straight.stated);
    const Record_Split split(
        stretch.size(), shortest / 2, reach,
        [&](std::size_t a) { return Kept_Record_Length(stretch.substr(a), format, scratch); },
        [&](std::size_t a) {
            // After the last record: the trailer of a drawing file; after a layer that is not
            // the last, the layers that follow it.
            return !last || short_of_count || (body_end == Body_End::Trailer && Integer_At(stretch, a) == std::int16_t{-1});
        });

    // Where the straight read took the count and the items to be whole: the lines read before
    // the damage but the last (which may be one read across it: a point count one too small),
    // then the best split from that last one on, never more than the count states.
    // A count past what a layer holds, for more records than the rest of the file has room for,
    // is damaged itself: no count (a count within a layer's capacity that the file is too short
    // for is that of a file cut short).
    std::optional<int> stated;
    if (straight.stated && (*straight.stated <= Line_Capacity ||
                            static_cast<std::size_t>(*straight.stated) * shortest <= bytes.size() - straight.count_at - 2))
        stated = *straight.stated;
    Found_Lines counted;
    if (straight.items_whole) {
        const std::size_t kept = straight.line_starts.empty() ? 0 : straight.line_starts.size() - 1;
        counted.starts.assign(straight.line_starts.begin(), straight.line_starts.begin() + static_cast<long>(kept));
        const std::size_t from = kept < straight.line_starts.size() ? straight.line_starts[kept] : straight.count_at + 2;
        const std::size_t most = stated ? static_cast<std::size_t>(*stated) - kept : 32767;
        for (const Found_Record& r : split.From(from - begin, most, &counted.runs)) counted.starts.push_back(begin + r.at);
        counted.stated = stated.value_or(-1);
        counted.items_before = straight.items.size();
    }
    // Where the count or the items may be damaged themselves (the records behind them then read
    // as anything): the line count as found by the lines behind it, the count that keeps the most
    // lines of the counts that could be one (1 .. Line_Capacity, room for as many records, a
    // record behind it). The record right behind a count may be damaged too (an item and the
    // first line both, the straight read then no use): the lines then begin one record's length
    // of some point count after it,
    // and the count states one more than they can keep. Of counts that keep as many, one with
    // its first record right behind it wins.
    // (Where the straight read took the items whole and the count as one, its first record is
    // where the count says; a count found there with its first record damaged is a false one.)
    const bool counted_usable = straight.items_whole && stated.has_value();
    Found_Lines found;
    int found_keeps = 0;
    bool found_direct = false;
    for (std::size_t q = 0; q + 2 < stretch.size(); ++q) {
        const int count = *Integer_At(stretch, q);
        if (count < 1 || count > Line_Capacity || static_cast<std::size_t>(count) * shortest > stretch.size() - q - 2) continue;
        std::size_t first = q + 2;
        int keeps = std::min(split.Chain_Length(first), count);
        for (int npts = 1; keeps == 0 && count > 1 && !counted_usable && npts <= Point_Capacity; ++npts) {
            const std::size_t after = q + 2 + Line_Record_Bytes(format, npts);
            if (split.Chain_Length(after) > split.Chain_Length(first)) first = after;
        }
        const bool direct = first == q + 2;
        if (!direct) keeps = std::min(split.Chain_Length(first), count - 1);
        if (keeps == 0 || keeps < found_keeps || (keeps == found_keeps && (found_direct || !direct))) continue;
        found_keeps = keeps;
        found_direct = direct;
        found.stated = count;
        found.starts.clear();
        for (const Found_Record& r : split.Chain_From(first, static_cast<std::size_t>(direct ? count : count - 1), &found.runs))
            found.starts.push_back(begin + r.at);
        if (!direct) ++found.runs;
        found.items_before = Items_Before(straight, begin + q);
    }
    // Where nothing could be a count: every whole record, none stated.
    Found_Lines any;
    if (found.starts.empty() && counted.starts.empty() && counted.stated < 0) {
        for (const Found_Record& r : split.From(0, 32767, &any.runs)) any.starts.push_back(begin + r.at);
        if (!any.starts.empty()) any.items_before = Items_Before(straight, any.starts.front());
    }
    const Found_Lines& chosen = !any.starts.empty()                        ? any
                                : found.starts.size() > counted.starts.size() ? found
                                                                              : counted;

    layer.Items.assign(straight.items.begin(), straight.items.begin() + static_cast<long>(chosen.items_before));
    Keep_Lines(bytes, chosen.starts, format, layer);
    layer.Lines_Stated = chosen.stated;
    const int read = static_cast<int>(chosen.starts.size());
    layer.Lines_Skipped = chosen.stated >= 0 ? chosen.stated - read : chosen.runs;
    const int items = std::clamp<int>(Integer_At(bytes, begin).value_or(0), 0, Item_Capacity);
    layer.Items_Skipped = std::max(0, items - static_cast<int>(layer.Items.size()));
    // Whole records after all the count states are no lines of the layer, but their number is
    // told: a count damaged short, or the bytes of a layer that followed, are not all read. (A
    // drawing file's trailer after the last may be followed by what an older file left.)
    layer.Lines_Past_Count = 0;
    if (chosen.stated >= 0 && read == chosen.stated && (read > 0 || &chosen == &counted)) {
        std::size_t end_at = straight.count_at + 2 - begin;
        if (read > 0) {
            const std::size_t last = chosen.starts.back() - begin;
            end_at = last + Kept_Record_Length(stretch.substr(last), format, scratch);
        }
        if (!(body_end == Body_End::Trailer && Integer_At(stretch, end_at) == std::int16_t{-1}))
            layer.Lines_Past_Count = static_cast<int>(split.From(end_at, 32767).size());
    }
    at = bytes.size();
    return false;
}

}  // namespace

Body_Read Read_Body(std::string_view bytes, std::size_t at, const Body_Format& format, Body_End end,
                    Drawing_Body& body, std::int16_t* trailer, bool first_layer_only) {
    body = Drawing_Body{};
    if (trailer) *trailer = -1;
    const std::optional<std::int16_t> stated = Integer_At(bytes, at);
    if (!stated) return Body_Read::Nothing;
    at += 2;
    int layers = *stated;
    // What may follow the body's end (the end of a layer, or a count of none).
    const auto ends_there = [&bytes, end](std::size_t pos) {
        const std::size_t rest = bytes.size() - pos;
        return rest == 0 || (end == Body_End::Trailer && (rest == 2 || Integer_At(bytes, pos) == std::int16_t{-1}));
    };
    if (first_layer_only) {
        layers = 1;
    } else if (layers == 0 && ends_there(at)) {
        if (trailer && at + 2 <= bytes.size()) *trailer = *Integer_At(bytes, at);
        return Body_Read::Whole;
    } else if (layers < 1 || layers > 2) {
        // Every writer writes one layer: a count that can be no count is damage, and the bytes
        // behind it are read as the layer they nearly always are.
        body.Layer_Count_Damaged = true;
        layers = 1;
    }
    bool whole = !body.Layer_Count_Damaged;
    for (int layer = 0; layer < layers; ++layer) {
        body.Layer_Count = static_cast<std::int16_t>(layer + 1);
        // The import reads the first layer of however many: anything may follow it.
        const bool last = layer + 1 == layers && !first_layer_only;
        if (!Read_Layer(bytes, at, format, end, last, ends_there, body.Layers[layer])) {
            whole = false;
            body.Layers_Lost = layers - layer - 1;
            break;
        }
    }
    if (whole) {
        if (trailer && end == Body_End::Trailer && at + 2 <= bytes.size()) *trailer = *Integer_At(bytes, at);
        return Body_Read::Whole;
    }
    return body.Lines_Read() + body.Lines_Left_Out() + body.Lines_Past_Count() > 0 ? Body_Read::Partial : Body_Read::Nothing;
}
