// End marks, symbols and point markers of the line renderer: arrowheads, the fabric frame's
// metre scale, buttons and eyelets, and the markers on a line's points.
#include <algorithm>
#include <cmath>

#include "app/options.h"
#include "core/basic/basic.h"
#include "core/model/registers.h"
#include "platform/picture_box.h"
#include "render/canvas.h"
#include "render/draw_state.h"
#include "render/line_render.h"
#include "render/line_render_detail.h"
#include "render/view.h"

namespace {

constexpr float Pi = 3.1415927f;
constexpr float Degrees_Per_Radian = 57.295776f;

// Direction angle of (dx, dy) as the arrowheads take it, and the side sign.
void Arrow_Direction(float dx, float dy, float& angle, float& sign) {
    if (dx != 0)
        angle = std::atan(dy / dx);
    else
        angle = dy > 0 ? Pi / 2 : (dy < 0 ? -Pi / 2 : 0.0f);
    sign = dx < 0 ? -1.0f : 1.0f;
}

// Wings at tip (x, y), going `dir` (+1 from the start, -1 from the end) along the angle.
void Draw_Arrow(float x, float y, float dx, float dy, float dir, int half) {
    float a, s;
    Arrow_Direction(dx, dy, a, s);
    Work_Flag = static_cast<std::int16_t>(s);
    const float u = a + Arrow_Angle / Degrees_Per_Radian;
    const float w = a - Arrow_Angle / Degrees_Per_Radian;
    const float x1 = x + dir * Arrow_Len * std::cos(u) * s;
    const float y1 = y + dir * Arrow_Len * std::sin(u) * s;
    const float x2 = x + dir * Arrow_Len * std::cos(w) * s;
    const float y2 = y + dir * Arrow_Len * std::sin(w) * s;
    Arrow_Pts[half + 0] = x1;
    Arrow_Pts[half + 1] = y1;
    Arrow_Pts[half + 2] = x2;
    Arrow_Pts[half + 3] = y2;
    Work_Count = 3;
    Work_X[1] = x1;
    Work_Y[1] = y1;
    Work_X[2] = x;
    Work_Y[2] = y;
    Work_X[3] = x2;
    Work_Y[3] = y2;
    // A print only needs the wings; the printer draws them.
    if (Draw_Target != "プリンター") Draw_Work_Poly();
}

// One filled marker of `radius` canvas units.
void Marker(float x, float y, float radius, std::int16_t fill, std::int16_t outline) {
    Marker_X = x;
    Marker_Y = y;
    Radius = radius;
    Draw_Colour = fill;
    Canvas_Fill_Colour();
    Draw_Colour = outline;
    Draw_Marker();
}

// The metre scale of a fabric frame puts a mark every 10 cm along its first side. Only the
// marks whose place lies on the canvas (or within one canvas width of it) are drawn, so the
// work stays bounded for a frame of any size, also one of a damaged drawing.
constexpr float Scale_Step = 100000;   // model units
constexpr double Most_Marks = 100000;  // marks drawn however dense the view makes them

// Marks k = first..last of 0..count lie at origin + k * Scale_Step; `view_off` is the view
// offset along that axis, [low, high] the visible canvas range. False when none is visible.
bool Visible_Marks(float origin, float view_off, double count, float low, float high, int& first, int& last) {
    const double scale = View_Scale;
    const double width = std::fabs(static_cast<double>(high) - low);
    if (!(scale != 0) || !std::isfinite(scale) || !std::isfinite(width) || !(count >= 0)) return false;
    double from = ((low - width) / scale - view_off - origin) / Scale_Step;
    double to = ((high + width) / scale - view_off - origin) / Scale_Step;
    if (from > to) std::swap(from, to);
    from = std::max(std::ceil(from), 0.0);
    to = std::min({std::floor(to), count, from + Most_Marks});
    // Places a billion marks along lie where single precision no longer tells them apart.
    if (!(from <= to) || to > 1e9) return false;
    first = static_cast<int>(from);
    last = static_cast<int>(to);
    return true;
}

}  // namespace

void Disp_Line_Prep() {
    if (!Current_Line_Valid()) return;
    const auto& attr = Line_Attr[Cur_Layer][Cur_Line];
    if (attr[3] == 1) {
        const int n = Curve_Count > Poly_Capacity ? Poly_Capacity : Curve_Count;
        Dir_Count[0] = static_cast<std::int16_t>(n);
        for (int i = 1; i <= n; ++i) {
            Dir_X[0][i] = Curve_X[i];
            Dir_Y[0][i] = Curve_Y[i];
        }
    } else {
        const int n = Current_Npts();
        Dir_Count[0] = static_cast<std::int16_t>(n);
        for (int i = 1; i <= n; ++i) {
            Dir_X[0][i] = Line_X[Cur_Layer][Cur_Line][i];
            Dir_Y[0][i] = Line_Y[Cur_Layer][Cur_Line][i];
        }
    }
    const int kind = attr[2];
    Arrow_Angle = kind == 4 ? 165.0f : 15.0f;
    if (kind == 1 || kind == 2 || kind == 4) Disp_Arrow_Start();
    if (kind == 2 || kind == 3 || kind == 4) Disp_Arrow_End();
}

void Disp_Arrow_Start() {
    if (Dir_Count[0] < 2) return;
    Draw_Arrow(Dir_X[0][1], Dir_Y[0][1], Dir_X[0][2] - Dir_X[0][1], Dir_Y[0][2] - Dir_Y[0][1], 1.0f, 0);
}

