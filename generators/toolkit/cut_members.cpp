/*
 * Places points on polylines and splits them, with vertices counted from 1. A length is first
 * turned into a segment and a remaining distance, then into a point in Geo_RX/RY, and the splitter
 * reads that point from there, so the order of these steps matters. The public methods differ
 * mainly in which polyline and target they use and which registers they leave filled. Cutting one
 * path by another works instead on crossings scaled by 1000.
 */
#include "generators/toolkit/cut_members.h"

#include <cmath>
#include <string>
#include <utility>

#include "core/geometry/crossing.h"
#include "core/geometry/spline.h"
#include "core/model/registers.h"

namespace {

float Seg_Len(const float* xs, const float* ys, int i) {
    return std::sqrt((xs[i + 1] - xs[i]) * (xs[i + 1] - xs[i]) +
                     (ys[i + 1] - ys[i]) * (ys[i + 1] - ys[i]));
}

[[noreturn]] void Outside() { throw Toolkit_Error("index outside the polyline"); }

// The segment that holds the point at `target` along a polyline of n points: k = the vertex
// before it less one (segment k + 1), `before` = the length up to vertex k + 1, `total` = the
// running total where the walk stopped. A target at or beyond the end takes the last segment.
void Find_Cut(const float* xs, const float* ys, int n, int capacity, float target, int& k,
              float& before, float& total) {
    // At least one segment is needed, as the fallback below reads segment n - 1.
    if (n < 2 || n > capacity) Outside();
    total = 0;
    for (int i = 1; i <= n - 1; ++i) {
        const float len = Seg_Len(xs, ys, i);
        // The strict comparison sends a target exactly on an inner vertex to the next segment, at
        // distance 0. With segments 3, 4 and 5 and target 5: the walk stops at i = 2 with k = 1,
        // before = 3 and total = 7, leaving distance 2.
        if (total + len > target) {
            k = i - 1;
            before = total;
            total += len;
            return;
        }
        total += len;
    }
    // Segment n - 1 in the k + 1 numbering. With segments 3, 4, 5 and target 14, before = 7 and
    // the distance is 7, so the point lies 2 past the last vertex.
    k = n - 2;
    before = total - Seg_Len(xs, ys, n - 1);
}

// The point `distance` from vertex i towards vertex i + 1 into Geo_RX/RY; a = 0 is taken as
// 1e-8 when `substitute`. Leaves a, b and the segment length in the out values.
void Segment_Point(const float* xs, const float* ys, int n, int i, float distance, bool substitute,
                   float& a, float& b, float& len) {
    if (i < 1 || i + 1 > n) Outside();
    // a is the X step with its sign turned, b the Y step as it runs; hence the minus for X and the
    // plus for Y below.
    a = xs[i] - xs[i + 1];
    if (substitute && a == 0) a = 1e-8f;
    b = ys[i + 1] - ys[i];
    len = std::sqrt(a * a + b * b);
    if (!(len > 0)) throw Toolkit_Error("division by zero: a point along a segment of no length");
    Geo_RX = xs[i] - distance * a / len;
    Geo_RY = ys[i] + distance * b / len;
}

// Paths 1 and 2 = the polyline's vertices 1 .. k + 1 and the cut point, and the cut point and
// vertices k + 2 .. n.
void Split_Into_Paths(const float* xs, const float* ys, int n, int k) {
    // With k between 0 and n - 2, both parts have at most n points, so this one check bounds both.
    if (n > Poly_Capacity) Outside();
    for (int i = 1; i <= k + 1; ++i) {
        Path_X[1][i] = xs[i];
        Path_Y[1][i] = ys[i];
    }
    // The cut point ends path 1 and starts path 2. For n = 4 and k = 1, path 1 is vertices 1, 2
    // and the cut, path 2 is the cut and vertices 3, 4: three points each.
    Path_X[1][k + 2] = Geo_RX;
    Path_Y[1][k + 2] = Geo_RY;
    Path_Count[1] = std::int16_t(k + 2);
    Path_X[2][1] = Geo_RX;
    Path_Y[2][1] = Geo_RY;
    for (int i = k + 2; i <= n; ++i) {
        Path_X[2][i - k] = xs[i];
        Path_Y[2][i - k] = ys[i];
    }
    Path_Count[2] = std::int16_t(n - k);
}

}  // namespace

void Cut_Members::DLX直線上に距離指定の点を求める() {
    float len = 0;
    // Val_A and Val_B are passed as the out values themselves, so the X and Y steps remain in them
    // after the call.
    Segment_Point(Aux_X[0], Aux_Y[0], Aux_Count[0], Idx_Point, Dist_Arg, true, Val_A, Val_B, len);
    Min_Dist = len;
}

void Cut_Members::Auto_DLX直線上に距離指定の点を求める() {
    Geo_RX = Geo_RY = 0;
    float a, b;
    Segment_Point(Aux_X[0], Aux_Y[0], Aux_Count[0], Idx_Point, Dist_Arg, true, a, b, Min_Dist);
}

