/*
 * Solves small plane constructions on shared registers: the caller fills the Geo, Box and argument
 * registers, calls one method and reads the answer from other registers. The circle routine works
 * in locals and stores its points together at the end. The angle between two lines is chained from
 * other routines, with the Box registers loaded between the calls.
 */
#include "generators/toolkit/circle_members.h"

#include <cmath>

#include "core/geometry/angles.h"
#include "core/model/registers.h"

bool Circle_Members::Circle_Line() {
    const float cx = centre_x_, cy = centre_y_, r = Radius;
    float x1, y1, x2, y2;
    const bool larger_first = copy_ == Circle_Copy::F二枚袖 || copy_ == Circle_Copy::g;
    if (Box_X1 == Box_X2) {
        if (!larger_first) return false;
        const float off = Box_X2 - cx;
        // Written as a negated test so that a NaN offset also ends here, before the square root.
        if (!(std::fabs(off) <= r)) return false;
        const float s = std::sqrt(r * r - off * off);
        x1 = x2 = Box_X2;
        y1 = cy - s;
        y2 = cy + s;
    } else {
        const float m = (Box_Y2 - Box_Y1) / (Box_X2 - Box_X1);
        const float b = Box_Y2 - Box_X2 * m;
        const float a = m * m + 1;
        // Putting y = m*x + b into the circle gives a*x^2 + bb*x + c = 0, with a at least 1. For
        // centre (0, 0), radius 5 and the line y = 3: a = 1, bb = 0, c = -16, d = 64, so x is -4
        // and 4.
        const float bb = 2 * (b * m - cx - cy * m);
        const float c = (cx * cx - r * r) + (b - cy) * (b - cy);
        float d = bb * bb - 4 * a * c;
        // The block window's copy takes the discriminant as a whole number, held wide so that
        // a large circle still meets its line.
        if (copy_ == Circle_Copy::g) d = float(std::nearbyint(double(d)));
        if (!(d >= 0)) return false;  // the line misses the circle
        const float root = std::sqrt(d);
        // As a is positive, the plus sign yields the larger root, so this sign alone decides the
        // order of the two points.
        const float sign = larger_first ? 1.f : -1.f;
        x1 = (-bb + sign * root) / (2 * a);
        x2 = (-bb - sign * root) / (2 * a);
        y1 = m * x1 + b;
        y2 = m * x2 + b;
    }
    // Any overflow counts as a failure too: the previous points stay.
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return false;
    Pt_X1 = x1, Pt_Y1 = y1, Pt_X2 = x2, Pt_Y2 = y2;
    return true;
}

void Circle_Members::Auto_垂線を立てる() {
    if (Geo_Y1 == Geo_Y2) throw Toolkit_Error("division by zero: a perpendicular on a horizontal segment");
    // k is the X step per unit of Y, so (dx, -k*dx) is at right angles to the segment. For (0,
    // 0)-(3, 4) and Dist_Arg 5: k = 0.75, dx = 4, dy = 3, and flag 1 gives (4, -3).
    const float k = (Geo_X1 - Geo_X2) / (Geo_Y1 - Geo_Y2);
    const float dx = std::sqrt(Dist_Arg * Dist_Arg / (k * k + 1));
    const float dy = k * dx;
    switch (Work_Flag) {
    case 1: Geo_RX = Geo_X1 + dx, Geo_RY = Geo_Y1 - dy; break;
    case 2: Geo_RX = Geo_X1 - dx, Geo_RY = Geo_Y1 + dy; break;
    case 3: Geo_RX = Geo_X2 + dx, Geo_RY = Geo_Y2 - dy; break;
    case 4: Geo_RX = Geo_X2 - dx, Geo_RY = Geo_Y2 + dy; break;
    default: break;
    }
}

void Circle_Members::角度測定_Sub() {
    // pi as the Single the angle tables are written with.
    const double pi = 3.1415927f;
    const double dx = Geo_X0, dy = Geo_Y0;
    // atan covers only the right half plane, so a half or whole turn is added by quadrant: (1, -1)
    // gives -45 + 360 = 315 degrees, (-1, -1) gives 45 + 180 = 225. A zero vector gives 0.
    if (dx > 0)
        Rot_Angle = dy > 0 ? std::atan(dy / dx) : dy < 0 ? std::atan(dy / dx) + double(6.2831855f) : 0;
    else if (dx < 0)
        Rot_Angle = dy != 0 ? std::atan(dy / dx) + pi : pi;
    else
        Rot_Angle = dy > 0 ? pi / 2 : dy < 0 ? 4.71238911151886 : 0;
    Angle_Arg = std::fabs(Rot_Angle * 180 / pi);
}

void Circle_Members::Auto_二線の角度() {
    Line_Intersect();
    const auto dist = [](float x, float y) { return std::hypot(double(Geo_RX - x), double(Geo_RY - y)); };
    // The end farther from the crossing gives the longer, steadier arm; at equal distances the
    // second end is taken.
    const bool p1 = dist(Geo_X1, Geo_Y1) > dist(Geo_X2, Geo_Y2);
    const bool p3 = dist(Geo_X3, Geo_Y3) > dist(Geo_X4, Geo_Y4);
    Box_X1 = p1 ? Geo_X1 : Geo_X2;
    Box_Y1 = p1 ? Geo_Y1 : Geo_Y2;
    // The crossing goes in as the middle of the three Box points, between the two chosen ends.
    Box_X2 = Geo_RX;
    Box_Y2 = Geo_RY;
    Box_X3 = p3 ? Geo_X3 : Geo_X4;
    Box_Y3 = p3 ? Geo_Y3 : Geo_Y4;
    Angle_3Pt();
    Work_Val = float(std::floor(Rot_Angle * double(57.295776f) * Units_Per_Cm) / Units_Per_Cm);
}
