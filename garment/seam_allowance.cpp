/*
 * Builds the seam allowance around the outline items of one layer. SA_Dispatch first has SA_Offset
 * move every item sideways by its own width into the SA_ tables, then walks the corners, where
 * Treat_Corner joins the end of one outline to the start of the next. SA_Item tells the corner
 * routines which corner is meant, and extra connecting lines go into the Seam_ table. The offset
 * must come first, since the corners read and change the outlines it built.
 */
#include "garment/seam_allowance.h"

#include <algorithm>
#include <cmath>

#include "app/tool_state.h"
#include "core/basic/shared_state.h"
#include "core/geometry/kernel_math.h"
#include "core/geometry/offset.h"
#include "core/model/registers.h"
#include "garment/seam_corners.h"
#include "render/draw_state.h"

// The first index of the SA_ tables has the single value 0; outlines and points are counted from
// 1, hence the + 1 in the sizes.
std::int16_t SA_Count[1];
std::int16_t SA_Npts[1][Seam_Outline_Capacity + 1];
float SA_X[1][Seam_Outline_Capacity + 1][Point_Capacity + 1];
float SA_Y[1][Seam_Outline_Capacity + 1][Point_Capacity + 1];
std::int16_t SA_Curve[1][Seam_Outline_Capacity + 1];
std::int16_t Seam_Count;
std::int16_t Seam_Npts[Seam_Line_Capacity + 1];
float Seam_X[Seam_Line_Capacity + 1][Point_Capacity + 1];
float Seam_Y[Seam_Line_Capacity + 1][Point_Capacity + 1];
// The four slots are colour, style, kind and curve flag, in the order Seam_Line_Add stores them.
std::int16_t Seam_Attr[Seam_Line_Capacity + 1][4];
// Only -1 flips the side; any other value, including the reset value 0, keeps the normal one.
std::int16_t SA_Side_Flip;
std::int16_t SA_Item;