void Cut_Members::LX直線上に距離指定の点を求める() {
    // The layer is tested first because it indexes Aux_Count, whose entry serves as this line's
    // point count.
    if (Cur_Layer < 0 || Cur_Layer > Line_Capacity || Aux_Count[Cur_Layer] > Point_Capacity) Outside();
    float a, b, len;
    Segment_Point(Piece_X[Cur_Layer], Piece_Y[Cur_Layer], Aux_Count[Cur_Layer], Idx_Point, Dist_Arg,
                  false, a, b, len);
}

void Cut_Members::Point_At_Length(float target, std::int16_t& segment, float& before, float& total) {
    int k;
    Find_Cut(Aux_X[0], Aux_Y[0], Aux_Count[0], Poly_Capacity, target, k, before, total);
    segment = std::int16_t(k);
    // Leaves Dist_Arg and Idx_Point as the input of the straight-line methods, so callers run this
    // first and the point method second.
    Dist_Arg = target - before;
    Idx_Point = std::int16_t(k + 1);
}

void Cut_Members::DLX曲線上に距離指定の点を求める() {
    // Tmp_F receives the length before the segment and Tmp_E the running total.
    Point_At_Length(Eri_Cut_Len, Work_Idx, Tmp_F, Tmp_E);
    DLX直線上に距離指定の点を求める();
    Cur_Point = Idx_Point;
}

void Cut_Members::Auto_DLX曲線上に距離指定の点を求める() {
    float before, total;
    Point_At_Length(Req_Length, Seg_Index, before, total);
    Auto_DLX直線上に距離指定の点を求める();
    Cur_Point = Idx_Point;
}

void Cut_Members::始点を伸ばす() {
    // The vector runs from P1 to P2 and Extend_Back subtracts it, so the point lands on the far
    // side of P1.
    Extend_Back(Geo_X2 - Geo_X1, Geo_Y2 - Geo_Y1, Dist_Arg);
    Eri_Start_X = Geo_RX;
    Eri_Start_Y = Geo_RY;
}

void Cut_Members::Cut_Polyline_0(float target) {
    const int n = Aux_Count[0];
    int k;
    float before, total;
    Find_Cut(Aux_X[0], Aux_Y[0], n, Poly_Capacity, target, k, before, total);
    // The cut distance goes into Dist_Arg, but Idx_Point is left alone; the segment index stays
    // local.
    Dist_Arg = target - before;
    float a, b, len;
    Segment_Point(Aux_X[0], Aux_Y[0], n, k + 1, Dist_Arg, true, a, b, len);
    Split_Into_Paths(Aux_X[0], Aux_Y[0], n, k);
}

void Cut_Members::Auto_指定長で切断() { Cut_Polyline_0(Eri_Window() ? Eri_Cut_Len : Path_Len); }

void Cut_Members::Auto_指定長で切断2() {
    const int c = Path_Count[0];
    if (c < 2 || c > Poly_Capacity) Outside();
    const bool reverse = Tool_Name != "始点側を切断";
    // Reversing the vertices lets the same cut measure from the end: with c = 4, j = 1 reads
    // vertex 4. Path 1 then begins at the original end point.
    const auto source = [&](int j) { return reverse ? c + 1 - j : j; };
    if (Cmd_Name == "曲線") {
        // Control points count from 0 and the last index may be 32, so at most 33 path points fit.
        if (c - 1 > 32) throw Toolkit_Error("too many control points");
        Ctrl_Count = std::int16_t(c - 1);
        for (int j = 1; j <= c; ++j) {
            Ctrl_X[j - 1] = Path_X[0][source(j)];
            Ctrl_Y[j - 1] = Path_Y[0][source(j)];
        }
        const auto outcome = Spline_Evaluate();
        if (outcome != Spline_Outcome::Curve && outcome != Spline_Outcome::Length)
            throw Toolkit_Error("the curve could not be evaluated");
        // The cut works on the sampled curve rather than the control points, so Path_Len is
        // measured along the curve's chords.
        Aux_Count[0] = Curve_Count;
        for (int j = 1; j <= Curve_Count; ++j) {
            Aux_X[0][j] = Curve_X[j];
            Aux_Y[0][j] = Curve_Y[j];
        }
    } else {
        Aux_Count[0] = std::int16_t(c);
        for (int j = 1; j <= c; ++j) {
            Aux_X[0][j] = Path_X[0][source(j)];
            Aux_Y[0][j] = Path_Y[0][source(j)];
        }
    }
    // Takes Path_Len in every window, unlike Auto_指定長で切断, which picks its target by window.
    Cut_Polyline_0(Path_Len);
}

