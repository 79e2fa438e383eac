/*
 * Turns the two work paths of a cut target into two lines of the drawing. The piece nearer the
 * click is first brought into path 3, so the later steps can store path 2 in the target's slot and
 * path 3 as the new line. The exchanged flag then tells which end of path 3 is the crossing, which
 * both the end marks and the final delete test depend on.
 */
#include "commands/cut_pieces.h"

#include <algorithm>

#include "commands/line_edit.h"
#include "commands/tip_match.h"
#include "core/geometry/kernel_math.h"
#include "core/model/registers.h"
#include "core/model/tables.h"

namespace {

// Distance from (px, py) to the nearest segment of work path p.
float Path_Distance(int p, float px, float py) {
    // A path of fewer than two points has no segment and keeps this start value, so it loses to a
    // path that has one.
    float best = kernel::Far;
    for (int s = 1; s <= Path_Count[p] - 1; ++s)
        best = std::min(best, Seg_Distance(px, py, Path_X[p][s], Path_Y[p][s], Path_X[p][s + 1], Path_Y[p][s + 1]));
    return best;
}

void Copy_Path(int from, int to) {
    Path_Count[to] = Path_Count[from];
    for (int k = 1; k <= Path_Count[from]; ++k) {
        Path_X[to][k] = Path_X[from][k];
        Path_Y[to][k] = Path_Y[from][k];
    }
}

// Auxiliary polyline 0 holds path 2 while path 3 is copied over it; without it the first piece
// would be lost.
void Exchange_Pieces() {
    Aux_Count[0] = Path_Count[2];
    for (int k = 1; k <= Path_Count[2]; ++k) {
        Aux_X[0][k] = Path_X[2][k];
        Aux_Y[0][k] = Path_Y[2][k];
    }
    Copy_Path(3, 2);
    Path_Count[3] = Aux_Count[0];
    for (int k = 1; k <= Aux_Count[0]; ++k) {
        Path_X[3][k] = Aux_X[0][k];
        Path_Y[3][k] = Aux_Y[0][k];
    }
}

// Line `line` of `layer` takes work path p (at most a line's points); fewer than 3 is straight.
void Store_Path(int p, int layer, int line) {
    const int n = std::min<int>(Path_Count[p], Point_Capacity);
    Line_Npts[layer][line] = static_cast<std::int16_t>(n);
    for (int k = 1; k <= n; ++k) {
        Line_X[layer][line][k] = Path_X[p][k];
        Line_Y[layer][line][k] = Path_Y[p][k];
    }
    if (n < 3) Line_Attr[layer][line][3] = 0;
}

// End-mark kinds (slot 2) of the target and of the new line for the old kind k.
struct End_Marks {
    std::int16_t target, added;
};
// Kind 1 marks the first point, 3 the last and 2 both. A cut line of kind 2 whose pieces were not
// exchanged leaves 1 on the target (first point .. crossing) and 3 on the new line; the crossing
// itself gets no mark.
End_Marks Marks_After_Cut(std::int16_t k, bool exchanged) {
    switch (k) {
    case 1: return exchanged ? End_Marks{0, 1} : End_Marks{1, 0};
    case 2: return exchanged ? End_Marks{3, 1} : End_Marks{1, 3};
    case 3: return exchanged ? End_Marks{3, 0} : End_Marks{0, 3};
    default: return {k, k};
    }
}

}  // namespace

void Cut_Pieces_Store() {
    const float mx = Mouse_X, my = Mouse_Y;
    const int layer = Ref_Layer, target = Arg_Line2;
    const bool exchanged = Path_Distance(2, mx, my) <= Path_Distance(3, mx, my);
    if (exchanged) Exchange_Pieces();

    const std::int16_t kind = Line_Attr[layer][target][2];
    const int added = Line_Count[layer] + 1;
    // The copy comes before the paths are stored: a short piece clears slot 3 of the target, and a
    // later copy would pass that straight setting on to the new line.
    Copy_Line(layer, target, layer, added);
    Line_Count[layer] = static_cast<std::int16_t>(added);
    New_Line = static_cast<std::int16_t>(added);
    Store_Path(2, layer, target);
    Store_Path(3, layer, added);
    const End_Marks marks = Marks_After_Cut(kind, exchanged);
    Line_Attr[layer][target][2] = marks.target;
    Line_Attr[layer][added][2] = marks.added;

    const int last = Path_Count[3];
    Len_A = kernel::Dist(mx, my, Path_X[3][1], Path_Y[3][1]);
    Len_B = kernel::Dist(mx, my, Path_X[3][last], Path_Y[3][last]);
    // After an exchange path 3 runs from the free end to the crossing, otherwise from the crossing
    // to the free end, so the comparison turns round. Exchanged with Len_A 300 and Len_B 500, the
    // click is nearer the free end and the piece goes; equal distances keep it.
    if (exchanged ? Len_A < Len_B : Len_A > Len_B) {
        Cur_Layer = static_cast<std::int16_t>(layer);
        Sel_Count = 1;
        Sel_List[1] = static_cast<std::int16_t>(added);
        Sel_Delete();
    }
    Cur_Layer = static_cast<std::int16_t>(layer);
}
