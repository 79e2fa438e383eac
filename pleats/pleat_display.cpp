// The pleat canvas. A model point (X, Y) is drawn at ((X - Pleat_Org_X) * Sub_Scale +
// Pleat_Margin_X, (Y - Pleat_Org_Y) * Sub_Scale + Pleat_Margin_Y) in the canvas's pixels; the
// canvas is square, so its inner width centres the drawing both ways.
#include "pleats/pleat_display.h"

#include "app/tool_state.h"
#include "core/basic/basic.h"
#include "core/geometry/points.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "garment/sub_line_table.h"
#include "pleats/pleat_build.h"
#include "render/canvas.h"
#include "render/draw_state.h"
#include "render/sheet.h"
#include "render/spline_curve.h"

namespace {

// Canvas pixels the larger extent of the drawing takes.
constexpr float Fit_Span = 500.0f;
constexpr int Text_Size = 10;

}  // namespace

float Pleat_Display::Canvas_X(float x) const { return (x - Pleat_Org_X) * Sub_Scale + Pleat_Margin_X; }
float Pleat_Display::Canvas_Y(float y) const { return (y - Pleat_Org_Y) * Sub_Scale + Pleat_Margin_Y; }

// Takes the bounding box of the lines' points and derives origin, margins and the shared Sub_Scale
// from it. A box of 200,000 by 100,000 units gets scale 500 / 200,000 = 0.0025 and covers 500 by
// 250 pixels; with an inner width of 600 the margins are 50 and 175.
void Pleat_Display::Fit(int count, const std::int16_t* npts, const Points* xs, const Points* ys) {
    // The limits start reversed, so with no points both extents come out negative and the early
    // return is taken.
    float min_x = 100000000.0f, min_y = 100000000.0f, max_x = -100000000.0f, max_y = -100000000.0f;
    for (int k = 1; k <= count; ++k) {
        int n = npts[k];
        if (n > Pleat_Point_Capacity) n = Pleat_Point_Capacity;
        for (int p = 1; p <= n; ++p) {
            if (xs[k][p] < min_x) min_x = xs[k][p];
            if (ys[k][p] < min_y) min_y = ys[k][p];
            if (xs[k][p] > max_x) max_x = xs[k][p];
            if (ys[k][p] > max_y) max_y = ys[k][p];
        }
    }
    const float w = max_x - min_x, h = max_y - min_y;
    // A part without extent (or without points) has no scale: the view stays as it was.
    if (!(w > 0.0f || h > 0.0f)) return;
    Pleat_Org_X = min_x;
    Pleat_Org_Y = min_y;
    Sub_Scale = w > h ? Fit_Span / w : Fit_Span / h;
    const float inner = Pu.ScaleWidth();
    Pleat_Margin_X = (inner - Sub_Scale * w) / 2;
    Pleat_Margin_Y = (inner - Sub_Scale * h) / 2;
}

void Pleat_Display::Clear() {
    Pu.Cls();
    Pu.FontSize(Text_Size);
}

// Both branches leave the points in the shared Curve_X and Curve_Y from index 1 and their number
// in Pleat_Disp_Npts, where Disp_lin picks them up; a polyline left there earlier is overwritten.
void Pleat_Display::Line(int n, const float* xs, const float* ys, int colour, bool curve) {
    Draw_Colour = static_cast<std::int16_t>(colour);
    if (n > Pleat_Point_Capacity) n = Pleat_Point_Capacity;
    if (curve) {
        for (int p = 1; p <= n; ++p) {
            Ctrl_X[p - 1] = xs[p];
            Ctrl_Y[p - 1] = ys[p];
        }
        // The control points are stored from index 0, so this is the last index: four points give
        // 3.
        Ctrl_Count = static_cast<std::int16_t>(n - 1);
        Spline_Curve();
        Pleat_Disp_Npts = Curve_Count;
    } else {
        for (int p = 1; p <= n; ++p) {
            Curve_X[p] = xs[p];
            Curve_Y[p] = ys[p];
        }
        Pleat_Disp_Npts = static_cast<std::int16_t>(n);
    }
    Disp_lin();
}

