// The collar window's canvas: its view of the working copy and the drawing of the copy, the
// layer-2 outline and the drafted lines.
#include <algorithm>

#include "app/tool_state.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "garment/sub_line_table.h"
#include "generators/collar/F表衿.h"
#include "render/canvas.h"
#include "render/draw_state.h"
#include "render/sheet.h"
#include "render/spline_curve.h"

namespace {

// Paints the collar canvas: Disp_初期画面 fits the view to the working copy and hands over to
// Disp_main, which clears and repaints everything. Each line takes the same path: Load_Polyline
// puts its points, or the curve evaluated from them, into the shared Curve_X/Curve_Y buffer, and
// Disp_lin maps the first Work_Count of them to the canvas and strokes them in Draw_Colour. Colour
// and pen width must therefore be set beforehand, and loading a line overwrites the one before it.
constexpr float Extent_Start = 100000000.0f;
constexpr float Dot_Radius = 1.2f;
constexpr float Guide_Radius = 4;
constexpr float Guide_Offset = 25000;
constexpr int Grey = 8, Guide_Green = 10, Dot_Cyan = 11, Fill_Red = 12, White = 15;

}  // namespace

// The model point (Col_Org_X, Col_Org_Y) lands on (Col_Scr_X, Col_Scr_Y). With origin 1000, scale
// 0.01 and screen offset 50, x = 3000 lands at 70. Convert is the inverse, so both must change
// together.
float F表衿::Canvas_X(float x) const { return (x - values.Col_Org_X) * Sub_Scale + values.Col_Scr_X; }
float F表衿::Canvas_Y(float y) const { return (y - values.Col_Org_Y) * Sub_Scale + values.Col_Scr_Y; }

void F表衿::Load_Polyline(const float* xs, const float* ys, int n, bool curve) {
    n = std::clamp(n, 0, Poly_Capacity);
    // Control points count from 0, line points from 1: 5 points fill Ctrl_X[0..4] and Ctrl_Count
    // becomes 4, the last index. A curve with too many points for the control arrays falls through
    // to straight segments.
    if (curve && n >= 2 && n - 1 <= Ctrl_Capacity) {
        for (int j = 1; j <= n; ++j) {
            Ctrl_X[j - 1] = xs[j];
            Ctrl_Y[j - 1] = ys[j];
        }
        Ctrl_Count = std::int16_t(n - 1);
        Spline_Curve();
        Work_Count = Curve_Count;
        return;
    }
    for (int j = 1; j <= n; ++j) {
        Curve_X[j] = xs[j];
        Curve_Y[j] = ys[j];
    }
    Work_Count = std::int16_t(n);
}

void F表衿::Disp_lin() {
    const int n = std::clamp<int>(Work_Count, 0, Poly_Capacity);
    if (n < 2) return;
    static float xs[Poly_Capacity + 1], ys[Poly_Capacity + 1];
    for (int j = 1; j <= n; ++j) {
        xs[j] = Canvas_X(Curve_X[j]);
        ys[j] = Canvas_Y(Curve_Y[j]);
    }
    Pu.Polyline(&xs[1], &ys[1], n, Palette_Colour(Draw_Colour));
}

void F表衿::Disp_初期画面() {
    Collar_Values& v = values;
    // Inverted limits let the first point set all four. Without points, width and height come out
    // negative, which the test below takes as empty.
    v.Col_Min_X = v.Col_Min_Y = Extent_Start;
    v.Col_Max_X = v.Col_Max_Y = -Extent_Start;
    for (int k = 1; k <= v.Col_Line_Count; ++k) {
        for (int j = 1; j <= Sub_Npts[k]; ++j) {
            v.Col_Min_X = std::min(v.Col_Min_X, Sub_X[k][j]);
            v.Col_Max_X = std::max(v.Col_Max_X, Sub_X[k][j]);
            v.Col_Min_Y = std::min(v.Col_Min_Y, Sub_Y[k][j]);
            v.Col_Max_Y = std::max(v.Col_Max_Y, Sub_Y[k][j]);
        }
    }
    const float w = v.Col_Max_X - v.Col_Min_X, h = v.Col_Max_Y - v.Col_Min_Y;
    // An empty copy, or one without extent, gives no view: the view stays.
    if (w >= 0 && h >= 0 && (w > 0 || h > 0)) {
        v.Col_Org_X = v.Col_Min_X;
        v.Col_Org_Y = v.Col_Min_Y;
        // The longer side is scaled to Collar_Fit_Units, so the shorter one fits too; the test
        // above keeps this divisor greater than zero.
        Sub_Scale = w > h ? Collar_Fit_Units / w : Collar_Fit_Units / h;
        v.Col_Scr_X = (Pu.ScaleWidth() - Sub_Scale * w) / 2;
        v.Col_Scr_Y = (Pu.ScaleWidth() - Sub_Scale * h) / 2;
    }
    Disp_main();
}

