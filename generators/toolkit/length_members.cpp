/*
 * Measures curves, bends a control polyline as one end is dragged, thins close points and finds
 * the stored line nearest a click. Point lists numbered from 1 are copied into the control buffer,
 * which the spline reads from 0; the evaluated curve and its length then come back in shared
 * registers. Because those buffers are shared, each evaluation replaces the curve before it, so a
 * caller must use or copy a result before asking for the next. The thinning of the curve buffer
 * also needs the control points of that same curve still in place.
 */
#include "generators/toolkit/length_members.h"

#include <cmath>
#include <utility>

#include "core/basic/shared_state.h"
#include "core/geometry/spline.h"
#include "core/model/registers.h"
#include "generators/toolkit/part_store2.h"


namespace {

void Reset_Length_Registers() { Calc_X = Calc_Y = 0; }
const basic::Shared_State_Reset length_registers_reset{&Reset_Length_Registers};

// Counts spans, not points: control points 0..32 make 33 points, so the checks below compare a
// point count less one.
constexpr int Spline_Spans_Max = 32;
constexpr int Drag_Reverse_Max = 31;

// Lets only a finished curve, measured or not, through to the callers; any other outcome becomes
// an exception, so code after the call can read the curve buffer without testing again.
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
    // Ctrl_Count is the index of the last control point, so 5 path points give 4.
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
    // Puts back the saved values instead of dividing by the scale, so the caller's centimetre
    // points return without rounding error.
    const auto restore = [&] {
        for (int j = 0; j <= n; ++j) Ctrl_X[j] = keep_x[j], Ctrl_Y[j] = keep_y[j];
    };
    Spline_Outcome outcome;
    try {
        outcome = Evaluate();
    } catch (...) {
        // The control points must be back in centimetres on failure too, or a later call would
        // scale them a second time.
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
    // Read after the possible reversal, so that the moving end is point n in both cases.
    const float xn = Ctrl_X[n], yn = Ctrl_Y[n];
    const float l0 = std::hypot(xn - Ctrl_X[1], yn - Ctrl_Y[1]);
    // Written as a negated test so that a NaN distance throws as well; a single point (n = 1) also
    // ends here, being both ends at once.
    if (!(l0 > 0)) throw Toolkit_Error("division by zero: the two ends coincide");
    // The weight equals i/n at each pass. With four points evenly spaced on a straight line of
    // length 3, point 2 moves by (1 - 2/3)·2/4 = 1/6 of the shift, point 3 by (1 - 1/3)·3/4 = 1/2
    // and point 4 by all of it. Point 1 is skipped because its factor would be 0. A point further
    // from the moving end than L0 gets a negative factor and moves the opposite way.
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
        // The gap is taken to the input neighbour, not to the last kept point, so a long run of
        // points 0.05 apart keeps none after its first.
        if (std::hypot(Curve_X[i + 1] - Curve_X[i], Curve_Y[i + 1] - Curve_Y[i]) > 0.06f) {
            ++kept;
            OffSeg_X1[kept] = Curve_X[i + 1];
            OffSeg_Y1[kept] = Curve_Y[i + 1];
        }
    }
    if (kept < 2) kept = 2;
    // Overwrites the last kept point instead of adding one, so the curve ends exactly on the
    // control point without a tiny closing segment. When only point 1 survived, this fills entry
    // 2.
    OffSeg_X1[kept] = Ctrl_X[Ctrl_Count];
    OffSeg_Y1[kept] = Ctrl_Y[Ctrl_Count];
    for (int i = 1; i <= kept; ++i) {
        Curve_X[i] = OffSeg_X1[i];
        Curve_Y[i] = OffSeg_Y1[i];
    }
    Curve_Count = std::int16_t(kept);
    Kept_Npts = std::int16_t(kept);
}

namespace {

// Control points 0..n - 1 = points 1..n of a point list.
void Load_Controls(const float* xs, const float* ys, int n) {
    if (n < 2 || n - 1 > Spline_Spans_Max) throw Toolkit_Error("subscript out of range: control points");
    Ctrl_Count = std::int16_t(n - 1);
    for (int j = 1; j <= n; ++j) {
        Ctrl_X[j - 1] = xs[j];
        Ctrl_Y[j - 1] = ys[j];
    }
}

}  // namespace

void Store2_Length_Members::線長測定_Tx() {
    const int p = store_.Store2_Part;
    if (p < 0 || p >= Part_Store2::Store2_Parts) throw Toolkit_Error("subscript out of range: part");
    const int e = store_.Store2_Count[p];
    // The element count doubles as the index of the last element, so a part without elements
    // throws here.
    if (e < 1 || e > Part_Store2::Store2_Elements) throw Toolkit_Error("subscript out of range: element");
    const int n = store_.Store2_Npts[p][e];
    if (n > Part_Store2::Store2_Points) throw Toolkit_Error("subscript out of range: points");
    Load_Controls(store_.Store2_X[p][e].data(), store_.Store2_Y[p][e].data(), n);
    Evaluate();
}

void Store2_Length_Members::曲線の長さを測定() {
    // The line index is tested first, since the point count is looked up with it.
    if (Len_Line < 0 || Len_Line > Line_Capacity || Aux_Count[Len_Line] > Point_Capacity)
        throw Toolkit_Error("subscript out of range: piece line");
    Load_Controls(Piece_X[Len_Line], Piece_Y[Len_Line], Aux_Count[Len_Line]);
    Evaluate();
    // Summed from the curve points themselves, so the length is set whatever Curve_Len_Req holds.
    double sum = 0;
    for (int i = 2; i <= Curve_Count; ++i) {
        Work_Val = std::hypot(Curve_X[i] - Curve_X[i - 1], Curve_Y[i] - Curve_Y[i - 1]);
        sum += Work_Val;
    }
    Len_Result = sum;
}

