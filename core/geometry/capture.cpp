/*
 * Finds the stored point nearest the mouse and decides whether it replaces the mouse position. The
 * two table searches leave their finds in shared registers, which are copied into Candidate rows
 * before the next search overwrites them; Take_Best then writes the winning row back. The capture
 * functions finally compare the winner with the snap radius and fall back to the mouse when it is
 * too far or Snap_On is 0. The nearest-point functions at the end instead search one line that the
 * caller has already chosen in Cur_Layer and Cur_Line.
 */
#include "core/geometry/capture.h"

#include <cmath>

#include "core/geometry/crossing.h"
#include "core/geometry/kernel_math.h"
#include "core/geometry/pick_radius.h"
#include "core/geometry/picking.h"
#include "core/model/registers.h"
#include "core/model/tables.h"

namespace {

constexpr float Snap_Divisor = 80.0f;

// One row of the candidate table of a capture call.
struct Candidate {
    float dist;
    std::int16_t kind;   // 1 item point, 2 line point, 3 point on a line / meeting point
    // For kind 1 index is an item, for kind 2 a line; kind 3 rows carry 0 in index and point.
    std::int16_t layer, index, point;
    float x, y;
};

int Clamp(int value, int high) { return value < 0 ? 0 : (value > high ? high : value); }
// Layer 1 is searched even when Layer_Count is 0 or negative, and the upper limit keeps the layer
// index inside the tables.
int Layers_In_Use() { return Layer_Count < 1 ? 1 : Clamp(Layer_Count, Layer_Capacity - 1); }

float Mouse_Dist(float x, float y) { return kernel::Dist(x, y, Mouse_X, Mouse_Y); }

// The registers must be copied at once, because Line_Candidate resets Cur_Layer, Cur_Line,
// Cur_Point and Geo_RX/RY.
Candidate Item_Candidate() {
    Snap_Item_Pt();
    return {Len_A, 1, Cur_Layer, Cur_Line, Cur_Point, Geo_RX, Geo_RY};
}
Candidate Line_Candidate() {
    Snap_Line_Pt();
    return {Len_B, 2, Cur_Layer, Cur_Line, Cur_Point, Geo_RX, Geo_RY};
}

// The nearest of the candidates (the lower number on equal distances) becomes the result.
void Take_Best(const Candidate* rows, int count) {
    const Candidate* best = &rows[0];
    for (int i = 1; i < count; ++i)
        if (rows[i].dist < best->dist) best = &rows[i];
    Clip_Out = best->kind;
    Cur_Layer = best->layer;
    Cur_Line = best->index;
    Cur_Point = best->point;
    Box_X1 = best->x;
    Box_Y1 = best->y;
}

// The nearer of the item point and the line point (the item point on equal distances).
void Take_Nearer_Stored_Point() {
    Candidate rows[2];
    rows[0] = Item_Candidate();
    Box_X1 = rows[0].x;
    Box_Y1 = rows[0].y;
    rows[1] = Line_Candidate();
    Take_Best(rows, 2);
}

// Only the position and Hit_Found change: Clip_Out, Cur_Layer, Cur_Line and Cur_Point still
// describe the rejected candidate.
void Use_Mouse_Point() {
    Box_X1 = Mouse_X;
    Box_Y1 = Mouse_Y;
    Hit_Found = 0;
}

// Steps shared by the two candidate captures; third() seeks the third candidate and returns
// whether it exists.
template <typename Third>
void Snap_Candidates(Third third) {
    const float radius = Snap_Radius();
    Hit_Found = 0;
    Candidate rows[3];
    rows[0] = Item_Candidate();
    Box_X1 = rows[0].x;
    Box_Y1 = rows[0].y;
    Val_E = Mouse_Dist(rows[0].x, rows[0].y);
    if (radius > Val_E) Hit_Found = -1;
    rows[1] = Line_Candidate();
    // Measured from the coordinates, not from rows[1].dist, which is Far for a line point right
    // under the mouse; such a point therefore still stops the search for a third candidate.
    Val_E = Mouse_Dist(rows[1].x, rows[1].y);
    if (radius > Val_E) Hit_Found = -1;
    // The third candidate is sought only when neither stored point lies inside the radius, so a
    // nearby stored point takes precedence over it.
    const bool has_third = Hit_Found == 0 && third(rows[2]);
    Cand_Count = has_third ? 3 : 2;
    Take_Best(rows, Cand_Count);
    if (radius < Mouse_Dist(Box_X1, Box_Y1)) Use_Mouse_Point();
    if (Snap_On == 0) Use_Mouse_Point();
}

}  // namespace

