/*
 * Turns the ordered lines of layer 0 into pen polylines and bridged cutting strokes. Pen_Pass
 * walks the lines and Pen_Line chooses by their attributes what to draw; small helpers load the
 * shared plot buffer and call Send, the output routine of the pass in progress. The cut pass
 * copies each line to the curve buffer and splits its segments with Bridged_Cut. Since the buffers
 * and Cur_Line are global, a shape must be sent before the next is loaded. Points count from 1.
 */
#include "output/cutter_print.h"

#include <algorithm>
#include <cmath>

#include "app/tool_state.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "output/out_line.h"
#include "output/print_command.h"
#include "render/clip.h"
#include "render/draw_state.h"
#include "render/font.h"
#include "render/line_render.h"
#include "render/spline_curve.h"
#include "render/text_elements.h"

namespace {

constexpr int Order_Layer = 0;
constexpr int Cut_Pen = 6;
constexpr int Pens[] = {6, 20, 30, 50};   // slot 5 below 2, 2, 3, 4
constexpr int Mark_Stroke_Points = 28;
constexpr float Ring_Shrink = 0.625f;
constexpr float Lead_Back = 200;          // the cut starts this far back from the first point
constexpr double Piece = 50000;           // 5 cm cut
constexpr double Bridge = 400;            // 0.4 mm left uncut

// Where the pass in progress sends a polyline.
void (*Send)() = &Cutter_Polyline;

// Points beyond Poly_Capacity are dropped. An empty range still calls Send, with a count of 0.
void Polyline(const float* xs, const float* ys, int first, int last) {
    Plot_Count = 0;
    for (int p = first; p <= last && Plot_Count < Poly_Capacity; ++p) {
        ++Plot_Count;
        Plot_X[Plot_Count] = xs[p];
        Plot_Y[Plot_Count] = ys[p];
    }
    Send();
}

void Stroke(double x1, double y1, double x2, double y2) {
    Plot_Count = 2;
    Plot_X[1] = static_cast<float>(x1);
    Plot_Y[1] = static_cast<float>(y1);
    Plot_X[2] = static_cast<float>(x2);
    Plot_Y[2] = static_cast<float>(y2);
    Send();
}

// The curve through points 1..n of the current line into the curve buffer.
void Evaluate_Curve(int n) { Curve_Through(Line_X[Cur_Layer][Cur_Line], Line_Y[Cur_Layer][Cur_Line], n); }

void Mark_Strokes(int kind, int n, bool ring) {
    const auto& xs = Line_X[Cur_Layer][Cur_Line];
    const auto& ys = Line_Y[Cur_Layer][Cur_Line];
    // A small mark is four separate strokes between fixed points, so points up to 11 must be
    // filled whatever n says.
    if (n <= Mark_Stroke_Points) {
        static constexpr int pairs[][2] = {{3, 6}, {10, 11}, {4, 5}, {2, 8}};
        for (const auto& [a, b] : pairs) Stroke(xs[a], ys[a], xs[b], ys[b]);
        return;
    }
    Polyline(xs, ys, 1, n);
    if (kind != 9 || !ring) return;
    // The inner ring about the centre the canvas draws it about.
    const float cx = (xs[1] + xs[15]) / 2, cy = (ys[8] + ys[22]) / 2;
    float rx[Point_Capacity + 1], ry[Point_Capacity + 1];
    // The last four points stay out of the inner ring; a point 80 units from the centre moves to
    // 50.
    for (int p = 1; p <= n - 4; ++p) {
        rx[p] = cx + (xs[p] - cx) * Ring_Shrink;
        ry[p] = cy + (ys[p] - cy) * Ring_Shrink;
    }
    Polyline(rx, ry, 1, n - 4);
}

// The printer's pen for the current line, in black.
void Printer_Pen_Setup() {
    const int slot = Line_Attr[Cur_Layer][Cur_Line][5];
    Draw_Colour = 0;
    // Slot 3 takes Pens[2], which is 30; a slot above 4 leaves the width set for an earlier line.
    if (slot < 2)
        Pen_Width = Pens[0];
    else if (slot <= 4)
        Pen_Width = static_cast<std::int16_t>(Pens[slot - 1]);
    Printer_Draw_Width();
}

void Pen_Line(const Pen_Pass_Rules& rules) {
    const std::int16_t* attr = Line_Attr[Cur_Layer][Cur_Line];
    const int n = std::clamp<int>(Line_Npts[Cur_Layer][Cur_Line], 0, Point_Capacity);
    const int kind = attr[2], style = attr[1];
    if (rules.line_setup) rules.line_setup();

    const bool curve = attr[3] != 0;
    if (curve) {
        Evaluate_Curve(n);
        // Out_Line expects a curve to be in the curve buffer already, which Evaluate_Curve has
        // seen to; straight points it copies there itself.
        if (style == 0)
            Polyline(Curve_X, Curve_Y, 1, std::min<int>(Curve_Count, Poly_Capacity));
        else
            Out_Line();
    } else if (kind >= 0 && kind <= rules.last_line_kind) {
        if (style == 0)
            Polyline(Line_X[Cur_Layer][Cur_Line], Line_Y[Cur_Layer][Cur_Line], 1, n);
        else
            Out_Line();
    }
    if (kind >= 1 && kind <= rules.last_wing_kind) {
        // Fills Arrow_Pts, which the arrowheads callback reads. Kind 4 passes the printer's limit
        // but Arrowheads draws nothing for it.
        Disp_Line_Prep();
        rules.arrowheads();
    }
    // Kind 8 lies above the printer's last_line_kind of 4, so the straight branch has not drawn
    // it; a curved one is already done.
    if (!curve && kind == 8) Polyline(Line_X[Cur_Layer][Cur_Line], Line_Y[Cur_Layer][Cur_Line], 1, n);
    if (kind == 9 || kind == 10) Mark_Strokes(kind, n, rules.eyelet_ring);
    if (kind == 99) {
        Ref_Line = Cur_Line;
        Draw_Text_Elem();
        // Here Text_Len bounds the strokes, all in row 0; for kind 98 it bounds the characters,
        // each with its own strokes.
        for (int k = 1; k <= Text_Len && k <= Glyph_Stroke_Capacity; ++k)
            Polyline(Glyph_X[0][k], Glyph_Y[0][k], 1, std::min<int>(Stroke_Npts[0][k], Glyph_Point_Capacity));
    } else if (kind == 98) {
        Ref_Line = Cur_Line;
        VText_Render();
        for (int c = 1; c <= Text_Len && c <= Glyph_Char_Capacity; ++c)
            for (int s = 1; s <= Char_Strokes[c] && s <= Glyph_Stroke_Capacity; ++s)
                Polyline(Glyph_X[c][s], Glyph_Y[c][s], 1, std::min<int>(Stroke_Npts[c][s], Glyph_Point_Capacity));
    }
}

}  // namespace

