#include "commands/tip_match.h"

#include <algorithm>
#include <cstring>

#include "app/tool_state.h"
#include "core/basic/shared_state.h"
#include "core/geometry/crossing.h"
#include "core/geometry/kernel_math.h"
#include "core/geometry/points.h"
#include "core/model/registers.h"

std::int16_t Idx_List[Line_Capacity + 1];
float Len_Sq;

namespace {

void Reset_Tip_State() {
    std::memset(&Idx_List, 0, sizeof Idx_List);
    Len_Sq = 0;
}
const basic::Shared_State_Reset tip_reset{&Reset_Tip_State};

// Points a work path of 330 can take besides its two extension points.
constexpr int Max_Source_Points = Poly_Capacity - 2;
constexpr float Seam_Reach = 80000.0f;
constexpr float Far_Reach = 5000000.0f;
// Distance from a line's end within which it already lies on the crossing.
constexpr float End_Tolerance = 10.0f;

// Index of the segment of the polyline xs/ys (points 1..n) nearest (px, py); ties go to the
// later segment. Leaves its distance in Min_Dist.
int Nearest_Segment(const float* xs, const float* ys, int n, float px, float py) {
    Min_Dist = kernel::Far;
    int best = 1;
    for (int s = 1; s <= n - 1; ++s) {
        const float d = Seg_Distance(px, py, xs[s], ys[s], xs[s + 1], ys[s + 1]);
        if (d <= Min_Dist) {
            Min_Dist = d;
            best = s;
        }
    }
    return best;
}

// Distance from (px, py) to the nearest (or the farthest) segment of trace polyline p.
float Part_Distance(int p, float px, float py, bool farthest) {
    float best = farthest ? 0.0f : kernel::Far;
    for (int s = 1; s <= Off_Count[p] - 1; ++s) {
        const float d = Seg_Distance(px, py, Off_X[p][s], Off_Y[p][s], Off_X[p][s + 1], Off_Y[p][s + 1]);
        best = farthest ? std::max(best, d) : std::min(best, d);
    }
    return best;
}

}  // namespace

float Seg_Distance(float px, float py, float ax, float ay, float bx, float by) {
    const float dx = bx - ax, dy = by - ay;
    Len_Sq = dx * dx + dy * dy;
    Dot_Prod = (px - ax) * dx + (py - ay) * dy;
    if (Len_Sq <= 0.0f) {
        Geo_RX = bx;
        Geo_RY = by;
    } else {
        Param_T = Dot_Prod / Len_Sq;
        if (Param_T < 0.0f) {
            Geo_RX = ax;
            Geo_RY = ay;
        } else if (Param_T > 1.0f) {
            Geo_RX = bx;
            Geo_RY = by;
        } else {
            Geo_RX = ax + Param_T * dx;
            Geo_RY = ay + Param_T * dy;
        }
    }
    return kernel::Dist(px, py, Geo_RX, Geo_RY);
}

void Tip_Path_Build() {
    const int w = Work_Idx;
    const int src = Off_Count[1] > 0 ? 1 : 0;
    const int m = std::clamp<int>(Off_Count[src], 0, Max_Source_Points);
    for (int k = 1; k <= m; ++k) {
        Path_X[w][k + 1] = Off_X[src][k];
        Path_Y[w][k + 1] = Off_Y[src][k];
    }
    Path_Count[w] = static_cast<std::int16_t>(m + 2);
    if (m == 0) {
        Path_Count[w] = 0;
        return;
    }
    Dist_Arg = Tool_Name == "縫い代の先端合わせ" ? Seam_Reach : Far_Reach;
    // The extension points start on the line's ends and are pushed out along the end segments.
    Path_X[w][1] = Path_X[w][2];
    Path_Y[w][1] = Path_Y[w][2];
    Path_X[w][m + 2] = Path_X[w][m + 1];
    Path_Y[w][m + 2] = Path_Y[w][m + 1];
    Path_End_Push(w, 1, m >= 2 ? 3 : 2);
    Path_End_Push(w, m + 2, m >= 2 ? m : m + 1);
}