float Snap_Radius() { return Pick_Radius(Snap_Divisor); }

void Snap_Item_Pt() {
    Geo_RX = Geo_RY = 0.0f;
    Cur_Layer = Cur_Line = Cur_Point = 0;
    Base_X = Mouse_X;
    Base_Y = Mouse_Y;
    Min_Dist = kernel::Far;
    const int layers = Layers_In_Use();
    for (int layer = 1; layer <= layers; ++layer) {
        const int items = Clamp(Item_Count[layer], Item_Capacity);
        for (int i = 1; i <= items; ++i) {
            const int n = Clamp(Item_Npts[layer][i], Point_Capacity);
            for (int k = 1; k <= n; ++k) {
                Work_Val = kernel::Dist(Item_X[layer][i][k], Item_Y[layer][i][k], Base_X, Base_Y);
                // The strict comparison keeps the first point in table order when several are
                // equally near.
                if (Work_Val < Min_Dist) {
                    Min_Dist = Work_Val;
                    Cur_Layer = static_cast<std::int16_t>(layer);
                    Cur_Line = static_cast<std::int16_t>(i);
                    Cur_Point = static_cast<std::int16_t>(k);
                }
            }
        }
    }
    // With no item point found the indices are still 0 and the position comes from entry 0 of the
    // tables, unlike Snap_Line_Pt, which falls back to the mouse.
    Geo_RX = Item_X[Cur_Layer][Cur_Line][Cur_Point];
    Geo_RY = Item_Y[Cur_Layer][Cur_Line][Cur_Point];
    Len_A = Mouse_Dist(Geo_RX, Geo_RY);
}

void Snap_Line_Pt() {
    Geo_RX = Geo_RY = 0.0f;
    Cur_Layer = Cur_Line = Cur_Point = 0;
    Base_X = Mouse_X;
    Base_Y = Mouse_Y;
    // A local minimum is used here, so Min_Dist still holds the item search's distance after both
    // searches have run.
    float best = kernel::Far;
    const int layers = Layers_In_Use();
    for (int layer = 1; layer <= layers; ++layer) {
        const int lines = Clamp(Line_Count[layer], Line_Capacity);
        for (int i = 1; i <= lines; ++i) {
            // Texts, symbols and marks offer no points to capture.
            const int kind = Line_Attr[layer][i][2];
            if (kind >= 98 || (kind >= 7 && kind <= 9)) continue;
            const int n = Clamp(Line_Npts[layer][i], Point_Capacity);
            for (int k = 1; k <= n; ++k) {
                const float d = kernel::Dist(Line_X[layer][i][k], Line_Y[layer][i][k], Base_X, Base_Y);
                if (d < best) {
                    best = d;
                    Cur_Layer = static_cast<std::int16_t>(layer);
                    Cur_Line = static_cast<std::int16_t>(i);
                    Cur_Point = static_cast<std::int16_t>(k);
                }
            }
        }
    }
    if (Cur_Point > 0) {
        Geo_RX = Line_X[Cur_Layer][Cur_Line][Cur_Point];
        Geo_RY = Line_Y[Cur_Layer][Cur_Line][Cur_Point];
    } else {
        // The mouse position makes the distance 0, which the test below turns into Far, so a
        // missing line point loses to an item point nearer than that.
        Geo_RX = Mouse_X;
        Geo_RY = Mouse_Y;
    }
    // A point right under the mouse counts as far away, like no point at all.
    Len_B = Mouse_Dist(Geo_RX, Geo_RY);
    if (Len_B == 0.0f) Len_B = kernel::Far;
}

