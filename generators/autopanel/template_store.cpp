#include "generators/autopanel/template_store.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "core/basic/basic.h"
#include "core/basic/binary_io.h"

namespace {

constexpr int Name_Width = 50;

// One slot's new content, taken into the library only when read whole.
struct Read_Slot {
    std::int16_t lines = 0;
    std::vector<Template_Line> line;
};

void Commit(const Read_Slot& read, Template_Slot& slot) {
    slot.Lines = read.lines;
    for (int i = 1; i <= read.lines; ++i) {
        Template_Line& to = slot.At(i);
        const Template_Line& from = read.line[i - 1];
        // Points past the new count keep what the library held before.
        to.Npts = from.Npts;
        for (int k = 1; k <= from.Npts; ++k) {
            to.X[k] = from.X[k];
            to.Y[k] = from.Y[k];
        }
        std::copy_n(from.Attr, 7, to.Attr);
        to.Group = from.Group;
        to.Name = from.Name;
    }
}

bool Valid_Lines(int n) { return n >= 0 && n <= Template_Line_Capacity; }
bool Valid_Points(int m) { return m >= 0 && m <= Template_Point_Capacity; }
// A coordinate a single holds as a finite number.
bool Fits_Single(double v) { return std::fabs(v) <= std::numeric_limits<float>::max(); }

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

std::optional<Read_Slot> Read_Binary_Slot(basic::Binary_Reader& in) {
    Read_Slot r;
    r.lines = in.I16();
    if (in.Failed() || !Valid_Lines(r.lines)) return std::nullopt;
    r.line.resize(r.lines);
    for (Template_Line& l : r.line) {
        for (std::int16_t& a : l.Attr) a = in.I16();
        l.Npts = in.I16();
        if (in.Failed() || !Valid_Points(l.Npts)) return std::nullopt;
        for (int k = 1; k <= l.Npts; ++k) {
            l.X[k] = in.F32();
            l.Y[k] = in.F32();
            // A point that is no finite number only comes from a damaged store; a drawing that
            // took it in could not be opened again.
            if (!std::isfinite(l.X[k]) || !std::isfinite(l.Y[k])) return std::nullopt;
        }
        l.Group = in.F32();
        // The name as stored, blanks kept, so a store read back writes the same bytes.
        l.Name = basic::From_CP932(in.Raw(Name_Width));
        if (in.Failed()) return std::nullopt;
    }
    return r;
}

// ---- exchange text ----

void Put(std::string& out, std::string_view line) {
    out += line;
    out += "\r\n";
}

class Text_Reader {
public:
    explicit Text_Reader(std::string_view text) : lines_(basic::Text_Lines(text)) {}
    // The next line's leading number; nothing at the end of the text.
    std::optional<double> Number() {
        if (next_ >= lines_.size()) return std::nullopt;
        return basic::Val_Or(lines_[next_++], 0);
    }
    // The next number rounded to a 16-bit integer; nothing past 16 bits.
    std::optional<std::int16_t> Integer() {
        const auto v = Number();
        if (!v || !(std::fabs(*v) <= 32767.5)) return std::nullopt;
        const double r = std::nearbyint(*v);  // halves to even
        if (r < -32768 || r > 32767) return std::nullopt;
        return static_cast<std::int16_t>(r);
    }
    std::optional<std::string> Line() {
        if (next_ >= lines_.size()) return std::nullopt;
        return lines_[next_++];
    }

private:
    std::vector<std::string> lines_;
    std::size_t next_ = 0;
};

std::optional<Read_Slot> Read_Text_Slot(Text_Reader& in) {
    Read_Slot r;
    const auto n = in.Integer();
    if (!n || !Valid_Lines(*n)) return std::nullopt;
    r.lines = *n;
    r.line.resize(r.lines);
    for (Template_Line& l : r.line) {
        const auto m = in.Integer();
        if (!m || !Valid_Points(*m)) return std::nullopt;
        l.Npts = *m;
        for (int k = 1; k <= l.Npts; ++k) {
            const auto x = in.Number();
            const auto y = in.Number();
            if (!x || !y || !Fits_Single(*x) || !Fits_Single(*y)) return std::nullopt;
            l.X[k] = static_cast<float>(*x);
            l.Y[k] = static_cast<float>(*y);
        }
        for (std::int16_t& a : l.Attr) {
            const auto v = in.Integer();
            if (!v) return std::nullopt;
            a = *v;
        }
        const auto g = in.Number();
        const auto name = in.Line();
        if (!g || !name) return std::nullopt;
        l.Group = static_cast<float>(*g);
        l.Name = basic::From_CP932(basic::Fixed_Field(basic::From_CP932(*name), Name_Width));
    }
    return r;
}

}  // namespace

std::string Template_Store_Bytes(const Template_Library& library) {
    basic::Binary_Writer out;
    out.I16(1);
    for (int p = 0; p <= Template_Last_Page; ++p)
        for (int s = 1; s <= Template_Last_Slot; ++s) Write_Slot(out, library.Slot(p, s));
    return out.Bytes();
}

bool Template_Store_Read(std::string_view bytes, Template_Library& library, int* slots_whole) {
    if (slots_whole) *slots_whole = 0;
    basic::Binary_Reader in(bytes);
    in.I16();  // the header: a layer count of the writer's, not the drawing's
    if (in.Failed()) return false;
    for (int p = 0; p <= Template_Last_Page; ++p) {
        for (int s = 1; s <= Template_Last_Slot; ++s) {
            const auto slot = Read_Binary_Slot(in);
            if (!slot) return false;
            Commit(*slot, library.Slot(p, s));
            if (slots_whole) ++*slots_whole;
        }
    }
    return true;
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
    Text_Reader in(text);
    for (int p = 1; p <= Template_Last_Page; ++p) {
        for (int s = 1; s <= Template_Last_Slot; ++s) {
            const auto slot = Read_Text_Slot(in);
            if (!slot) return false;
            Commit(*slot, library.Slot(p, s));
        }
    }
    return true;
}
