// The block window's own small constructions: a point along a segment, points at a list of
// lengths along polyline 0, and the samples of cubic Bezier groups with their length. The
// circle-line crossing, the perpendicular and the points along polyline 0 are the toolkit's.
#include <cmath>
#include <utility>

#include "core/geometry/curve_templates.h"
#include "core/geometry/kernel_math.h"
#include "core/model/registers.h"
#include "generators/autopanel/block_drafting.h"

void Block_Drafting::線上に点を求める() {
    const float dx = Geo_X1 - Geo_X2, dy = Geo_Y2 - Geo_Y1;
    const float len = std::sqrt(dx * dx + dy * dy);
    if (!(len > 0)) throw Toolkit_Error("division by zero: a point along a segment of no length");
    Geo_RX = Geo_X1 - dx * Dist_Arg / len;
    Geo_RY = dy * Dist_Arg / len + Geo_Y1;
}

void Block_Drafting::Curve_Resample() {
    const int n = Resample_Count;
    if (n < 1 || n > 10 || n > Ctrl_Capacity) throw Toolkit_Error("subscript out of range: resampled points");
    if (Resample_Reverse) {
        const int count = Aux_Count[0];
        if (count > Poly_Capacity) throw Toolkit_Error("subscript out of range: polyline 0");
        for (int i = 1, j = count; i < j; ++i, --j) {
            std::swap(Aux_X[0][i], Aux_X[0][j]);
            std::swap(Aux_Y[0][i], Aux_Y[0][j]);
        }
    }
    Ctrl_X[1] = Aux_X[0][1];
    Ctrl_Y[1] = Aux_Y[0][1];
    for (int i = 2; i <= n; ++i) {
        Req_Length = Resample_Lengths[i];
        Auto_DLX曲線上に距離指定の点を求める();
        Ctrl_X[i] = Geo_RX;
        Ctrl_Y[i] = Geo_RY;
    }
    Resample_Reverse = false;
}

void Block_Drafting::Bezier_Sample() {
    Bezier_Groups();
    Len_Result = kernel::Chain_Length(Curve_X, Curve_Y, Work_Count);
}
