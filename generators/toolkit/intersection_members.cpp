/*
 * Finds where lines and paths cross, and lengthens path ends until they do. One route solves a
 * single pair as two linear equations, falling back to the nearest ends when they are parallel;
 * the path tests feed it segment pairs scaled by 1000 and check the result against ranges. The
 * other route collects crossings of two paths by their position along each segment. Loop counters
 * and results share registers, so a call can change what its caller left there.
 */
#include "generators/toolkit/intersection_members.h"

#include <cmath>
#include <utility>

#include "core/geometry/angles.h"
#include "core/model/registers.h"

void Intersection_Members::A0交点を求める() {
    Geo_RX = Geo_RY = 0;
    const auto exchange = [] {
        std::swap(Geo_X1, Geo_X3);
        std::swap(Geo_Y1, Geo_Y3);
        std::swap(Geo_X2, Geo_X4);
        std::swap(Geo_Y2, Geo_Y4);
    };
    const auto oblique1 = [] { return Geo_X1 != Geo_X2 && Geo_Y1 != Geo_Y2; };
    if (oblique1() && Geo_Y3 == Geo_Y4) exchange();
    if (oblique1() && Geo_X3 == Geo_X4) exchange();
    Tmp_A = Geo_Y2 - Geo_Y1;
    Tmp_B = Geo_X1 - Geo_X2;
    // Each line is written as A*x + B*y = C and the pair solved by determinants. For (0, 0)-(2, 2)
    // and (0, 2)-(2, 0): A = 2, B = -2, C = 0, E = -2, F = -2, G = -4, Work_Val = -8, and the
    // crossing is (1, 1).
    Tmp_C = Tmp_B * Geo_Y2 + Tmp_A * Geo_X2;
    Tmp_E = Geo_Y4 - Geo_Y3;
    Tmp_F = Geo_X3 - Geo_X4;
    Tmp_G = Tmp_F * Geo_Y4 + Tmp_E * Geo_X4;
    Work_Val = Tmp_F * Tmp_A - Tmp_E * Tmp_B;
    // The determinant grows with both segment lengths, so coordinates scaled by 1000 make it a
    // million times larger against this fixed limit.
    if (std::fabs(Work_Val) < 0.01f) {
        text_.Text1("２直線は平行です");
        A0平行の交点();
        return;
    }
    Geo_RX = (Tmp_F * Tmp_C - Tmp_G * Tmp_B) / Work_Val;
    Geo_RY = (Tmp_G * Tmp_A - Tmp_E * Tmp_C) / Work_Val;
}

void Intersection_Members::A0平行の交点() {
    const float ends[4][4] = {{Geo_X1, Geo_Y1, Geo_X3, Geo_Y3},
                              {Geo_X1, Geo_Y1, Geo_X4, Geo_Y4},
                              {Geo_X2, Geo_Y2, Geo_X3, Geo_Y3},
                              {Geo_X2, Geo_Y2, Geo_X4, Geo_Y4}};
    float d[4];
    float nearest = 1000000;
    for (int k = 0; k < 4; ++k) {
        // Distance here is the sum of the X and Y differences, not the straight length.
        d[k] = std::fabs(ends[k][0] - ends[k][2]) + std::fabs(ends[k][1] - ends[k][3]);
        if (d[k] <= nearest) nearest = d[k];
    }
    for (int k = 0; k < 4; ++k) {
        // There is no break, so among equally near pairs the last one gives the midpoint. If all
        // are farther than the starting limit, none matches and the result registers stay as they
        // were.
        if (d[k] != nearest) continue;
        Geo_RX = (ends[k][0] + ends[k][2]) / 2;
        Geo_RY = (ends[k][1] + ends[k][3]) / 2;
    }
}

namespace {

// Position of Cross_X/Y along the segment (x1, y1)-(x2, y2) as a Single; false for a segment
// of no length.
bool Cross_Position(float x1, float y1, float x2, float y2, float& t) {
    const double len2 = double(y1 - y2) * (y1 - y2) + double(x1 - x2) * (x1 - x2);
    if (!(len2 > 0)) return false;
    // Projection on the segment: 0 at its start, 1 at its end. For (0, 0)-(4, 0) and a crossing at
    // (3, 0), t = 12 / 16 = 0.75.
    t = float((double(Cross_Y - y1) * (y2 - y1) + double(Cross_X - x1) * (x2 - x1)) / len2);
    return true;
}

}  // namespace

void Intersection_Members::交点計算式を現実的に応用する方法_sub() {
    const bool eri = lists_ == Cross_Lists::Eri;
    std::int16_t& count = eri ? Work_Int : Cross_List_Count;
    float* list_x = eri ? Eri_Cross_X : Cross_List_X;
    float* list_y = eri ? Eri_Cross_Y : Cross_List_Y;
    count = 0;
    // Counts are read once: Work_Int, the Eri count, is no loop register here.
    const int n1 = Path_Count[1], n2 = Path_Count[2];
    for (int i = 1; i <= n1 - 1; ++i) {
        for (int j = 1; j <= n2 - 1; ++j) {
            Geo_X1 = Path_X[1][i];
            Geo_Y1 = Path_Y[1][i];
            Geo_X2 = Path_X[1][i + 1];
            Geo_Y2 = Path_Y[1][i + 1];
            Geo_X3 = Path_X[2][j];
            Geo_Y3 = Path_Y[2][j];
            Geo_X4 = Path_X[2][j + 1];
            Geo_Y4 = Path_Y[2][j + 1];
            Line_Intersect();
            float t1 = 0, t2 = 0;
            // The start of a path 1 segment is excluded and its end included, so a crossing on an
            // inner vertex is not counted for both neighbours.
            const bool on1 = Cross_Position(Geo_X1, Geo_Y1, Geo_X2, Geo_Y2, t1) && t1 > 0 && t1 <= 1;
            const bool on2 = Cross_Position(Geo_X3, Geo_Y3, Geo_X4, Geo_Y4, t2) && t2 >= 0 && t2 <= 1;
            if (on1 && on2) {
                // Once the list is full the count stands still and later crossings overwrite the
                // last slot.
                if (count < Cross_Capacity) ++count;
                list_x[count] = Cross_X;
                list_y[count] = Cross_Y;
            }
            // Puts the first listed crossing back after each pair, so later pairs do not replace
            // it as the final result.
            Cross_X = list_x[1];
            Cross_Y = list_y[1];
        }
    }
}

