// The pleat canvas. A model point (X, Y) is drawn at ((X - Pleat_Org_X) * Sub_Scale +
// Pleat_Margin_X, (Y - Pleat_Org_Y) * Sub_Scale + Pleat_Margin_Y) in the canvas's pixels; the
// canvas is square, so its inner width centres the drawing both ways.
#include "pleats/pleat_display.h"

#include "app/tool_state.h"
#include "core/basic/basic.h"
#include "core/geometry/points.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "finishing/sub_line_table.h"
#include "pleats/pleat_build.h"
#include "render/canvas.h"
#include "render/draw_state.h"
#include "render/sheet.h"
#include "render/spline_curve.h"

namespace {

// Canvas pixels the larger extent of the drawing takes.
constexpr float Fit_Span = 500.0f;
// Where the amounts are printed: left of the slash line's ends, above point 1, below point 2.
constexpr float Amount_Dx = -10000.0f;
constexpr float Amount_Dy = 60000.0f;
constexpr int Text_Size = 10;
constexpr std::int16_t Fold_Colour = 8;

// Colour of a slash line's fold line on the setting screen, by type 1..5 (15 without type).
int Type_Colour(int type) {
    switch (type) {
        case 1: return 11;
        case 2: return 12;
        case 3: return 14;
        case 4: return 10;
        case 5: return 13;
        default: return 15;
    }
}

}  // namespace

float Pleat_Display::Canvas_X(float x) const { return (x - Pleat_Org_X) * Sub_Scale + Pleat_Margin_X; }
float Pleat_Display::Canvas_Y(float y) const { return (y - Pleat_Org_Y) * Sub_Scale + Pleat_Margin_Y; }

