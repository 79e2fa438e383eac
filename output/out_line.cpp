#include "output/out_line.h"

#include <cmath>

#include "app/options.h"
#include "core/basic/basic.h"
#include "output/plot_serial.h"
#include "platform/printer.h"
#include "app/tool_state.h"
#include "core/basic/shared_state.h"
#include "core/model/tables.h"
#include "render/canvas.h"
#include "render/clip.h"
#include "render/draw_state.h"

float Delta_X, Delta_Y;
std::int16_t Doc_Print;
std::int16_t Dxf_Count;
std::vector<float> Dxf_X1, Dxf_Y1, Dxf_X2, Dxf_Y2;
std::int16_t Tile_Cols, Tile_Rows;
std::int16_t Tile_Sel_Count;
std::int16_t Tile_Sel[Tile_Sel_Capacity + 1];
std::int16_t Logo_Count;
float Logo_X[Logo_Capacity + 1][6];
float Logo_Y[Logo_Capacity + 1][6];
float Plot_Scale;

namespace {

void Out_Line_Reset() {
    Delta_X = Delta_Y = 0;
    Plot_Scale = 0;
    Doc_Print = 0;
    Dxf_Count = 0;
    for (auto* list : {&Dxf_X1, &Dxf_Y1, &Dxf_X2, &Dxf_Y2}) list->clear();
    Tile_Cols = Tile_Rows = Tile_Sel_Count = 0;
    for (auto& v : Tile_Sel) v = 0;
    Logo_Count = 0;
    for (auto& row : Logo_X)
        for (float& v : row) v = 0;
    for (auto& row : Logo_Y)
        for (float& v : row) v = 0;
}
const basic::Shared_State_Reset reset_out_line{&Out_Line_Reset};

// The mark counter is a 16-bit number; a line needing more marks is not drawn.
constexpr double Max_Marks = 32767;

// Sends one piece A-B to the output that the command name selects.
void Out_Piece(float x1, float y1, float x2, float y2) {
    if (Cmd_Name == "分割印刷" || Cmd_Name == "セントロニクス接続プロッタ印刷") {
        Seg_Pts[0] = x1;
        Seg_Pts[1] = y1;
        Seg_Pts[2] = x2;
        Seg_Pts[3] = y2;
        Clip_Segment();
    } else if (Cmd_Name == "PLOT" || Cmd_Name == "分割PLOT") {
        Plot_Count = 2;
        Plot_X[1] = x1;
        Plot_Y[1] = y1;
        Plot_X[2] = x2;
        Plot_Y[2] = y2;
        Plot_Polyline_Serial();
    } else if (Cmd_Name == "DXF") {
        Plot_Count = 2;
        Plot_X[1] = x1;
        Plot_Y[1] = y1;
        Plot_X[2] = x2;
        Plot_Y[2] = y2;
        if (Dxf_Count >= Line_Capacity) return;
        ++Dxf_Count;
        Aux_X[Dxf_Count][1] = x1;
        Aux_Y[Dxf_Count][1] = y1;
        Aux_X[Dxf_Count][2] = x2;
        Aux_Y[Dxf_Count][2] = y2;
    } else {
        Draw_Work_Segment(x1, y1, x2, y2);
    }
}

// The step of the line's pattern: the style's base step lengthened by the pen width.
float Effective_Step(int style, int pen) {
    float s = style == 2 ? Dash_Step1 : Dash_Step2;
    if (pen == 2) s *= 1.5f;
    if (pen == 3) s *= 2.0f;
    if (pen == 4) s *= 2.5f;
    if (style == 2 && Doc_Print == -1) s /= 10.0f;
    return s;
}

float Seg_Len(int k) {
    const double dx = Curve_X[k + 1] - Curve_X[k];
    const double dy = Curve_Y[k + 1] - Curve_Y[k];
    return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

// Whether step c (1-based within the cycle) of a style's cycle is drawn.
bool Step_Drawn(int style, int c) {
    if (style == 2) return c == 1;
    if (style == 3) return c <= 17 || c == 19;
    return c <= 15 || c == 17 || c == 19;
}

// Marks every step along the curve buffer and outputs the drawn steps of the style's cycle.
void Expand_Along(int style, float s) {
    Dxf_Count = 0;
    const int n = Curve_Count > Poly_Capacity ? Poly_Capacity : Curve_Count;
    if (n < 2 || !(s > 0)) return;
    double total = 0;
    for (int k = 1; k < n; ++k) total += Seg_Len(k);
    const double marks = std::nearbyint(total / s);
    if (marks < 1 || marks > Max_Marks) return;
    const int m = static_cast<int>(marks);
    const int cycle = style == 2 ? 2 : 20;
    float ax = Curve_X[1], ay = Curve_Y[1];
    int c = 0, h = 0;
    // The segment a mark falls in only moves forward along the curve: the running length is
    // carried from mark to mark (summed in the same order as from the start each time).
    int next = 1;          // the first segment not yet summed
    float summed = 0;      // the length of segments 1..next - 1
    float before = 0;      // the length of segments 1..h
    for (int d = 1; d <= m; ++d) {
        const float t = static_cast<float>(d) * s;
        while (next < n) {
            const float acc = summed + Seg_Len(next);
            if (t < acc) {
                h = next - 1;
                before = summed;
                break;
            }
            summed = acc;
            ++next;
        }
        const float r = t - before;
        Tmp_E = r;
        float bx = Curve_X[h + 1], by = Curve_Y[h + 1];
        const int to = h + 2 <= n ? h + 2 : n;
        const float len = static_cast<float>(
            std::hypot(Curve_X[to] - Curve_X[h + 1], Curve_Y[to] - Curve_Y[h + 1]));
        if (len > 0) {
            bx = Curve_X[h + 1] + r * (Curve_X[to] - Curve_X[h + 1]) / len;
            by = Curve_Y[h + 1] + r * (Curve_Y[to] - Curve_Y[h + 1]) / len;
        }
        ++c;
        if (Step_Drawn(style, c)) Out_Piece(ax, ay, bx, by);
        if (c == cycle) c = 0;
        ax = bx;
        ay = by;
    }
}

// Dotted straight line: dashes of one step from the first point of every segment.
void Out_Line_Style2(float s) {
    Dxf_Count = 0;
    if (!(s > 0)) return;
    const int n = Curve_Count > Point_Capacity ? Point_Capacity : Curve_Count;
    for (int i = 1; i < n; ++i) {
        const float x = Curve_X[i], y = Curve_Y[i];
        const float dx = Curve_X[i + 1] - x;
        const float dy = Curve_Y[i + 1] - y;
        Dist_Arg = static_cast<float>(std::hypot(dx, dy));
        if (Dist_Arg == 0) continue;
        if (dx != 0) {
            Tmp_A = std::atan(std::fabs(dy / dx));
            const float h = s * std::cos(Tmp_A) * (dx > 0 ? 1.0f : -1.0f);
            const float end = dx - h;
            for (float u = 0; h > 0 ? u <= end : u >= end;) {
                Out_Piece(x + u, y + u * dy / dx, x + u + h, y + (u + h) * dy / dx);
                const float next = u + 2 * h;
                if (next == u) break;  // a step lost in the rounding would never end
                u = next;
            }
        } else {
            const float g = s * (dy > 0 ? 1.0f : -1.0f);
            const float end = Curve_Y[i + 1] - g;
            for (float v = y; g > 0 ? v <= end : v >= end;) {
                Out_Piece(x, v, x, v + g);
                const float next = v + 2 * g;
                if (next == v) break;
                v = next;
            }
        }
    }
}

}  // namespace

void Out_Line() {
    const auto& attr = Line_Attr[Cur_Layer][Cur_Line];
    const bool curve = attr[3] != 0;
    if (!curve) {
        const int n = Line_Npts[Cur_Layer][Cur_Line];
        Curve_Count = static_cast<std::int16_t>(n);
        for (int i = 0; i <= n && i <= Point_Capacity; ++i) {
            Curve_X[i] = Line_X[Cur_Layer][Cur_Line][i];
            Curve_Y[i] = Line_Y[Cur_Layer][Cur_Line][i];
        }
    }
    const int style = attr[1];
    if (style < 2 || style > 4) return;
    const float s = Effective_Step(style, attr[5]);
    if (style == 2 && !curve)
        Out_Line_Style2(s);
    else
        Expand_Along(style, s);
}

void DXF_Append_Segments() {
    // Each value is kept as its seven-digit text gives it back.
    const auto kept = [](float v) { return basic::Val_Single(basic::Str(v)); };
    for (int i = 1; i < Plot_Count && i < Poly_Capacity; ++i) {
        if (Dxf_Count >= Dxf_Segment_Capacity) return;
        ++Dxf_Count;
        for (auto* list : {&Dxf_X1, &Dxf_Y1, &Dxf_X2, &Dxf_Y2}) list->resize(static_cast<std::size_t>(Dxf_Count) + 1);
        Dxf_X1[Dxf_Count] = kept(Plot_X[i] / 1000.0f);
        Dxf_Y1[Dxf_Count] = kept(1.0f - Plot_Y[i] / 1000.0f + 850.0f);
        Dxf_X2[Dxf_Count] = kept(Plot_X[i + 1] / 1000.0f);
        Dxf_Y2[Dxf_Count] = kept(1.0f - Plot_Y[i + 1] / 1000.0f + 850.0f);
    }
}

void Printer_Line() {
    const long colour = Palette_Colour(Draw_Colour);
    if (colour < 0) return;
    platform::The_Printer().Line((Seg_Pts[0] - Delta_X) * Printer_Twips, (Seg_Pts[1] - Delta_Y) * Printer_Twips,
                         (Seg_Pts[2] - Delta_X) * Printer_Twips, (Seg_Pts[3] - Delta_Y) * Printer_Twips,
                         colour);
}
