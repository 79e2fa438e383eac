/*
 * Computes points at a given distance on or beside a segment, with operands and results passed
 * through shared registers instead of parameters. A caller loads the operands, calls, and reads
 * Geo_RX/Geo_RY before another call overwrites them. Path_End_Push builds on Pt_Extend_Back, and
 * Pt_At_Length finds a segment and leaves the interpolation to Pt_On_Work_Seg. No status is
 * returned: on unusable input some functions keep the previous result, while others have already
 * cleared it to (0, 0).
 */
#include "core/geometry/points.h"

#include <cmath>

#include "core/geometry/kernel_math.h"
#include "core/model/registers.h"

namespace {
// Segments shorter than this leave the results of the point primitives unchanged.
constexpr float Min_Seg_Len = 0.01f;
}  // namespace

void Pt_Along_Seg() {
    const float len = kernel::Dist(Geo_X1, Geo_Y1, Geo_X2, Geo_Y2);
    if (len < Min_Seg_Len) return;
    Geo_RX = Geo_X1 + Dist_Arg * (Geo_X2 - Geo_X1) / len;
    Geo_RY = Geo_Y1 + Dist_Arg * (Geo_Y2 - Geo_Y1) / len;
}

void Pt_Extend_Back() {
    const float len = kernel::Dist(Geo_X1, Geo_Y1, Geo_X2, Geo_Y2);
    if (len < Min_Seg_Len) return;
    Geo_RX = Geo_X1 - Dist_Arg * (Geo_X2 - Geo_X1) / len;
    Geo_RY = Geo_Y1 - Dist_Arg * (Geo_Y2 - Geo_Y1) / len;
    Ext_X = Geo_RX;
    Ext_Y = Geo_RY;
}

void Path_End_Push(int p, int end, int next) {
    // Ext_X/Ext_Y start as the end point itself, because Pt_Extend_Back returns without writing
    // them for a very short segment and the copy back must then change nothing.
    Geo_X1 = Ext_X = Path_X[p][end];
    Geo_Y1 = Ext_Y = Path_Y[p][end];
    Geo_X2 = Path_X[p][next];
    Geo_Y2 = Path_Y[p][next];
    Pt_Extend_Back();
    Path_X[p][end] = Ext_X;
    Path_Y[p][end] = Ext_Y;
}

void Pt_On_Work_Seg() {
    Geo_RX = 0.0f;
    Geo_RY = 0.0f;
    const int s = Seg_Start;
    if (s < 0 || s + 1 > Poly_Capacity) return;
    const float ax = Aux_X[0][s], ay = Aux_Y[0][s];
    const float bx = Aux_X[0][s + 1], by = Aux_Y[0][s + 1];
    Val_A = ax - bx;
    // A zero x difference is replaced so that a zero-length segment never divides by zero.
    if (Val_A == 0.0f) Val_A = 0.00000001f;
    Val_B = by - ay;
    Min_Dist = static_cast<float>(std::sqrt(static_cast<double>(Val_B) * Val_B +
                                            static_cast<double>(Val_A) * Val_A));
    // Val_A is start minus end but Val_B is end minus start, hence the opposite signs here.
    Geo_RX = ax - Dist_Arg * Val_A / Min_Dist;
    Geo_RY = ay + Dist_Arg * Val_B / Min_Dist;
}

void Pt_On_Table_Seg() {
    const int s = Seg_Start;
    // A bad index keeps the earlier Geo_RX/Geo_RY, unlike in Pt_On_Work_Seg, which zeroes them
    // first.
    if (s < 0 || s + 1 > Point_Capacity) return;
    const float ax = Piece_X[1][s], ay = Piece_Y[1][s];
    const float dx = ax - Piece_X[1][s + 1];
    const float dy = Piece_Y[1][s + 1] - ay;
    const float len =
        static_cast<float>(std::sqrt(static_cast<double>(dy) * dy + static_cast<double>(dx) * dx));
    if (len == 0.0f) return;
    Geo_RX = ax - Dist_Arg * dx / len;
    Geo_RY = ay + Dist_Arg * dy / len;
}

void Pt_At_Length() {
    const int n = Aux_Count[0];
    Tmp_E = 0.0f;
    if (n < 2 || n > Poly_Capacity) return;
    // The segment whose end lies strictly beyond the target; the last one when none does.
    Work_Idx = static_cast<std::int16_t>(n - 2);
    for (int i = 1; i <= n - 1; ++i) {
        Tmp_E += kernel::Dist(Aux_X[0][i], Aux_Y[0][i], Aux_X[0][i + 1], Aux_Y[0][i + 1]);
        if (Path_Len < Tmp_E) {
            Work_Idx = static_cast<std::int16_t>(i - 1);
            break;
        }
    }
    Tmp_F = 0.0f;
    for (int i = 1; i <= Work_Idx; ++i)
        Tmp_F += kernel::Dist(Aux_X[0][i], Aux_Y[0][i], Aux_X[0][i + 1], Aux_Y[0][i + 1]);
    // What remains after the whole segments before the chosen one. With three segments of 10,
    // Path_Len 15 gives Work_Idx 1, Tmp_F 10, Dist_Arg 5 and Seg_Start 2; Path_Len 35 gives
    // Dist_Arg 15 from vertex 3, 5 past the end.
    Dist_Arg = Path_Len - Tmp_F;
    Seg_Start = static_cast<std::int16_t>(Work_Idx + 1);
    Pt_On_Work_Seg();
    Cur_Point = Seg_Start;
}

void Pt_Quadrant() {
    Geo_RX = 0.0f;
    Geo_RY = 0.0f;
    float dy = Geo_Y1 - Geo_Y2;
    if (dy == 0.0f) dy = 0.1f;
    const float m = (Geo_X1 - Geo_X2) / dy;
    const double d = Dist_Arg;
    // The offset (a, -b) is perpendicular to the segment and |d| long: P1 (0, 0), P2 (3, 4), d 5
    // give m 0.75, a 4, b 3, so flag 1 yields (4, -3). Squaring drops the sign of d, so Work_Flag
    // alone picks the side.
    const float a = static_cast<float>(std::sqrt(d * d / (static_cast<double>(m) * m + 1.0)));
    const float b = a * m;
    // Extreme coordinates overflow; the procedure then ends quietly with (0, 0).
    if (!std::isfinite(a) || !std::isfinite(b)) return;
    // A coordinate that overflows is not written, and the procedure ends there.
    auto put = [](float x, float y) {
        if (!std::isfinite(x)) return;
        Geo_RX = x;
        if (std::isfinite(y)) Geo_RY = y;
    };
    switch (Work_Flag) {
        case 1: put(Geo_X1 + a, Geo_Y1 - b); break;
        case 2: put(Geo_X1 - a, Geo_Y1 + b); break;
        case 3: put(Geo_X2 + a, Geo_Y2 - b); break;
        case 4: put(Geo_X2 - a, Geo_Y2 + b); break;
        default: break;
    }
}