void Curve_Through(const float* xs, const float* ys, int n) {
    // Control points count from 0, and Ctrl_Count is the last index: five points fill 0 to 4 and
    // give 4.
    for (int p = 1; p <= n && p - 1 <= Ctrl_Capacity; ++p) {
        Ctrl_X[p - 1] = xs[p];
        Ctrl_Y[p - 1] = ys[p];
    }
    Ctrl_Count = static_cast<std::int16_t>(std::min(n - 1, Ctrl_Capacity));
    Spline_Curve();
}

namespace {
double Sign(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }
}  // namespace

void Bridged_Cut(double ax, double ay, double bx, double by, double piece, double bridge, const Cut_Sink& cut) {
    const double dx = bx - ax, dy = by - ay;
    if (std::hypot(dx, dy) <= piece) {
        cut(ax, ay, bx, by, false);
        return;
    }
    double ex = ax, ey = ay;   // end of the last piece
    if (ax != bx) {
        // This cosine is the share of the length that falls on x: for dx 3 and dy 4 it is 0.6, so
        // a piece of 50000 advances 30000 in x.
        const double c = std::cos(std::atan(std::fabs(dy / dx)));
        const double e = c * Sign(dx) * piece;
        const double step = c * bridge * Sign(dx) + e;
        const double end = dx - e;
        // Only whole pieces are cut here. From x = 0 to 120000 along x, the step is 50400 and the
        // end 70000, giving 0 to 50000 and 50400 to 100400. Running left, step and end change sign
        // and the test turns round.
        for (double w = 0; step > 0 ? w <= end : w >= end; w += step) {
            ex = ax + w + e;
            ey = ay + dy * (w + e) / dx;
            cut(ax + w, ay + dy * w / dx, ex, ey, true);
        }
    } else {
        // A vertical segment has no dy / dx, so it is walked along y, with w an absolute
        // coordinate rather than an offset.
        const double g = piece * Sign(dy);
        const double step = g + bridge * Sign(dy);
        const double end = by - g;
        for (double w = ay; step > 0 ? w <= end : w >= end; w += step) {
            ey = w + g;
            cut(ax, w, ax, ey, true);
        }
    }
    // Starts at the end of the last piece with no bridge between: in the example above, 100400 to
    // 120000.
    cut(ex, ey, bx, by, false);
}

