/*
 * Offsets a polyline segment by segment, joins the pieces at their crossings, picks the side
 * nearest the mouse, and rebuilds the joined curves of outline items. Data travels through shared
 * registers: Offset_Seg leaves side points in Pt_X1..Pt_Y4, Offset_Seg_Into files them in the
 * OffSeg tables, and Join_Side turns those into auxiliary polylines. Since the registers are
 * reused at each step, results must be stored before the next call. Points, segments and items are
 * numbered from 1.
 */
#include "core/geometry/offset.h"

#include <cmath>

#include "core/geometry/angles.h"
#include "core/geometry/curve_buf_offset.h"
#include "core/geometry/kernel_math.h"
#include "core/geometry/spline.h"
#include "core/model/registers.h"
#include "core/model/tables.h"

namespace {

// Outline items with trace polylines of their own, and points of an item curve.
constexpr int Max_Rebuilt_Items = Off_Poly_Count - 1;
constexpr int Max_Item_Curve_Points = Point_Capacity;

// One side of the offset: each corner moves to the crossing of the neighbouring offset
// segments (start points sx/sy, end points ex/ey per segment), then the side becomes
// auxiliary polyline p of n points.
void Join_Side(float* sx, float* sy, float* ex, float* ey, int p, int n) {
    // n points make n - 1 segments and n - 2 corners; with n = 2 there is no corner and the offset
    // segment is taken as it is.
    for (int j = 1; j <= n - 2; ++j) {
        Geo_X1 = sx[j]; Geo_Y1 = sy[j];
        Geo_X2 = ex[j]; Geo_Y2 = ey[j];
        Geo_X3 = sx[j + 1]; Geo_Y3 = sy[j + 1];
        Geo_X4 = ex[j + 1]; Geo_Y4 = ey[j + 1];
        Line_Intersect();
        // The crossing ends segment j and starts segment j + 1. The next pass uses this moved
        // start, which still lies on the same offset line apart from rounding.
        ex[j] = sx[j + 1] = Pt_X2;
        ey[j] = sy[j + 1] = Pt_Y2;
    }
    for (int j = 1; j <= n - 1; ++j) {
        Aux_X[p][j] = sx[j];
        Aux_Y[p][j] = sy[j];
    }
    Aux_X[p][n] = ex[n - 1];
    Aux_Y[p][n] = ey[n - 1];
}

// Offsets every segment of trace polyline 0 and joins the sides into auxiliary polylines 1
// (right-hand side, P1..P4) and 2 (left-hand side, P2..P3); n = number of points.
void Offset_Both_Sides(int n) {
    // Offset_Seg writes the side points only in mode 2, and 90 degrees makes Offset_W the
    // perpendicular distance.
    Offset_Mode = 2;
    Arrow_Angle = 90.0f;
    // Offset_Seg also sets Work_Idx, to the vertex it is given; the loop advances properly only
    // because that vertex is the counter itself.
    for (Work_Idx = 1; Work_Idx <= n - 1; ++Work_Idx) {
        Offset_Seg_Into(Work_Idx, Work_Idx);
    }
    // Right-hand side P1 -> P4, left-hand side P2 -> P3.
    Join_Side(OffSeg_X1, OffSeg_Y1, OffSeg_X4, OffSeg_Y4, 1, n);
    // At 90 degrees v- is the opposite of v+, so P4 = E - v- lies on the side of P1 = S + v+, and
    // P3 on that of P2.
    Join_Side(OffSeg_X2, OffSeg_Y2, OffSeg_X3, OffSeg_Y3, 2, n);
}

void Copy_Aux(int from, int to) {
    Aux_Count[to] = Aux_Count[from];
    for (int k = 0; k <= Poly_Capacity; ++k) {
        Aux_X[to][k] = Aux_X[from][k];
        Aux_Y[to][k] = Aux_Y[from][k];
    }
}

bool Offset_Input_Ok(int n) { return n >= 2 && n <= Poly_Capacity; }

// A layer or line number outside the tables counts as a straight line.
bool Line_Is_Curve(int layer, int line) {
    if (layer < 0 || layer >= Layer_Capacity || line < 0 || line > Line_Capacity) return false;
    return Line_Attr[layer][line][3] != 0;
}

}  // namespace

