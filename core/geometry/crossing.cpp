#include "core/geometry/crossing.h"

#include <cmath>
#include <utility>

#include "core/basic/basic.h"
#include "core/basic/shared_state.h"
#include "core/geometry/angles.h"
#include "core/geometry/kernel_math.h"
#include "core/geometry/picking.h"
#include "core/geometry/points.h"
#include "core/model/registers.h"

float Found_X, Found_Y;
std::int16_t Cut_Found;

namespace {

constexpr float Grid = 10.0f;
float Snap(float v) { return basic::Int(v / Grid) * Grid; }

// Whether the crossing of the lines through (x1,y1)-(x2,y2) and (x3,y3)-(x4,y4) (Line_Intersect,
// left in Cross_X/Y) lies, snapped to the grid (cx, cy), in both segments' grid boxes.
// Writes Geo_X1..Geo_Y4 and what Line_Intersect writes.
bool Crossing_In_Boxes(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4, float& cx,
                       float& cy) {
    Geo_X1 = x1; Geo_Y1 = y1; Geo_X2 = x2; Geo_Y2 = y2;
    Geo_X3 = x3; Geo_Y3 = y3; Geo_X4 = x4; Geo_Y4 = y4;
    Line_Intersect();
    cx = Snap(Cross_X);
    cy = Snap(Cross_Y);
    auto inside = [&](float a1, float a2, float c) {
        const float low = Snap(a1 < a2 ? a1 : a2) - Grid;
        const float high = Snap(a1 < a2 ? a2 : a1) + Grid;
        return c >= low && c <= high;
    };
    return inside(x1, x2, cx) && inside(y1, y2, cy) && inside(x3, x4, cx) && inside(y3, y4, cy);
}

// Crossings a search keeps; once full, each further one overwrites the last.
constexpr int Max_Candidates = 20;
// How far the segment being drawn is extended beyond its current end.
constexpr float Corner_Reach = 5000000.0f;
// How far the extend step pushes the target's end out before looking for the boundary.
constexpr float Extend_Reach = 100000000.0f;

void Reset_Crossing_State() {
    Found_X = Found_Y = 0.0f;
    Cut_Found = 0;
}
const basic::Shared_State_Reset crossing_reset{&Reset_Crossing_State};

int Path_Points(int p) {
    const int n = Path_Count[p];
    return n < 0 ? 0 : (n > Poly_Capacity ? Poly_Capacity : n);
}

void Copy_Path_To_Aux(int p) {
    const int n = Path_Points(p);
    Aux_Count[p] = static_cast<std::int16_t>(n);
    for (int k = 1; k <= n; ++k) {
        Aux_X[p][k] = Path_X[p][k];
        Aux_Y[p][k] = Path_Y[p][k];
    }
}

// Whether the crossing of segment i of path 1 with segment j of path 2 lies on both segments
// (grid boxes) and away from both ends of path 2; leaves the crossing in Cross_X/Cross_Y and
// the snapped crossing in cx, cy.
bool Segments_Cross(int i, int j, float fx, float fy, float lx, float ly, float& cx, float& cy) {
    if (!Crossing_In_Boxes(Path_X[1][i], Path_Y[1][i], Path_X[1][i + 1], Path_Y[1][i + 1], Path_X[2][j],
                           Path_Y[2][j], Path_X[2][j + 1], Path_Y[2][j + 1], cx, cy))
        return false;
    return kernel::Dist(cx, cy, fx, fy) > Grid && kernel::Dist(cx, cy, lx, ly) > Grid;
}

// The point counts of paths 1 and 2 and the snapped ends of path 2.
struct Path_Pair {
    int a, b;
    float fx, fy, lx, ly;
};

// Clears Hit_Found and copies paths 1 and 2 into auxiliary polylines 1 and 2.
Path_Pair Start_Crossing_Search() {
    Hit_Found = 0;
    Copy_Path_To_Aux(1);
    Copy_Path_To_Aux(2);
    Path_Pair pp{Path_Points(1), Path_Points(2), 0, 0, 0, 0};
    if (pp.b < 1) return pp;
    pp.fx = Snap(Path_X[2][1]);
    pp.fy = Snap(Path_Y[2][1]);
    pp.lx = Snap(Path_X[2][pp.b]);
    pp.ly = Snap(Path_Y[2][pp.b]);
    return pp;
}

struct Crossing {
    float x, y;
    int segment;
    float dist;
};

void Keep_Candidate(Crossing found[], int& count, const Crossing& c) {
    if (count < Max_Candidates) {
        found[count++] = c;
    } else {
        found[Max_Candidates - 1] = c;
    }
}

// Nearest first; equal distances keep the order of discovery.
void Sort_By_Distance(Crossing found[], int count) {
    for (int i = 0; i < count; ++i)
        for (int k = 0; k < count - 1 - i; ++k)
            if (found[k].dist > found[k + 1].dist) std::swap(found[k], found[k + 1]);
}

}  // namespace

