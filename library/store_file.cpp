// Reader and writer of the two storage-box files, and the parts-box thumbnails.
#include "library/store_file.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "core/basic/basic.h"
#include "core/basic/paths.h"
#include "core/basic/shared_state.h"
#include "core/geometry/spline.h"
#include "core/model/extents.h"
#include "core/model/registers.h"
#include "drafting/Form2.h"
#include "render/canvas.h"

std::int16_t Store_Count;
std::int16_t Store_Colour[Store_Entry_Capacity + 2];
std::string Store_Name[Store_Entry_Capacity + 2];
std::int16_t Store_Lines[Store_Entry_Capacity + 2];
std::int16_t Store_Npts[Store_Entry_Capacity + 2][Store_Line_Capacity + 1];
float Store_X[Store_Entry_Capacity + 2][Store_Line_Capacity + 1][Store_Point_Capacity + 1];
float Store_Y[Store_Entry_Capacity + 2][Store_Line_Capacity + 1][Store_Point_Capacity + 1];
float Store_Attr[Store_Entry_Capacity + 2][Store_Line_Capacity + 1][Store_Attr_Slots];
float Store_Group[Store_Entry_Capacity + 2][Store_Line_Capacity + 1];
std::string Store_Text[Store_Entry_Capacity + 2][Store_Line_Capacity + 1];

std::int16_t Collar_Count;
std::int16_t Collar_Colour[Collar_Entry_Capacity + 2];
std::string Collar_Name[Collar_Entry_Capacity + 2];
std::int16_t Collar_Lines[Collar_Entry_Capacity + 2];
std::int16_t Collar_Npts[Collar_Entry_Capacity + 2][Collar_Line_Capacity + 1];
float Collar_X[Collar_Entry_Capacity + 2][Collar_Line_Capacity + 1][Store_Point_Capacity + 1];
float Collar_Y[Collar_Entry_Capacity + 2][Collar_Line_Capacity + 1][Store_Point_Capacity + 1];
float Collar_Attr[Collar_Entry_Capacity + 2][Collar_Line_Capacity + 1][Store_Attr_Slots];
float Collar_Group[Collar_Entry_Capacity + 2][Collar_Line_Capacity + 1];
std::string Collar_Text[Collar_Entry_Capacity + 2][Collar_Line_Capacity + 1];

