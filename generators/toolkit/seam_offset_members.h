// Seam allowances of the collar pieces the shirt-collar window drafts: every outline item of
// the working layer offset sideways by a width that runs linearly from its first to its last
// point, and the corners where neighbouring offsets do not meet closed, by extending both to
// their crossing and trimming them there, or by a straight step when they never cross. All
// values are centimetres.
//
// The window derives from Seam_Offset_Members and hands it, at construction, its thinning of
// curve points and its drawing colour. Failures throw Toolkit_Error at the failing step.
#pragma once

#include <cstdint>

#include "core/model/tables.h"
#include "generators/toolkit/curve_members.h"

class Length_Members;

class Seam_Offset_Members : public Curve_Members {
public:
    static constexpr int SA_Layers = Layer_Capacity;  // layers 0..2
    static constexpr int SA_Items = 35;               // items 1..35 (the copy entry follows)
    static constexpr int SA_Src_Points = 35;          // source points 1..35
    static constexpr int SA_Points = 320;             // offset points 1..320

    // Sources, filled by the collar procedures: the number of items of each layer, the curve
    // flag of each item (not 0: splined and thinned first), points, widths (slot 1 at the
    // item's start, slot 2 at its end) and corner flags (0: close the corner after the item).
    // The drawing's own outline items are never read or written.
    std::int16_t Eri_SA_Count[SA_Layers] = {};
    std::int16_t Eri_SA_Curve[SA_Layers][SA_Items + 1] = {};
    std::int16_t Eri_SA_Src_Npts[SA_Layers][SA_Items + 1] = {};
    float Eri_SA_Src_X[SA_Layers][SA_Items + 1][SA_Src_Points + 1] = {};
    float Eri_SA_Src_Y[SA_Layers][SA_Items + 1][SA_Src_Points + 1] = {};
    float Eri_SA_Width[SA_Layers][SA_Items + 1][3] = {};
    std::int16_t Eri_SA_Corner[SA_Layers][SA_Items + 1] = {};
    // Results: the offset polylines; entry Eri_SA_Count + 1 is a copy of item 1 kept in step
    // with it, so the corner after the last item is closed like the others.
    float Eri_SA_Npts[SA_Layers][SA_Items + 2] = {};
    float Eri_SA_X[SA_Layers][SA_Items + 2][SA_Points + 1] = {};
    float Eri_SA_Y[SA_Layers][SA_Items + 2][SA_Points + 1] = {};
    std::int16_t Eri_SA_Item = 0;  // the item whose following corner is being closed

    // Offsets items 1..Eri_SA_Count of layer Cur_Layer and closes their corners. Curve items
    // (Eri_SA_Curve non-zero) are splined and thinned first. Writes the results, auxiliary polylines
    // 1..Eri_SA_Count, Idx_Layer, Idx_Line, Offset_W, Offset_Mode (2), Arrow_Angle (90), the
    // segment and side-point registers, the colour, Eri_SA_Item and what the corner routines
    // write. Throws on an item of one point, more than 35 items or source points, more than
    // 320 offset points, a layer outside 0..2 and a curve the spline cannot take.
    void A0縫代の平行線処理();
    // Side points of segment Seg_X1/Y1-Seg_X2/Y2 at distance Offset_W: P1 and P4 on the side
    // turned +90 degrees from its direction (at its start and end), P2 and P3 on the other.
    // Writes Pt_X1..Pt_Y4, Arrow_Angle (90), the colour (0).
    void A0矢印を描く();
    // Closes the corner after item Eri_SA_Item of layer Idx_Layer: two straight offsets meet at
    // their crossing; longer ones are extended until they cross and cut there, or joined by a
    // step when they never do ("交点をみつけました" / "交点が有りません!!" in Text1).
    // Writes the offsets of the item, the next one, item 1 and the copy entry, paths 1..3 and
    // what the intersections and cuts write.
    void A0縫代角_延長();
    // Joins item Eri_SA_Item to the next one by a straight step: its offset gets one more
    // point, the next offset's first (the copy entry follows item 1).
    void A0縫代角_段差();
    // Kept empty: nothing calls them.
    void ベジェ曲線() {}
    void A0縫代角_右ミラー() {}

protected:
    Seam_Offset_Members(Eri_Text_Link& text, Length_Members& thinning, std::int16_t& colour)
        : Curve_Members(Cross_Lists::Eri, text), thinning_(thinning), colour_(colour) {}

private:
    // Point i of offset polyline (l, e); throws past the table.
    void Put(int l, int e, int i, float x, float y);
    // Offset polyline (l, e) := path p (points and count).
    void Take_Path(int l, int e, int p);
    // Path p := offset polyline (l, e).
    static void Load_Path(int p, const float* xs, const float* ys, int n);

    Length_Members& thinning_;
    std::int16_t& colour_;
};
