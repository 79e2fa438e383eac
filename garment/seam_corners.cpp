#include "garment/seam_corners.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "app/tool_state.h"
#include "commands/line_edit.h"
#include "commands/tip_match.h"
#include "core/geometry/crossing.h"
#include "core/geometry/offset.h"
#include "core/geometry/spline.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "garment/seam_allowance.h"

namespace {

constexpr int Scratch_Colour = 12;

int Items_Layer() { return std::clamp<int>(Layer_Count, 0, Layer_Capacity - 1); }

// A polyline of the seam or item tables: its point count and its points 1..n.
struct Poly {
    std::int16_t* n;
    float* xs;
    float* ys;
    float Last_X() const { return xs[*n]; }
    float Last_Y() const { return ys[*n]; }
};

Poly Outline(int j) { return {&SA_Npts[0][j], SA_X[0][j], SA_Y[0][j]}; }
Poly Item(int j) {
    const int layer = Items_Layer();
    return {&Item_Npts[layer][j], Item_X[layer][j], Item_Y[layer][j]};
}
Poly Seam_Line(int m) { return {&Seam_Npts[m], Seam_X[m], Seam_Y[m]}; }
int Item_Curve(int j) { return Item_Attr[Items_Layer()][j][3]; }

bool Count_Ok(int n) { return n >= 1 && n <= Point_Capacity; }

void Reverse(const Poly& p) {
    if (!Count_Ok(*p.n)) return;
    std::reverse(p.xs + 1, p.xs + *p.n + 1);
    std::reverse(p.ys + 1, p.ys + *p.n + 1);
}

// Turns a polyline round for the time of a treatment and back on every exit, with the point
// count it has then.
class Reversed_While {
public:
    explicit Reversed_While(const Poly& p) : p_(p) { Reverse(p_); }
    ~Reversed_While() { Reverse(p_); }
    Reversed_While(const Reversed_While&) = delete;
    Reversed_While& operator=(const Reversed_While&) = delete;

private:
    Poly p_;
};

// Scratch line w of layer 0 := the polyline, colour 12 and the given curve flag, with its
// reference point Q(w).
void Corner_Scratch(int w, const Poly& p, int curve, float qx, float qy) {
    const int n = *p.n;
    Line_Npts[0][w] = static_cast<std::int16_t>(n);
    for (int k = 1; k <= n; ++k) {
        Line_X[0][w][k] = p.xs[k];
        Line_Y[0][w][k] = p.ys[k];
    }
    std::fill(std::begin(Line_Attr[0][w]), std::end(Line_Attr[0][w]), 0);
    Line_Attr[0][w][0] = Scratch_Colour;
    Line_Attr[0][w][3] = static_cast<std::int16_t>(curve);
    OffSeg_X3[w] = qx;
    OffSeg_Y3[w] = qy;
}

// Work path w of the scratch line: its evaluated curve when it is a curve, else its points,
// reaching 80,000 units beyond both ends; the piece buffer keeps the line as it is.
void Scratch_Path(int w) {
    Work_Idx = static_cast<std::int16_t>(w);
    const int n = Line_Npts[0][w];
    if (Line_Attr[0][w][3] != 0) {
        Spline_Of_Points(Line_X[0][w], Line_Y[0][w], n);
        const int m = std::min<int>(Curve_Count, Poly_Capacity);
        Off_Count[0] = Off_Count[1] = static_cast<std::int16_t>(m);
        for (int k = 1; k <= m; ++k) {
            Off_X[1][k] = Curve_X[k];
            Off_Y[1][k] = Curve_Y[k];
        }
    } else {
        Off_Count[1] = 0;
        Off_Count[0] = static_cast<std::int16_t>(n);
        for (int k = 1; k <= n; ++k) {
            Off_X[0][k] = Line_X[0][w][k];
            Off_Y[0][k] = Line_Y[0][w][k];
        }
    }
    Tip_Path_Build();
    Idx_List[w] = static_cast<std::int16_t>(n);
    for (int k = 1; k <= n; ++k) {
        Piece_X[w][k] = Line_X[0][w][k];
        Piece_Y[w][k] = Line_Y[0][w][k];
    }
}

// The meet step on scratch lines 1 and 2: at the crossing of their paths nearest the side
// point, each line that does not already end there runs on to it or is cut there, keeping the
// part away from its reference point. Returns whether a crossing was found.
bool Meet_Step() {
    Line_Count[0] = 2;
    Sel_Count = 2;
    Sel_List[1] = 1;
    Sel_List[2] = 2;
    Cur_Layer = 0;
    Ref_Layer = 0;
    Scratch_Path(1);
    Scratch_Path(2);
    Tip_Align();
    if (Hit_Found != -1) return false;
    // The part away from the reference point is kept whichever rule the drafting window chose.
    const std::int16_t nearest = Tip_Nearest;
    Tip_Nearest = 0;
    for (int w = 1; w <= 2; ++w) {
        Work_Idx = static_cast<std::int16_t>(w);
        Point_On_Line_Test();
        if (Work_Flag == 1) Line_Extend_Split();
    }
    Tip_Nearest = nearest;
    return true;
}

// Scratch line w, cleaned of points closer than 10 units, copied into the polyline; false when
// it has grown past 33 points or holds a non-finite point.
bool Write_Back(int w, const Poly& p) {
    const int n = Line_Npts[0][w];
    if (n < 2 || n > Point_Capacity) return false;
    Cur_Layer = 0;
    Cur_Line = static_cast<std::int16_t>(w);
    Line_Resample();
    const int m = Line_Npts[0][w];
    for (int k = 1; k <= m; ++k) {
        if (!std::isfinite(Line_X[0][w][k]) || !std::isfinite(Line_Y[0][w][k])) return false;
    }
    *p.n = static_cast<std::int16_t>(m);
    for (int k = 1; k <= m; ++k) {
        p.xs[k] = Line_X[0][w][k];
        p.ys[k] = Line_Y[0][w][k];
    }
    return true;
}

void Scratch_Done() {
    Line_Count[0] = 0;
    Sel_Count = 0;
}

// Crossing of the line through a1-a2 with the line through b1-b2 into (x, y); false when they
// are parallel (or a line has no length) or the crossing is not finite.
bool Lines_Cross(float ax1, float ay1, float ax2, float ay2, float bx1, float by1, float bx2, float by2, float& x,
                 float& y) {
    const double ux = static_cast<double>(ax2) - ax1, uy = static_cast<double>(ay2) - ay1;
    const double vx = static_cast<double>(bx2) - bx1, vy = static_cast<double>(by2) - by1;
    const double det = ux * vy - uy * vx;
    if (std::fabs(det) <= 1e-9 * std::hypot(ux, uy) * std::hypot(vx, vy) || det == 0.0) return false;
    const double t = ((static_cast<double>(bx1) - ax1) * vy - (static_cast<double>(by1) - ay1) * vx) / det;
    x = static_cast<float>(ax1 + t * ux);
    y = static_cast<float>(ay1 + t * uy);
    return std::isfinite(x) && std::isfinite(y);
}

// The mirror of (x, y) about the line through (x1, y1) and (x2, y2).
void Mirror(float x1, float y1, float x2, float y2, float x, float y, float& mx, float& my) {
    if (x1 == x2) {
        mx = 2.0f * x1 - x;
        my = y;
        return;
    }
    const double a = (static_cast<double>(y2) - y1) / (static_cast<double>(x2) - x1);
    const double b = y1 - a * x1;
    const double d = a * a + 1.0;
    mx = static_cast<float>(((1.0 - a * a) * x + 2.0 * a * (y - b)) / d);
    my = static_cast<float>(((a * a - 1.0) * (y - b) + 2.0 * a * x) / d + b);
}

// Seam line := the mirror of the polyline about the line through f1-f2 (colour 13, style 0,
// kind 0, the given curve flag); false when the seam lines are full.
bool Add_Mirror(const Poly& p, int curve, float fx1, float fy1, float fx2, float fy2) {
    const int n = *p.n;
    if (!Count_Ok(n)) return false;
    float xs[Point_Capacity + 1] = {}, ys[Point_Capacity + 1] = {};
    for (int k = 1; k <= n; ++k) Mirror(fx1, fy1, fx2, fy2, p.xs[k], p.ys[k], xs[k], ys[k]);
    return Seam_Line_Add(n, xs, ys, 13, 0, 0, curve);
}

bool Add_Line(std::initializer_list<std::pair<float, float>> points, int colour, int curve) {
    float xs[Point_Capacity + 1] = {}, ys[Point_Capacity + 1] = {};
    int n = 0;
    for (const auto& [x, y] : points) {
        ++n;
        xs[n] = x;
        ys[n] = y;
    }
    return Seam_Line_Add(n, xs, ys, colour, 0, 6, curve);
}

// The meet of a mirrored seam line m (scratch 1) with the polyline `other` (scratch 2); the
// mirror turns colour 14 once edited.
bool Mirror_Meet(int m, const Poly& other, int other_curve, float q1x, float q1y, float q2x, float q2y) {
    Corner_Scratch(1, Seam_Line(m), Seam_Attr[m][3], q1x, q1y);
    Corner_Scratch(2, other, other_curve, q2x, q2y);
    if (Meet_Step()) {
        if (!Write_Back(1, Seam_Line(m))) return false;
        Seam_Attr[m][0] = 14;
        Seam_Attr[m][1] = 0;
        Seam_Attr[m][2] = 0;
        Seam_Attr[m][3] = Line_Attr[0][1][3];
        if (!Write_Back(2, other)) return false;
    }
    Scratch_Done();
    return true;
}

// Both sides of the segment a -> b at Offset_W and 90 degrees (trace polyline 0 := a, b):
// Pt_X1/Y1 and Pt_X4/Y4 on its right as seen on the canvas, Pt_X2/Y2 and Pt_X3/Y3 on its left.
// False when a side point is not finite.
bool Square_Offset(float ax, float ay, float bx, float by) {
    Off_Count[0] = 2;
    Off_X[0][1] = ax;
    Off_Y[0][1] = ay;
    Off_X[0][2] = bx;
    Off_Y[0][2] = by;
    Offset_Vertex = 1;
    Offset_Seg();
    for (const float v : {Pt_X1, Pt_Y1, Pt_X2, Pt_Y2, Pt_X3, Pt_Y3, Pt_X4, Pt_Y4}) {
        if (!std::isfinite(v)) return false;
    }
    return true;
}

}  // namespace

