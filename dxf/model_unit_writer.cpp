// The model-unit dialect: every coordinate in model units shifted by (5, -628), not mirrored;
// imported splines as SPLINEs through their own points, texts always as TEXT, no text strokes.
#include "app/file_ui.h"
#include "app/save_dialogs.h"
#include "core/basic/basic.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "dxf/FormDXF_Out.h"
#include "dxf/dxf_writer.h"
#include "output/out_line.h"

namespace {

constexpr int Curve_Flag_Imported = 9999;
constexpr std::int16_t Kind_Text = 98;

// The sum is formed in extended precision and rounded to single once. A point at (1000, 1000) is
// written as (1005, 372).
float Unit_X(float x) { return static_cast<float>(static_cast<long double>(x) + 5); }
float Unit_Y(float y) { return static_cast<float>(static_cast<long double>(y) - 628); }

// Writes the line's own points as the control points, without evaluating the curve. The caller
// ensures n >= 2.
void Spline(dxf::Writer& file, int f) {
    const int n = Line_Npts[1][f];
    file.Pair("  0", "SPLINE");
    file.Pair("  5", file.Handle());
    file.Pair("330", "1F");
    file.Pair("100", "AcDbEntity");
    file.Pair("  8", "0");
    file.Pair("100", "AcDbSpline");
    file.Pair("210", "0.0");
    file.Pair("220", "0.0");
    file.Pair("230", "1.0");
    file.Pair(" 70", " 8");
    file.Pair(" 71", dxf::Field(dxf::Spline_Degree(n), 3));
    // Must equal the number of knots that Knots writes below: 5 points give degree 3 and 9 knots.
    file.Pair(" 72", dxf::Field(n + dxf::Spline_Degree(n) + 1, 3));
    file.Pair(" 73", basic::Str(n));
    file.Pair(" 74", "  0");
    file.Pair(" 42", "0.0000000001");
    file.Pair(" 43", "0.0000000001");
    file.Pair(" 44", "0.0000000001");
    file.Knots(n);
    for (int k = 1; k <= n; ++k) {
        file.Pair(" 10", basic::Str(Unit_X(Line_X[1][f][k])));
        file.Pair(" 20", basic::Str(Unit_Y(Line_Y[1][f][k])));
        file.Pair(" 30", "0.0");
    }
}

}  // namespace

void FormDXF_Out::JW_DXF() {
    // Kept so that both ways out, the cancelled dialog and the finished export, can put the
    // command name back.
    const Cmd_Text before = Cmd_Name;
    Cmd_Name = "DXF";
    const std::string path = file_ui::Ask_File_Name(std::string(save_dialogs::Dxf), true);
    if (path.empty()) {
        Cmd_Name = before;
        return;
    }
    // No sink is set, so the entities stay in memory until the opening can be put in front of
    // them.
    dxf::Writer file;
    file.Lines({"0", "SECTION", "  2", "ENTITIES"});
    for (int f = 1; f <= Line_Count[1]; ++f) {
        if (!Line_Finite(1, f)) continue;
        Cur_Line = static_cast<std::int16_t>(f);
        const float* xs = Line_X[1][f];
        const float* ys = Line_Y[1][f];
        const int n = Line_Npts[1][f];
        const int flag = Line_Attr[1][f][3];
        if (Line_Attr[1][f][1] >= 2) {
            // The curve has to be in the curve buffer before Out_Line cuts the pattern; its pieces
            // then come back in Aux_X and Aux_Y, entries 1 to Dxf_Count.
            if (flag != 0) dxf::Curve_Of_Line(f);
            Cur_Layer = 1;
            Out_Line();
            for (int k = 1; k <= Dxf_Count; ++k)
                file.Line(Unit_X(Aux_X[k][1]), Unit_Y(Aux_Y[k][1]), Unit_X(Aux_X[k][2]), Unit_Y(Aux_Y[k][2]));
            // A patterned line goes out as its pieces alone, so the solid forms below must not
            // follow.
            continue;
        }
        if (flag == Curve_Flag_Imported) {
            // With the option off the spline is left out altogether; it does not fall back to a
            // POLYLINE.
            if (Op曲線2.Value() && n >= 2) Spline(file, f);
            continue;
        }
        if (n == 2) file.Line(Unit_X(xs[1]), Unit_Y(ys[1]), Unit_X(xs[2]), Unit_Y(ys[2]));
        const bool text = Line_Attr[1][f][2] >= Kind_Text;
        // A line with another curve flag also lands here and is written through its own points,
        // not its evaluated curve.
        if (n >= 3 && !text)
            file.Polyline(n, [xs](int k) { return Unit_X(xs[k]); }, [ys](int k) { return Unit_Y(ys[k]); });
        if (text) file.Text(Unit_X(xs[1]), Unit_Y(ys[1]), xs, ys, Line_Name[1][f]);
    }
    file.Lines({"  0", "ENDSEC", "  0", "EOF"});
    // Built last because the seed is the first handle the entities left unused: after a single
    // polyline of 3 points it is 105 in hexadecimal.
    const std::string text = dxf::Opening_Text(dxf::Opening::Comment, file.Next_Free()) + file.Text();
    // Restored before the write, so the name is already back when a failure brings up the message
    // box.
    Cmd_Name = before;
    dxf::Write_Or_Tell(path, dxf::File_Bytes(dxf::Opening::Comment, text));
}
