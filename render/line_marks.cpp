// End marks, symbols and point markers of the line renderer: arrowheads, the fabric frame's
// metre scale, buttons and eyelets, and the markers on a line's points.
#include <cmath>

#include "app/options.h"
#include "core/basic/basic.h"
#include "core/model/registers.h"
#include "render/canvas.h"
#include "render/draw_state.h"
#include "render/line_render.h"
#include "render/line_render_detail.h"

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
    Draw_Work_Poly();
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
    constexpr float Step = 100000;  // 10 cm
    if (npts >= 4) {
        const bool along_y = xs[1] == xs[2] && ys[2] == ys[3];
        const float extent = along_y ? ys[2] - ys[1] : xs[3] - xs[1];
        const int n = static_cast<int>(basic::Int(extent / Step)) - 1;
        for (int i = 1; i <= n; ++i) {
            Draw_Colour = tick;
            if (along_y)
                Draw_Work_Segment(xs[1] - 30000, ys[1] + i * Step, xs[1], ys[1] + i * Step);
            else
                Draw_Work_Segment(xs[1] + i * Step, ys[1] - 30000, xs[1] + i * Step, ys[1]);
        }
        for (int i = 1; i <= n; i += 5) {
            Draw_Colour = frame;
            const float at = (i - 1) * Step;
            if (along_y)
                Draw_Work_Segment(xs[1] - 50000, ys[1] + at, xs[1], ys[1] + at);
            else
                Draw_Work_Segment(xs[1] + at, ys[1] - 50000, xs[1] + at, ys[1]);
        }
        for (int i = 1; i <= n; i += 10) {
            Draw_Colour = frame;
            const float at = (i - 1) * Step;
            if (along_y)
                Draw_Work_Segment(xs[1], ys[1] + at, xs[4], ys[1] + at);
            else
                Draw_Work_Segment(xs[1] + at, ys[1], xs[1] + at, ys[4]);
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