void Pleat_Display::Fit(int count, const std::int16_t* npts, const Points* xs, const Points* ys) {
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

void Pleat_Display::Draw_Line(int n, const float* xs, const float* ys, int colour, bool curve) {
    Draw_Colour = static_cast<std::int16_t>(colour);
    if (n > Pleat_Point_Capacity) n = Pleat_Point_Capacity;
    if (curve) {
        for (int p = 1; p <= n; ++p) {
            Ctrl_X[p - 1] = xs[p];
            Ctrl_Y[p - 1] = ys[p];
        }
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

void Pleat_Display::Draw_Segment(float x1, float y1, float x2, float y2, int colour) {
    Draw_Colour = static_cast<std::int16_t>(colour);
    Curve_X[1] = x1;
    Curve_Y[1] = y1;
    Curve_X[2] = x2;
    Curve_Y[2] = y2;
    Pleat_Disp_Npts = 2;
    Disp_lin();
}

void Pleat_Display::Print_Amount(float value, float x, float y, int colour) {
    Work_Val = value / Units_Per_Cm;
    Marker_X = x;
    Marker_Y = y;
    Draw_Colour = static_cast<std::int16_t>(colour);
    Disp_数値();
}

void Pleat_Display::Disp_GR初期画面(Pleat_Data& d) {
    Fit(d.Pleat_Count, Sub_Npts, Sub_X, Sub_Y);
    Disp_プリーツ初期画面(d);
}

void Pleat_Display::Disp_プリーツ初期画面(Pleat_Data& d) {
    Pu.Cls();
    Draw_Target = "プリンター";
    for (int k = 1; k <= d.Pleat_Count; ++k) Draw_Line(Sub_Npts[k], Sub_X[k], Sub_Y[k], Sub_Attr[k][0], Sub_Attr[k][3] != 0);
    Draw_Target = "";
    Pu.FontSize(Text_Size);
    for (int i = 1; i <= d.Slash_Count; ++i) {
        const int s = d.Slash_List[i];
        const float x1 = d.Pleat_X[s][1], y1 = d.Pleat_Y[s][1], x2 = d.Pleat_X[s][2], y2 = d.Pleat_Y[s][2];
        Draw_Segment(x1, y1, x2, y2, Slash_Colour);
        Print_Amount(d.Slash_Settings[i].Set_Top, x1 + Amount_Dx, y1 - Amount_Dy, 14);
        Print_Amount(d.Slash_Settings[i].Set_Bottom, x2 + Amount_Dx, y2 + Amount_Dy, 13);
    }
}

void Pleat_Display::プリーツ表示拡大率を算出(Pleat_Data& d) { Fit(d.Pleat_Count, d.Pleat_Npts, d.Pleat_X, d.Pleat_Y); }

void Pleat_Display::プリーツ_設定画面(Pleat_Data& d) {
    Mode_Name = "値と点を表示する";
    プリーツ_初期設定(d);
    プリーツ表示拡大率を算出(d);
    プリーツ_Disp_完成図形(d);
}

void Pleat_Display::プリーツ_Disp_完成図形(Pleat_Data& d) {
    Pu.Cls();
    Draw_Target = "プリンター";
    for (int k = 1; k <= d.Pleat_Count; ++k)
        Draw_Line(d.Pleat_Npts[k], d.Pleat_X[k], d.Pleat_Y[k], d.Pleat_Attr[k][0], d.Pleat_Attr[k][3] != 0);
    Draw_Target = "";
    for (int i = 1; i <= Line_Count[0]; ++i) Draw_Line(Line_Npts[0][i], Line_X[0][i], Line_Y[0][i], Fold_Colour, false);

    const bool values = Mode_Name == "値と点を表示する";
    Pu.FontSize(Text_Size);
    for (int i = 1; i <= d.Slash_Count; ++i) {
        const int s = d.Slash_List[i];
        const float x1 = d.Pleat_X[s][1], y1 = d.Pleat_Y[s][1], x2 = d.Pleat_X[s][2], y2 = d.Pleat_Y[s][2];
        Draw_Segment(x1, y1, x2, y2, Result_Colour);
        if (values) {
            Print_Amount(d.Slash_Settings[i].Set_Top, x1 + Amount_Dx, y1 - Amount_Dy, 10);
            Print_Amount(d.Slash_Settings[i].Set_Bottom, x2 + Amount_Dx, y2 + Amount_Dy, 11);
        }
    }
    if (!values) return;

    Work_Int = 2;
    DrawWidth_Q();
    for (int i = 1; i <= d.Slash_Count; ++i) {
        const int s = d.Slash_List[i];
        const Slash_Setting& set = d.Slash_Settings[i];
        Geo_X1 = d.Pleat_X[s][1];
        Geo_Y1 = d.Pleat_Y[s][1];
        Geo_X2 = d.Pleat_X[s][2];
        Geo_Y2 = d.Pleat_Y[s][2];
        Dist_Arg = set.Set_Top_Ext;
        Pt_Extend_Back();
        const float ex = Ext_X, ey = Ext_Y;
        Aux_Count[0] = 2;
        Aux_X[0][1] = Geo_X1;
        Aux_Y[0][1] = Geo_Y1;
        Aux_X[0][2] = Geo_X2;
        Aux_Y[0][2] = Geo_Y2;
        Dist_Arg = set.Set_Fold_Len;
        DLX線上に点を追加(d.View());
        const int colour = Type_Colour(set.Set_Type);
        Draw_Segment(ex, ey, d.Pleat_Hit_X, d.Pleat_Hit_Y, colour);
        Radius = 2;
        for (const auto& [x, y] : {std::pair{ex, ey}, std::pair{d.Pleat_Hit_X, d.Pleat_Hit_Y}}) {
            Marker_X = x;
            Marker_Y = y;
            Disp_汎用点();
        }
    }
    Work_Int = 1;
    DrawWidth_Q();
}

void Pleat_Display::Disp_lin() {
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
    Pu.FillStyle(platform::vbFSTransparent);
}

void Pleat_Display::Disp_数値() {
    Pu.ForeColor(Palette_Colour(Draw_Colour));
    Pu.CurrentX(Canvas_X(Marker_X));
    Pu.CurrentY(Canvas_Y(Marker_Y));
    Pu.Print(basic::Str(Work_Val));
}

void Pleat_Display::DrawWidth_Q() {
    if (Work_Int < 1) Work_Int = 1;
    if (Work_Int > 3) Work_Int = 3;
    Pu.DrawWidth(Work_Int);
}