void Pleat_Display::Amount(float value, float x, float y, int colour) {
    // Amounts arrive in model units and are shown in cm: 15,000 becomes 1.5.
    Work_Val = value / Units_Per_Cm;
    Marker_X = x;
    Marker_Y = y;
    Draw_Colour = static_cast<std::int16_t>(colour);
    Disp_数値();
}

void Pleat_Display::Dot(float x, float y, int colour) {
    Marker_X = x;
    Marker_Y = y;
    Draw_Colour = static_cast<std::int16_t>(colour);
    Disp_汎用点();
}

void Pleat_Display::Pen(int width) {
    Work_Int = static_cast<std::int16_t>(width);
    DrawWidth_Q();
}

void Pleat_Display::Disp_GR初期画面(Pleat_Data& d) {
    Fit(d.Pleat_Count, Sub_Npts, Sub_X, Sub_Y);
    Disp_プリーツ初期画面(d);
}

// The object passes itself as the painter, so the drawing comes back through the private overrides
// and uses the view Fit last set.
void Pleat_Display::Disp_プリーツ初期画面(Pleat_Data& d) {
    Draw_Pleat_Start(*this, d.View(), d.Pleat_Count, d.Slash_Settings);
}

void Pleat_Display::プリーツ表示拡大率を算出(Pleat_Data& d) { Fit(d.Pleat_Count, d.Pleat_Npts, d.Pleat_X, d.Pleat_Y); }

// The order matters: the fit measures the pleat lines, so the setup comes first, and the picture
// needs the scale and margins the fit leaves. Mode_Name is set ahead because the amounts and fold
// lines depend on it.
void Pleat_Display::プリーツ_設定画面(Pleat_Data& d) {
    Mode_Name = "値と点を表示する";
    プリーツ_初期設定(d);
    プリーツ表示拡大率を算出(d);
    プリーツ_Disp_完成図形(d);
}

void Pleat_Display::プリーツ_Disp_完成図形(Pleat_Data& d) { Draw_Pleat_Result(*this, d.View(), d.Slash_Settings); }

void Pleat_Display::Disp_lin() {
    // A longer polyline is dropped whole, not cut short; with fewer than two points the loop draws
    // nothing.
    if (Pleat_Disp_Npts > Poly_Capacity) return;
    const long colour = Palette_Colour(Draw_Colour);
    for (int p = 1; p < Pleat_Disp_Npts; ++p)
        Pu.Line(Canvas_X(Curve_X[p]), Canvas_Y(Curve_Y[p]), Canvas_X(Curve_X[p + 1]), Canvas_Y(Curve_Y[p + 1]), colour);
}

void Pleat_Display::Disp_汎用点() {
    const long colour = Palette_Colour(Draw_Colour);
    Pu.FillStyle(platform::vbFSSolid);
    Pu.FillColor(colour);
    Pu.Circle(Canvas_X(Marker_X), Canvas_Y(Marker_Y), Radius, colour);
    // Put back so that shapes drawn later on this box are not filled.
    Pu.FillStyle(platform::vbFSTransparent);
}

void Pleat_Display::Disp_数値() {
    Pu.ForeColor(Palette_Colour(Draw_Colour));
    // Print writes at the box's current position, so both coordinates are set before it.
    Pu.CurrentX(Canvas_X(Marker_X));
    Pu.CurrentY(Canvas_Y(Marker_Y));
    Pu.Print(basic::Str(Work_Val));
}

void Pleat_Display::DrawWidth_Q() {
    // The corrected width stays in the shared Work_Int: 0 becomes 1 and 7 becomes 3.
    if (Work_Int < 1) Work_Int = 1;
    if (Work_Int > 3) Work_Int = 3;
    Pu.DrawWidth(Work_Int);
}
