// Record layout shared by every file that stores a drawing.
#include "core/files/drawing_layout.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "core/basic/basic.h"
#include "core/files/line_record.h"

float Version_Of(const std::string& record) { return basic::Val_Single(record); }

int Header_Last_Record(float version) {
    if (version == 5.0f) return 500;
    if (version == 3.0f || version == 4.0f) return 100;
    return 50;
}

Body_Format Body_Format_Of(float version) {
    Body_Format format;
    format.Item_Attrs = version >= 4.0f ? 4 : 3;
    format.Group_Values = version > 1.0f;
    return format;
}

void Write_Record(basic::Binary_Writer& out, const std::string& text) { out.Text(text, Header_Width); }

std::string Record_Path(const std::string& record, const std::string& known) {
    if (!known.empty() && basic::Read_Field(basic::Fixed_Field(known, Header_Width)) == record) return known;
    // A cut ends at a character boundary: a cut path fills the record or all but its last byte.
    if (basic::To_CP932(record).size() + 1 >= Header_Width) return std::string();
    return record;
}

namespace {

// An outline item or a line as a body writes it: its points at xs[0..n-1], ys[0..n-1].
struct Item_Record {
    const std::int16_t* attr;
    int n;
    const float* xs;
    const float* ys;
};
struct Line_Record {
    const std::int16_t* attr;
    int n;
    const float* xs;
    const float* ys;
    float group;
    std::string_view name;
};

// Whether a record's points are all finite numbers (n clamped to 0..33 as Points_Finite does).
template <class Record>
bool Finite(const Record& r) {
    return Values_Finite(r.xs, r.ys, std::clamp(r.n, 0, static_cast<int>(Point_Capacity)));
}

void Put_Record(basic::Binary_Writer& out, const Body_Format& format, const Item_Record& item) {
    for (int slot = 0; slot < format.Item_Attrs; ++slot) out.I16(item.attr[slot]);
    out.I16(static_cast<std::int16_t>(item.n));
    if (item.n > 0) out.F32_Pairs(item.xs, item.ys, static_cast<std::size_t>(item.n));
}

void Put_Record(basic::Binary_Writer& out, const Body_Format& format, const Line_Record& line) {
    // The seven attributes and the point count in one growth of the buffer.
    std::int16_t head[8];
    std::copy_n(line.attr, 7, head);
    head[7] = static_cast<std::int16_t>(line.n);
    out.I16s(head, 8);
    if (line.n > 0) out.F32_Pairs(line.xs, line.ys, static_cast<std::size_t>(line.n));
    if (format.Group_Values) out.F32(line.group);
    out.Text(line.name, Line_Name_Width);
}

// `count` records, record k (from 0) given by record_at(k), after their count: a record with a
// point that is not a finite number is left out of every file (the reader would stop at it and
// lose the rest). The records are counted before they are written, so that the bytes before
// them may have gone to the file already (a writer spilling in pieces).
template <class Record_At>
void Write_Records(basic::Binary_Writer& out, const Body_Format& format, int count, Record_At record_at) {
    std::vector<bool> finite(static_cast<std::size_t>(std::max(count, 0)));
    std::int16_t written = 0;
    for (int k = 0; k < count; ++k)
        if (Finite(record_at(k))) {
            finite[static_cast<std::size_t>(k)] = true;
            ++written;
        }
    out.I16(written);
    for (int k = 0; k < count; ++k) {
        if (!finite[static_cast<std::size_t>(k)]) continue;
        Put_Record(out, format, record_at(k));
        out.Piece_Ended();
    }
}

// The layer count 1, then `items` outline items and `lines` lines.
template <class Item_At, class Line_At>
void Write_Body(basic::Binary_Writer& out, const Body_Format& format, int items, Item_At item_at, int lines,
                Line_At line_at) {
    out.I16(1);
    Write_Records(out, format, items, item_at);
    Write_Records(out, format, lines, line_at);
}

Item_Record Layer1_Item(int k) {
    const int item = k + 1;
    return {Item_Attr[1][item], Item_Npts[1][item], Item_X[1][item] + 1, Item_Y[1][item] + 1};
}

}  // namespace

void Write_Layer1_Body(basic::Binary_Writer& out, const Body_Format& format, int point_layer) {
    Write_Body(out, format, Item_Count[1], Layer1_Item, Line_Count[1], [point_layer](int k) {
        const int line = k + 1;
        return Line_Record{Line_Attr[1][line],  Line_Npts[1][line],  Line_X[point_layer][line] + 1,
                           Line_Y[point_layer][line] + 1, Line_Group[1][line], Line_Name[1][line]};
    });
}

void Write_Layer1_Body(basic::Binary_Writer& out, const Body_Format& format, const std::vector<Body_Line>& lines) {
    Write_Body(out, format, Item_Count[1], Layer1_Item, static_cast<int>(lines.size()), [&lines](int k) {
        const Body_Line& line = lines[static_cast<std::size_t>(k)];
        return Line_Record{line.Attr, line.Npts, line.X + 1, line.Y + 1, line.Group, line.Name};
    });
}