void F表衿::Disp_円() {
    for (int k = 1; k <= values.Col_Line_Count; ++k) {
        Marker_X = Sub_X[k][1];
        Marker_Y = Sub_Y[k][1];
        Pu.FillColor(Palette_Colour(Dot_Cyan));
        Pu.Circle(Canvas_X(Marker_X), Canvas_Y(Marker_Y), Dot_Radius, Palette_Colour(Dot_Cyan));
    }
    // Because of this reset, the first pass in Disp_main paints filled dots, while the second pass
    // and the guide circles are outlines.
    Pu.FillStyle(platform::vbFSTransparent);
}

void F表衿::Disp_main() {
    Collar_Values& v = values;
    Pu.Cls();
    Pu.FillStyle(platform::vbFSSolid);
    Pu.FillColor(Palette_Colour(Fill_Red));
    Pu.DrawWidth(1);
    Draw_Colour = Grey;
    for (int k = 1; k <= v.Col_Line_Count; ++k) {
        Load_Polyline(Sub_X[k], Sub_Y[k], Sub_Npts[k], Sub_Attr[k][3] != 0);
        Disp_lin();
    }
    Disp_円();
    Draw_Colour = White;
    Pu.DrawWidth(2);
    for (int m = 1; m <= std::min<int>(Item_Count[2], Item_Capacity); ++m) {
        Load_Polyline(Item_X[2][m], Item_Y[2][m], Item_Npts[2][m], Item_Attr[2][m][3] != 0);
        Disp_lin();
    }
    Disp_円();
    if (Cmd_Name == "表衿") {
        const int n = std::clamp<int>(Item_Count[2], 0, Sub_Line_Capacity);
        const float d = Sub_Y[n][2] - Sub_Y[n][1];
        Pu.Circle(Canvas_X(Sub_X[2][1] + Guide_Offset), Canvas_Y(Sub_Y[2][1] - 0.3f * d), Guide_Radius,
                  Palette_Colour(Guide_Green));
        Pu.Circle(Canvas_X(Sub_X[2][1] - Guide_Offset), Canvas_Y(Sub_Y[2][1] - 0.4f * d), Guide_Radius,
                  Palette_Colour(Guide_Green));
    }
    Pu.DrawWidth(1);
    for (int k = 1; k <= std::min<int>(v.Col_Draft_Count, Collar_Values::Draft_Lines); ++k) {
        Draw_Colour = v.Col_Draft_Attr[k][0];
        Load_Polyline(v.Col_Draft_X[k], v.Col_Draft_Y[k], v.Col_Draft_Npts[k], v.Col_Draft_Attr[k][3] != 0);
        Disp_lin();
    }
}

void F表衿::Disp_Box() {
    // The first corner is repeated to close the box. Under the xor pen, a second drawing with
    // unchanged Geo corners erases it.
    const float xs[] = {Geo_X1, Geo_X2, Geo_X2, Geo_X1, Geo_X1};
    const float ys[] = {Geo_Y1, Geo_Y1, Geo_Y2, Geo_Y2, Geo_Y1};
    for (int j = 0; j < 5; ++j) {
        Curve_X[j + 1] = xs[j];
        Curve_Y[j + 1] = ys[j];
    }
    Work_Count = 5;
    Draw_Colour = Grey;
    Disp_lin();
}

void F表衿::n_初期化() {
    n_info.BackColor(Palette_Colour(0));
    n_info.Text("");
    Pu.MousePointer(0);
    Cmd_Name.clear();
    Tool_Mode = Collar_Mode_Measure;
    Click_Step = 0;
    Rubber_On = 0;
    Pack_Drag = 0;
    Pu.DrawMode(platform::vbCopyPen);
    Menu_State = "Menu出てます";
}
