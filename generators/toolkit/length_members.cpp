#include "generators/toolkit/length_members.h"

#include <cmath>
#include <utility>

#include "core/basic/shared_state.h"
#include "core/geometry/spline.h"
#include "core/model/registers.h"

float Calc_X, Calc_Y;

namespace {

void Reset_Length_Registers() { Calc_X = Calc_Y = 0; }
const basic::Shared_State_Reset length_registers_reset{&Reset_Length_Registers};

constexpr int Spline_Spans_Max = 32;
constexpr int Drag_Reverse_Max = 31;

Spline_Outcome Evaluate() {
    const auto outcome = Spline_Evaluate();
    if (outcome != Spline_Outcome::Curve && outcome != Spline_Outcome::Length)
        throw Toolkit_Error("the curve could not be evaluated");
    return outcome;
}

}  // namespace

void Length_Members::線長測定_kxゼロ() {
    const int c = Path_Count[0];
    if (c < 2 || c - 1 > Spline_Spans_Max) throw Toolkit_Error("subscript out of range: control points");
    Ctrl_Count = std::int16_t(c - 1);
    for (int j = 1; j <= c; ++j) {
        Ctrl_X[j - 1] = Path_X[0][j];
        Ctrl_Y[j - 1] = Path_Y[0][j];
    }
    Evaluate();
}

void Length_Members::曲線長測定() {
    const int n = Ctrl_Count;
    if (n < 1 || n > Spline_Spans_Max) throw Toolkit_Error("subscript out of range: control points");
    float keep_x[Spline_Spans_Max + 1], keep_y[Spline_Spans_Max + 1];
    for (int j = 0; j <= n; ++j) {
        keep_x[j] = Ctrl_X[j];
        keep_y[j] = Ctrl_Y[j];
        Ctrl_X[j] *= Units_Per_Cm;
        Ctrl_Y[j] *= Units_Per_Cm;
    }
    const auto restore = [&] {
        for (int j = 0; j <= n; ++j) Ctrl_X[j] = keep_x[j], Ctrl_Y[j] = keep_y[j];
    };
    Spline_Outcome outcome;
    try {
        outcome = Evaluate();
    } catch (...) {
        restore();
        throw;
    }
    restore();
    for (int i = 1; i <= Curve_Count; ++i) {
        Curve_X[i] /= Units_Per_Cm;
        Curve_Y[i] /= Units_Per_Cm;
    }
    // A length the spline did not sum (Curve_Len_Req 0) is left as it was.
    if (outcome == Spline_Outcome::Length) Len_Result /= Units_Per_Cm;
}

void Length_Members::Auto_端点移動() {
    const int n = Ctrl_Count;
    if (n < 1 || n > Ctrl_Capacity) throw Toolkit_Error("subscript out of range: control points");
    if (Cmd_Name == "始点側が動く") {
        if (n > Drag_Reverse_Max) throw Toolkit_Error("subscript out of range: reversed points");
        for (int i = 1, j = n; i < j; ++i, --j) {
            std::swap(Ctrl_X[i], Ctrl_X[j]);
            std::swap(Ctrl_Y[i], Ctrl_Y[j]);
        }
    }
    const float xn = Ctrl_X[n], yn = Ctrl_Y[n];
    const float l0 = std::hypot(xn - Ctrl_X[1], yn - Ctrl_Y[1]);
    if (!(l0 > 0)) throw Toolkit_Error("division by zero: the two ends coincide");
    float w = 2.f / n;
    for (int i = 2; i <= n; ++i) {
        Val_A = std::hypot(xn - Ctrl_X[i], yn - Ctrl_Y[i]);
        Val_B = (1 - Val_A / l0) * w;
        Calc_X = Val_B * Geo_X0;
        Calc_Y = Val_B * Geo_Y0;
        Ctrl_X[i] += Calc_X;
        Ctrl_Y[i] += Calc_Y;
        w += 1.f / n;
    }
}

void Length_Members::自動作図用_点の間隔を整理する() {
    const int m = Curve_Count;
    if (m < 1 || m > Poly_Capacity) throw Toolkit_Error("subscript out of range: curve points");
    int kept = 1;
    OffSeg_X1[1] = Curve_X[1];
    OffSeg_Y1[1] = Curve_Y[1];
    for (int i = 1; i <= m - 1; ++i) {
        if (std::hypot(Curve_X[i + 1] - Curve_X[i], Curve_Y[i + 1] - Curve_Y[i]) > 0.06f) {
            ++kept;
            OffSeg_X1[kept] = Curve_X[i + 1];
            OffSeg_Y1[kept] = Curve_Y[i + 1];
        }
    }
    if (kept < 2) kept = 2;
    OffSeg_X1[kept] = Ctrl_X[Ctrl_Count];
    OffSeg_Y1[kept] = Ctrl_Y[Ctrl_Count];
    for (int i = 1; i <= kept; ++i) {
        Curve_X[i] = OffSeg_X1[i];
        Curve_Y[i] = OffSeg_Y1[i];
    }
    Curve_Count = std::int16_t(kept);
    Kept_Npts = std::int16_t(kept);
}
