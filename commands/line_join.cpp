/*
 * Joins, cuts and exchanges lines by rewriting the line table in place. A join turns copies of
 * both lines so that their nearest ends meet, writes them back into A's slot and gives B's slot to
 * the last line. A cut saves the tail before it shortens the line, and an exchange runs through
 * Scratch_Line and leaves the deletion to Sel_Delete. The canvas steps depend on order: the old
 * shapes must be erased and measured before their points change.
 */
#include "commands/line_join.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "commands/line_append.h"
#include "commands/line_edit.h"
#include "core/basic/shared_state.h"
#include "core/geometry/kernel_math.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "render/line_render.h"

// Both arrays are sorted together, so entry i of Join_Case names the end pair whose distance is
// entry i of Join_Dist; entry 0 takes no part.
float Join_Dist[5];
float Join_Case[5];

namespace {

void Reset_Join() {
    for (int i = 0; i < 5; ++i) {
        Join_Dist[i] = 0;
        Join_Case[i] = 0;
    }
}
const basic::Shared_State_Reset join_reset{&Reset_Join};

// Limit for na + nb - 1, as the joint is counted once: 20 and 13 points give 32 and join, 20 and
// 14 give 33 and are refused.
constexpr int Max_Joined_Points = 32;
constexpr float Closed_Gap = 100;

// Auxiliary polyline `aux` := the points of (layer, line), reversed when asked.
void Line_To_Aux(int aux, int layer, int line, bool reversed) {
    const int n = Line_Npts[layer][line];
    Aux_Count[aux] = static_cast<std::int16_t>(n);
    for (int k = 1; k <= n; ++k) {
        // Reversed with n = 4, k = 1 reads point 4 and k = 4 reads point 1.
        const int from = reversed ? n + 1 - k : k;
        Aux_X[aux][k] = Line_X[layer][line][from];
        Aux_Y[aux][k] = Line_Y[layer][line][from];
    }
}

}  // namespace

int Join_Case_Of(const float* ax, const float* ay, int na, const float* bx, const float* by, int nb) {
    Join_Dist[1] = kernel::Dist(bx[1], by[1], ax[1], ay[1]);
    Join_Dist[2] = kernel::Dist(bx[nb], by[nb], ax[1], ay[1]);
    Join_Dist[3] = kernel::Dist(bx[1], by[1], ax[na], ay[na]);
    Join_Dist[4] = kernel::Dist(bx[nb], by[nb], ax[na], ay[na]);
    // Distances 50, 10, 10, 30 end with case 2 in front: it displaces case 1, and the equal case 3
    // cannot displace it.
    for (int i = 1; i <= 4; ++i) Join_Case[i] = static_cast<float>(i);
    // Exchange sort on a strictly greater distance: a tie keeps the lower case first.
    for (int i = 1; i <= 3; ++i)
        for (int j = i + 1; j <= 4; ++j)
            if (Join_Dist[i] > Join_Dist[j]) {
                std::swap(Join_Dist[i], Join_Dist[j]);
                std::swap(Join_Case[i], Join_Case[j]);
            }
    return static_cast<int>(Join_Case[1]);
}

