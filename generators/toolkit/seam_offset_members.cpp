/*
 * Offsets each outline item of one layer sideways and then closes the gaps between neighbouring
 * offsets. A0縫代の平行線処理 runs the whole job: it loads the items into the auxiliary polylines, offsets
 * them point by point through A0矢印を描く, copies item 1 behind the last item and closes the corners.
 * A0縫代角_延長 closes one corner and falls back on A0縫代角_段差 when no crossing is found. The steps pass
 * values through shared registers and paths, so their order matters.
 */
#include "generators/toolkit/seam_offset_members.h"

#include <cmath>

#include "core/model/registers.h"
#include "generators/toolkit/length_members.h"

namespace {

constexpr float Corner_Gap = 0.05f;  // offset ends closer than this already meet

// Offset counts are stored as float; rounding gives the whole number used as an index.
int Whole(float count) { return int(std::lround(count)); }

}  // namespace

void Seam_Offset_Members::Put(int l, int e, int i, float x, float y) {
    if (i < 1 || i > SA_Points) throw Toolkit_Error("subscript out of range: offset points");
    Eri_SA_X[l][e][i] = x;
    Eri_SA_Y[l][e][i] = y;
}

void Seam_Offset_Members::Load_Path(int p, const float* xs, const float* ys, int n) {
    if (n < 0 || n > Poly_Capacity) throw Toolkit_Error("subscript out of range: path points");
    for (int i = 1; i <= n; ++i) {
        Path_X[p][i] = xs[i];
        Path_Y[p][i] = ys[i];
    }
    Path_Count[p] = std::int16_t(n);
}

void Seam_Offset_Members::Take_Path(int l, int e, int p) {
    const int n = Path_Count[p];
    // A shorter path leaves old points behind in the table, so readers must stop at the count.
    for (int i = 1; i <= n; ++i) Put(l, e, i, Path_X[p][i], Path_Y[p][i]);
    Eri_SA_Npts[l][e] = float(n);
}

void Seam_Offset_Members::A0矢印を描く() {
    Arrow_Angle = 90;
    const float dx = Seg_X2 - Seg_X1, dy = Seg_Y2 - Seg_Y1;
    // The arctangent cannot tell a segment from its reverse, so s flips the offsets when dx is
    // negative. For (0, 0)-(10, 0) and width 1, P1 is (0, 1) and P4 is (10, 1); for the reversed
    // segment P1 is (10, -1), still on the +90 degree side. A segment without length counts as
    // pointing along +x.
    const double theta = dx != 0 ? std::atan(double(dy / dx)) : (dy > 0 ? 1 : dy < 0 ? -1 : 0) * 1.5707964;
    const double quarter = 90 / (180 / 3.14159265358979);
    const double a1 = theta + quarter, a2 = theta - quarter;
    const double s = dx < 0 ? -1 : 1;
    const double w = Offset_W;
    const float u1x = float(s * w * std::cos(a1)), u1y = float(s * w * std::sin(a1));
    const float u2x = float(s * w * std::cos(a2)), u2y = float(s * w * std::sin(a2));
    Pt_X1 = Seg_X1 + u1x;
    Pt_Y1 = Seg_Y1 + u1y;
    Pt_X2 = Seg_X1 + u2x;
    Pt_Y2 = Seg_Y1 + u2y;
    Pt_X3 = Seg_X2 - u1x;
    Pt_Y3 = Seg_Y2 - u1y;
    Pt_X4 = Seg_X2 - u2x;
    Pt_Y4 = Seg_Y2 - u2y;
    colour_ = 0;
}