namespace {

constexpr const char* Parts_Box_File = "User\\k.txt";
constexpr const char* Collar_Box_File = "Eri.txt";
constexpr std::string_view Separator = "----------";
constexpr std::string_view End_Mark = "EOF";

// One instance of the storage-box structure: its tables and its capacities.
template <int Entries, int Lines>
struct Box {
    static constexpr int Entry_Capacity = Entries;
    static constexpr int Line_Capacity = Lines;
    std::int16_t& Count;
    std::int16_t (&Colour)[Entries + 2];
    std::string (&Name)[Entries + 2];
    std::int16_t (&Line_Total)[Entries + 2];
    std::int16_t (&Npts)[Entries + 2][Lines + 1];
    float (&X)[Entries + 2][Lines + 1][Store_Point_Capacity + 1];
    float (&Y)[Entries + 2][Lines + 1][Store_Point_Capacity + 1];
    float (&Attr)[Entries + 2][Lines + 1][Store_Attr_Slots];
    float (&Group)[Entries + 2][Lines + 1];
    std::string (&Text)[Entries + 2][Lines + 1];
};

using Parts_Box = Box<Store_Entry_Capacity, Store_Line_Capacity>;
using Collar_Box = Box<Collar_Entry_Capacity, Collar_Line_Capacity>;

Parts_Box Parts() {
    return {Store_Count, Store_Colour, Store_Name, Store_Lines, Store_Npts, Store_X,
            Store_Y,     Store_Attr,   Store_Group, Store_Text};
}

Collar_Box Collars() {
    return {Collar_Count, Collar_Colour, Collar_Name, Collar_Lines, Collar_Npts, Collar_X,
            Collar_Y,     Collar_Attr,   Collar_Group, Collar_Text};
}

template <class B>
void Clear_Box(B box) {
    box.Count = 0;
    for (int e = 0; e < B::Entry_Capacity + 2; ++e) {
        box.Colour[e] = 0;
        box.Name[e].clear();
        box.Line_Total[e] = 0;
        for (int l = 0; l <= B::Line_Capacity; ++l) {
            box.Npts[e][l] = 0;
            std::fill(std::begin(box.X[e][l]), std::end(box.X[e][l]), 0.0f);
            std::fill(std::begin(box.Y[e][l]), std::end(box.Y[e][l]), 0.0f);
            std::fill(std::begin(box.Attr[e][l]), std::end(box.Attr[e][l]), 0.0f);
            box.Group[e][l] = 0;
            box.Text[e][l].clear();
        }
    }
}

void Reset_Boxes() {
    Clear_Box(Parts());
    Clear_Box(Collars());
}
const basic::Shared_State_Reset boxes_reset{&Reset_Boxes};

// Bytes of the UTF-8 character that starts with `lead`.
std::size_t Char_Bytes(unsigned char lead) {
    return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

// A name as the box keeps it: cut or blank-padded to exactly 30 characters.
std::string Name_Field(const std::string& text) {
    std::size_t pos = 0;
    int chars = 0;
    while (chars < Store_Name_Chars && pos < text.size()) {
        pos += Char_Bytes(static_cast<unsigned char>(text[pos]));
        ++chars;
    }
    std::string name = text.substr(0, std::min(pos, text.size()));
    name.append(static_cast<std::size_t>(Store_Name_Chars - chars), ' ');
    return name;
}

// The file's lines, one after the other; reading past the end is a read error.
class Line_Source {
public:
    explicit Line_Source(const std::string& bytes) : lines_(basic::Text_Lines(basic::From_CP932(bytes))) {}
    bool At_End() const { return next_ >= lines_.size(); }
    std::string Next() {
        if (At_End()) throw End_Of_File{};
        return lines_[next_++];
    }
    std::int16_t Integer() { return basic::CInt(basic::Val(Next())); }
    float Single() {
        double value = basic::Val(Next());
        if (!std::isfinite(static_cast<float>(value))) throw basic::Overflow{};
        return static_cast<float>(value);
    }
    struct End_Of_File {};

private:
    std::vector<std::string> lines_;
    std::size_t next_ = 0;
};

// Reads the lines of entry e. The counts are set to what was stored so far at every step, so
// an error or a capacity overrun leaves them matching the points and lines really held.
template <class B>
void Read_Entry(B box, int e, std::int16_t line_count, Line_Source& in) {
    box.Line_Total[e] = 0;
    box.Colour[e] = in.Integer();
    box.Name[e] = Name_Field(in.Next());
    for (int l = 1; l <= line_count; ++l) {
        if (l > B::Line_Capacity) throw Line_Source::End_Of_File{};
        std::int16_t points = in.Integer();
        box.Npts[e][l] = 0;
        box.Line_Total[e] = static_cast<std::int16_t>(l);
        for (int p = 1; p <= points; ++p) {
            if (p > Store_Point_Capacity) throw Line_Source::End_Of_File{};
            box.X[e][l][p] = in.Single();
            box.Y[e][l][p] = in.Single();
            box.Npts[e][l] = static_cast<std::int16_t>(p);
        }
        for (int slot = 0; slot < Store_Attr_Slots; ++slot) box.Attr[e][l][slot] = in.Single();
        box.Group[e][l] = in.Single();
        box.Text[e][l] = in.Next();
    }
}

template <class B>
void Parse_Box(B box, const std::string& bytes) {
    box.Count = 0;
    Line_Source in(bytes);
    int e = 0;
    try {
        while (!in.At_End()) {
            std::string line = in.Next();
            if (line == End_Mark) break;
            if (line == Separator) {
                if (e >= B::Entry_Capacity) break;
                ++e;
                box.Count = static_cast<std::int16_t>(e);
                continue;
            }
            Read_Entry(box, e, basic::CInt(basic::Val(line)), in);
        }
    } catch (const Line_Source::End_Of_File&) {
    } catch (const basic::Overflow&) {
    }
}

// A number as the file holds it: the sign place, the value, one blank.
std::string Number(double value) { return basic::Str(value) + " "; }
std::string Number(float value) { return basic::Str(value) + " "; }

template <class B>
std::string Box_Bytes(B box) {
    std::string out;
    auto put = [&out](const std::string& line) {
        out += basic::To_CP932(line);
        out += "\r\n";
    };
    for (int e = 1; e <= box.Count; ++e) {
        put(std::string(Separator));
        put(Number(static_cast<double>(box.Line_Total[e])));
        put(Number(static_cast<double>(box.Colour[e])));
        put(Name_Field(box.Name[e]));
        for (int l = 1; l <= box.Line_Total[e]; ++l) {
            put(Number(static_cast<double>(box.Npts[e][l])));
            for (int p = 1; p <= box.Npts[e][l]; ++p) {
                put(Number(box.X[e][l][p]));
                put(Number(box.Y[e][l][p]));
            }
            for (int slot = 0; slot < Store_Attr_Slots; ++slot) put(Number(box.Attr[e][l][slot]));
            put(Number(box.Group[e][l]));
            put(box.Text[e][l]);
        }
    }
    put(std::string(End_Mark));
    return out;
}

template <class B>
void Read_Box_File(B box, const char* path) {
    box.Count = 0;
    std::string bytes;
    if (!basic::File_Exists(path) || !basic::Read_File(path, bytes)) return;
    Parse_Box(box, bytes);
}

}  // namespace

std::string Store_File_Bytes() { return Box_Bytes(Parts()); }
void Store_File_Parse(const std::string& bytes) { Parse_Box(Parts(), bytes); }
std::string Collar_File_Bytes() { return Box_Bytes(Collars()); }
void Collar_File_Parse(const std::string& bytes) { Parse_Box(Collars(), bytes); }

void Store_File_Read() { Read_Box_File(Parts(), Parts_Box_File); }
void Collar_File_Read() { Read_Box_File(Collars(), Collar_Box_File); }

void Store_File_Write() {
    basic::Folder_Create("User");
    basic::Write_File_Atomic(Parts_Box_File, Store_File_Bytes());
}

void Collar_File_Write() { basic::Write_File_Atomic(Collar_Box_File, Collar_File_Bytes()); }

void Store_Draw() {
    platform::PictureBox& grid = Form2().PicK;
    grid.Cls();
    const long grey = Palette_Colour(8);
    for (int x = 1; x <= 25; ++x) grid.Line(static_cast<float>(x), 0, static_cast<float>(x), 3, grey);
    for (int y = 1; y <= 2; ++y) grid.Line(0, static_cast<float>(y), 25, static_cast<float>(y), grey);
    grid.FillStyle(platform::vbFSTransparent);

    for (int k = 1; k <= Store_Count; ++k) {
        const int row = (k - 1) / 25 + 1;
        const int column = k - 25 * (row - 1);
        Extents box;
        for (int l = 1; l <= Store_Lines[k]; ++l)
            for (int p = 1; p <= Store_Npts[k][l]; ++p) box.Add(Store_X[k][l][p], Store_Y[k][l][p]);
        if (box.Empty()) continue;  // no points: nothing to draw
        const float w = box.max_x - box.min_x;
        const float h = box.max_y - box.min_y;
        // A figure without extent cannot be scaled: the drawing ends at it.
        if (!(std::max(w, h) > 0)) return;
        const float s = w >= h ? 0.8f / w : 0.8f / h;
        const float cx = static_cast<float>(column) - 0.5f;
        const float cy = static_cast<float>(row) - 0.5f;
        const long colour = Palette_Colour(Store_Colour[k]);
        for (int l = 1; l <= Store_Lines[k]; ++l) {
            const int n = Store_Npts[k][l];
            const bool curve = Store_Attr[k][l][3] != 0;
            if (curve && n < 3) continue;
            const float* xs = Store_X[k][l];
            const float* ys = Store_Y[k][l];
            int last = n;
            if (curve) {
                Spline_Of_Points(xs, ys, n);
                xs = Curve_X;
                ys = Curve_Y;
                last = Curve_Count;
            }
            for (int p = 1; p < last; ++p)
                grid.Line(s * xs[p] + cx, s * ys[p] + cy, s * xs[p + 1] + cx, s * ys[p + 1] + cy,
                          colour);
        }
    }
}