void Line_Join() {
    const int layer = Ref_Layer, a = Arg_Line1, b = Arg_Line2;
    const int na = Line_Npts[layer][a], nb = Line_Npts[layer][b];
    if (a < 1 || b < 1 || a == b || na < 1 || nb < 1 || na + nb - 1 > Max_Joined_Points) return;
    Cur_Layer = static_cast<std::int16_t>(layer);
    Sel_Count = 2;
    Sel_List[1] = static_cast<std::int16_t>(a);
    Sel_List[2] = static_cast<std::int16_t>(b);
    // Both lines must still have their old points here; the rectangle taken next is what the
    // redraw at the end repairs.
    Erase_Sel();
    Selection_BBox();

    const int join_case = Join_Case_Of(Line_X[layer][a], Line_Y[layer][a], na, Line_X[layer][b], Line_Y[layer][b], nb);
    // The joining end has to be A's last point and B's first, so A is turned when it joins by its
    // first point and B when it joins by its last.
    Line_To_Aux(1, layer, a, join_case == 1 || join_case == 2);
    Line_To_Aux(2, layer, b, join_case == 2 || join_case == 4);

    const int n = na + nb - 1;
    for (int k = 1; k <= na; ++k) {
        Line_X[layer][a][k] = Aux_X[1][k];
        Line_Y[layer][a][k] = Aux_Y[1][k];
    }
    // With na = 3 and nb = 4, B's points 2..4 land in 4..6 and n is 6.
    for (int k = 2; k <= nb; ++k) {
        Line_X[layer][a][na + k - 1] = Aux_X[2][k];
        Line_Y[layer][a][na + k - 1] = Aux_Y[2][k];
    }
    Line_Npts[layer][a] = static_cast<std::int16_t>(n);
    Copy_Line_Attrs(Scratch_Line.layer, Scratch_Line.slot, layer, a);

    const int last = Line_Count[layer];
    // Relies on A being the lower index: A is then never the last line, and its slot number stays
    // valid for the closing test below.
    if (b != last) Copy_Line(layer, last, layer, b);
    Line_Count[layer] = static_cast<std::int16_t>(last - 1);

    if (Rect_Drag == 2) Click_Step = 0;
    if (Rect_Drag == 1) Click_Step = 1;
    if (std::fabs(Line_X[layer][a][1] - Line_X[layer][a][n]) < Closed_Gap &&
        std::fabs(Line_Y[layer][a][1] - Line_Y[layer][a][n]) < Closed_Gap)
        Call_Botton_2();
    Redraw_Region_Lines();
}

void Line_Split_At_Point() {
    const int layer = Cur_Layer, line = Cur_Line, k = Cur_Point;
    const int n = Line_Npts[layer][line];
    if (line < 1 || k <= 1 || k >= n) return;
    if (!Layer_Has_Room(layer, 1)) return;
    // The cut point goes to both parts: n = 7 and k = 3 leave points 1..3 here and give 3..7, five
    // points, to the new line.
    Aux_Count[1] = static_cast<std::int16_t>(n - k + 1);
    for (int i = k; i <= n; ++i) {
        Aux_X[1][i - k + 1] = Line_X[layer][line][i];
        Aux_Y[1][i - k + 1] = Line_Y[layer][line][i];
    }
    Line_Npts[layer][line] = static_cast<std::int16_t>(k);
    Line_Append(layer, Aux_X[1], Aux_Y[1], Aux_Count[1]);
    // Line_Append leaves the new line in Cur_Line; the number is kept and Cur_Line goes back to
    // the line that was cut.
    const int added = Cur_Line;
    Cur_Line = static_cast<std::int16_t>(line);
    Work_Int = static_cast<std::int16_t>(added);
    Copy_Line_Attrs(layer, line, layer, added);
    // The copied curve flag holds only for a part with 3 points or more: a 5-point curve cut at
    // point 2 gives a straight piece and a 4-point curve.
    for (int part : {line, added})
        if (Line_Npts[layer][part] < 3) Line_Attr[layer][part][3] = 0;
}

void Line_Swap_Tool() {
    const int layer = Cur_Layer, fresh = Ref_Line, old = Cur_Line;
    if (fresh < 1 || old < 1 || fresh == old) return;
    Undo_Push();
    // Shape and attributes change places; group value and text stay with their slots.
    const float group_fresh = Line_Group[layer][fresh], group_old = Line_Group[layer][old];
    const std::string name_fresh = Line_Name[layer][fresh], name_old = Line_Name[layer][old];
    Copy_Line(layer, fresh, Scratch_Line.layer, Scratch_Line.slot);
    Copy_Line(layer, old, layer, fresh);
    Copy_Line(Scratch_Line.layer, Scratch_Line.slot, layer, old);
    Line_Group[layer][fresh] = group_fresh;
    Line_Name[layer][fresh] = name_fresh;
    Line_Group[layer][old] = group_old;
    Line_Name[layer][old] = name_old;
    Sel_Count = 1;
    // After the exchange this slot holds the old shape, so deleting it leaves the new shape at the
    // old line's place in the drawing order.
    Sel_List[1] = static_cast<std::int16_t>(fresh);
    Sel_Delete();
    Undo_Push();
}