bool SA_Corner_Meet() {
    const int j = SA_Item, k = SA_Next(j);
    const Poly oj = Outline(j), ok = Outline(k);
    Reversed_While turned(oj);
    Corner_Scratch(1, oj, SA_Curve[0][j], oj.xs[1], oj.ys[1]);
    Corner_Scratch(2, ok, SA_Curve[0][k], ok.xs[1], ok.ys[1]);
    if (Meet_Step() && !(Write_Back(1, oj) && Write_Back(2, ok))) return false;
    Scratch_Done();
    return true;
}

bool SA_Corner_Square_Own() {
    const int j = SA_Item, k = SA_Next(j);
    const Poly ij = Item(j), oj = Outline(j), ok = Outline(k);
    {
        Reversed_While turned(ij);
        Corner_Scratch(1, ij, Item_Curve(j), ij.xs[1], ij.ys[1]);
        Corner_Scratch(2, ok, SA_Curve[0][k], ok.xs[1], ok.ys[1]);
        if (Meet_Step() && !Write_Back(2, ok)) return false;
    }
    Scratch_Done();
    const float cx = ij.Last_X(), cy = ij.Last_Y(), sx = ok.xs[1], sy = ok.ys[1];
    if (!Square_Offset(cx, cy, sx, sy)) return false;
    const float c1x = Pt_X1, c1y = Pt_Y1, s1x = Pt_X4, s1y = Pt_Y4;
    oj.xs[*oj.n] = c1x;
    oj.ys[*oj.n] = c1y;
    return Add_Line({{c1x, c1y}, {s1x, s1y}, {sx, sy}}, 14, 0) && Add_Line({{sx, sy}, {cx, cy}, {c1x, c1y}}, 5, 0);
}