void Tip_Align() {
    Path_Count[3] = 0;
    const Path_Pair pp = Start_Crossing_Search();
    const int a = pp.a, b = pp.b;
    const float fx = pp.fx, fy = pp.fy, lx = pp.lx, ly = pp.ly;

    Crossing found[Max_Candidates];
    int count = 0;
    for (int i = 1; i <= a - 1; ++i) {
        for (int j = 1; j <= b - 1; ++j) {
            float cx, cy;
            if (!Segments_Cross(i, j, fx, fy, lx, ly, cx, cy)) continue;
            // Neighbouring segment pairs meeting at a shared point give the crossing once. The
            // first crossing is compared with nothing, so one with x + y near 0 (at the origin)
            // is found as well.
            if (count > 0) {
                const Crossing& last = found[count - 1];
                if (!(std::fabs((last.x + last.y) - (cx + cy)) > Grid)) continue;
            }
            Hit_Found = -1;
            Keep_Candidate(found, count, {Cross_X, Cross_Y, j, kernel::Dist(Cross_X, Cross_Y, Mouse_X, Mouse_Y)});
        }
    }
    Sort_By_Distance(found, count);
    Found_X = count > 0 ? found[0].x : 0.0f;
    Found_Y = count > 0 ? found[0].y : 0.0f;
    Cur_Line = static_cast<std::int16_t>(count > 0 ? found[0].segment : 0);
    if (Hit_Found != -1) return;

    Cut_Found = 0;
    int on_point = 0;
    for (int k = 2; k <= b - 1; ++k) {
        if (std::fabs(Found_X - Snap(Path_X[2][k])) < Grid &&
            std::fabs(Found_Y - Snap(Path_Y[2][k])) < Grid) {
            Cut_Found = 1;
            on_point = k;
        }
    }
    if (on_point > 0) Cur_Line = static_cast<std::int16_t>(on_point);
    if (Cmd_Name == "先端合わせ") return;

    // Split path 2 (its copy in auxiliary polyline 2 is the source).
    if (Cut_Found == 1) {
        const int k = on_point;
        Path_Count[2] = static_cast<std::int16_t>(k);
        Path_Count[3] = static_cast<std::int16_t>(b - k + 1);
        for (int q = k; q <= b; ++q) {
            Path_X[3][q - k + 1] = Aux_X[2][q];
            Path_Y[3][q - k + 1] = Aux_Y[2][q];
        }
    } else {
        const int j = found[0].segment;
        Path_Count[2] = static_cast<std::int16_t>(j + 1);
        Path_X[2][j + 1] = Found_X;
        Path_Y[2][j + 1] = Found_Y;
        Path_Count[3] = static_cast<std::int16_t>(b - j + 1);
        Path_X[3][1] = Found_X;
        Path_Y[3][1] = Found_Y;
        for (int q = j + 1; q <= b; ++q) {
            Path_X[3][q - j + 1] = Aux_X[2][q];
            Path_Y[3][q - j + 1] = Aux_Y[2][q];
        }
    }
}

void Tip_Align_2() {
    const Path_Pair pp = Start_Crossing_Search();
    const int a = pp.a, b = pp.b;
    if (b < 1) return;
    const float fx = pp.fx, fy = pp.fy, lx = pp.lx, ly = pp.ly;
    for (int i = 1; i <= a - 1; ++i) {
        for (int j = 1; j <= b - 1; ++j) {
            float cx, cy;
            if (Segments_Cross(i, j, fx, fy, lx, ly, cx, cy)) {
                Hit_Found = -1;
                return;
            }
        }
    }
}