void Seam_Offset_Members::A0縫代の平行線処理() {
    const int l = Cur_Layer;
    if (l < 0 || l >= SA_Layers) throw Toolkit_Error("subscript out of range: layer");
    Idx_Layer = std::int16_t(l);
    Offset_Mode = 2;
    Offset_W = 2;
    Arrow_Angle = 90;
    const int items = Eri_SA_Count[l];

    // Points of each item into its auxiliary polyline: curves splined and thinned.
    for (int e = 1; e <= items; ++e) {
        Idx_Line = std::int16_t(e);
        // The item number is checked before the tables are read with it; items already loaded stay
        // loaded.
        if (e > SA_Items) throw Toolkit_Error("subscript out of range: items");
        const int n = Eri_SA_Src_Npts[l][e];
        if (n < 0 || n > SA_Src_Points) throw Toolkit_Error("subscript out of range: source points");
        if (Eri_SA_Curve[l][e] != 0) {
            for (int j = 1; j <= n; ++j) {
                Ctrl_X[j - 1] = Eri_SA_Src_X[l][e][j];
                Ctrl_Y[j - 1] = Eri_SA_Src_Y[l][e][j];
            }
            // The control points count from 0 and Ctrl_Count is the last index: 5 source points
            // fill slots 0..4 and give 4.
            Ctrl_Count = std::int16_t(n - 1);
            colour_ = 9;
            Splin_Eri();
            thinning_.自動作図用_点の間隔を整理する();
            // The count is taken after the thinning, so the offsets follow the thinned curve.
            Eri_SA_Npts[l][e] = float(Curve_Count);
            colour_ = 12;
            for (int i = 1; i <= Curve_Count; ++i) {
                Aux_X[e][i] = Curve_X[i];
                Aux_Y[e][i] = Curve_Y[i];
            }
            Aux_Count[e] = Curve_Count;
        } else {
            Eri_SA_Npts[l][e] = float(n);
            for (int i = 1; i <= n; ++i) {
                Aux_X[e][i] = Eri_SA_Src_X[l][e][i];
                Aux_Y[e][i] = Eri_SA_Src_Y[l][e][i];
            }
            Aux_Count[e] = std::int16_t(n);
        }
    }

    // Offsets, the width growing linearly with the point index; the last point is offset
    // square to the segment that ends at it.
    for (int e = 1; e <= items; ++e) {
        Idx_Line = std::int16_t(e);
        const int n = Whole(Eri_SA_Npts[l][e]);
        if (n < 2) throw Toolkit_Error("division by zero: an item of one point");
        const float w0 = Eri_SA_Width[l][e][1], w1 = Eri_SA_Width[l][e][2];
        // Widths 1 and 2 over 5 points give a step of 0.25: points 1 to 4 use 1, 1.25, 1.5 and
        // 1.75, and the last point uses 2.
        const float step = (w1 - w0) / float(n - 1);
        for (int i = 1; i <= n - 1; ++i) {
            Offset_W = w0 + float(i - 1) * step;
            Seg_X1 = Aux_X[e][i];
            Seg_Y1 = Aux_Y[e][i];
            Seg_X2 = Aux_X[e][i + 1];
            Seg_Y2 = Aux_Y[e][i + 1];
            A0矢印を描く();
            Put(l, e, i, Pt_X1, Pt_Y1);
        }
        // The segment registers still hold the last segment from the loop, so only the width
        // changes before its end point P4 is taken.
        Offset_W = w1;
        A0矢印を描く();
        Put(l, e, n, Pt_X4, Pt_Y4);
    }

    // The copy entry.
    const int copy = items + 1;
    // The copy must follow the offsets and precede the corners, because the corner routines reach
    // the next item as e + 1, also after the last item.
    const int n1 = Whole(Eri_SA_Npts[l][1]);
    for (int i = 1; i <= n1; ++i) Put(l, copy, i, Eri_SA_X[l][1][i], Eri_SA_Y[l][1][i]);
    Eri_SA_Npts[l][copy] = Eri_SA_Npts[l][1];

    // Corners.
    for (int e = 1; e <= items; ++e) {
        Eri_SA_Item = std::int16_t(e);
        // The count is read afresh for each item, since closing the previous corner may have
        // changed it.
        const int last = Whole(Eri_SA_Npts[l][e]);
        const int next = e == items ? 1 : e + 1;
        const float gap = std::hypot(Eri_SA_X[l][e][last] - Eri_SA_X[l][next][1],
                                     Eri_SA_Y[l][e][last] - Eri_SA_Y[l][next][1]);
        if (gap > Corner_Gap && Eri_SA_Corner[l][e] == 0) A0縫代角_延長();
    }
}

