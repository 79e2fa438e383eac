// The crossings the generator windows draft with: two lines, two polylines, whether two paths
// cross, and two paths extended until they meet. The routines take their operands from the
// shared registers and leave their results there; they work in the units of the values given
// (the shirt-collar window in centimetres, the two-piece sleeve window in model units).
//
// A window derives from Intersection_Members and names, at construction, where its polyline
// intersections go and the link to its text boxes. Failures throw Toolkit_Error.
#pragma once

#include <cstdint>

#include "generators/toolkit/toolkit_registers.h"

class Intersection_Members {
public:
    Intersection_Members(const Intersection_Members&) = delete;
    Intersection_Members& operator=(const Intersection_Members&) = delete;

    // Where a window keeps the crossings of two polylines.
    enum class Cross_Lists {
        Eri,        // Eri_Cross_X/Y, the count in Work_Int
        F二枚袖,    // Cross_List_X/Y, the count in Cross_List_Count
    };

    static constexpr int Cross_Capacity = 5;
    std::int16_t Cross_List_Count = 0;
    float Cross_List_X[Cross_Capacity + 1] = {}, Cross_List_Y[Cross_Capacity + 1] = {};
    float Eri_Cross_X[Cross_Capacity + 1] = {}, Eri_Cross_Y[Cross_Capacity + 1] = {};
    float Eri_Ext_Step = 0;  // distance the end extensions move an end (cm)

    // Crossing of line P1-P2 with line P3-P4 (Geo_X1..Geo_Y4), without snapping to ends.
    // An oblique line 1 trades places with a horizontal, then with a vertical line 2 (the
    // registers stay exchanged). Lines with |determinant| < 0.01 are parallel: Text1 reads
    // "２直線は平行です" and A0平行の交点 gives the result.
    // Writes Geo_RX/RY, Work_Val (determinant), Tmp_A, Tmp_B, Tmp_C, Tmp_E, Tmp_F, Tmp_G.
    void A0交点を求める();
    // Midpoint of the nearest end pair by taxicab distance; the last of equal pairs wins.
    // Reads Geo_X1..Geo_Y4; writes Geo_RX/RY.
    void A0平行の交点();
    // Crossings of path 1 with path 2, segment by segment (t1 in (0, 1], t2 in [0, 1]); at most
    // five are kept, a sixth and later one overwrites entry 5. Reads Path_Count/X/Y 1 and 2;
    // writes the window's list and count, Cross_X/Y (entry 1), Geo_X1..Geo_Y4 (the last
    // pair), Pt_X2/Y2 and Geo_RX/RY (left by Line_Intersect).
    void 交点計算式を現実的に応用する方法_sub();
    // Index of the first segment of path 2 that a segment of path 1 crosses, in Work_Val
    // (0 none), measured in thousandths on whole-number boxes, bounds included.
    // Reads paths 1 and 2; writes Work_Val, Work_Int2, Sel_Count, Geo_X1..Geo_Y4 (the last
    // box), Geo_RX/RY (thousandths) and what A0交点を求める writes.
    void A02本の線の交差判定();
    // Moves the last point of path 1 and the first point of path 2 outwards by a step growing
    // 0.01 a pass, for at most 201 passes, until they cross. Writes paths 1 and 2, Work_Idx,
    // Eri_Ext_Step, Work_Val (0 when they never cross), Geo_RX/RY (cm) and what
    // A02本の線の交差判定 writes.
    void A02本の線が交わるまで延長();
    // The point Eri_Ext_Step beyond P1 away from P2, into Geo_RX/RY. The start variant takes
    // dx = 0 as 0.0001; the end variant throws on a zero-length segment.
    void A0縫代の始点を伸ばす();
    void A0縫代の終点を伸ばす();

protected:
    Intersection_Members(Cross_Lists lists, Eri_Text_Link& text) : lists_(lists), text_(text) {}
    virtual ~Intersection_Members() = default;
    bool Eri_Window() const { return lists_ == Cross_Lists::Eri; }
    Eri_Text_Link& Text() { return text_; }
    // Geo_RX/RY = the point `distance` beyond (Geo_X1, Geo_Y1) away from the direction
    // (dx, dy); throws for a direction of no length.
    static void Extend_Back(float dx, float dy, float distance);
    // Segment b of path 1 and segment d of path 2 in thousandths into Geo_X1..Geo_Y4, their
    // crossing by A0交点を求める, then each segment's box put in order and made whole (minima
    // Int(value), maxima Int(value + 0.999)).
    void Scaled_Pair_Crossing(int b, int d);

private:

    Cross_Lists lists_;
    Eri_Text_Link& text_;
};
