// Distance along a line. On a curve the two line points are found on the evaluated curve by
// their position to 100 units (0.1 mm); a line point with no such curve point takes the
// curve point nearest to it, so the measured stretch always starts and ends on the curve.
#include "commands/measure_along.h"

#include <cmath>
#include <utility>

#include "app/tool_state.h"
#include "core/basic/basic.h"
#include "core/basic/shared_state.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "render/canvas.h"
#include "render/caption.h"
#include "render/draw_state.h"
#include "render/line_render.h"

float Gen_Len2;

namespace {

void Reset_Measure_Along() { Gen_Len2 = 0; }
const basic::Shared_State_Reset measure_along_reset{&Reset_Measure_Along};

constexpr std::int16_t Rubber_Colour = 8;
constexpr std::int16_t Line_Colour_Shown = 15;
constexpr std::int16_t Stretch_Colour = 12;
constexpr std::int16_t End_Mark_Colour = 11;
constexpr float Middle_Mark_Radius = 5;
constexpr float End_Mark_Radius = 12;
constexpr float Match_Grid = 100;

void Work_Segment(float x1, float y1, float x2, float y2, std::int16_t colour) {
    Draw_Colour = colour;
    Draw_Work_Segment(x1, y1, x2, y2);
}

void Mark(float x, float y, float radius, std::int16_t colour) {
    Marker_X = x;
    Marker_Y = y;
    Radius = radius;
    Draw_Colour = colour;
    Draw_Marker();
}

// Index of the point of xs/ys (1..n) nearest (x, y), the first of equals; `none` when no point
// lies within 1e8 units.
int Nearest_Index(const float* xs, const float* ys, int n, float x, float y, int none) {
    int nearest = none;
    double best = 1e8;
    for (int k = 1; k <= n; ++k) {
        const double d = std::hypot(xs[k] - x, ys[k] - y);
        if (d < best) {
            best = d;
            nearest = k;
        }
    }
    return nearest;
}

bool Same_Place(float a, float b) { return basic::Int(a / Match_Grid) == basic::Int(b / Match_Grid); }

// The last curve point at the place of (x, y) to 100 units, else the curve point nearest to it.
int Curve_Index_Of(float x, float y) {
    int found = 0;
    for (int i = 1; i <= Curve_Count; ++i)
        if (Same_Place(Curve_X[i], x) && Same_Place(Curve_Y[i], y)) found = i;
    if (found != 0) return found;
    return Nearest_Index(Curve_X, Curve_Y, Curve_Count, x, y, 0);
}

}  // namespace

int Nearest_Line_Point(int layer, int line, float x, float y) {
    return Nearest_Index(Line_X[layer][line], Line_Y[layer][line], Line_Npts[layer][line], x, y, 1);
}

void Measure_Along_Line() {
    Work_Segment(Pt_X1, Pt_Y1, Pt_X2, Pt_Y2, Rubber_Colour);
    Canvas_Copy_Pen();
    const int layer = Cur_Layer, line = Cur_Line;
    const float* xs = Line_X[layer][line];
    const float* ys = Line_Y[layer][line];
    const int n = Line_Npts[layer][line];
    Cur_Point = static_cast<std::int16_t>(Nearest_Line_Point(layer, line, Mouse_X, Mouse_Y));
    Erase_Line();
    Pen_Width = 1;
    if (Cur_Point < Ref_Point) std::swap(Cur_Point, Ref_Point);

    if (Line_Attr[layer][line][3] != 0) {
        Draw_Colour = Line_Attr[layer][line][0];
        Draw_Line_Core();
        const int s = Ref_Point == 1 ? 1 : Curve_Index_Of(xs[Ref_Point], ys[Ref_Point]);
        const int e = Cur_Point == n ? Curve_Count : Curve_Index_Of(xs[Cur_Point], ys[Cur_Point]);
        for (int i = s; i < e; ++i) Work_Segment(Curve_X[i], Curve_Y[i], Curve_X[i + 1], Curve_Y[i + 1], Stretch_Colour);
        Off_Count[1] = static_cast<std::int16_t>(e - s + 1);
        for (int i = s; i <= e; ++i) {
            Off_X[1][i - s + 1] = Curve_X[i];
            Off_Y[1][i - s + 1] = Curve_Y[i];
        }
    } else {
        Draw_Colour = Line_Colour_Shown;
        Draw_Work_Points(xs, ys, n);
        Off_Count[0] = static_cast<std::int16_t>(Cur_Point - Ref_Point + 1);
        for (int k = Ref_Point; k <= Cur_Point; ++k) {
            Off_X[0][k - Ref_Point + 1] = xs[k];
            Off_Y[0][k - Ref_Point + 1] = ys[k];
        }
        Draw_Colour = Stretch_Colour;
        Draw_Work_Points(Off_X[0], Off_Y[0], Off_Count[0]);
        Off_Count[1] = 0;
    }
    Measure_Tool();
    Measure_Caption();
    Pt_X1 = Pt_X2;
    Pt_Y1 = Pt_Y2;
    Click_Step = 0;
    Rubber_On = 0;

    Canvas_Fill_Solid();
    for (int k = 2; k <= n - 1; ++k) Mark(xs[k], ys[k], Middle_Mark_Radius, Stretch_Colour);
    Draw_Colour = End_Mark_Colour;
    Canvas_Fill_Colour();
    Mark(xs[Ref_Point], ys[Ref_Point], End_Mark_Radius, End_Mark_Colour);
    Mark(xs[Cur_Point], ys[Cur_Point], End_Mark_Radius, End_Mark_Colour);
    Canvas_Fill_Clear();
}
