// Record layout shared by every file that stores a drawing.
#include "core/files/drawing_layout.h"

#include <algorithm>
#include <cmath>

#include "core/basic/basic.h"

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

// The layer count 1 and layer 1's outline items. An item or line with a point that is not a
// finite number is left out of every file (the reader would stop at it and lose the rest).
// Each count is written where it belongs once the entries after it are: one look at each.
void Write_Layer1_Items(basic::Binary_Writer& out, const Body_Format& format) {
    out.I16(1);
    const std::size_t count_at = out.Bytes().size();
    out.I16(0);
    std::int16_t items = 0;
    for (int item = 1; item <= Item_Count[1]; ++item) {
        if (!Item_Finite(1, item)) continue;
        ++items;
        for (int slot = 0; slot < format.Item_Attrs; ++slot) out.I16(Item_Attr[1][item][slot]);
        const int n = Item_Npts[1][item];
        out.I16(static_cast<std::int16_t>(n));
        if (n > 0) out.F32_Pairs(Item_X[1][item] + 1, Item_Y[1][item] + 1, static_cast<std::size_t>(n));
    }
    out.I16_At(count_at, items);
}

void Write_Line(basic::Binary_Writer& out, const Body_Format& format, const std::int16_t* attr, int n,
                const float* xs, const float* ys, float group, const std::string& name) {
    for (int slot = 0; slot < 7; ++slot) out.I16(attr[slot]);
    out.I16(static_cast<std::int16_t>(n));
    if (n > 0) out.F32_Pairs(xs + 1, ys + 1, static_cast<std::size_t>(n));
    if (format.Group_Values) out.F32(group);
    out.Text(name, Line_Name_Width);
}

}  // namespace

void Write_Layer1_Body(basic::Binary_Writer& out, const Body_Format& format, int point_layer) {
    Write_Layer1_Items(out, format);
    const std::size_t count_at = out.Bytes().size();
    out.I16(0);
    std::int16_t lines = 0;
    for (int line = 1; line <= Line_Count[1]; ++line) {
        const float* xs = Line_X[point_layer][line];
        const float* ys = Line_Y[point_layer][line];
        if (!Points_Finite(xs, ys, Line_Npts[1][line])) continue;
        ++lines;
        Write_Line(out, format, Line_Attr[1][line], Line_Npts[1][line], xs, ys, Line_Group[1][line], Line_Name[1][line]);
    }
    out.I16_At(count_at, lines);
}

void Write_Layer1_Body(basic::Binary_Writer& out, const Body_Format& format, const std::vector<Body_Line>& lines) {
    Write_Layer1_Items(out, format);
    const std::size_t count_at = out.Bytes().size();
    out.I16(0);
    std::int16_t written = 0;
    for (const Body_Line& line : lines) {
        if (!Points_Finite(line.X, line.Y, line.Npts)) continue;
        ++written;
        Write_Line(out, format, line.Attr, line.Npts, line.X, line.Y, line.Group, line.Name);
    }
    out.I16_At(count_at, written);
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

bool Read_Body_Items(basic::Binary_Reader& in, const Body_Format& format, Body_Layer& layer) {
    const int items = in.I16();
    if (in.Failed() || items < 0 || items > Item_Capacity) return false;
    layer.Items.clear();
    layer.Items.reserve(static_cast<std::size_t>(items));
    for (int i = 1; i <= items; ++i) {
        Body_Item item;
        for (int slot = 0; slot < format.Item_Attrs; ++slot) item.Attr[slot] = in.I16();
        if (!Read_Points(in, item.Npts, item.X, item.Y)) return false;
        layer.Items.push_back(item);
    }
    return true;
}

bool Read_Body_Line(basic::Binary_Reader& in, const Body_Format& format, Body_Line& line) {
    for (auto& slot : line.Attr) slot = in.I16();
    if (!Read_Points(in, line.Npts, line.X, line.Y)) return false;
    line.Group = format.Group_Values ? in.F32() : static_cast<float>(line.Attr[4]);
    line.Name = in.Text(Line_Name_Width);
    return !in.Failed();
}

bool Read_Body_Layer(basic::Binary_Reader& in, const Body_Format& format, Body_Layer& layer) {
    if (!Read_Body_Items(in, format, layer)) return false;
    const int lines = in.I16();
    if (in.Failed() || lines < 0) return false;
    layer.Lines.clear();
    layer.Lines.reserve(static_cast<std::size_t>(std::min(lines, Line_Capacity)));
    layer.Lines_Left_Out = std::max(lines - Line_Capacity, 0);
    Body_Line line;
    for (int i = 1; i <= lines; ++i) {
        if (!Read_Body_Line(in, format, line)) return false;
        if (i <= Line_Capacity) layer.Lines.push_back(line);
    }
    return true;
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
