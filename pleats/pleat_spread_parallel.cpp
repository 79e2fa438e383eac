// Parallel spreads: the lines beyond (first half) or before (second half) a slash line are
// shifted by the amount a; the slash line's outline becomes the a-wide gap, its full-width edge
// (points 6 and 7) on the +X side in the horizontal spread and the -Y side in the vertical one.
#include "pleats/pleat_spreads.h"

#include "core/basic/basic.h"

namespace {

void Shift_Line(const Pleat_View& v, int k, Axis axis, float d) {
    const int n = v.Points(k);
    for (int p = 1; p <= n; ++p) (axis == Axis::X ? v.X(k, p) : v.Y(k, p)) += d;
}

// Points 3..10 of the slash line across the gap: base + sign * f(p) * a.
void Set_Insert(const Pleat_View& v, int s, Axis axis, float base, float sign, float a) {
    const bool ogami = *v.type == "拝み";
    for (int p = 3; p <= 10; ++p) {
        const float u = base + sign * (Insert_Fraction(p, ogami) * a);
        (axis == Axis::X ? v.X(s, p) : v.Y(s, p)) = u;
    }
}

}  // namespace

bool On_Moving_Side(const Pleat_View& v, int k, Axis axis, bool first, float c, bool closed_second) {
    const int n = v.Points(k);
    for (int p = 1; p <= n; ++p) {
        const float u = axis == Axis::X ? v.X(k, p) : v.Y(k, p);
        bool moving;
        if (first)
            moving = u > c - Side_Tolerance;
        else if (closed_second)
            moving = u <= c + Side_Tolerance;
        else
            moving = u < c + Side_Tolerance;
        if (!moving) return false;
    }
    return true;
}

bool Slash_In_First_Half(int i, int n) { return i <= basic::Int(n / 2.0 + 0.5); }

float Insert_Fraction(int p, bool ogami) {
    switch (p) {
        case 6:
        case 7: return 1.0f;
        case 3:
        case 10: return ogami ? 0.25f : 0.5f;
        case 5:
        case 8: return ogami ? 0.75f : 0.5f;
        default: return 0.5f;
    }
}

void プリーツ_横移動(const Pleat_View& v) {
    const int s = v.slash_list[*v.slash_no];
    const bool first = Slash_In_First_Half(*v.slash_no, *v.slash_count);
    const float a = *v.top;
    const float c = v.X(s, 1);
    for (int k = 1; k <= *v.count; ++k) {
        if (!On_Moving_Side(v, k, Axis::X, first, c, false)) continue;
        if (first) {
            if (k == s)
                Set_Insert(v, s, Axis::X, v.X(s, 2), 1.0f, a);
            else
                Shift_Line(v, k, Axis::X, a);
        } else {
            Shift_Line(v, k, Axis::X, -a);
            if (k == s) Set_Insert(v, s, Axis::X, v.X(s, 2), 1.0f, a);
        }
    }
}

void プリーツ_縦移動(const Pleat_View& v) {
    const int s = v.slash_list[*v.slash_no];
    const bool first = Slash_In_First_Half(*v.slash_no, *v.slash_count);
    const float a = *v.top;
    const float c = v.Y(s, 1);
    for (int k = 1; k <= *v.count; ++k) {
        if (!On_Moving_Side(v, k, Axis::Y, first, c, true)) continue;
        if (first) {
            Shift_Line(v, k, Axis::Y, a);
            if (k == s) Set_Insert(v, s, Axis::Y, v.Y(s, 1), -1.0f, a);
        } else {
            if (k == s)
                Set_Insert(v, s, Axis::Y, v.Y(s, 1), -1.0f, a);
            else
                Shift_Line(v, k, Axis::Y, -a);
        }
    }
}