bool Trace_Begins_With(const float* xs, const float* ys, int n) {
    if (n < 1 || Off_Count[0] < n) return false;
    for (int k = 1; k <= n; ++k)
        if (Off_X[0][k] != xs[k] || Off_Y[0][k] != ys[k]) return false;
    return true;
}

void Path_Ends_Push(int p, float reach) {
    const int n = Path_Count[p];
    if (n < 2) return;
    Dist_Arg = reach;
    Path_End_Push(p, 1, 2);
    Path_End_Push(p, n, n - 1);
}

void Point_On_Line_Test() {
    Pt_X0 = Found_X;
    Pt_Y0 = Found_Y;
    const int line = Sel_List[Work_Idx];
    const int n = Line_Npts[Cur_Layer][line];
    const float* xs = Line_X[Cur_Layer][line];
    const float* ys = Line_Y[Cur_Layer][line];
    Work_Flag = kernel::Dist(Pt_X0, Pt_Y0, xs[1], ys[1]) > End_Tolerance &&
                        kernel::Dist(Pt_X0, Pt_Y0, xs[n], ys[n]) > End_Tolerance
                    ? 1
                    : 0;
}

void Line_Extend_Split() {
    const int w = Work_Idx;
    const int layer = Cur_Layer;
    const int line = Sel_List[w];
    const int n = Idx_List[w];
    Cur_Seg = static_cast<std::int16_t>(Nearest_Segment(Path_X[w], Path_Y[w], Path_Count[w], Found_X, Found_Y));
    if (Cur_Seg == 1) {
        Msg_Text = "始点を延長";
        Line_X[layer][line][1] = Found_X;
        Line_Y[layer][line][1] = Found_Y;
        return;
    }
    if (Cur_Seg == Path_Count[w] - 1) {
        Msg_Text = "終点を延長";
        Line_X[layer][line][n] = Found_X;
        Line_Y[layer][line][n] = Found_Y;
        return;
    }
    Msg_Text = "分割";
    // The two parts go to trace polylines 1 and 2.
    const int e = Nearest_Segment(Piece_X[w], Piece_Y[w], n, Found_X, Found_Y);
    Off_Count[1] = static_cast<std::int16_t>(e + 1);
    for (int k = 1; k <= e; ++k) {
        Off_X[1][k] = Piece_X[w][k];
        Off_Y[1][k] = Piece_Y[w][k];
    }
    Off_X[1][e + 1] = Found_X;
    Off_Y[1][e + 1] = Found_Y;
    Off_Count[2] = static_cast<std::int16_t>(n - e + 1);
    Off_X[2][1] = Found_X;
    Off_Y[2][1] = Found_Y;
    for (int k = e + 1; k <= n; ++k) {
        Off_X[2][k - e + 1] = Piece_X[w][k];
        Off_Y[2][k - e + 1] = Piece_Y[w][k];
    }
    // Tip matching 2 keeps the part holding the segment nearest the click; tip matching 1 the
    // part holding the segment farthest from it, so the clicked part is thrown away. Part 1
    // wins a tie.
    const bool farthest = Tip_Nearest != -1;
    const float qx = OffSeg_X3[w], qy = OffSeg_Y3[w];
    const float d1 = Part_Distance(1, qx, qy, farthest), d2 = Part_Distance(2, qx, qy, farthest);
    Work_Int = static_cast<std::int16_t>((farthest ? d2 > d1 : d2 < d1) ? 2 : 1);
    Work_Val = farthest ? std::max(d1, d2) : std::min(d1, d2);
    const int kept = Work_Int;
    Line_Npts[layer][line] = Off_Count[kept];
    for (int k = 1; k <= Off_Count[kept]; ++k) {
        Line_X[layer][line][k] = Off_X[kept][k];
        Line_Y[layer][line][k] = Off_Y[kept][k];
    }
    if (Off_Count[kept] < 3) Line_Attr[layer][line][3] = 0;
}