void Snap_Point() {
    const float radius = Snap_Radius();
    Take_Nearer_Stored_Point();
    Cand_Count = 2;
    // The limit is on the sum of the X and Y offsets, stricter than straight distance: with radius
    // 6, a point 3 across and 4 down has sum 7 and is refused although it is 5 away.
    const double city = std::fabs(static_cast<double>(Box_X1) - Mouse_X) +
                        std::fabs(static_cast<double>(Box_Y1) - Mouse_Y);
    if (radius >= static_cast<float>(city)) {
        Hit_Found = -1;
    } else {
        Use_Mouse_Point();
    }
    if (Snap_On == 0) Use_Mouse_Point();
}

// Tests the straight distance, unlike Snap_Point, and does not set Hit_Found when a point is
// captured: it is only cleared when the mouse position is used.
void Snap_Point2() {
    const float radius = Snap_Radius();
    Take_Nearer_Stored_Point();
    if (radius < Mouse_Dist(Box_X1, Box_Y1)) Use_Mouse_Point();
    if (Snap_On == 0) Use_Mouse_Point();
}

void Snap_Candidates_A() {
    Snap_Candidates([](Candidate& row) {
        Pick_Line3();
        // Cur_Line tells whether a line was picked. Take_Best rewrites it afterwards from the
        // winning row, so it ends as 0 when this candidate wins.
        if (Cur_Line <= 0) return false;
        Geo_RX = Circle_CX;
        Geo_RY = Circle_CY;
        Len_C[0] = Mouse_Dist(Geo_RX, Geo_RY);
        row = {Len_C[0], 3, Cur_Layer, 0, 0, Geo_RX, Geo_RY};
        return true;
    });
}

void Snap_Candidates_B() {
    Snap_Candidates([](Candidate& row) {
        Tip_Corner();
        // Snap_Candidates calls this only while Hit_Found is 0, so a value of -1 here comes from
        // Tip_Corner.
        if (Hit_Found != -1) return false;
        row = {Len_C[0], 3, Cur_Layer, 0, 0, Geo_RX, Geo_RY};
        return true;
    });
}

// Picks among the line's stored points, not positions between them: for (0,0)-(10,0) and the mouse
// at (4,1) it gives point 1 at (0,0). A line without points leaves Cur_Point 0 and Min_Dist at
// Far.
void Nearest_Pt_On_Line() {
    Geo_RX = Geo_RY = 0.0f;
    Cur_Point = 0;
    Min_Dist = kernel::Far;
    Base_X = Mouse_X;
    Base_Y = Mouse_Y;
    const int layer = Clamp(Cur_Layer, Layer_Capacity - 1);
    const int line = Clamp(Cur_Line, Line_Capacity);
    const int n = Clamp(Line_Npts[layer][line], Point_Capacity);
    for (int k = 1; k <= n; ++k) {
        Dist_Arg = Mouse_Dist(Line_X[layer][line][k], Line_Y[layer][line][k]);
        if (Dist_Arg < Min_Dist) {
            Min_Dist = Dist_Arg;
            Cur_Point = static_cast<std::int16_t>(k);
        }
    }
    Geo_RX = Line_X[layer][line][Cur_Point];
    Geo_RY = Line_Y[layer][line][Cur_Point];
}

void Nearest_Pt_On_Line2() {
    // This must run first, since it resets Min_Dist and would wipe out the trace distance stored
    // below.
    Nearest_Pt_On_Line();
    const float best = Hit_Line_Traces(false);
    if (Hit_Attr == 1) Min_Dist = best;
}
