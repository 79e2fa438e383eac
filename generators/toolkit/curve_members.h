// The collar window's own curves: a corner of three points rounded into an arc, and the
// window's smoothing spline (a natural cubic spline by chord length, eleven points to an
// interval longer than 1 cm), which reports its failures instead of ending quietly.
#pragma once

#include "generators/toolkit/cut_members.h"

class Curve_Members : public Cut_Members {
public:
    // The corner P1 (Geo_X1/Y1), P2 (corner), P3 as a quarter ellipse from P1 to P3 tangent
    // to both legs, in 13 points of auxiliary polyline 0 (point 13 = P3 exactly).
    // Writes Aux_Count(0), Aux_X/Y(0), Work_Int, Work_Val.
    void 三点構成の折線をカーブにする();
    // The curve through control points 0..Ctrl_Count (at most 32) into the curve buffer (at
    // most 330 points; the joints appear twice); its length into Len_Result when
    // Curve_Len_Req = 1. Throws on 33 or more control points, two equal consecutive ones and
    // a 331st point, keeping what was appended. Writes Curve_Count, Curve_X/Y, Spl_X/Y,
    // Spl_PrevX/Y, Param_T, Len_Result (on request).
    void Splin_Eri();

protected:
    using Cut_Members::Cut_Members;
};