void Cut_Members::指定長で切断() {
    Path_Len = Val_E;
    const int n = Aux_Count[1];
    const float* xs = Piece_X[1];
    const float* ys = Piece_Y[1];
    int k;
    float before, total;
    Find_Cut(xs, ys, n, Point_Capacity, Path_Len, k, before, total);
    Idx_Point = std::int16_t(k + 1);
    Click_Step = std::int16_t(k);
    Dist_Arg = Path_Len - before;
    // Segment k + 1 starts at vertex k + 1. Its length is stored before the zero test, so
    // Len_Result is set even when the cut throws.
    const float len = Seg_Len(xs, ys, k + 1);
    Len_Result = len;
    if (!(len > 0)) throw Toolkit_Error("division by zero: a cut on a segment of no length");
    Geo_RX = xs[k + 1] + (xs[k + 2] - xs[k + 1]) * Dist_Arg / len;
    Geo_RY = ys[k + 1] + (ys[k + 2] - ys[k + 1]) * Dist_Arg / len;
    Split_Into_Paths(xs, ys, n, k);
}

void Cut_Members::カーブの切断() {
    Path_Count[3] = 0;
    Work_Val = 0;
    const int c1 = Path_Count[1], c2 = Path_Count[2];
    if (c1 < 2 || c2 < 2 || c1 > Poly_Capacity || c2 > Poly_Capacity) Outside();
    bool found = false;
    // Work_Int2 is a register and the loop still steps it after a hit, so it ends one past the
    // path 1 segment found, while Sel_Count stays on the path 2 segment.
    for (Work_Int2 = 1; Work_Int2 <= c1 - 1 && !found; ++Work_Int2) {
        for (Sel_Count = 1; Sel_Count <= c2 - 1; ++Sel_Count) {
            const int d = Sel_Count;
            Scaled_Pair_Crossing(Work_Int2, d);
            Geo_X0 = std::floor(Geo_RX);
            Geo_Y0 = std::floor(Geo_RY);
            // The intersection leaves its determinant in Work_Val; only a found segment may
            // stay there, or the cut below would take the determinant for a segment index.
            Work_Val = 0;
            // With a two-point path 1 only the second pair of ranges is tested, against the
            // floored crossing; otherwise both pairs must hold the unrounded one.
            const bool in2 = c1 < 3 ? Geo_X3 <= Geo_X0 && Geo_X0 <= Geo_X4 && Geo_Y3 <= Geo_Y0 &&
                                          Geo_Y0 <= Geo_Y4
                                    : Geo_X3 <= Geo_RX && Geo_RX <= Geo_X4 && Geo_Y3 <= Geo_RY &&
                                          Geo_RY <= Geo_Y4;
            const bool in1 = c1 < 3 || (Geo_X1 <= Geo_RX && Geo_RX <= Geo_X2 && Geo_Y1 <= Geo_RY &&
                                        Geo_RY <= Geo_Y2);
            if (in1 && in2) {
                Work_Val = float(d);
                found = true;
                break;
            }
        }
    }
    if (found) {
        const int d = int(Work_Val);
        // Point coordinates in centimetres against the crossing's whole thousandths.
        const auto passes = [](int j) {
            return std::floor(Path_X[2][j]) == Geo_X0 && std::floor(Path_Y[2][j]) == Geo_Y0;
        };
        // A crossing matched to either end of path 2 only sets the flag: nothing is split and path
        // 3 stays empty.
        Cut_Found = passes(1) || passes(c2) ? 1 : 0;
        if (Cut_Found == 0) {
            int f = 0;
            for (int j = 2; j <= c2 - 1 && f == 0; ++j)
                if (passes(j)) f = j;
            if (f != 0) {
                Text().Text2(" " + std::to_string(f) + "番目の点で切断");
                // The matched vertex belongs to both parts. With c2 = 5 and f = 3, path 3 gets
                // vertices 3 to 5 and path 2 keeps 1 to 3.
                for (int j = f; j <= c2; ++j) {
                    Path_X[3][j - f + 1] = Path_X[2][j];
                    Path_Y[3][j - f + 1] = Path_Y[2][j];
                }
                Path_Count[3] = std::int16_t(c2 - f + 1);
                Path_Count[2] = std::int16_t(f);
            } else {
                Text().Text2(" " + std::to_string(d) + "番目の線を切断");
                Path_X[3][1] = Geo_RX / 1000;
                Path_Y[3][1] = Geo_RY / 1000;
                // The tail must be copied before vertex d + 1 of path 2 is overwritten with the
                // crossing. With c2 = 5 and d = 2, path 3 is the crossing and vertices 3 to 5,
                // path 2 is vertices 1, 2 and the crossing.
                for (int j = d + 1; j <= c2; ++j) {
                    Path_X[3][j - d + 1] = Path_X[2][j];
                    Path_Y[3][j - d + 1] = Path_Y[2][j];
                }
                Path_Count[3] = std::int16_t(c2 - d + 1);
                Path_X[2][d + 1] = Geo_RX / 1000;
                Path_Y[2][d + 1] = Geo_RY / 1000;
                Path_Count[2] = std::int16_t(d + 1);
            }
        }
    }
    Work_Int = 0;
    // Brings the crossing back to centimetres, after the split that still needs it scaled;
    // Geo_X0/Y0 and the ranges stay in thousandths.
    Geo_RX /= 1000;
    Geo_RY /= 1000;
}