namespace {

void Reset_Seam_Tables() {
    SA_Count[0] = 0;
    std::fill(&SA_Npts[0][0], &SA_Npts[0][0] + sizeof SA_Npts / sizeof(std::int16_t), 0);
    std::fill(&SA_X[0][0][0], &SA_X[0][0][0] + sizeof SA_X / sizeof(float), 0.0f);
    std::fill(&SA_Y[0][0][0], &SA_Y[0][0][0] + sizeof SA_Y / sizeof(float), 0.0f);
    std::fill(&SA_Curve[0][0], &SA_Curve[0][0] + sizeof SA_Curve / sizeof(std::int16_t), 0);
    Seam_Count = 0;
    std::fill(std::begin(Seam_Npts), std::end(Seam_Npts), 0);
    std::fill(&Seam_X[0][0], &Seam_X[0][0] + sizeof Seam_X / sizeof(float), 0.0f);
    std::fill(&Seam_Y[0][0], &Seam_Y[0][0] + sizeof Seam_Y / sizeof(float), 0.0f);
    std::fill(&Seam_Attr[0][0], &Seam_Attr[0][0] + sizeof Seam_Attr / sizeof(std::int16_t), 0);
    SA_Side_Flip = 0;
    SA_Item = 0;
}
const basic::Shared_State_Reset seam_reset{&Reset_Seam_Tables};

int Items_Layer() { return std::clamp<int>(Layer_Count, 0, Layer_Capacity - 1); }

// A negative count is read as no items and an oversized one as the table's capacity, so loops over
// the items stay inside the tables.
int Items_In_Layer() { return std::clamp<int>(Item_Count[Items_Layer()], 0, Item_Capacity); }

// Direction of the item's first segment with Y taken upward, in [0, 2 pi).
double First_Segment_Angle(int layer, int item) {
    const double dx = static_cast<double>(Item_X[layer][item][2]) - Item_X[layer][item][1];
    const double dy = static_cast<double>(Item_Y[layer][item][1]) - Item_Y[layer][item][2];
    if (dx == 0.0 && dy == 0.0) return 0.0;
    // The smaller difference is divided by the larger, so a vertical segment does not divide by
    // zero. From (0, 0) to (-3000, -3000), dx is -3000 and dy is 3000: atan(1) gives pi/4, and the
    // negative dx turns it into 3 pi/4.
    double a = std::fabs(dy) <= std::fabs(dx) ? std::atan(std::fabs(dy / dx))
                                               : kernel::Half_Pi - std::atan(std::fabs(dx / dy));
    if (dx < 0.0) a = kernel::Pi - a;
    if (dy < 0.0) a = 2.0 * kernel::Pi - a;
    return a;
}

// The side point of the item: 1 cm from the middle of its first segment, to the right of its
// direction as seen on the canvas (to the left when the side is flipped). Writes Angle_Work,
// Marker_X/Y and Mouse_X/Y.
void Side_Point(int layer, int item) {
    double a = First_Segment_Angle(layer, item);
    double s = 1.0;
    // Turning by pi and negating s cancel out in the marker position; only Angle_Work changes. It
    // may then exceed 2 pi, as 5 pi/4 becomes 9 pi/4.
    if (a > kernel::Half_Pi && a < 3.0 * kernel::Half_Pi) {
        a += kernel::Pi;
        s = -1.0;
    }
    if (SA_Side_Flip == -1) s = -s;
    Angle_Work = a;
    const double mx = (static_cast<double>(Item_X[layer][item][1]) + Item_X[layer][item][2]) / 2.0;
    const double my = (static_cast<double>(Item_Y[layer][item][1]) + Item_Y[layer][item][2]) / 2.0;
    // The mouse registers are overwritten because the offset picks its side from them. For a first
    // segment from (0, 0) to (20000, 0) the point is (10000, 10000), below the line on the canvas.
    Marker_X = Mouse_X = static_cast<float>(mx + s * Units_Per_Cm * std::sin(a));
    Marker_Y = Mouse_Y = static_cast<float>(my + s * Units_Per_Cm * std::cos(a));
}

bool Aux1_Finite(int n) {
    for (int k = 1; k <= n; ++k) {
        if (!std::isfinite(Aux_X[1][k]) || !std::isfinite(Aux_Y[1][k])) return false;
    }
    return true;
}

void Copy_Outline(int from, int to) {
    SA_Npts[0][to] = SA_Npts[0][from];
    SA_Curve[0][to] = SA_Curve[0][from];
    for (int k = 0; k <= Point_Capacity; ++k) {
        SA_X[0][to][k] = SA_X[0][from][k];
        SA_Y[0][to][k] = SA_Y[0][from][k];
    }
}

// The treatment of the corner at the end of item SA_Item by its kind; false ends the build.
bool Treat_Corner(int layer, int n) {
    const int j = SA_Item;
    switch (Item_Attr[layer][j][2]) {
    case 0:
        if (!SA_Corner_Meet()) return false;
        // The corner after the last item belongs to outline 1 as well, so the meeting point is
        // copied to its start to close the ring.
        if (j == n) {
            SA_X[0][1][1] = SA_X[0][n][SA_Npts[0][n]];
            SA_Y[0][1][1] = SA_Y[0][n][SA_Npts[0][n]];
        }
        return true;
    case 5:
        // Offset_W must be set again for each square corner, since SA_Offset leaves the width of
        // the last item there. Widths are in millimetres, 1000 units each.
        Offset_W = Item_Attr[layer][j][1] * 1000.0f;
        return SA_Corner_Square_Own();
    case 6:
        Offset_W = Item_Attr[layer][SA_Next(j)][1] * 1000.0f;
        return SA_Corner_Square_Next();
    case 7: return SA_Corner_Mirror_Own();
    case 8: return SA_Corner_Mirror_Next();
    case 9: return SA_Close();
    default: return true;
    }
}

}  // namespace

// The items form a ring: with four items, 3 is followed by 4 and 4 by 1. A single item follows
// itself.
int SA_Next(int j) { return j >= Items_In_Layer() ? 1 : j + 1; }

// Everything is checked before Seam_Count grows, so a refused line leaves the table unchanged.
// Points are read from xs[1] and ys[1] on; index 0 is ignored.
bool Seam_Line_Add(int n, const float* xs, const float* ys, int colour, int style, int kind, int curve) {
    if (Seam_Count < 0 || Seam_Count >= Seam_Line_Capacity || n < 2 || n > Point_Capacity) return false;
    for (int k = 1; k <= n; ++k) {
        if (!std::isfinite(xs[k]) || !std::isfinite(ys[k])) return false;
    }
    const int m = ++Seam_Count;
    Seam_Npts[m] = static_cast<std::int16_t>(n);
    for (int k = 1; k <= n; ++k) {
        Seam_X[m][k] = xs[k];
        Seam_Y[m][k] = ys[k];
    }
    Seam_Attr[m][0] = static_cast<std::int16_t>(colour);
    Seam_Attr[m][1] = static_cast<std::int16_t>(style);
    Seam_Attr[m][2] = static_cast<std::int16_t>(kind);
    Seam_Attr[m][3] = static_cast<std::int16_t>(curve);
    return true;
}

