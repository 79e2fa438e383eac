/*
 * Computes crossings and angles through shared registers: a caller fills the input registers,
 * calls one function and reads the result registers. Line_Intersect solves two infinite lines,
 * hands parallel ones to Intersect_Dist, and then lets close end points override either result.
 * The Vec_Angle functions share Direction_Angle and differ in how they turn and round its angle.
 * Angle_3Pt overwrites Geo_X1..Geo_Y2, so a segment kept there is lost.
 */
#include "core/geometry/angles.h"

#include <cmath>
#include <utility>

#include "core/basic/basic.h"
#include "core/geometry/kernel_math.h"
#include "core/model/registers.h"

namespace {

// Determinants below this (squared model units) count as parallel lines.
constexpr float Parallel_Det = 0.01f;
// End points of the two lines closer than this are taken as the crossing.
constexpr float Snap_Ends = 1.0f;

// Direction angle of (Geo_X0, Geo_Y0) into Angle_Work.
void Direction_Angle() {
    const float dx = Geo_X0, dy = Geo_Y0;
    double theta;
    // dy / dx would divide by zero here; the zero vector also takes this branch and gets 3/2 pi.
    if (dx == 0.0f) {
        theta = dy > 0.0f ? kernel::Half_Pi : kernel::Three_Half_Pi;
    } else if (dx < 0.0f) {
        // atan covers only -pi/2 to pi/2, so the left half plane needs half a turn more: (-1, 1)
        // gives -pi/4 + pi = 3/4 pi.
        theta = dy == 0.0f ? kernel::Pi
                           : std::atan(static_cast<double>(dy) / dx) + kernel::Pi;
    } else if (dy == 0.0f) {
        theta = 0.0;
    } else if (dy > 0.0f) {
        theta = std::atan(static_cast<double>(dy) / dx);
    } else {
        theta = std::atan(static_cast<double>(dy) / dx) + kernel::Two_Pi;
    }
    Angle_Work = theta;
}

}  // namespace

void Line_Intersect() {
    Cross_X = 0.0f;
    Cross_Y = 0.0f;
    const bool first_oblique = Geo_X1 != Geo_X2 && Geo_Y1 != Geo_Y2;
    const bool second_straight = Geo_Y3 == Geo_Y4 || Geo_X3 == Geo_X4;
    if (first_oblique && second_straight) {
        std::swap(Geo_X1, Geo_X3);
        std::swap(Geo_Y1, Geo_Y3);
        std::swap(Geo_X2, Geo_X4);
        std::swap(Geo_Y2, Geo_Y4);
    }
    // Each line becomes a*x + b*y = c and Cramer's rule solves the pair. (0,0)-(2,0) and
    // (1,-1)-(1,1) give a=0, b=-2, c=0, d=2, e=0, f=2, det=4 and the crossing (1, 0).
    const float a = Geo_Y2 - Geo_Y1;
    const float b = Geo_X1 - Geo_X2;
    const float c = Geo_Y2 * b + Geo_X2 * a;
    const float d = Geo_Y4 - Geo_Y3;
    const float e = Geo_X3 - Geo_X4;
    const float f = Geo_Y4 * e + Geo_X4 * d;
    const float det = a * e - b * d;
    // det is the product of both lengths and the sine of the angle between them, so a zero-length
    // or very short segment also lands here.
    if (std::fabs(det) < Parallel_Det) {
        Str_Slots[0] = Parallel_Lines_Text;
        Intersect_Dist();
    } else {
        Cross_X = (c * e - b * f) / det;
        Cross_Y = (a * f - c * d) / det;
    }
    // Each test overrides the previous one.
    auto snap_to = [](float x, float y, float ox, float oy) {
        if (kernel::Dist(x, y, ox, oy) < Snap_Ends) {
            Cross_X = x;
            Cross_Y = y;
        }
    };
    snap_to(Geo_X1, Geo_Y1, Geo_X3, Geo_Y3);
    snap_to(Geo_X1, Geo_Y1, Geo_X4, Geo_Y4);
    snap_to(Geo_X2, Geo_Y2, Geo_X3, Geo_Y3);
    snap_to(Geo_X2, Geo_Y2, Geo_X4, Geo_Y4);
    Pt_X2 = Cross_X;
    Pt_Y2 = Cross_Y;
    Geo_RX = Cross_X;
    Geo_RY = Cross_Y;
}