void Write_Snapshot_Body(basic::Binary_Writer& out, const Body_Format& format, const Undo_Snapshot& snapshot) {
    // The points of the items follow each other, as do those of each block's lines: where
    // record k's begin (a line's within its block).
    const std::size_t lines = snapshot.Line_Count();
    std::vector<std::size_t> item_at(snapshot.items.size() + 1, 0), line_at(lines + 1, 0);
    for (std::size_t k = 0; k < snapshot.items.size(); ++k) item_at[k + 1] = item_at[k] + static_cast<std::size_t>(snapshot.items[k].npts);
    std::size_t line_points = 0;
    for (std::size_t b = 0, k = 0; b < snapshot.line_blocks.size(); ++b) {
        std::size_t at = 0;
        for (const Undo_Line& line : snapshot.line_blocks[b]->lines) {
            line_at[k++] = at;
            at += static_cast<std::size_t>(line.npts);
        }
        line_points += at;
    }
    // Room for the whole body at once (the most its records can take): grown record by record,
    // the buffer was copied to a new block several times over. A writer that spills its bytes
    // in pieces needs none.
    const std::size_t item_bytes = 2 * static_cast<std::size_t>(format.Item_Attrs) + 2;
    const std::size_t line_bytes = 16 + 4 + Line_Name_Width;
    if (!out.Spilling())
        out.Bytes().reserve(out.Bytes().size() + 6 + snapshot.items.size() * item_bytes + lines * line_bytes +
                            8 * (item_at.back() + line_points));
    Write_Body(
        out, format, static_cast<int>(snapshot.items.size()),
        [&](int k) {
            const Undo_Item& item = snapshot.items[static_cast<std::size_t>(k)];
            const std::size_t at = item_at[static_cast<std::size_t>(k)];
            return Item_Record{item.attr, item.npts, snapshot.item_xs.data() + at, snapshot.item_ys.data() + at};
        },
        static_cast<int>(lines),
        [&](int k) {
            const std::size_t index = static_cast<std::size_t>(k);
            const Undo_Line_Block& block = *snapshot.line_blocks[index / Undo_Block_Lines];
            const Undo_Line& line = block.lines[index % Undo_Block_Lines];
            const std::size_t at = line_at[index];
            return Line_Record{line.attr, line.npts, block.xs.data() + at, block.ys.data() + at, line.group,
                               std::string_view(block.names).substr(line.name_at, line.name_size)};
        });
}

namespace {
// A point that is not a finite number (infinity, NaN) only comes from a damaged file.
bool Read_Points(basic::Binary_Reader& in, std::int16_t& npts, float* x, float* y) {
    npts = in.I16();
    if (in.Failed() || npts < 0 || npts > Point_Capacity) return false;
    for (int p = 1; p <= npts; ++p) {
        x[p] = in.F32();
        y[p] = in.F32();
        if (!std::isfinite(x[p]) || !std::isfinite(y[p])) return false;
    }
    return !in.Failed();
}
}  // namespace

bool Read_Body_Item(basic::Binary_Reader& in, const Body_Format& format, Body_Item& item) {
    for (int slot = 0; slot < format.Item_Attrs; ++slot) item.Attr[slot] = in.I16();
    return Read_Points(in, item.Npts, item.X, item.Y);
}

bool Read_Body_Line(basic::Binary_Reader& in, const Body_Format& format, Body_Line& line) {
    for (auto& slot : line.Attr) slot = in.I16();
    line.Npts = in.I16();
    if (in.Failed() || line.Npts < 0 || line.Npts > Point_Capacity) return false;
    for (int p = 1; p <= line.Npts; ++p) {
        line.X[p] = in.F32();
        line.Y[p] = in.F32();
    }
    line.Group = format.Group_Values ? in.F32() : static_cast<float>(line.Attr[4]);
    const std::string_view name = in.Raw(Line_Name_Width);
    if (in.Failed() || !Name_Field_Is_Text(name)) return false;
    line.Name = basic::Read_Field(name);
    return Line_Record_Sound(line);
}

int Drawing_Body::Lines_Read() const {
    int lines = 0;
    for (int layer = 0; layer < Layer_Count && layer < 2; ++layer) lines += static_cast<int>(Layers[layer].Lines.size());
    return lines;
}

int Drawing_Body::Lines_Skipped() const {
    int lines = 0;
    for (int layer = 0; layer < Layer_Count && layer < 2; ++layer) lines += Layers[layer].Lines_Skipped;
    return lines;
}

int Drawing_Body::Lines_Past_Count() const {
    int lines = 0;
    for (int layer = 0; layer < Layer_Count && layer < 2; ++layer) lines += Layers[layer].Lines_Past_Count;
    return lines;
}

int Drawing_Body::Lines_Left_Out() const {
    int lines = 0;
    for (int layer = 0; layer < Layer_Count && layer < 2; ++layer) lines += Layers[layer].Lines_Left_Out;
    return lines;
}

void Commit_Body_Layer(const Body_Layer& read, int layer, const Body_Format& format) {
    Item_Count[layer] = static_cast<std::int16_t>(read.Items.size());
    int index = 0;
    for (const auto& item : read.Items) {
        ++index;
        for (int slot = 0; slot < format.Item_Attrs; ++slot) Item_Attr[layer][index][slot] = item.Attr[slot];
        Item_Npts[layer][index] = item.Npts;
        for (int p = 1; p <= item.Npts; ++p) {
            Item_X[layer][index][p] = item.X[p];
            Item_Y[layer][index][p] = item.Y[p];
        }
    }
    Line_Count[layer] = static_cast<std::int16_t>(read.Lines.size());
    index = 0;
    for (const auto& line : read.Lines) {
        ++index;
        for (int slot = 0; slot < 7; ++slot) Line_Attr[layer][index][slot] = line.Attr[slot];
        Line_Npts[layer][index] = line.Npts;
        for (int p = 1; p <= line.Npts; ++p) {
            Line_X[layer][index][p] = line.X[p];
            Line_Y[layer][index][p] = line.Y[p];
        }
        Line_Group[layer][index] = line.Group;
        Line_Name[layer][index] = line.Name;
    }
}
