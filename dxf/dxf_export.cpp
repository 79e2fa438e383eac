#include "dxf/dxf_export.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string_view>

#include "app/file_ui.h"
#include "core/basic/basic.h"
#include "core/basic/paths.h"
#include "core/geometry/angles.h"
#include "core/geometry/spline.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "dxf/ac1032_template.h"
#include "output/out_line.h"
#include "platform/dialogs.h"
#include "render/font.h"

namespace dxf {
namespace {

// Model units (micrometres, Y downwards) to millimetres, Y upwards: the single nearest to
// 0.001, extended-precision arithmetic, the result rounded to single.
constexpr float Mm = 0.001f;
float Mm_X(float x) { return static_cast<float>(static_cast<long double>(x) * Mm); }
// Vertices, spline points, dashes and text strokes.
float Mm_Y(float y) { return static_cast<float>(1.0L - static_cast<long double>(y) * Mm + 850); }
// The LINE of a two-point line lies 0.001 mm above, a TEXT insertion point 0.999 mm below.
float Mm_Y_Line(float y) { return static_cast<float>((1.0L - y) * Mm + 851); }
float Mm_Y_Text(float y) { return static_cast<float>((1.0L - y) * Mm + 850); }

std::string Num(float value) { return basic::Str(value); }

constexpr int First_Handle = 0x100;   // after the short opening's handles 2 and 10
constexpr std::string_view Undefined_Owner = "1F";
constexpr std::int16_t Kind_Text = 98;    // kind codes 98 and 99 are text elements
constexpr int Curve_Flag_Spline = 2;      // a curve read from a DXF SPLINE

bool Is_Text(int line) { return Line_Attr[1][line][2] >= Kind_Text; }

// The curve through the points of `line` into Curve_X/Curve_Y 1..Curve_Count. A curve that
// cannot be evaluated (coinciding points) gives its own points, never a stale buffer.
void Curve_Of_Line(int line) {
    const int n = Line_Npts[1][line];
    for (int k = 1; k <= n; ++k) {
        Ctrl_X[k - 1] = Line_X[1][line][k];
        Ctrl_Y[k - 1] = Line_Y[1][line][k];
    }
    Ctrl_Count = static_cast<std::int16_t>(n - 1);
    const Spline_Outcome outcome = Spline_Evaluate();
    if (outcome == Spline_Outcome::Curve || outcome == Spline_Outcome::Length) return;
    Curve_Count = static_cast<std::int16_t>(n);
    for (int k = 1; k <= n; ++k) {
        Curve_X[k] = Line_X[1][line][k];
        Curve_Y[k] = Line_Y[1][line][k];
    }
}

// A handle: upper-case hexadecimal.
std::string Hex(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%X", static_cast<unsigned>(value));
    return text;
}

// The spline's counts, right-aligned in six places.
std::string Field6(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%6d", value);
    return text;
}

// Appends lines to the file's text, each ended by CR LF.
void Add(std::string& out, std::initializer_list<std::string_view> lines) {
    for (std::string_view line : lines) {
        out += line;
        out += "\r\n";
    }
}

class Entity_Writer {
public:
    Entity_Writer(std::string& out, const Choices& choices, int first_handle)
        : out_(out), choices_(choices), handle_(first_handle) {}

    int Next_Free() const { return handle_; }

    void Entities(int strokes) {
        for (int f = 1; f <= Line_Count[1]; ++f) {
            Cur_Line = static_cast<std::int16_t>(f);
            if (Line_Attr[1][f][1] < 2)
                Plain_Line(f);
            else
                Patterned_Line(f);
        }
        for (int i = 1; i <= strokes; ++i)
            Line(Mm_X(Dxf_X1[i]), Mm_Y(Dxf_Y1[i]), Mm_X(Dxf_X2[i]), Mm_Y(Dxf_Y2[i]));
    }

private:
    void Pair(std::string_view code, std::string_view value) { Add(out_, {code, value}); }
    std::string Handle() { return Hex(handle_++); }

    void Plain_Line(int f) {
        const int n = Line_Npts[1][f];
        const int flag = Line_Attr[1][f][3];
        if (n == 2)
            Line(Mm_X(Line_X[1][f][1]), Mm_Y_Line(Line_Y[1][f][1]), Mm_X(Line_X[1][f][2]),
                 Mm_Y_Line(Line_Y[1][f][2]));
        if (flag == Curve_Flag_Spline) {
            if (choices_.curve_splines && n >= 2) Spline(f);
            return;
        }
        if (n > 2 && !Is_Text(f)) {
            if (choices_.curve_segments && flag != 0) {
                Curve_Of_Line(f);
                Polyline(Curve_X, Curve_Y, Curve_Count);
            } else {
                Polyline(Line_X[1][f], Line_Y[1][f], n);
            }
        }
        if (choices_.text_entities && Is_Text(f)) Text(f);
    }