void Disp_Arrow_End() {
    const int n = Dir_Count[0];
    if (n < 2) return;
    Draw_Arrow(Dir_X[0][n], Dir_Y[0][n], Dir_X[0][n] - Dir_X[0][n - 1], Dir_Y[0][n] - Dir_Y[0][n - 1],
               -1.0f, 4);
}

void Disp_Line_K11() {
    if (!Current_Line_Valid()) return;
    const int npts = Current_Npts();
    const auto& xs = Line_X[Cur_Layer][Cur_Line];
    const auto& ys = Line_Y[Cur_Layer][Cur_Line];
    const bool erasing = Draw_Colour == Base_Colour;
    const std::int16_t frame = erasing ? 0 : 15;
    const std::int16_t tick = erasing ? 0 : 8;
    if (npts >= 4 && Canvas_Target != nullptr) {
        const bool along_y = xs[1] == xs[2] && ys[2] == ys[3];
        const float extent = along_y ? ys[2] - ys[1] : xs[3] - xs[1];
        // Ticks 1 .. n, a long mark every fifth and a cross line every tenth place from 0.
        const double n = std::floor(extent / Scale_Step) - 1.0;
        const float origin = along_y ? ys[1] : xs[1];
        const float low = along_y ? Canvas_Target->ScaleTop() : Canvas_Target->ScaleLeft();
        const float high = low + (along_y ? Canvas_Target->ScaleHeight() : Canvas_Target->ScaleWidth());
        int first = 0, last = -1;
        if (!Visible_Marks(origin, along_y ? View_OffY : View_OffX, n, low, high, first, last)) last = -1;
        auto mark = [&](float at, float from, float to) {
            if (along_y)
                Draw_Work_Segment(from, ys[1] + at, to, ys[1] + at);
            else
                Draw_Work_Segment(xs[1] + at, from, xs[1] + at, to);
        };
        const float side = along_y ? xs[1] : ys[1];
        const float far_side = along_y ? xs[4] : ys[4];
        for (int i = std::max(first, 1); i <= last; ++i) {
            Draw_Colour = tick;
            mark(i * Scale_Step, side - 30000, side);
        }
        // Places k = i - 1 of i = 1, 6, 11 ... and i = 1, 11, 21 ...
        for (int k = (first + 4) / 5 * 5; k <= last && k + 1 <= n; k += 5) {
            Draw_Colour = frame;
            mark(k * Scale_Step, side - 50000, side);
        }
        for (int k = (first + 9) / 10 * 10; k <= last && k + 1 <= n; k += 10) {
            Draw_Colour = frame;
            mark(k * Scale_Step, side, far_side);
        }
    }
    Draw_Colour = frame;
    Current_Points_To_Work(1);
    Draw_Work_Poly();
}

void Draw_Button_Symbol() {
    if (!Current_Line_Valid()) return;
    const int n = Current_Npts();
    const auto& xs = Line_X[Cur_Layer][Cur_Line];
    const auto& ys = Line_Y[Cur_Layer][Cur_Line];
    auto join = [&](int a, int b) {
        if (a <= n && b <= n) Draw_Work_Segment(xs[a], ys[a], xs[b], ys[b]);
    };
    if (n < 29) {
        join(3, 6);
        join(10, 11);
        join(4, 5);
        join(2, 8);
        return;
    }
    join(8, 22);
    join(1, 15);
    const float cx = (xs[1] + xs[15]) / 2;
    const float cy = (ys[8] + ys[22]) / 2;
    Marker_X = cx;
    Marker_Y = cy;
    Radius = static_cast<float>(std::hypot(xs[15] - xs[1], ys[15] - ys[1])) / 2;
    Draw_Circle();
    if (Line_Attr[Cur_Layer][Cur_Line][2] != 9) return;
    Work_Count = static_cast<std::int16_t>(n - 4);
    for (int i = 1; i <= n - 4; ++i) {
        Work_X[i] = cx + (xs[i] - cx) * 0.625f;
        Work_Y[i] = cy + (ys[i] - cy) * 0.625f;
    }
    Draw_Work_Poly();
}

void Draw_Point_Markers(Marker_Rule rule) {
    if (!Current_Line_Valid()) return;
    const auto& attr = Line_Attr[Cur_Layer][Cur_Line];
    const int n = Current_Npts();
    if (n < 1) return;
    const auto& xs = Line_X[Cur_Layer][Cur_Line];
    const auto& ys = Line_Y[Cur_Layer][Cur_Line];
    const int kind = attr[2];
    const int mode = attr[4];
    Canvas_Fill_Solid();
    switch (rule) {
        case Marker_Rule::Normal: {
            if (kind >= 7) break;
            if (mode < 2 && kind != 1 && kind != 2 && kind != 4) Marker(xs[1], ys[1], 8, 11, 11);
            if (mode == 0) {
                const std::int16_t outline = attr[0] == 12 ? 2 : 12;
                for (int i = 2; i <= n - 1; ++i) Marker(xs[i], ys[i], 5, 12, outline);
            }
            if (mode < 2 && kind != 2 && kind != 3 && kind != 4) Marker(xs[n], ys[n], 8, 11, 11);
            break;
        }
        case Marker_Rule::Fabric: {
            if (kind >= 7 || mode >= 2 || kind == 1 || kind == 2) break;
            Marker(xs[1], ys[1], 8, 11, 3);
            Marker(xs[n], ys[n], 8, 11, 3);
            break;
        }
        case Marker_Rule::Erase: {
            Marker(xs[1], ys[1], 8, Base_Colour, 0);
            for (int i = 2; i <= n - 1; ++i) Marker(xs[i], ys[i], 5, Base_Colour, 0);
            Marker(xs[n], ys[n], 8, Base_Colour, 0);
            break;
        }
    }
    Canvas_Fill_Clear();
}