void Tip_Align_Run2() {
    const bool curve = Off_Count[1] > 0;
    bool curve_met = false;
    if (curve) {
        Tip_Align();
        curve_met = Hit_Found == -1;
        Box_X1 = Found_X;
        Box_Y1 = Found_Y;
    }
    int n = Off_Count[0];
    if (n < 0) n = 0;
    if (n > Poly_Capacity) n = Poly_Capacity;
    Path_Count[2] = static_cast<std::int16_t>(n);
    for (int k = 1; k <= n; ++k) {
        Path_X[2][k] = Off_X[0][k];
        Path_Y[2][k] = Off_Y[0][k];
    }
    Tip_Align();
    // The parts of a curve end on the drawn curve, not on its point polygon; when the polygon
    // does not reach the boundary nothing is split. When the drawn curve misses the boundary
    // while its polygon meets it, the parts end at the polygon's crossing rather than at the
    // empty result (0, 0) of the first search.
    if (curve && curve_met && Hit_Found == -1 && Path_Count[3] > 0) {
        Path_X[2][Path_Count[2]] = Box_X1;
        Path_Y[2][Path_Count[2]] = Box_Y1;
        Path_X[3][1] = Box_X1;
        Path_Y[3][1] = Box_Y1;
    }
}

void Tip_Align_1(float rank_x, float rank_y) {
    Hit_Found = 0;
    Found_X = Found_Y = 0.0f;
    const int a = Path_Points(1), b = Path_Points(2);
    if (b < 2) return;
    Len_A = kernel::Dist(Mouse_X, Mouse_Y, Path_X[2][1], Path_Y[2][1]);
    Len_B = kernel::Dist(Mouse_X, Mouse_Y, Path_X[2][b], Path_Y[2][b]);
    // The end nearer the click (the last one on a tie) is pushed far out along its segment.
    const int end = Len_A >= Len_B ? b : 1;
    const int next = Len_A >= Len_B ? b - 1 : 2;
    Dist_Arg = Extend_Reach;
    Path_End_Push(2, end, next);
    const float ex = Path_X[2][end], ey = Path_Y[2][end];
    const float nx = Path_X[2][next], ny = Path_Y[2][next];

    Crossing found[Max_Candidates];
    int count = 0;
    for (int i = 1; i <= a - 1; ++i) {
        float cx, cy;
        if (!Crossing_In_Boxes(Path_X[1][i], Path_Y[1][i], Path_X[1][i + 1], Path_Y[1][i + 1], ex, ey, nx, ny, cx, cy))
            continue;
        Hit_Found = -1;
        Keep_Candidate(found, count, {Cross_X, Cross_Y, i, kernel::Dist(Cross_X, Cross_Y, rank_x, rank_y)});
    }
    Sort_By_Distance(found, count);
    if (count == 0) return;
    Found_X = found[0].x;
    Found_Y = found[0].y;
    Path_X[2][end] = Found_X;
    Path_Y[2][end] = Found_Y;
}

void Tip_Corner() {
    Sel_Xmax = Pt_X2;
    Sel_Ymax = Pt_Y2;
    Hit_Found = 0;
    Len_C[0] = kernel::Far;
    Pick_Line3();
    const bool has_direction = kernel::Dist(Pt_X1, Pt_Y1, Sel_Xmax, Sel_Ymax) >= 0.01f;
    if (Cur_Line > 0 && has_direction) {
        Geo_X1 = Sel_Xmax;
        Geo_Y1 = Sel_Ymax;
        Geo_X2 = Pt_X1;
        Geo_Y2 = Pt_Y1;
        Dist_Arg = Corner_Reach;
        Pt_Extend_Back();
        Path_Count[1] = 2;
        Path_X[1][1] = Pt_X1;
        Path_Y[1][1] = Pt_Y1;
        Path_X[1][2] = Ext_X;
        Path_Y[1][2] = Ext_Y;
        const int trace = Off_Count[1] > 0 ? 1 : 0;
        const int n = Off_Count[trace] > Poly_Capacity ? Poly_Capacity : Off_Count[trace];
        Path_Count[2] = static_cast<std::int16_t>(n);
        for (int k = 1; k <= n; ++k) {
            Path_X[2][k] = Off_X[trace][k];
            Path_Y[2][k] = Off_Y[trace][k];
        }
        Tip_Align_2();
        if (Hit_Found == -1) {
            const bool curve = Off_Count[1] > 0;
            Tip_Align_Run2();
            if (curve) {
                Geo_RX = Box_X1;
                Geo_RY = Box_Y1;
            } else if (Path_Count[3] > 0) {
                Geo_RX = Path_X[3][1];
                Geo_RY = Path_Y[3][1];
            } else {
                Geo_RX = Found_X;
                Geo_RY = Found_Y;
            }
            Hit_Found = -1;
            Len_C[0] = kernel::Dist(Geo_RX, Geo_RY, Mouse_X, Mouse_Y);
        }
    }
    Pt_X2 = Sel_Xmax;
    Pt_Y2 = Sel_Ymax;
}
