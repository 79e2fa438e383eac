// Small constructions of the generator windows: both crossings of a line with a circle, a
// perpendicular at an end of a segment, the direction of a vector and the angle between two
// lines. The circle-line routine is one routine; a window names at construction the order of
// its two points, whether it handles a vertical line, and where its circle's centre is.
#pragma once

#include "generators/toolkit/toolkit_registers.h"

class Circle_Members {
public:
    Circle_Members(const Circle_Members&) = delete;
    Circle_Members& operator=(const Circle_Members&) = delete;

    enum class Circle_Copy {
        Eri,      // smaller x first, no vertical case, centre Pt_X0/Y0
        F袖,      // as Eri
        F二枚袖,  // larger x first, vertical case, centre Pt_X0/Y0
        Form袖,   // as Eri, centre the panel's notch point
        g,        // as F二枚袖, the discriminant rounded to a whole number (half to even)
    };

    // Crossings of the line (Box_X1, Box_Y1)-(Box_X2, Box_Y2) with the circle of Radius
    // around the window's centre into Pt_X1/Y1 and Pt_X2/Y2. A line missing the circle (and a
    // vertical line where the window has no vertical case) leaves the previous points and
    // returns false.
    bool Circle_Line();
    // The routine under each window's name; the block window's tells whether it met the line.
    void 円と自由直線の交点() { Circle_Line(); }
    void Circle_Line_Pts() { Circle_Line(); }
    void Auto_円と直線の交点() { Circle_Line(); }
    void Panel_Circle_Line() { Circle_Line(); }
    bool Block_Circle_Line() { return Circle_Line(); }
    // A perpendicular of length Dist_Arg on P1-P2 (Geo_X1..Geo_Y2): Work_Flag 1, 2 at P1,
    // 3, 4 at P2; 1, 3 towards growing X, 2, 4 towards falling X; another flag writes nothing.
    // A horizontal segment throws. Writes Geo_RX/RY.
    void Auto_垂線を立てる();
    // Direction of (Geo_X0, Geo_Y0) in Rot_Angle (radians) and Angle_Arg (degrees, 0 .. 360).
    void 角度測定_Sub();
    // Angle at the crossing of lines P1-P2 and P3-P4 between their farther ends, degrees cut
    // down to 1/10000, in Work_Val. Writes Box_X1..Box_Y3 and what Line_Intersect and
    // Angle_3Pt write.
    void Auto_二線の角度();

protected:
    // `centre_x`/`centre_y`: the circle's centre (the notch point for the panel's copy).
    Circle_Members(Circle_Copy copy, const float& centre_x, const float& centre_y)
        : copy_(copy), centre_x_(centre_x), centre_y_(centre_y) {}
    virtual ~Circle_Members() = default;

private:
    Circle_Copy copy_;
    const float& centre_x_;
    const float& centre_y_;
};
