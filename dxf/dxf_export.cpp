#include "core/model/working_states.h"
#include "dxf/dxf_export.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

#include "app/file_ui.h"
#include "app/save_dialogs.h"
#include "core/basic/basic.h"
#include "core/basic/paths.h"
#include "core/geometry/angles.h"
#include "core/geometry/kernel_math.h"
#include "core/geometry/spline.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "dxf/ac1032_template.h"
#include "dxf/dxf_writer.h"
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

constexpr std::int16_t Kind_Text = 98;    // kind codes 98 and 99 are text elements
constexpr int Curve_Flag_Spline = 2;      // a curve read from a DXF SPLINE

bool Is_Text(int line) { return Line_Attr[1][line][2] >= Kind_Text; }

// The fewest curve points written as a cubic SPLINE; fewer go out as a POLYLINE.
constexpr int Interpolated_Minimum = 4;

// The n >= 4 control points (xs/ys 1..n) of the cubic B-spline with the clamped uniform knots
// of Writer::Knots that passes through the points px/py 1..n, point k at the spline parameter
// of control point k's Greville abscissa. Readers draw such a spline from its control points
// and knots alone, so it follows the program's own curve wherever they draw it. The
// collocation matrix is banded and totally positive: elimination needs no pivoting.
void Interpolating_Control_Points(const float* px, const float* py, int n, float* xs, float* ys) {
    const int spans = n - 3;
    const auto knot = [spans](int i) { return std::clamp(i - 3, 0, spans) / static_cast<double>(spans); };
    constexpr int Band = 3;
    // Row i (point i + 1): the basis functions of control points i - 3 .. i + 3 at its parameter.
    std::vector<std::array<double, 2 * Band + 1>> a(n);
    std::vector<double> bx(n), by(n);
    for (int i = 0; i < n; ++i) {
        const double t = (knot(i + 1) + knot(i + 2) + knot(i + 3)) / 3;
        const int span = std::min(3 + static_cast<int>(t * spans), n - 1);  // knot(span) <= t < knot(span + 1)
        // Cox-de Boor: the four cubic basis functions that are non-zero in the span.
        double basis[4] = {1, 0, 0, 0}, left[4] = {}, right[4] = {};
        for (int d = 1; d <= 3; ++d) {
            left[d] = t - knot(span + 1 - d);
            right[d] = knot(span + d) - t;
            double saved = 0;
            for (int r = 0; r < d; ++r) {
                const double term = basis[r] / (right[r + 1] + left[d - r]);
                basis[r] = saved + right[r + 1] * term;
                saved = left[d - r] * term;
            }
            basis[d] = saved;
        }
        a[i].fill(0);
        for (int r = 0; r <= 3; ++r) a[i][span - 3 + r - i + Band] = basis[r];
        bx[i] = px[i + 1];
        by[i] = py[i + 1];
    }
    for (int k = 0; k < n; ++k)
        for (int i = k + 1; i <= std::min(n - 1, k + Band); ++i) {
            const double m = a[i][k - i + Band] / a[k][Band];
            if (m == 0) continue;
            for (int j = k; j <= std::min(n - 1, k + Band); ++j) a[i][j - i + Band] -= m * a[k][j - k + Band];
            bx[i] -= m * bx[k];
            by[i] -= m * by[k];
        }
    for (int k = n - 1; k >= 0; --k) {
        for (int j = k + 1; j <= std::min(n - 1, k + Band); ++j) {
            bx[k] -= a[k][j - k + Band] * bx[j];
            by[k] -= a[k][j - k + Band] * by[j];
        }
        bx[k] /= a[k][Band];
        by[k] /= a[k][Band];
        xs[k + 1] = static_cast<float>(bx[k]);
        ys[k + 1] = static_cast<float>(by[k]);
    }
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
    Entity_Writer(Writer& out, const Choices& choices) : out_(out), choices_(choices) {}

    void Entities(int strokes) {
        for (int f = 1; f <= Line_Count[1]; ++f) {
            // A line with a point that is not finite has no place in a file: it is left out.
            if (!Line_Finite(1, f)) continue;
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
    void Pair(std::string_view code, std::string_view value) { out_.Pair(code, value); }
    std::string Handle() { return out_.Handle(); }
    void Line(float x1, float y1, float x2, float y2) { out_.Line(x1, y1, x2, y2); }
    void Polyline(const float* xs, const float* ys, int n) {
        out_.Polyline(n, [xs](int k) { return Mm_X(xs[k]); }, [ys](int k) { return Mm_Y(ys[k]); });
    }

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
            if (flag != 0 && (choices_.curve_segments || choices_.curve_splines)) {
                Curve_Of_Line(f);
                if (choices_.curve_splines && Curve_Count >= Interpolated_Minimum)
                    Curve_Spline();
                else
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

    void Spline(int f) { Spline(Line_X[1][f], Line_Y[1][f], Line_Npts[1][f]); }

    // The evaluated curve in the curve buffer as a cubic SPLINE through every one of its points.
    // The evaluation repeats the point where two spans meet: a spline made to pass through the
    // same place twice would stop and kink there, so a point within a hundredth of the mean
    // step of the one kept before it is left out (the last point is always kept).
    void Curve_Spline() {
        const int n = Curve_Count;
        const double step = kernel::Chain_Length(Curve_X, Curve_Y, n) / (n - 1);
        std::vector<float> px(1), py(1);
        for (int k = 1; k <= n; ++k) {
            const bool repeated = px.size() > 1 && kernel::Dist(px.back(), py.back(), Curve_X[k], Curve_Y[k]) < step / 100;
            if (repeated && k < n) continue;
            if (repeated) px.pop_back(), py.pop_back();
            px.push_back(Curve_X[k]);
            py.push_back(Curve_Y[k]);
        }
        const int kept = static_cast<int>(px.size()) - 1;
        if (kept < Interpolated_Minimum) {
            Polyline(Curve_X, Curve_Y, n);
            return;
        }
        std::vector<float> xs(kept + 1), ys(kept + 1);
        Interpolating_Control_Points(px.data(), py.data(), kept, xs.data(), ys.data());
        Spline(xs.data(), ys.data(), kept);
    }

    // Control points xs/ys 1..n (model units): degree 3 where the points allow it, lower for
    // two or three points; clamped uniform knots.
    void Spline(const float* xs, const float* ys, int n) {
        const int degree = Spline_Degree(n);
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
        Pair(" 71", Field(degree, 6));
        Pair(" 72", Field(n + degree + 1, 6));
        Pair(" 73", basic::Str(n));
        Pair(" 74", "     0");
        Pair(" 42", "0.00000001");
        Pair(" 43", "0.00000001");
        out_.Knots(n);
        for (int k = 1; k <= n; ++k) {
            Pair(" 10", Num(Mm_X(xs[k])));
            Pair(" 20", Num(Mm_Y(ys[k])));
            Pair(" 30", "0.0");
        }
    }

    void Text(int f) {
        out_.Text(Mm_X(Line_X[1][f][1]), Mm_Y_Text(Line_Y[1][f][1]), Line_X[1][f], Line_Y[1][f], Line_Name[1][f]);
    }

    Writer& out_;
    const Choices& choices_;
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

// The spline's counts, right-aligned in six places.
std::string Field6(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%6d", value);
    return text;
}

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

namespace {

int First_Handle_Of(Opening opening) { return opening == Opening::AC1032 ? Template_Seed() : First_Handle; }

void Write_Entities(Writer& entities, const Choices& choices, int strokes) {
    entities.Lines({"0", "SECTION", "  2", "ENTITIES"});
    Entity_Writer(entities, choices).Entities(strokes);
    entities.Lines({"  0", "ENDSEC", "  0", "EOF"});
}

// The file made as it is written: the entities go, in the file's code, into a scratch file
// piece by piece, then the opening (whose handle seed follows the entities) and the scratch
// file's bytes into the file. Memory holds a piece at a time, never the file.
bool Write_Made(const std::string& path, Opening opening, int first_handle, const std::function<void(Writer&)>& write) {
    const auto committed = Keep_Gate();
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> scratch(std::tmpfile(), &std::fclose);
    if (!scratch) return false;
    Writer entities(first_handle);
    entities.Spill_To([&](std::string_view text) {
        const std::string bytes = File_Bytes(opening, std::string(text));
        return std::fwrite(bytes.data(), 1, bytes.size(), scratch.get()) == bytes.size();
    });
    write(entities);
    if (!entities.Flush() || std::fflush(scratch.get()) != 0) return false;
    basic::Atomic_File file(path);
    if (!file.Append(File_Bytes(opening, Opening_Text(opening, entities.Next_Free())))) return false;
    std::rewind(scratch.get());
    std::vector<char> piece(1 << 20);
    while (const std::size_t n = std::fread(piece.data(), 1, piece.size(), scratch.get()))
        if (!file.Append(std::string_view(piece.data(), n))) return false;
    return !std::ferror(scratch.get()) && file.Commit(true);
}

}  // namespace

std::string File_Text(Opening opening, const Choices& choices, int strokes) {
    Writer entities(First_Handle_Of(opening));
    Write_Entities(entities, choices, strokes);
    return Opening_Text(opening, entities.Next_Free()) + entities.Text();
}

std::string Opening_Text(Opening opening, int seed) {
    std::string text;
    if (opening == Opening::AC1032)
        Template_Opening(text, seed);
    else
        Short_Opening(text, opening == Opening::Comment, seed);
    return text;
}

std::string File_Bytes(Opening opening, const std::string& text) {
    return opening == Opening::AC1032 ? text : basic::To_CP932(text);
}

namespace {
Result Told(bool written, const std::string& path) {
    if (written) return Result::Written;
    platform::MsgBox(std::string(Not_Written_Text) + "\r\n" + path, platform::vbExclamation, "DXF保存");
    return Result::Not_Written;
}
}  // namespace

Result Write_Or_Tell(const std::string& path, const std::string& bytes) {
    return Told(basic::Write_File_Atomic(path, bytes), path);
}

Result Write_As_Made(const std::string& path, Opening opening, const std::function<void(Writer&)>& write) {
    return Told(Write_Made(path, opening, First_Handle_Of(opening), write), path);
}

Result Export(Opening opening, const Choices& choices) {
    const auto committed = Keep_Gate();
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
    const std::string path = file_ui::Ask_File_Name(std::string(save_dialogs::Dxf), true);
    if (path.empty()) {
        Cmd_Name = before;
        return Result::Cancelled;
    }
    const bool written =
        Write_Made(path, opening, First_Handle_Of(opening), [&](Writer& w) { Write_Entities(w, choices, strokes); });
    Cmd_Name = before;
    return Told(written, path);
}

}  // namespace dxf