    // The pieces of the line's pattern (of its evaluated curve for a curve line).
    void Patterned_Line(int f) {
        if (Line_Attr[1][f][3] != 0) Curve_Of_Line(f);
        Out_Line();
        for (int k = 1; k <= Dxf_Count; ++k)
            Line(Mm_X(Aux_X[k][1]), Mm_Y(Aux_Y[k][1]), Mm_X(Aux_X[k][2]), Mm_Y(Aux_Y[k][2]));
    }

    void Line(float x1, float y1, float x2, float y2) {
        Pair("  0", "LINE");
        Pair("  8", "0");
        Pair("  6", "CONTINUOUS");
        Pair(" 10", Num(x1));
        Pair(" 20", Num(y1));
        Pair(" 11", Num(x2));
        Pair(" 21", Num(y2));
    }

    // Degree 3 where the points allow it, lower for two or three points; clamped uniform knots.
    void Spline(int f) {
        const int n = Line_Npts[1][f];
        const int degree = std::min(3, n - 1);
        Pair("  0", "SPLINE");
        Pair("  5", Handle());
        Pair("100", "AcDbEntity");
        Pair("  8", "レイヤー_1");
        Pair(" 62", "     7");
        Pair(" 100", "AcDbSpline");
        Pair("210", "0.0");
        Pair("220", "0.0");
        Pair("230", "1.0");
        Pair(" 70", "      8");
        Pair(" 71", Field6(degree));
        Pair(" 72", Field6(n + degree + 1));
        Pair(" 73", basic::Str(n));
        Pair(" 74", "     0");
        Pair(" 42", "0.00000001");
        Pair(" 43", "0.00000001");
        for (int i = 0; i <= degree; ++i) Pair(" 40", "0.0");
        for (int i = 1; i < n - degree; ++i) Pair(" 40", Num(static_cast<float>(i) / static_cast<float>(n - degree)));
        for (int i = 0; i <= degree; ++i) Pair(" 40", "1.0");
        for (int k = 1; k <= n; ++k) {
            Pair(" 10", Num(Mm_X(Line_X[1][f][k])));
            Pair(" 20", Num(Mm_Y(Line_Y[1][f][k])));
            Pair(" 30", "0.0");
        }
    }

    void Polyline(const float* xs, const float* ys, int n) {
        const std::string owner = Handle();
        Pair("  0", "POLYLINE");
        Pair("  5", owner);
        Pair("330", Undefined_Owner);
        Pair("100", "AcDbEntity");
        Pair("  8", "0");
        Pair("100", "AcDb2dpolyline");
        Pair(" 66", "  1");
        Pair(" 10", "0.0");
        Pair(" 20", "0.0");
        Pair(" 30", "0.0");
        Pair(" 70", "  0");
        for (int k = 1; k <= n; ++k) {
            Pair("  0", "VERTEX");
            Pair("  5", Handle());
            Pair("330", owner);
            Pair("100", "AcDbEntity");
            Pair("  8", "0");
            Pair("100", "AcDbVertex");
            Pair("100", "AcDb2dVertex");
            Pair(" 10", Num(Mm_X(xs[k])));
            Pair(" 20", Num(Mm_Y(ys[k])));
            Pair(" 30", "0.0");
        }
        Pair("  0", "SEQEND");
        Pair("  5", Handle());
        Pair("330", owner);
        Pair("100", "AcDbEntity");
    }

    // Point 1 inserts, point 2 gives the baseline, the distance to point 4 the box height.
    void Text(int f) {
        const float* xs = Line_X[1][f];
        const float* ys = Line_Y[1][f];
        Pair("  0", "TEXT");
        Pair("  5", Handle());
        Pair("330", Undefined_Owner);
        Pair("100", "AcDbEntity");
        Pair("  8", "0");
        Pair("100", "AcDbText");
        Pair(" 10", Num(Mm_X(xs[1])));
        Pair(" 20", Num(Mm_Y_Text(ys[1])));
        Pair(" 30", "0.0");
        Pair(" 40", Num(static_cast<float>(std::hypot(double(xs[4]) - xs[1], double(ys[4]) - ys[1]) / 1200)));
        Pair("  1", Line_Name[1][f]);
        Geo_X1 = xs[1];
        Geo_Y1 = ys[1];
        Geo_X2 = xs[2];
        Geo_Y2 = ys[2];
        Geo_X0 = Geo_X2 - Geo_X1;
        Geo_Y0 = Geo_Y2 - Geo_Y1;
        Vec_Angle();
        Pair(" 50", basic::Str(Angle_Arg));
        Pair("100", "AcDbEntity");
    }

