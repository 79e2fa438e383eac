#include "commands/line_length.h"

#include <cmath>
#include <cstdint>

#include "core/geometry/capture.h"
#include "core/geometry/kernel_math.h"
#include "core/geometry/picking.h"
#include "core/geometry/points.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "render/canvas.h"
#include "render/line_render.h"
#include "render/spline_curve.h"

namespace {

constexpr float Polyline_Tolerance = 1;
constexpr float Curve_Tolerance = 20;

// The working points are piece line 1, points 1..n.
auto& Wx = Piece_X[1];
auto& Wy = Piece_Y[1];

// Length of the curve through working points 1..n (its control points 0..n-1).
double Curve_Length_Of(int n) {
    for (int k = 1; k <= n; ++k) {
        Ctrl_X[k - 1] = Wx[k];
        Ctrl_Y[k - 1] = Wy[k];
    }
    Ctrl_Count = static_cast<std::int16_t>(n - 1);
    Curve_Len_Req = 1;
    Spline_Curve();
    return Len_Result;
}

// Moves working point n along the segment from point n - 1 by `by` beyond where it is.
void Push_End(int n, float by) {
    Seg_Start = static_cast<std::int16_t>(n - 1);
    Dist_Arg = kernel::Dist(Wx[n - 1], Wy[n - 1], Wx[n], Wy[n]) + by;
    Geo_RX = Wx[n];
    Geo_RY = Wy[n];
    Pt_On_Table_Seg();
    Wx[n] = Geo_RX;
    Wy[n] = Geo_RY;
}

// Working point n := Dist_Arg from point n - 1 along the last segment.
void Place_End(int n) {
    Seg_Start = static_cast<std::int16_t>(n - 1);
    Geo_RX = Wx[n];
    Geo_RY = Wy[n];
    Pt_On_Table_Seg();
    Wx[n] = Geo_RX;
    Wy[n] = Geo_RY;
}

// Steps by which the end is pulled back for an excess above each bound (the steps add up).
struct Pull {
    float above, step;
};
constexpr Pull Polyline_Pulls[] = {{1, 0.4f}, {10, 9}, {100, 90}, {1000, 900}};
constexpr Pull Curve_Pulls[] = {{0.2f, 0.04f}, {2, 0.4f},     {20, 4},       {100, 40},
                                {1000, 400},   {10000, 4000}, {100000, 40000}};

template <std::size_t N>
void Pull_Back(double excess, const Pull (&pulls)[N]) {
    for (const Pull& p : pulls)
        if (excess > p.above) Dist_Arg -= p.step;
}

int Fit_Polyline(int n) {
    const float half_cm = Units_Per_Cm / 2;
    if (Len_Result > Path_Len) {
        Pt_At_Length();
        const int k = Seg_Start;
        n = k + 1;
        Wx[n] = Geo_RX;
        Wy[n] = Geo_RY;
        if (kernel::Dist(Wx[n - 1], Wy[n - 1], Wx[n], Wy[n]) < 0.001f && n >= 3) {
            // The new end lies on a stored point: go on in the direction of the segment before.
            Seg_Start = static_cast<std::int16_t>(n - 2);
            Dist_Arg = kernel::Dist(Wx[n - 2], Wy[n - 2], Wx[n - 1], Wy[n - 1]) + half_cm;
            Pt_On_Table_Seg();
            Wx[n] = Geo_RX;
            Wy[n] = Geo_RY;
        } else {
            Push_End(n, half_cm);
        }
    } else {
        Push_End(n, static_cast<float>(half_cm + (Path_Len - Len_Result)));
    }
    Dist_Arg = kernel::Dist(Wx[n - 1], Wy[n - 1], Wx[n], Wy[n]);
    Tmp_F = 0;
    for (;;) {
        Place_End(n);
        Len_Result = kernel::Chain_Length(Wx, Wy, n);
        const double excess = Len_Result - Path_Len;
        Tmp_F += 1;
        if (excess <= Polyline_Tolerance || Tmp_F >= Length_Fit_Passes) break;
        Pull_Back(excess, Polyline_Pulls);
    }
    return n;
}

int Fit_Curve(int n) {
    if (Len_Result < Path_Len) {
        Push_End(n, static_cast<float>(Path_Len - Len_Result));
    } else {
        for (int i = 1; i + 1 <= n; ++i) {
            if (Curve_Length_Of(i + 1) > Path_Len) {
                n = i + 1;
                break;
            }
        }
    }
    Dist_Arg = kernel::Dist(Wx[n - 1], Wy[n - 1], Wx[n], Wy[n]);
    Len_Result = Curve_Length_Of(n);
    Tmp_F = 0;
    for (;;) {
        Place_End(n);
        // The previous length is compared unrounded: a pass that leaves the curve as it was
        // must not count as making it longer.
        const double previous = Len_Result;
        Val_A = static_cast<float>(previous);
        Len_Result = Curve_Length_Of(n);
        if (Len_Result > previous && n > 2) {
            // Shortening the last span made the curve longer: drop that point and go on from
            // the span before, stretched to twice its length.
            --n;
            Push_End(n, kernel::Dist(Wx[n - 1], Wy[n - 1], Wx[n], Wy[n]));
            Dist_Arg = kernel::Dist(Wx[n - 1], Wy[n - 1], Wx[n], Wy[n]);
            Len_Result = Curve_Length_Of(n);
        }
        const double excess = Len_Result - Path_Len;
        Tmp_F += 1;
        if (excess <= Curve_Tolerance || Tmp_F >= Length_Fit_Passes) break;
        Pull_Back(excess, Curve_Pulls);
    }
    return n;
}

}  // namespace

