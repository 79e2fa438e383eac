// Curve lengths, dragging one end of a control polyline, and thinning of close curve points,
// as the generator windows use them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/model/registers.h"
#include "generators/toolkit/toolkit_registers.h"

class Part_Store2;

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

// What the line search shows in the collar window: the yellow circle at Pt_X0/Y0 of Radius
// and the found line's caption.
class Eri_Search_Link {
public:
    virtual void Disp_円() = 0;
    virtual void Text3(const std::string& text) = 0;

protected:
    ~Eri_Search_Link() = default;
};

// The collar window's staged line store and the search of its nearest line to a click.
class Line_Search_Members {
public:
    Line_Search_Members(const Line_Search_Members&) = delete;
    Line_Search_Members& operator=(const Line_Search_Members&) = delete;

    static constexpr int Eri_Store_Groups = 100;  // groups 0..100
    static constexpr int Eri_Store_Lines = 105;   // lines 0..105 of a group
    static constexpr int Eri_Store_Points = 32;   // points 0..32 of a line
    using Per_Line = std::vector<std::vector<std::int16_t>>;
    using Per_Point = std::vector<std::vector<std::vector<float>>>;

    std::vector<std::int16_t> Eri_Store_Count;
    Per_Line Eri_Store_Npts;
    Per_Point Eri_Store_X, Eri_Store_Y;
    std::vector<std::vector<std::vector<std::int16_t>>> Eri_Store_Attr;  // slots 0..6
    std::vector<std::vector<std::string>> Eri_Store_Text;
    std::int16_t Eri_Colour = 15;

    // The stored line of groups 0..100 (kind code at most 97; curves as the shared spline
    // draws them) nearest to (Mouse_X, Mouse_Y); a later equal candidate wins. Writes
    // Cur_Layer (group), Cur_Line, Marker_X/Y, Pt_X0/Y0, Radius 0.3, Eri_Colour 14, the
    // circle and Text3 through the link, and for curves Ctrl and the curve buffer.
    void 線の検索();

protected:
    explicit Line_Search_Members(Eri_Search_Link& link);
    virtual ~Line_Search_Members() = default;

private:
    Eri_Search_Link& link_;
};