    std::string& out_;
    const Choices& choices_;
    int handle_;
};

// The short opening up to the entities; `seed` is the first handle the file leaves free.
void Short_Opening(std::string& out, bool comment, int seed) {
    const char* g0 = comment ? "  0" : "0";
    const char* g2 = comment ? "  2" : "2";
    const char* g9 = comment ? "  9" : "9";
    Add(out, {"0", "SECTION"});
    if (comment) Add(out, {"999", "Outputted By Brellin Ver.1.0"});
    Add(out, {g2, "HEADER", g9, "$ACADVER", comment ? "  1" : "1", "AC1015", g9, "$DWGCODEPAGE",
              comment ? "  3" : "3", "ANSI_932", g9, "$HANDSEED", comment ? "  5" : "5", Hex(seed), g0, "ENDSEC"});
    Add(out, {"  0", "SECTION", "  2", "TABLES", "  0", "TABLE", "  2", "LAYER", "  5", "2", "330", "0",
                           "100", "AcDbSymbolTable", " 70", "  2", "  0", "LAYER", "  5", "10", "330", "2", "100",
                           "AcDbSymbolTableRecord", "100", "AcDbLayerTableRecord", "  2", "0", " 70", "  0", " 62",
                           "  7", "  6", "CONTINUOUS", "370", " -3", "390", "F", "  0", "ENDTAB", "  0", "ENDSEC"});
}

// The template, its handle seed set to `seed`.
void Template_Opening(std::string& out, int seed) {
    bool seed_next = false;
    for (const Template_Pair& p : AC1032_Template()) {
        Add(out, {p.code, seed_next ? std::string_view(Hex(seed)) : std::string_view(p.value)});
        seed_next = std::string_view(p.code) == "9" && std::string_view(p.value) == "$HANDSEED";
    }
}

int Template_Seed() {
    bool seed_next = false;
    for (const Template_Pair& p : AC1032_Template()) {
        if (seed_next) return static_cast<int>(std::stol(p.value, nullptr, 16));
        seed_next = std::string_view(p.code) == "9" && std::string_view(p.value) == "$HANDSEED";
    }
    return 0;
}

void Resize_Strokes(std::size_t entries) {
    for (auto* list : {&Dxf_X1, &Dxf_Y1, &Dxf_X2, &Dxf_Y2}) list->resize(entries);
}

}  // namespace

int Collect_Text_Strokes() {
    Resize_Strokes(1);
    Cur_Layer = 1;
    int n = 0;
    for (int b = 1; b <= Line_Count[1]; ++b) {
        Cur_Line = static_cast<std::int16_t>(b);
        if (!Is_Text(b)) continue;
        Ref_Line = static_cast<std::int16_t>(b);
        VText_Render();
        for (int c = 1; c <= Text_Len; ++c)
            for (int s = 1; s <= Char_Strokes[c]; ++s)
                for (int j = 1; j < Stroke_Npts[c][s]; ++j) {
                    if (n == Stroke_Capacity) return -1;
                    ++n;
                    Dxf_X1.push_back(Glyph_X[c][s][j]);
                    Dxf_Y1.push_back(Glyph_Y[c][s][j]);
                    Dxf_X2.push_back(Glyph_X[c][s][j + 1]);
                    Dxf_Y2.push_back(Glyph_Y[c][s][j + 1]);
                }
    }
    return n;
}

std::string File_Text(Opening opening, const Choices& choices, int strokes) {
    const int first = opening == Opening::AC1032 ? Template_Seed() : First_Handle;
    std::string entities;
    Add(entities, {"0", "SECTION", "  2", "ENTITIES"});
    Entity_Writer writer(entities, choices, first);
    writer.Entities(strokes);
    Add(entities, {"  0", "ENDSEC", "  0", "EOF"});

    std::string text;
    if (opening == Opening::AC1032)
        Template_Opening(text, writer.Next_Free());
    else
        Short_Opening(text, opening == Opening::Comment, writer.Next_Free());
    return text + entities;
}

std::string File_Bytes(Opening opening, const std::string& text) {
    return opening == Opening::AC1032 ? text : basic::To_CP932(text);
}

Result Export(Opening opening, const Choices& choices) {
    const Cmd_Text before = Cmd_Name;
    Cmd_Name = "DXF";
    Cur_Layer = 1;
    int strokes = 0;
    if (choices.text_strokes) {
        strokes = Collect_Text_Strokes();
        if (strokes < 0) {
            Cmd_Name = before;
            platform::MsgBox(Too_Many_Strokes_Text, platform::vbExclamation, "DXF保存");
            return Result::Too_Many_Strokes;
        }
    }
    const std::string path = file_ui::Ask_File_Name("DXF (*.DXF)|*.dxf", true);
    if (path.empty()) {
        Cmd_Name = before;
        return Result::Cancelled;
    }
    const std::string bytes = File_Bytes(opening, File_Text(opening, choices, strokes));
    Cmd_Name = before;
    if (!basic::Write_File_Atomic(path, bytes)) {
        platform::MsgBox(std::string(Not_Written_Text) + "\r\n" + path, platform::vbExclamation, "DXF保存");
        return Result::Not_Written;
    }
    return Result::Written;
}

}  // namespace dxf