void Cutter_Polyline() {
    // A count of 0 or 1 has no segment and prints nothing.
    for (int i = 1; i < Plot_Count && i < Poly_Capacity; ++i) {
        Seg_Pts[0] = Plot_X[i];
        Seg_Pts[1] = Plot_Y[i];
        Seg_Pts[2] = Plot_X[i + 1];
        Seg_Pts[3] = Plot_Y[i + 1];
        // A printer that fails ends the whole print: the caller reports it and keeps the window.
        Printer_Line();
    }
}

void Cutter_Arrowheads() { Arrowheads(&Cutter_Polyline); }

void Arrowheads(void (*polyline)()) {
    const int kind = Line_Attr[Cur_Layer][Cur_Line][2];
    const int n = std::clamp<int>(Line_Npts[Cur_Layer][Cur_Line], 1, Point_Capacity);
    // Kind 2 sends two heads on this one count, so the callback must leave it at 3.
    Plot_Count = 3;
    if (kind == 1 || kind == 2) {
        Plot_X[1] = Arrow_Pts[0];
        Plot_Y[1] = Arrow_Pts[1];
        Plot_X[2] = Line_X[Cur_Layer][Cur_Line][1];
        Plot_Y[2] = Line_Y[Cur_Layer][Cur_Line][1];
        Plot_X[3] = Arrow_Pts[2];
        Plot_Y[3] = Arrow_Pts[3];
        polyline();
    }
    if (kind == 2 || kind == 3) {
        Plot_X[1] = Arrow_Pts[4];
        Plot_Y[1] = Arrow_Pts[5];
        Plot_X[2] = Line_X[Cur_Layer][Cur_Line][n];
        Plot_Y[2] = Line_Y[Cur_Layer][Cur_Line][n];
        Plot_X[3] = Arrow_Pts[6];
        Plot_Y[3] = Arrow_Pts[7];
        polyline();
    }
}

void Pen_Pass(int cutter_colour, const Pen_Pass_Rules& rules) {
    Cur_Layer = Order_Layer;
    Send = rules.polyline;
    for (int i = 1; i <= std::clamp<int>(Gather_Count, 0, Line_Capacity); ++i) {
        Cur_Line = static_cast<std::int16_t>(i);
        // Cutter_Cut_Pass makes the opposite test, so a given colour sends a line to one pass or
        // the other, not both.
        if (Line_Attr[Order_Layer][i][0] == cutter_colour) continue;
        Pen_Line(rules);
    }
    // The cut pass does not set Send itself, yet its strokes go through it.
    Send = &Cutter_Polyline;
}

void Cutter_Pen_Pass(int cutter_colour) {
    static constexpr Pen_Pass_Rules printer{4, 4, true, &Cutter_Polyline, &Cutter_Arrowheads, &Printer_Pen_Setup};
    Pen_Pass(cutter_colour, printer);
}

void Cutter_Cut_Pass(int cutter_colour) {
    Cur_Layer = Order_Layer;
    for (int i = 1; i <= std::clamp<int>(Gather_Count, 0, Line_Capacity); ++i) {
        if (Line_Attr[Order_Layer][i][0] != cutter_colour) continue;
        Cur_Line = static_cast<std::int16_t>(i);
        Pen_Width = Cut_Pen;
        Printer_Draw_Width();
        Draw_Colour = 0;
        const int n = std::clamp<int>(Line_Npts[Order_Layer][i], 0, Point_Capacity);
        // Without a point there is nothing to move back below.
        if (n < 1) continue;
        if (Line_Attr[Order_Layer][i][3] != 0) {
            Evaluate_Curve(n);
        } else {
            // Working on a copy keeps the shift of the first point out of the stored line.
            Curve_Count = static_cast<std::int16_t>(n);
            for (int p = 1; p <= n; ++p) {
                Curve_X[p] = Line_X[Order_Layer][i][p];
                Curve_Y[p] = Line_Y[Order_Layer][i][p];
            }
        }
        // The shift is diagonal whatever the line's direction: (1000, 1000) becomes (800, 800),
        // about 283 units away.
        Curve_X[1] -= Lead_Back;
        Curve_Y[1] -= Lead_Back;
        // Piece lengths start afresh at every segment, so a curve whose segments are all at most
        // 50000 long is cut without bridges.
        for (int p = 1; p < Curve_Count && p < Poly_Capacity; ++p)
            Bridged_Cut(Curve_X[p], Curve_Y[p], Curve_X[p + 1], Curve_Y[p + 1], Piece, Bridge,
                        [](double x1, double y1, double x2, double y2, bool) { Stroke(x1, y1, x2, y2); });
    }
}