void Intersect_Dist() {
    Cross_X = 0.0f;
    Cross_Y = 0.0f;
    const float d1 = kernel::Dist(Geo_X1, Geo_Y1, Geo_X3, Geo_Y3);
    const float d2 = kernel::Dist(Geo_X1, Geo_Y1, Geo_X4, Geo_Y4);
    const float d3 = kernel::Dist(Geo_X2, Geo_Y2, Geo_X3, Geo_Y3);
    const float d4 = kernel::Dist(Geo_X2, Geo_Y2, Geo_X4, Geo_Y4);
    float m = kernel::Far;
    for (float d : {d1, d2, d3, d4})
        if (d < m) m = d;
    auto mid = [](float ax, float ay, float bx, float by) {
        Cross_X = ax + (bx - ax) / 2.0f;
        Cross_Y = ay + (by - ay) / 2.0f;
    };
    // Exact comparison works because m is a copy of one of the distances. For (0,0)-(10,0) and
    // (0,4)-(10,4), d1 and d4 are both 4 and the later test leaves (10, 2).
    if (d1 == m) mid(Geo_X1, Geo_Y1, Geo_X3, Geo_Y3);
    if (d2 == m) mid(Geo_X1, Geo_Y1, Geo_X4, Geo_Y4);
    if (d3 == m) mid(Geo_X2, Geo_Y2, Geo_X3, Geo_Y3);
    if (d4 == m) mid(Geo_X2, Geo_Y2, Geo_X4, Geo_Y4);
}

void Vec_Angle() {
    Direction_Angle();
    const double degrees = 360.0 - Angle_Work * kernel::Deg_Per_Rad;
    // The 0.01 lifts a tie before rounding: 45.05 degrees becomes 450.51 and gives 45.1.
    Angle_Arg = basic::CLng(10.0 * degrees + 0.01) / 10.0;
    Seg_Angle = kernel::Two_Pi - Angle_Work;
}

void Vec_Angle_Deg() {
    Direction_Angle();
    Angle_Arg = basic::Int(10000.0 * (360.0 - Angle_Work * kernel::Deg_Per_Rad) + 0.6) / 10000.0;
    Angle_Deg =
        basic::Int(10000.0 * ((kernel::Two_Pi - Angle_Work) * kernel::Deg_Per_Rad) + 0.6) / 10000.0;
}

void Vec_Angle_Deg2() {
    Direction_Angle();
    const double e = 180.0 - Angle_Work * kernel::Deg_Per_Rad;
    // For the vector (0, 1) e is 90: the result is 90 with the mouse level with or above Pt_Y1,
    // and 270 with it below.
    Work_Val = Pt_Y1 >= Mouse_Y ? static_cast<float>(e) : static_cast<float>(360.0 - std::fabs(e));
    Angle_Arg = basic::Int(static_cast<double>(Work_Val));
}

void Angle_3Pt() {
    auto side = [](float x1, float y1, float x2, float y2) {
        Geo_X1 = x1;
        Geo_Y1 = y1;
        Geo_X2 = x2;
        Geo_Y2 = y2;
        const float len = kernel::Dist(x1, y1, x2, y2);
        // A side of length 0 is replaced so that the cosine never divides by zero.
        return len == 0.0f ? 0.001f : len;
    };
    // Law of cosines with c opposite the angle; sides 3, 4 and c = 5 give cosine 0 and pi/2. The
    // B2-B3 side must be measured last, since its ends are what stays in Geo_X1..Geo_Y2.
    const double a = side(Box_X1, Box_Y1, Box_X2, Box_Y2);
    const double c = side(Box_X1, Box_Y1, Box_X3, Box_Y3);
    const double b = side(Box_X2, Box_Y2, Box_X3, Box_Y3);
    const float cosine = static_cast<float>((a * a + b * b - c * c) / (2.0 * a * b));
    if (cosine == 1.0f) {
        Rot_Angle = 0.0;
    } else if (cosine > -1.0000009f && cosine < -0.9999991f) {
        // Rounding can push a straight angle's cosine just past -1, where the root below is not a
        // number and the angle would become 0 instead of pi.
        Rot_Angle = kernel::Pi;
    } else {
        const double root = std::sqrt(1.0 - static_cast<double>(cosine) * cosine);
        const float angle =
            static_cast<float>(kernel::Half_Pi - std::atan(static_cast<double>(cosine) / root));
        // A cosine outside -1 .. 1 has no arccosine; the angle is then 0.
        Rot_Angle = std::isfinite(angle) ? angle : 0.0;
    }
}