// Example: S (0, 0), E (10, 0), width 2 and 90 degrees give v+ = (0, 2), so P1 = (0, 2), P4 = (10,
// 2), P2 = (0, -2), P3 = (10, -2).
void Offset_Seg() {
    const int v = Offset_Vertex;
    // Nothing is written here, so Pt_X1..Pt_Y4 keep their earlier values; Offset_Input_Ok keeps
    // the vertices of Offset_Both_Sides within range.
    if (v < 0 || v + 1 > Poly_Capacity) return;
    Work_Idx = static_cast<std::int16_t>(v);
    const float sx = Off_X[0][v], sy = Off_Y[0][v];
    const float ex = Off_X[0][v + 1], ey = Off_Y[0][v + 1];
    Seg_X1 = sx; Seg_Y1 = sy; Seg_X2 = ex; Seg_Y2 = ey;
    const float dx = ex - sx;
    const float dy = ey - sy;
    double theta;
    // The arctangent covers only directions towards +X; Work_Flag below supplies the sign for the
    // others. A vertical segment would divide by zero, and a zero-length one gets angle 0.
    if (dx != 0.0f) {
        theta = std::atan(static_cast<double>(dy) / dx);
    } else {
        theta = dy > 0.0f ? kernel::Half_Pi : (dy < 0.0f ? -kernel::Half_Pi : 0.0);
    }
    const double alpha = Arrow_Angle / kernel::Deg_Per_Rad;
    Seg_Angle = theta;
    Seg_Angle_Plus = theta + alpha;
    const double theta_minus = theta - alpha;
    // Segments running towards -X turn their side vectors round.
    Work_Flag = dx < 0.0f ? -1 : 1;
    const double w = static_cast<double>(Offset_W) * Work_Flag;
    const float plus_x = static_cast<float>(w * std::cos(Seg_Angle_Plus));
    const float plus_y = static_cast<float>(w * std::sin(Seg_Angle_Plus));
    const float minus_x = static_cast<float>(w * std::cos(theta_minus));
    const float minus_y = static_cast<float>(w * std::sin(theta_minus));
    if (Offset_Mode != 2) return;
    Pt_X1 = sx + plus_x;  Pt_Y1 = sy + plus_y;
    Pt_X2 = sx + minus_x; Pt_Y2 = sy + minus_y;
    Pt_X3 = ex - plus_x;  Pt_Y3 = ey - plus_y;
    Pt_X4 = ex - minus_x; Pt_Y4 = ey - minus_y;
    // These are the segment's start and end as they come, not sorted: Sel_Xmin may exceed
    // Sel_Xmax.
    Sel_Xmin = sx; Sel_Ymin = sy;
    Sel_Xmax = ex; Sel_Ymax = ey;
}

void Offset_Seg_Into(int vertex, int entry) {
    Offset_Vertex = static_cast<std::int16_t>(vertex);
    Offset_Seg();
    OffSeg_X1[entry] = Pt_X1; OffSeg_Y1[entry] = Pt_Y1;
    OffSeg_X2[entry] = Pt_X2; OffSeg_Y2[entry] = Pt_Y2;
    OffSeg_X3[entry] = Pt_X3; OffSeg_Y3[entry] = Pt_Y3;
    OffSeg_X4[entry] = Pt_X4; OffSeg_Y4[entry] = Pt_Y4;
}

void Offset_Polyline() {
    const int n = Off_Count[0];
    if (!Offset_Input_Ok(n)) return;
    Offset_Both_Sides(n);
    // The counts and Sel_Count2 must be set before Offset_Curve_Help, which reads them. That call
    // also turns Cur_Line from the drawing's line number into the number of the nearer candidate.
    Aux_Count[1] = static_cast<std::int16_t>(n);
    Aux_Count[2] = static_cast<std::int16_t>(n);
    Sel_Count2 = 2;
    Kept_Npts = static_cast<std::int16_t>(n);
    Offset_Curve_Help();
    // Exchanges the two sides with auxiliary polyline 0 as scratch; Cur_Line stays 2.
    if (Cur_Line == 2) {
        Copy_Aux(1, 0);
        Copy_Aux(2, 1);
        Copy_Aux(0, 2);
    }
    Arrow_Angle = 15.0f;
}

void Offset_Polyline_B() {
    const int n = Off_Count[0];
    if (!Offset_Input_Ok(n)) return;
    Kept_Npts = static_cast<std::int16_t>(n);
    Offset_Both_Sides(n);
}

void Offset_Curve_Help() {
    // Must be read before Cur_Line is cleared below, while it still names the drawing's line.
    const bool curve = Line_Is_Curve(Cur_Layer, Cur_Line);
    const int candidates = Sel_Count2 > Line_Capacity ? Line_Capacity : Sel_Count2;
    Len_A = kernel::Far;
    Cur_Line = 0;
    Cur_Point = 0;
    // Each candidate is measured right after its curve is evaluated; the curve buffer ends
    // holding the last candidate's curve.
    for (int k = 1; k <= candidates; ++k) {
        int count = Aux_Count[k];
        if (count > Poly_Capacity) count = Poly_Capacity;
        const float* xs = &Aux_X[k][0];
        const float* ys = &Aux_Y[k][0];
        if (curve) {
            Spline_Of_Points(Aux_X[k], Aux_Y[k], count);
            count = Curve_Count;
            xs = Curve_X;
            ys = Curve_Y;
        }
        for (int j = 1; j <= count - 1; ++j) {
            const float ax = xs[j], ay = ys[j], bx = xs[j + 1], by = ys[j + 1];
            Dot_Prod = (Mouse_X - ax) * (bx - ax) + (Mouse_Y - ay) * (by - ay);
            const float len2 = (bx - ax) * (bx - ax) + (by - ay) * (by - ay);
            // A zero-length segment gets t = 2, which avoids the division and selects its second
            // point.
            const float t = len2 == 0.0f ? 2.0f : Dot_Prod / len2;
            if (t < 0.0f) {
                Geo_RX = ax; Geo_RY = ay;
            } else if (t > 1.0f) {
                Geo_RX = bx; Geo_RY = by;
            } else {
                Geo_RX = ax + t * (bx - ax);
                Geo_RY = ay + t * (by - ay);
            }
            Work_Val = kernel::Dist(Geo_RX, Geo_RY, Mouse_X, Mouse_Y);
            // The strict comparison keeps the first of equal distances. For a curve, Cur_Point
            // counts segments of the evaluated curve, not of the auxiliary polyline. Geo_RX/RY end
            // at the last segment measured, not at the nearest.
            if (Len_A > Work_Val) {
                Len_A = Work_Val;
                Cur_Line = static_cast<std::int16_t>(k);
                Cur_Point = static_cast<std::int16_t>(j);
            }
        }
    }
}

