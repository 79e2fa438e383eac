/*
 * Finds where a notch points by building side points next to the picked vertex or line end and
 * keeping the candidate nearer the mouse. Notch_At_Joint first swaps in the evaluated curve when
 * there is one, then hands interior points to Notch_Make and treats the two ends itself. Both
 * leave the segment in auxiliary polyline 0 and its direction in Angle_Work, so a caller must use
 * these before another routine overwrites the registers.
 */
#include "garment/notch.h"

#include <cstdint>
#include <string>

#include "app/drafting_link.h"
#include "app/numeric_entry.h"
#include "core/basic/basic.h"
#include "core/geometry/angles.h"
#include "core/geometry/kernel_math.h"
#include "core/geometry/offset.h"
#include "core/model/registers.h"

namespace {

void Notch_Segment(float x1, float y1, float x2, float y2) {
    Aux_Count[0] = 2;
    Aux_X[0][1] = x1; Aux_Y[0][1] = y1;
    Aux_X[0][2] = x2; Aux_Y[0][2] = y2;
}

// Angle_Work := direction of the vector (dx, dy).
void Direction_Of(float dx, float dy) {
    Geo_X0 = dx;
    Geo_Y0 = dy;
    Vec_Angle();
}

}  // namespace

void Notch_Make() {
    Offset_Mode = 2;
    Arrow_Angle = 90.0f;
    if (Offset_W == 0.0f) Offset_W = 1.0f;
    const int k = Cur_Point;
    if (k < 2 || k > Off_Count[0] - 1) return;
    Offset_Seg_Into(k - 1, 1);
    Offset_Seg_Into(k, 2);
    const float vx = Off_X[0][k], vy = Off_Y[0][k];
    // Each candidate averages the side points that the two segments have on one side of the
    // vertex, which puts it on the bisector.
    const float ax = (OffSeg_X1[2] + OffSeg_X4[1]) / 2, ay = (OffSeg_Y1[2] + OffSeg_Y4[1]) / 2;
    const float bx = (OffSeg_X2[2] + OffSeg_X3[1]) / 2, by = (OffSeg_Y2[2] + OffSeg_Y3[1]) / 2;
    Pt_X1 = ax; Pt_Y1 = ay;
    Pt_X2 = bx; Pt_Y2 = by;
    Len_A = kernel::Dist(Mouse_X, Mouse_Y, ax, ay);
    Len_B = kernel::Dist(Mouse_X, Mouse_Y, bx, by);
    const bool take_a = Len_A < Len_B;
    float nx = take_a ? ax : bx, ny = take_a ? ay : by;
    Geo_X1 = vx; Geo_Y1 = vy;
    Geo_X2 = nx; Geo_Y2 = ny;
    // A line that doubles back on itself has both candidates on the vertex: no direction to
    // lengthen along, so the notch end stays there.
    const float reach = kernel::Dist(vx, vy, nx, ny);
    // The average lies closer to the vertex than the side points at a bend, so it is stretched to
    // Offset_W. With the vertex at (0, 0) and side points (0, 1000) and (-1000, 0), the average is
    // (-500, 500), reach is 707 and the end becomes (-707, 707).
    if (Strip_Value("Text1") >= 0 && reach > 0.0f) {
        Dist_Arg = Offset_W;
        nx = vx + Offset_W * (nx - vx) / reach;
        ny = vy + Offset_W * (ny - vy) / reach;
        Geo_RX = nx;
        Geo_RY = ny;
    }
    Notch_Segment(vx, vy, nx, ny);
    Direction_Of(vx - nx, vy - ny);
}

void Notch_At_Joint() {
    // Cur_Point must change together with the trace, since an index into the line's own points
    // does not fit the curve's points.
    if (Off_Count[1] > 0) {
        Cur_Point = Hit_Point;
        Off_Count[0] = Off_Count[1];
        for (int i = 1; i <= Off_Count[1]; ++i) {
            Off_X[0][i] = Off_X[1][i];
            Off_Y[0][i] = Off_Y[1][i];
        }
    }
    const int n = Off_Count[0];
    if (n < 2) return;
    if (Cur_Point != 1 && Cur_Point != n) {
        Notch_Make();
        return;
    }
    float ex, ey, nx, ny;
    if (Cur_Point == 1) {
        Offset_Vertex = 1;
        Offset_Seg();
        ex = Off_X[0][1]; ey = Off_Y[0][1];
        const bool first = kernel::Dist(Mouse_X, Mouse_Y, Pt_X1, Pt_Y1) < kernel::Dist(Mouse_X, Mouse_Y, Pt_X2, Pt_Y2);
        nx = first ? Pt_X1 : Pt_X2;
        ny = first ? Pt_Y1 : Pt_Y2;
    } else {
        Offset_Vertex = static_cast<std::int16_t>(n - 1);
        Offset_Seg();
        ex = Off_X[0][n]; ey = Off_Y[0][n];
        const bool third = kernel::Dist(Mouse_X, Mouse_Y, Pt_X3, Pt_Y3) < kernel::Dist(Mouse_X, Mouse_Y, Pt_X4, Pt_Y4);
        nx = third ? Pt_X3 : Pt_X4;
        ny = third ? Pt_Y3 : Pt_Y4;
    }
    Notch_Segment(ex, ey, nx, ny);
    Direction_Of(nx - ex, ny - ey);
}
