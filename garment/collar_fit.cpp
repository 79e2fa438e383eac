#include "garment/collar_fit.h"

#include <cmath>

#include "app/undo_steps.h"
#include "commands/line_append.h"
#include "commands/line_edit.h"
#include "commands/measure_along.h"
#include "core/basic/shared_state.h"
#include "core/model/extents.h"
#include "core/model/registers.h"
#include "core/model/tables.h"

float Gen_Len1;

namespace {

void Reset_Collar_Fit() { Gen_Len1 = 0; }
const basic::Shared_State_Reset collar_fit_reset{&Reset_Collar_Fit};

// A polyline's length, the sum of its segments (left in Len_Result).
double Poly_Length(int poly) {
    Len_Result = 0;
    for (int k = 1; k < Aux_Count[poly]; ++k)
        Len_Result += std::hypot(double(Aux_X[poly][k + 1]) - Aux_X[poly][k], double(Aux_Y[poly][k + 1]) - Aux_Y[poly][k]);
    return Len_Result;
}

// The polyline wider than `min_width` (first to last point, in X) holding the point nearest
// (x, y), the first found on equal distances; 0 when none qualifies. Cur_Line/Cur_Point end
// on the nearest point.
int Nearest_Edge(float min_width, float x, float y, int skip) {
    double best = 1e30;
    int edge = 0;
    for (int poly = 1; poly <= Sel_Count; ++poly) {
        const int n = Aux_Count[poly];
        if (poly == skip || n < 1 || std::fabs(Aux_X[poly][n] - Aux_X[poly][1]) <= min_width) continue;
        for (int k = 1; k <= n; ++k) {
            const double d = std::hypot(double(Aux_X[poly][k]) - x, double(Aux_Y[poly][k]) - y);
            if (d < best) {
                best = d;
                edge = poly;
                Cur_Line = std::int16_t(poly);
                Cur_Point = std::int16_t(k);
            }
        }
    }
    return edge;
}

// Every X of the buffer that `moves` picks becomes new_x(X).
template <class Pick, class Map>
void Map_X(Pick moves, Map new_x) {
    for (int poly = 1; poly <= Sel_Count; ++poly)
        for (int k = 1; k <= Aux_Count[poly]; ++k)
            if (moves(Aux_X[poly][k])) Aux_X[poly][k] = new_x(Aux_X[poly][k]);
}

// Appends buffer polylines 1..Sel_Count to layer 1 (at most Point_Capacity points each); the
// current line stays as it was.
void Append_Buffer() {
    for (int poly = 1; poly <= Sel_Count; ++poly) {
        const int n = Aux_Count[poly] < Point_Capacity ? Aux_Count[poly] : Point_Capacity;
        const int line = Line_Append_Keep_Current(1, Aux_X[poly], Aux_Y[poly], n);
        if (line == 0) continue;
        for (int slot = 0; slot < 7; ++slot) Line_Attr[1][line][slot] = Piece_Attr[poly][slot];
        Line_Group[1][line] = Piece_Group[poly];
        Line_Name[1][line] = Piece_Name[poly];
    }
}

}  // namespace

void Collar_Fit_Place() {
    if (Sel_Count < 1 || !Layer_Has_Room(1, Sel_Count)) return;
    Extents box;
    for (int poly = 1; poly <= Sel_Count; ++poly)
        for (int k = 1; k <= Aux_Count[poly]; ++k) box.Add(Aux_X[poly][k], Aux_Y[poly][k]);
    Box_X1 = box.min_x;
    Box_Y1 = box.min_y;
    Box_X2 = box.max_x;
    Box_Y2 = box.max_y;
    // The back edge holds the point nearest the lower-left corner; B is its other end.
    Arg_Line1 = std::int16_t(Nearest_Edge(10000, Box_X1, Box_Y2, 0));
    if (Arg_Line1 == 0) return;
    const int e1 = Arg_Line1;
    const int b = Cur_Point == 1 ? Aux_Count[e1] : 1;
    Base_X = Aux_X[e1][b];
    Base_Y = Aux_Y[e1][b];
    Arg_Line2 = std::int16_t(Nearest_Edge(30000, Base_X, Base_Y, e1));
    const int e2 = Arg_Line2;
    if (e2 == 0 || Poly_Length(e1) <= 0 || Poly_Length(e2) <= 0) return;

    const float bx = Base_X;
    const double k1 = Gen_Len1 / Poly_Length(e1);
    Map_X([&](float x) { return x < bx - 5000; }, [&](float x) { return float(bx + k1 * (x - bx)); });
    const double d1 = Gen_Len1 - Poly_Length(e1);
    Map_X([&](float x) { return x < bx; }, [&](float x) { return float(x - d1); });
    const double k2 = Gen_Len2 / Poly_Length(e2);
    Map_X([&](float x) { return x > bx - 5000; }, [&](float x) { return float(bx + k2 * (x - bx)); });
    const double d2 = Gen_Len2 - Poly_Length(e2);
    Map_X([&](float x) { return x > bx; }, [&](float x) { return float(x + d2); });

    Cur_Layer = 1;
    Undo_Push();
    Append_Buffer();
    Undo_Push();
}
