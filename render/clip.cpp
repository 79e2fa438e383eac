/*
 * Cuts line segments to a rectangle and sends what is left to Printer_Line. Plot_Line either hands
 * the current line to Draw_Work_Poly or, for the printer, passes it segment by segment through
 * Seg_Pts to Clip_Segment. That function clips in the Box registers and copies the result back.
 * Work_Flag carries the outcome and must be cleared before clipping, which only ever sets it to 1.
 */
#include "render/clip.h"

#include "app/tool_state.h"
#include "core/basic/shared_state.h"
#include "core/model/registers.h"
#include "output/out_line.h"
#include "render/canvas.h"
#include "render/draw_state.h"

float Clip_X1, Clip_Y1, Clip_X2, Clip_Y2;
float Seg_Pts[4];

namespace {

void Clip_Reset() {
    Clip_X1 = Clip_Y1 = Clip_X2 = Clip_Y2 = 0;
    for (float& v : Seg_Pts) v = 0;
}
const basic::Shared_State_Reset reset_clip{&Clip_Reset};

// A float crossing point can land a hair outside the boundary it was put on, which could make
// the codes swap forever; a segment still unresolved after this many passes counts as outside.
constexpr int Max_Clip_Passes = 16;

// One bit for each side crossed, so left of xmin and above ymax gives 1 + 8 = 9. A point exactly
// on an edge counts as inside.
std::int16_t Outcode(float x, float y, float xmin, float ymin, float xmax, float ymax) {
    std::int16_t code = 0;
    if (x < xmin) code += 1;
    if (x > xmax) code += 2;
    if (y < ymin) code += 4;
    if (y > ymax) code += 8;
    Clip_Out = code;
    return code;
}

float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

// Cohen-Sutherland on the box registers against xmin..xmax x ymin..ymax.
void Clip_Box(float xmin, float ymin, float xmax, float ymax) {
    for (int pass = 0; pass < Max_Clip_Passes; ++pass) {
        Range_From = Outcode(Box_X1, Box_Y1, xmin, ymin, xmax, ymax);
        Range_To = Outcode(Box_X2, Box_Y2, xmin, ymin, xmax, ymax);
        if (Range_From == 0 && Range_To == 0) {
            Work_Flag = 1;
            return;
        }
        // A shared bit means both ends lie beyond the same side, so nothing is visible. Work_Flag
        // stays as it was, though earlier passes may have moved the Box ends.
        if ((Range_From & Range_To) != 0) return;
        const std::int16_t c = Range_From != 0 ? Range_From : Range_To;
        Cur_Seg = c;
        const double x1 = Box_X1, y1 = Box_Y1, x2 = Box_X2, y2 = Box_Y2;
        const bool first = c == Range_From;
        float x = first ? Box_X1 : Box_X2;
        float y = first ? Box_Y1 : Box_Y2;
        // For a line parallel to an axis only the coordinate along it can need cutting, because an
        // end outside the other way shares its bit with the other end. This also avoids dividing
        // by zero below.
        if (y1 == y2) {
            x = Clamp(x, xmin, xmax);
        } else if (x1 == x2) {
            y = Clamp(y, ymin, ymax);
        } else {
            if (c & 1) {
                x = xmin;
                y = static_cast<float>(y1 + (y2 - y1) * (xmin - x1) / (x2 - x1));
            } else if (c & 2) {
                x = xmax;
                y = static_cast<float>(y1 + (y2 - y1) * (xmax - x1) / (x2 - x1));
            }
            // In a corner region this replaces the x cut, and the next pass finishes the work.
            // With a box of 0..10, (-10, -5)-(10, 15) first moves to (-5, 0), then to (0, 5).
            if (c & 4) {
                y = ymin;
                x = static_cast<float>(x1 + (x2 - x1) * (ymin - y1) / (y2 - y1));
            } else if (c & 8) {
                y = ymax;
                x = static_cast<float>(x1 + (x2 - x1) * (ymax - y1) / (y2 - y1));
            }
        }
        if (first) {
            Box_X1 = x;
            Box_Y1 = y;
        } else {
            Box_X2 = x;
            Box_Y2 = y;
        }
    }
}

}  // namespace

void Clip_Outcode() { Clip_Box(Clip_X1, Clip_Y1, Clip_X2, Clip_Y2); }

// X1 and Y1 must hold the lower bounds here, as the codes compare against them as minimum.
void Clip_Outcode2() { Clip_Box(Geo_X1, Geo_Y1, Geo_X2, Geo_Y2); }

void Clip_Segment() {
    // In this mode the segment goes out unclipped.
    if (Cmd_Name == "セントロニクス接続プロッタ印刷") {
        Printer_Line();
        return;
    }
    Box_X1 = Seg_Pts[0];
    Box_Y1 = Seg_Pts[1];
    Box_X2 = Seg_Pts[2];
    Box_Y2 = Seg_Pts[3];
    Work_Flag = 0;
    Clip_Outcode2();
    if (Work_Flag != 1) return;
    Seg_Pts[0] = Box_X1;
    Seg_Pts[1] = Box_Y1;
    Seg_Pts[2] = Box_X2;
    Seg_Pts[3] = Box_Y2;
    Printer_Line();
}

void Plot_Line() {
    const int n = Line_Npts[Cur_Layer][Cur_Line];
    const auto& xs = Line_X[Cur_Layer][Cur_Line];
    const auto& ys = Line_Y[Cur_Layer][Cur_Line];
    if (Draw_Target != "プリンター") {
        Work_Count = 0;
        for (int i = 2; i <= n; ++i) {
            ++Work_Count;
            Work_X[Work_Count] = xs[i];
            Work_Y[Work_Count] = ys[i];
        }
        Draw_Colour = Line_Attr[Cur_Layer][Cur_Line][0];
        Draw_Work_Poly();
        return;
    }
    // Segments join points i and i + 1 from point 2 on, so a line of five points sends three.
    for (int i = 2; i <= n - 1; ++i) {
        Seg_Pts[0] = xs[i];
        Seg_Pts[1] = ys[i];
        Seg_Pts[2] = xs[i + 1];
        Seg_Pts[3] = ys[i + 1];
        Clip_Segment();
    }
}
