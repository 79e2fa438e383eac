// Fan spreads: the lines on the moving side turn about a pivot on the slash line's extension
// by the angle phi at which the gap is t wide at point 1 and b wide at point 2. The pivot lies
// r = L t / (b - t) from point 1 away from point 2 (beyond point 2 when t > b), and
// phi = -t / r. Points 1, 2 and 11 of the slash line stay; insert point p turns by a fraction
// f(p) of the angle, rounded to single precision, while whole lines turn by the double angle.
#include "commands/placing.h"
#include "core/geometry/kernel_math.h"
#include "pleats/pleat_spreads.h"

namespace {

// An amount of exactly 0 stands in as this, so that the pivot stays finite.
constexpr float Zero_Amount = 1e-9f;
// A slash line shorter than this has no pivot: it opens in parallel.
constexpr float Min_Fan_Length = 1.0f;

// The fan spread about the pivot for the slash line of the view; `along` is the axis the slash
// line runs along (Y for the horizontal spread) and `first_sense` the sense in the first half.
void Fan_Spread(const Pleat_View& v, Axis along, double first_sense) {
    const int s = v.slash_list[*v.slash_no];
    const float t = *v.top == 0.0f ? Zero_Amount : *v.top;
    const float b = *v.bottom == 0.0f ? Zero_Amount : *v.bottom;
    const float x1 = v.X(s, 1), y1 = v.Y(s, 1), x2 = v.X(s, 2), y2 = v.Y(s, 2);
    const float len = kernel::Dist(x1, y1, x2, y2);
    const float r = len * t / (b - t);
    const double degrees = static_cast<double>(t) * 180.0 / (static_cast<double>(r) * kernel::Pi);
    const double phi = -(kernel::Pi / 180.0) * degrees;
    float px, py;
    if (along == Axis::Y) {
        px = x1;
        py = y1 < y2 ? y1 - r : y1 + r;
    } else {
        py = y1;
        px = x1 < x2 ? x1 - r : x1 + r;
    }
    const bool first = Slash_In_First_Half(*v.slash_no, *v.slash_count);
    const double sigma = first ? first_sense : -first_sense;
    const bool ogami = *v.type == "拝み";
    // Across the slash line: X for a slash line along Y, Y for one along X.
    const Axis across = along == Axis::Y ? Axis::X : Axis::Y;
    const float c = across == Axis::X ? x1 : y1;
    const Turn whole = Turn_About(sigma * phi, px, py);
    for (int k = 1; k <= *v.count; ++k) {
        if (!On_Moving_Side(v, k, across, first, c, false)) continue;
        if (k == s) {
            for (int p = 3; p <= 10; ++p) {
                const float psi = static_cast<float>(sigma * Insert_Fraction(p, ogami) * phi);
                Turn_About(psi, px, py).Apply(v.X(s, p), v.Y(s, p));
            }
        } else {
            const int n = v.Points(k);
            for (int p = 1; p <= n; ++p) whole.Apply(v.X(k, p), v.Y(k, p));
        }
    }
}

bool Too_Short(const Pleat_View& v) {
    const int s = v.slash_list[*v.slash_no];
    return kernel::Dist(v.X(s, 1), v.Y(s, 1), v.X(s, 2), v.Y(s, 2)) < Min_Fan_Length;
}

}  // namespace

void プリーツ_横回転(const Pleat_View& v) {
    if (Too_Short(v)) {
        プリーツ_横移動(v);
        return;
    }
    Fan_Spread(v, Axis::Y, 1.0);
}

void プリーツ_縦回転(const Pleat_View& v) {
    if (Too_Short(v)) {
        プリーツ_縦移動(v);
        return;
    }
    Fan_Spread(v, Axis::X, -1.0);
}