void Line_Set_Length() {
    const int layer = Cur_Layer, line = Cur_Line;
    Sel_Count = 1;
    Sel_List[1] = static_cast<std::int16_t>(line);
    Draw_Line_Hilite();
    Cursor_Wait();
    int n = Off_Count[0];
    if (n > Point_Capacity) n = Point_Capacity;
    for (int k = 1; k <= n; ++k) {
        Wx[k] = Off_X[0][k];
        Wy[k] = Off_Y[0][k];
    }
    if (n >= 2) {
        // Auxiliary polyline 0 keeps the points as picked, for Pt_At_Length.
        for (int k = 1; k <= n; ++k) {
            Aux_X[0][k] = Wx[k];
            Aux_Y[0][k] = Wy[k];
        }
        Aux_Count[0] = static_cast<std::int16_t>(n);
        n = Line_Attr[layer][line][3] == 1 ? Fit_Curve(n) : Fit_Polyline(n);
    }
    Curve_Len_Req = 0;
    Erase_Line();
    Line_Npts[layer][line] = static_cast<std::int16_t>(n);
    if (n < 3) Line_Attr[layer][line][3] = 0;
    const bool reversed = Hit_End_Mode == Hit_Swapped;
    for (int k = 1; k <= n; ++k) {
        const int from = reversed ? n + 1 - k : k;
        Line_X[layer][line][k] = Wx[from];
        Line_Y[layer][line][k] = Wy[from];
    }
    if (reversed) Hit_End_Mode = "";
    Draw_Line();
    Sel_Count = 1;
    Sel_List[1] = Arg_Line1;
    Cursor_Default();
}

void Line_Nearer_End() {
    const int n = Line_Npts[Cur_Layer][Cur_Line];
    const auto& xs = Line_X[Cur_Layer][Cur_Line];
    const auto& ys = Line_Y[Cur_Layer][Cur_Line];
    Base_X = Mouse_X;
    Base_Y = Mouse_Y;
    Len_A = kernel::Dist(Mouse_X, Mouse_Y, xs[1], ys[1]);
    Len_B = kernel::Dist(Mouse_X, Mouse_Y, xs[n], ys[n]);
    Str_Slots[0] = Len_A > Len_B ? "終点" : "始点";
    const float nearer = Len_A > Len_B ? Len_B : Len_A;
    Work_Flag = nearer <= Snap_Radius() ? 1 : -1;
}