void Seam_Offset_Members::A0縫代角_延長() {
    const int e = Eri_SA_Item, l = Idx_Layer;
    const int items = Eri_SA_Count[l];
    const int copy = items + 1;
    const int c1 = Whole(Eri_SA_Npts[l][e]), c2 = Whole(Eri_SA_Npts[l][e + 1]);
    Load_Path(1, Eri_SA_X[l][e], Eri_SA_Y[l][e], c1);
    Load_Path(2, Eri_SA_X[l][e + 1], Eri_SA_Y[l][e + 1], c2);

    // Each offset has at least 2 points, so a sum of 4 means two single segments. Offsets (0,
    // 1)-(10, 1) and (11, 0)-(11, 10) both get the corner (11, 1).
    if (c1 + c2 == 4) {
        Geo_X1 = Path_X[1][1];
        Geo_Y1 = Path_Y[1][1];
        Geo_X2 = Path_X[1][2];
        Geo_Y2 = Path_Y[1][2];
        Geo_X3 = Path_X[2][1];
        Geo_Y3 = Path_Y[2][1];
        Geo_X4 = Path_X[2][2];
        Geo_Y4 = Path_Y[2][2];
        A0交点を求める();
        Put(l, e, 2, Geo_RX, Geo_RY);
        Put(l, e + 1, 1, Geo_RX, Geo_RY);
        if (e == 1) Put(l, copy, 2, Geo_RX, Geo_RY);
        // After the last item, e + 1 is the copy, so the new start must also be written to item 1
        // itself.
        if (e == items) Put(l, 1, 1, Geo_RX, Geo_RY);
        return;
    }

    // One offset's end already on the other's line (a fold line offset by nothing, the next
    // item leaving it square): the corner is that point, no crossing to search for.
    const auto Off_Line = [](float ax, float ay, float bx, float by, float px, float py) {
        // The cross product over the length is the point's distance from the endless line. A
        // segment without length gives a huge value and so never matches.
        const float len = std::hypot(bx - ax, by - ay);
        return len > 0 ? std::abs((bx - ax) * (py - ay) - (by - ay) * (px - ax)) / len : HUGE_VALF;
    };
    const float ex = Path_X[1][c1], ey = Path_Y[1][c1], sx = Path_X[2][1], sy = Path_Y[2][1];
    // The product must not be negative, so the next start lies at or beyond this end. With a last
    // segment (8, 0)-(10, 0) and a next start at (12, 0), the end moves to (12, 0).
    if (Off_Line(Path_X[1][c1 - 1], Path_Y[1][c1 - 1], ex, ey, sx, sy) <= Corner_Gap &&
        (sx - ex) * (ex - Path_X[1][c1 - 1]) + (sy - ey) * (ey - Path_Y[1][c1 - 1]) >= 0) {
        Put(l, e, c1, sx, sy);
        if (e == 1) Put(l, copy, c1, sx, sy);
        return;
    }
    // The mirrored case: this end lies at or behind the next offset's start, which is drawn back
    // to it.
    if (Off_Line(sx, sy, Path_X[2][2], Path_Y[2][2], ex, ey) <= Corner_Gap &&
        (ex - sx) * (Path_X[2][2] - sx) + (ey - sy) * (Path_Y[2][2] - sy) <= 0) {
        Put(l, e + 1, 1, ex, ey);
        if (e == items) Put(l, 1, 1, ex, ey);
        return;
    }
    A02本の線が交わるまで延長();
    if (Work_Val != 0) {
        Text().Text1("交点をみつけました");
    } else {
        Text().Text1("交点が有りません!!");
        A0縫代角_段差();
        return;
    }
    // The next item's offset from the crossing on.
    カーブの切断();
    Take_Path(l, e + 1, 3);
    // This item's extended offset up to where the next one now starts.
    Load_Path(2, Path_X[1], Path_Y[1], Path_Count[1]);
    // Path 1 is overwritten only after its extended offset has been copied to path 2.
    Load_Path(1, Path_X[3], Path_Y[3], Path_Count[3]);
    カーブの切断();
    Take_Path(l, e, 2);
    if (e == 1) Take_Path(l, copy, 2);
    // Path 1 was loaded with the next item's trimmed offset, which after the last item belongs to
    // item 1.
    if (e == items) Take_Path(l, 1, 1);
}

void Seam_Offset_Members::A0縫代角_段差() {
    const int e = Eri_SA_Item, l = Idx_Layer;
    const int copy = Eri_SA_Count[l] + 1;
    const int n = Whole(Eri_SA_Npts[l][e]) + 1;
    // The point comes from the stored offsets, not from the extended paths.
    const float x = Eri_SA_X[l][e + 1][1], y = Eri_SA_Y[l][e + 1][1];
    // Put throws beyond 320 points, before the count is raised.
    Put(l, e, n, x, y);
    Eri_SA_Npts[l][e] = float(n);
    if (e == 1) {
        Put(l, copy, n, x, y);
        Eri_SA_Npts[l][copy] = float(n);
    }
}