void Offset_To_Curve() {
    const int w = Work_Idx;
    if (w < 0 || w >= Off_Poly_Count) return;
    int m = Off_Count[w];
    if (m > Poly_Capacity) m = Poly_Capacity;
    // Copied out first, because reversing directly would overwrite points still to be read.
    for (int k = 1; k <= m; ++k) {
        Curve_X[k] = Off_X[w][k];
        Curve_Y[k] = Off_Y[w][k];
    }
    for (int k = 1; k <= m; ++k) {
        Off_X[w][k] = Curve_X[m + 1 - k];
        Off_Y[w][k] = Curve_Y[m + 1 - k];
    }
}

void Item_Curves_Rebuild() {
    const int a = Cur_Layer == 0 ? 1 : Cur_Layer;
    if (a < 0 || a >= Layer_Capacity) return;
    const int items = Item_Count[a];
    if (items < 0 || items > Item_Capacity) return;

    for (int i = 1; i <= items; ++i) {
        // This leaves the whole procedure, so with too many items the shifting and joining below
        // do not run.
        if (i > Max_Rebuilt_Items) return;
        const int npts = Item_Npts[a][i] > Point_Capacity ? Point_Capacity : Item_Npts[a][i];
        if (Item_Attr[a][i][3] != 0) {
            Curve_Into_Trace(Item_X[a][i], Item_Y[a][i], npts, i);
            Item_Curve_Npts[a][i] = Curve_Count;
        } else {
            Off_Count[i] = static_cast<std::int16_t>(npts);
            for (int j = 1; j <= npts; ++j) {
                Off_X[i][j] = Item_X[a][i][j];
                Off_Y[i][j] = Item_Y[a][i][j];
            }
            Item_Curve_Npts[a][i] = static_cast<std::int16_t>(npts);
        }
    }

    for (int j = 1; j <= items; ++j) {
        // Curve_Buf_Offset works on the curve buffer, so each trace polyline is loaded there and
        // the shifted points are copied to the item tables.
        Curve_Count = Off_Count[j];
        for (int k = 1; k <= Curve_Count; ++k) {
            Curve_X[k] = Off_X[j][k];
            Curve_Y[k] = Off_Y[j][k];
        }
        Curve_Buf_Offset();
        for (int k = 1; k <= Curve_Count; ++k) {
            if (k > Max_Item_Curve_Points) return;
            Item_Curve_X[a][j][k] = Curve_X[k];
            Item_Curve_Y[a][j][k] = Curve_Y[k];
        }
    }

    // Each item's last point and the next item's first point move to the crossing of the
    // lines through their end segments; the last item closes onto the first.
    for (int k = 1; k <= items; ++k) {
        const int next = k == items ? 1 : k + 1;
        const int last = Item_Curve_Npts[a][k];
        // A line needs two points to have a direction; a shorter item ends the joining, with
        // earlier corners already moved.
        if (last < 2 || Item_Curve_Npts[a][next] < 2) return;
        Geo_X1 = Item_Curve_X[a][k][last - 1]; Geo_Y1 = Item_Curve_Y[a][k][last - 1];
        Geo_X2 = Item_Curve_X[a][k][last];     Geo_Y2 = Item_Curve_Y[a][k][last];
        Geo_X3 = Item_Curve_X[a][next][1];     Geo_Y3 = Item_Curve_Y[a][next][1];
        Geo_X4 = Item_Curve_X[a][next][2];     Geo_Y4 = Item_Curve_Y[a][next][2];
        Line_Intersect();
        // Both items receive the same values, so the corner closes exactly.
        Item_Curve_X[a][k][last] = Item_Curve_X[a][next][1] = Geo_RX;
        Item_Curve_Y[a][k][last] = Item_Curve_Y[a][next][1] = Geo_RY;
    }
}