bool SA_Corner_Square_Next() {
    const int j = SA_Item, k = SA_Next(j);
    const Poly oj = Outline(j), ik = Item(k), ok = Outline(k);
    {
        Reversed_While turned(oj);
        Corner_Scratch(1, oj, SA_Curve[0][j], oj.xs[1], oj.ys[1]);
        Corner_Scratch(2, ik, Item_Curve(k), ik.xs[1], ik.ys[1]);
        if (Meet_Step() && !Write_Back(1, oj)) return false;
    }
    Scratch_Done();
    const float cx = ik.xs[1], cy = ik.ys[1], ex = oj.Last_X(), ey = oj.Last_Y();
    if (!Square_Offset(cx, cy, ex, ey)) return false;
    const float c2x = Pt_X2, c2y = Pt_Y2, e2x = Pt_X3, e2y = Pt_Y3;
    ok.xs[1] = c2x;
    ok.ys[1] = c2y;
    return Add_Line({{ex, ey}, {e2x, e2y}, {c2x, c2y}}, 14, 0) && Add_Line({{c2x, c2y}, {cx, cy}, {ex, ey}}, 8, 0);
}

bool SA_Corner_Mirror_Own() {
    const int j = SA_Item, k = SA_Next(j);
    const Poly oj = Outline(j), ik = Item(k), ok = Outline(k);
    const int n = *oj.n;
    if (n < 2 || n > Point_Capacity) return false;
    float x, y;
    if (!Lines_Cross(ik.xs[1], ik.ys[1], ik.xs[2], ik.ys[2], oj.xs[n - 1], oj.ys[n - 1], oj.xs[n], oj.ys[n], x, y))
        return false;
    oj.xs[n] = x;
    oj.ys[n] = y;
    if (!Add_Mirror(oj, SA_Curve[0][j], ik.xs[1], ik.ys[1], ik.xs[2], ik.ys[2])) return false;
    const int m = Seam_Count;
    if (!Mirror_Meet(m, ok, SA_Curve[0][k], Seam_X[m][1], Seam_Y[m][1], ok.xs[1], ok.ys[1])) return false;
    return Add_Line({{ik.xs[1], ik.ys[1]}, {oj.Last_X(), oj.Last_Y()}}, 8, SA_Curve[0][j]);
}

bool SA_Corner_Mirror_Next() {
    const int j = SA_Item, k = SA_Next(j);
    const Poly oj = Outline(j), ij = Item(j), ok = Outline(k);
    const int n = *ij.n;
    if (n < 2 || n > Point_Capacity || *ok.n < 2) return false;
    const float fx1 = ij.xs[n - 1], fy1 = ij.ys[n - 1], fx2 = ij.xs[n], fy2 = ij.ys[n];
    float x, y;
    if (!Lines_Cross(fx1, fy1, fx2, fy2, ok.xs[1], ok.ys[1], ok.xs[2], ok.ys[2], x, y)) return false;
    ok.xs[1] = x;
    ok.ys[1] = y;
    if (!Add_Mirror(ok, SA_Curve[0][k], fx1, fy1, fx2, fy2)) return false;
    const int m = Seam_Count;
    if (!Mirror_Meet(m, oj, SA_Curve[0][j], Seam_Line(m).Last_X(), Seam_Line(m).Last_Y(), oj.Last_X(), oj.Last_Y())) return false;
    return Add_Line({{fx2, fy2}, {ok.xs[1], ok.ys[1]}}, 8, SA_Curve[0][k]);
}
