// Curve lengths, dragging one end of a control polyline, and thinning of close curve points,
// as the generator windows use them.
#pragma once

#include <cstdint>

#include "generators/toolkit/toolkit_registers.h"

class Part_Store2;

// Scratch of the end drag: the move of the point last dragged.
extern float Calc_X, Calc_Y;

class Length_Members {
public:
    Length_Members(const Length_Members&) = delete;
    Length_Members& operator=(const Length_Members&) = delete;

    // The shared spline through path 0's points (control point j - 1 = point j); its length
    // in Len_Result under Curve_Len_Req 1. Writes Ctrl, the curve buffer, what Spline_Evaluate
    // writes. More than 33 points or a curve the spline cannot evaluate throws.
    void 線長測定_kxゼロ();
    // The shared spline through control points 0..Ctrl_Count given in centimetres: the curve
    // buffer and Len_Result come back in centimetres, the control points unchanged.
    void 曲線長測定();
    // Control points 1..Ctrl_Count bent along as point Ctrl_Count moves by (Geo_X0, Geo_Y0):
    // point i moves by (1 - Di/L0)·i/n of it (Di its distance from the moving end, L0 the
    // distance of the two ends). With Cmd_Name "始点側が動く" the points are reversed first
    // (at most 31) and stay reversed. Equal ends throw. Writes Ctrl, Val_A, Val_B, Calc_X/Y.
    void Auto_端点移動();
    // The curve buffer thinned: point 1 and every point more than 0.06 from its predecessor in
    // the input, at least two, the last one set onto the last control point. Writes Curve,
    // Curve_Count, OffSeg_X1/Y1, Kept_Npts.
    void 自動作図用_点の間隔を整理する();

protected:
    Length_Members() = default;
    virtual ~Length_Members() = default;
};

// The two-piece sleeve window's lengths and thinning on its part store and piece lines.
class Store2_Length_Members {
public:
    Store2_Length_Members(const Store2_Length_Members&) = delete;
    Store2_Length_Members& operator=(const Store2_Length_Members&) = delete;

    std::int16_t Store2_Elem = 0;  // the element 点の間隔を整理_Tx thins
    std::int16_t Len_Line = 0;     // the piece line 曲線の長さを測定 measures

    // The shared spline through the last element of part Store2_Part (its length in
    // Len_Result under Curve_Len_Req 1). Writes Ctrl and what Spline_Evaluate writes.
    void 線長測定_Tx();
    // The shared spline through piece line Len_Line; Len_Result = the curve's summed length,
    // Work_Val = its last segment's length.
    void 曲線の長さを測定();
    // Element (Store2_Part, Store2_Elem) of more than 2 points thinned: point 1 and every point
    // more than 0.5 cm from its input predecessor, at least 2 (the old point 2 stays when only
    // point 1 was kept); fewer than 3 make it straight. Writes the element, the curve buffer,
    // Kept_Npts.
    void 点の間隔を整理_Tx();

protected:
    explicit Store2_Length_Members(Part_Store2& store) : store_(store) {}
    virtual ~Store2_Length_Members() = default;

private:
    Part_Store2& store_;
};