void Store2_Length_Members::点の間隔を整理_Tx() {
    const int p = store_.Store2_Part, e = Store2_Elem;
    if (p < 0 || p >= Part_Store2::Store2_Parts || e < 1 || e > Part_Store2::Store2_Elements)
        throw Toolkit_Error("subscript out of range: element");
    const int n = store_.Store2_Npts[p][e];
    // Leaves early with the element, the curve buffer and Kept_Npts untouched.
    if (n <= 2) return;
    if (n > Part_Store2::Store2_Points) throw Toolkit_Error("subscript out of range: points");
    auto& xs = store_.Store2_X[p][e];
    auto& ys = store_.Store2_Y[p][e];
    for (int i = 1; i <= n; ++i) Curve_X[i] = xs[i], Curve_Y[i] = ys[i];
    Curve_Count = std::int16_t(n);
    int kept = 1;
    for (int i = 1; i <= n - 1; ++i) {
        if (std::hypot(Curve_X[i + 1] - Curve_X[i], Curve_Y[i + 1] - Curve_Y[i]) > 0.5f * Units_Per_Cm) {
            ++kept;
            xs[kept] = Curve_X[i + 1];
            ys[kept] = Curve_Y[i + 1];
        }
    }
    if (kept < 2) kept = 2;
    if (kept < 3) store_.Store2_Attr[p][e][3] = 0;
    store_.Store2_Npts[p][e] = std::int16_t(kept);
    Kept_Npts = std::int16_t(kept);
}

// Each dimension has one entry more than its highest index, as groups and lines run from 0 and
// points are used from 1. Eri_Store_Y copies the shape of Eri_Store_X, which therefore has to stay
// declared before it.
Line_Search_Members::Line_Search_Members(Eri_Search_Link& link)
    : Eri_Store_Count(Eri_Store_Groups + 1),
      Eri_Store_Npts(Eri_Store_Groups + 1, std::vector<std::int16_t>(Eri_Store_Lines + 1)),
      Eri_Store_X(Eri_Store_Groups + 1,
                  std::vector<std::vector<float>>(Eri_Store_Lines + 1, std::vector<float>(Eri_Store_Points + 1))),
      Eri_Store_Y(Eri_Store_X),
      Eri_Store_Attr(Eri_Store_Groups + 1, std::vector<std::vector<std::int16_t>>(
                                                 Eri_Store_Lines + 1, std::vector<std::int16_t>(7))),
      Eri_Store_Text(Eri_Store_Groups + 1, std::vector<std::string>(Eri_Store_Lines + 1)),
      link_(link) {}

void Line_Search_Members::線の検索() {
    constexpr int Kind_Max = 97;
    const float cx = Mouse_X, cy = Mouse_Y;
    float best = 1e9f;
    Cur_Layer = 0;
    Cur_Line = 0;
    for (int g = 0; g <= Eri_Store_Groups; ++g) {
        if (Eri_Store_Count[g] > Eri_Store_Lines) throw Toolkit_Error("subscript out of range: stored lines");
        for (int a = 1; a <= Eri_Store_Count[g]; ++a) {
            const auto& attr = Eri_Store_Attr[g][a];
            // Skipped before any evaluation, so lines of higher kinds cost no spline work and
            // cannot make the search throw over their points.
            if (attr[2] > Kind_Max) continue;
            const int n = Eri_Store_Npts[g][a];
            if (n > Eri_Store_Points) throw Toolkit_Error("subscript out of range: stored points");
            const float* xs = Eri_Store_X[g][a].data();
            const float* ys = Eri_Store_Y[g][a].data();
            int m = n;
            // A curve is searched along its evaluated points, so the pointers move to the shared
            // curve buffer; they hold only until the next curve is evaluated.
            if (attr[3] != 0 && n >= 2) {
                Load_Controls(xs, ys, n);
                Evaluate();
                xs = Curve_X;
                ys = Curve_Y;
                m = Curve_Count;
            }
            for (int i = 1; i <= m - 1; ++i) {
                const float px = xs[i], py = ys[i], qx = xs[i + 1], qy = ys[i + 1];
                const float len2 = (qx - px) * (qx - px) + (qy - py) * (qy - py);
                // Position of the click's foot along the segment, 0 at its start and 1 at its end.
                // From (0, 0) to (4, 0), a click at (1, 3) gives 4/16 = 0.25, foot (1, 0),
                // distance 3; a click at (6, 0) gives 1.5 and is held at the end, distance 2. A
                // zero-length segment takes 2, which picks its end point and avoids the division.
                const float t = len2 == 0 ? 2.f : ((cy - py) * (qy - py) + (cx - px) * (qx - px)) / len2;
                const float nx = t < 0 ? px : t > 1 ? qx : px + t * (qx - px);
                const float ny = t < 0 ? py : t > 1 ? qy : py + t * (qy - py);
                const float d = std::hypot(nx - cx, ny - cy);
                if (best >= d) {
                    best = d;
                    Cur_Layer = std::int16_t(g);
                    Cur_Line = std::int16_t(a);
                    Marker_X = nx;
                    Marker_Y = ny;
                }
            }
        }
    }
    // Disp_円 takes no arguments, so the colour, centre and radius must be in place before the
    // call.
    Eri_Colour = 14;
    Pt_X0 = Marker_X;
    Pt_Y0 = Marker_Y;
    Radius = 0.3f;
    link_.Disp_円();
    // When no line qualified, both indices are still 0, and entry 0 of group 0 exists, so the
    // lookup stays in range.
    link_.Text3(Eri_Store_Text[Cur_Layer][Cur_Line]);
}