void Intersection_Members::Scaled_Pair_Crossing(int b, int d) {
    Geo_X1 = Path_X[1][b] * 1000;
    Geo_Y1 = Path_Y[1][b] * 1000;
    Geo_X2 = Path_X[1][b + 1] * 1000;
    Geo_Y2 = Path_Y[1][b + 1] * 1000;
    Geo_X3 = Path_X[2][d] * 1000;
    Geo_Y3 = Path_Y[2][d] * 1000;
    Geo_X4 = Path_X[2][d + 1] * 1000;
    Geo_Y4 = Path_Y[2][d + 1] * 1000;
    // Must run before the ordering below, which sorts X and Y separately and would turn a falling
    // segment into a rising one.
    A0交点を求める();
    const auto order = [](float& lo, float& hi) {
        if (lo > hi) std::swap(lo, hi);
        lo = std::floor(lo);
        // Widens the range to whole thousandths so rounding does not push a crossing outside: 12.3
        // to 15.2 becomes 12 to 16.
        hi = std::floor(hi + 0.999f);
    };
    order(Geo_X1, Geo_X2);
    order(Geo_Y1, Geo_Y2);
    order(Geo_X3, Geo_X4);
    order(Geo_Y3, Geo_Y4);
}

void Intersection_Members::A02本の線の交差判定() {
    Geo_RX = Geo_RY = 0;
    Work_Val = 0;
    for (Work_Int2 = 1; Work_Int2 <= Path_Count[1] - 1; ++Work_Int2) {
        for (Sel_Count = 1; Sel_Count <= Path_Count[2] - 1; ++Sel_Count) {
            Scaled_Pair_Crossing(Work_Int2, Sel_Count);
            Work_Val = 0;
            // All four ranges are tested, so it does not matter if the intersection exchanged the
            // two lines.
            if (Geo_X1 <= Geo_RX && Geo_RX <= Geo_X2 && Geo_Y1 <= Geo_RY && Geo_RY <= Geo_Y2 &&
                Geo_X3 <= Geo_RX && Geo_RX <= Geo_X4 && Geo_Y3 <= Geo_RY && Geo_RY <= Geo_Y4) {
                // Segment numbers start at 1, so a nonzero Work_Val means a crossing was found;
                // the two counters then name the pair.
                Work_Val = float(Sel_Count);
                return;
            }
        }
    }
}

void Intersection_Members::A02本の線が交わるまで延長() {
    Eri_Ext_Step = 0;
    for (Work_Idx = 0; Work_Idx <= 200; ++Work_Idx) {
        // The step grows each round and applies to ends already moved, so the extension adds up:
        // 0.01, 0.03, 0.06 after three rounds. At most 201 rounds run, and the paths keep their
        // longer ends.
        Eri_Ext_Step += 0.01f;
        const int last = Path_Count[1];
        // The last vertex is loaded as P1 and its neighbour as P2, so the end is pushed outwards
        // by the same formula as a start.
        Geo_X1 = Path_X[1][last];
        Geo_Y1 = Path_Y[1][last];
        Geo_X2 = Path_X[1][last - 1];
        Geo_Y2 = Path_Y[1][last - 1];
        A0縫代の終点を伸ばす();
        Path_X[1][last] = Geo_RX;
        Path_Y[1][last] = Geo_RY;
        Geo_X1 = Path_X[2][1];
        Geo_Y1 = Path_Y[2][1];
        Geo_X2 = Path_X[2][2];
        Geo_Y2 = Path_Y[2][2];
        A0縫代の始点を伸ばす();
        Path_X[2][1] = Geo_RX;
        Path_Y[2][1] = Geo_RY;
        A02本の線の交差判定();
        if (Work_Val != 0) break;
    }
    Geo_RX /= 1000;
    Geo_RY /= 1000;
}

void Intersection_Members::Extend_Back(float dx, float dy, float distance) {
    const float len = std::sqrt(dx * dx + dy * dy);
    if (!(len > 0)) throw Toolkit_Error("division by zero: an end extended along no segment");
    // For P1 (0, 0), P2 (3, 4) and distance 5 the result is (-3, -4).
    Geo_RX = Geo_X1 - dx * distance / len;
    Geo_RY = Geo_Y1 - dy * distance / len;
}

void Intersection_Members::A0縫代の始点を伸ばす() {
    float dx = Geo_X2 - Geo_X1;
    if (dx == 0) dx = 0.0001f;
    Extend_Back(dx, Geo_Y2 - Geo_Y1, Eri_Ext_Step);
}

void Intersection_Members::A0縫代の終点を伸ばす() {
    // X is not nudged here as it is for the start, so two equal points make Extend_Back throw.
    Extend_Back(Geo_X2 - Geo_X1, Geo_Y2 - Geo_Y1, Eri_Ext_Step);
}