// Returns how many items were built: the full item count on success, or the number before the
// first item that failed. After a failure the wrap copy and the gap check are skipped, while the
// outlines built so far stay counted.
int SA_Offset() {
    Idx_Layer = 0;
    Seam_Count = 0;
    Sel_Count = 0;
    Cmd_Name = "縫い代";
    const int layer = Items_Layer();
    const int n = Items_In_Layer();
    SA_Count[0] = 0;
    for (int i = 1; i <= n; ++i) {
        const int np = Item_Npts[layer][i];
        if (np < 2 || np > Point_Capacity) return i - 1;
        Side_Point(layer, i);
        Off_Count[0] = static_cast<std::int16_t>(np);
        for (int k = 1; k <= np; ++k) {
            Off_X[0][k] = Item_X[layer][i][k];
            Off_Y[0][k] = Item_Y[layer][i][k];
        }
        Offset_W = Item_Attr[layer][i][1] * 1000.0f;
        // The side is chosen on the straight polylines: the side point lies 1 cm off the first
        // segment, where the two sides never swap.
        Cur_Line = 0;
        Offset_Polyline();
        // The result must match the item point for point and be finite before it is copied, so a
        // degenerate item does not put unusable coordinates into the tables.
        if (Aux_Count[1] != np || !Aux1_Finite(np)) return i - 1;
        SA_Count[0] = static_cast<std::int16_t>(i);
        SA_Npts[0][i] = static_cast<std::int16_t>(np);
        SA_Curve[0][i] = Item_Attr[layer][i][3];
        for (int k = 1; k <= np; ++k) {
            SA_X[0][i][k] = Aux_X[1][k];
            SA_Y[0][i][k] = Aux_Y[1][k];
        }
    }
    // A copy of outline 1 follows the last one, giving outline n a successor in the table. It is
    // taken before any corner is treated, so it holds the plain offset.
    if (n > 0 && n < Seam_Wrap_Limit) {
        SA_Count[0] = static_cast<std::int16_t>(n + 1);
        Copy_Outline(1, n + 1);
    }
    for (int j = 1; j <= n; ++j) {
        const int k = SA_Next(j);
        const float gap = kernel::Dist(SA_X[0][j][SA_Npts[0][j]], SA_Y[0][j][SA_Npts[0][j]], SA_X[0][k][1], SA_Y[0][k][1]);
        // Ends that already nearly touch need no corner shape. This overwrites the kind in the
        // item table itself, so the earlier choice for that corner is lost.
        if (gap < SA_Join_Gap) Item_Attr[layer][j][2] = 9;
    }
    return n;
}

// A gap of at least SA_Join_Gap is bridged by a straight connecting line, and both outlines keep
// their ends. A smaller one is closed by moving the next outline's start onto this end. It fails
// only when Seam_Line_Add refuses the line.
bool SA_Close() {
    const int j = SA_Item;
    const int k = SA_Next(j);
    Geo_X1 = SA_X[0][j][SA_Npts[0][j]];
    Geo_Y1 = SA_Y[0][j][SA_Npts[0][j]];
    Geo_X2 = SA_X[0][k][1];
    Geo_Y2 = SA_Y[0][k][1];
    Work_Val = kernel::Dist(Geo_X1, Geo_Y1, Geo_X2, Geo_Y2);
    if (Work_Val >= SA_Join_Gap) {
        const float xs[] = {0.0f, Geo_X1, Geo_X2};
        const float ys[] = {0.0f, Geo_Y1, Geo_Y2};
        return Seam_Line_Add(2, xs, ys, 14, 0, 6, 0);
    }
    SA_X[0][k][1] = Geo_X1;
    SA_Y[0][k][1] = Geo_Y1;
    return true;
}

void Line_End_Links() {}

void SA_Dispatch() {
    Sel_Count = 0;
    Cmd_Name = "縫い代";
    const int layer = Items_Layer();
    const int n = Items_In_Layer();
    const int built = SA_Offset();
    Offset_Mode = 2;
    Arrow_Angle = 90.0f;
    Tool_Name = "縫い代の先端合わせ";
    Cmd_Name = "先端合わせ";
    // A corner joins two built outlines; after a failed offset the outlines past it are stale.
    const int corners = built == n ? n : std::max(built - 1, 0);
    for (SA_Item = 1; SA_Item <= corners; ++SA_Item) {
        // Stopping here leaves SA_Item at the corner that failed and SA_Count as SA_Offset set it.
        if (!Treat_Corner(layer, n)) return;
    }
    // This takes the wrap copy out of the count again: with four items, SA_Count goes from 5 back
    // to 4.
    SA_Count[0] = static_cast<std::int16_t>(built);
}
