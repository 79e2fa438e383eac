/*
 * Turns the working copy of a picked piece into an ordered, consistently directed outline. The
 * working lines are first split into outline lines and others; the outline lines are copied to
 * layer 2 and chained, which leaves them end to end in layer 0. The sign of the chain's area then
 * decides whether the items are taken from it forwards or backwards. The steps hand data on
 * through shared tables and registers, so their order in Group_SA matters.
 */
#include "garment/group_seam.h"

#include <algorithm>

#include "app/tool_state.h"
#include "core/geometry/kernel_math.h"
#include "core/model/extents.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "garment/sub_line_table.h"
#include "library/store_file.h"
#include "output/plot_order.h"

namespace {

constexpr int Outline_Layer = 2;

bool Is_Outline_Line(int i) { return Sub_Attr[i][0] == 15 && Sub_Attr[i][2] == 0; }

// Whether every line the sort would keep fits a table of 33 points.
bool Lines_Fit(int m) {
    // Counts outline lines just as Sort_Working_Lines does, so an oversized line that the sort
    // would drop for being past the limit does not refuse the whole piece.
    int outline = 0;
    for (int i = 1; i <= m; ++i) {
        const bool kept = !Is_Outline_Line(i) || outline++ < Group_SA_Limit;
        if (kept && (Sub_Npts[i] < 0 || Sub_Npts[i] > Point_Capacity)) return false;
    }
    return true;
}

// Outline lines to auxiliary polylines and generated-piece lines 1..n, the others to parts-box
// entry 0; returns n.
int Sort_Working_Lines(int m) {
    int n = 0;
    int others = 0;
    for (int i = 1; i <= m; ++i) {
        const int np = Sub_Npts[i];
        if (Is_Outline_Line(i)) {
            // A surplus outline line is skipped altogether; it does not go to the parts box with
            // the other lines.
            if (n >= Group_SA_Limit) continue;
            ++n;
            Aux_Count[n] = static_cast<std::int16_t>(np);
            for (int k = 1; k <= np; ++k) {
                Aux_X[n][k] = Sub_X[i][k];
                Aux_Y[n][k] = Sub_Y[i][k];
            }
            std::copy(std::begin(Sub_Attr[i]), std::end(Sub_Attr[i]), Piece_Attr[n]);
            Piece_Group[n] = Sub_Group[i];
            Piece_Name[n] = Sub_Name[i];
        } else {
            ++others;
            Store_Npts[0][others] = static_cast<std::int16_t>(np);
            for (int k = 1; k <= np; ++k) {
                Store_X[0][others][k] = Sub_X[i][k];
                Store_Y[0][others][k] = Sub_Y[i][k];
            }
            for (int s = 0; s < Store_Attr_Slots; ++s) Store_Attr[0][others][s] = Sub_Attr[i][s];
            Store_Text[0][others] = Sub_Name[i];
        }
    }
    Store_Lines[0] = static_cast<std::int16_t>(others);
    return n;
}

void Outline_Box(int n) {
    Extents box;
    for (int j = 1; j <= n; ++j) {
        for (int k = 1; k <= Aux_Count[j]; ++k) box.Add(Aux_X[j][k], Aux_Y[j][k]);
    }
    Box_X1 = box.min_x;
    Box_Y1 = box.min_y;
    Box_X2 = box.max_x;
    Box_Y2 = box.max_y;
}

void Outline_Lines_To_Layer(int n) {
    // Chain and the item copy work on tables other than the auxiliary polylines, so the sorted
    // lines have to be on layer 2 before the chaining starts.
    const int layer = Outline_Layer;
    for (int j = 1; j <= n; ++j) {
        Line_Npts[layer][j] = Aux_Count[j];
        for (int k = 1; k <= Aux_Count[j]; ++k) {
            Line_X[layer][j][k] = Aux_X[j][k];
            Line_Y[layer][j][k] = Aux_Y[j][k];
        }
        std::copy(std::begin(Piece_Attr[j]), std::end(Piece_Attr[j]), Line_Attr[layer][j]);
        Line_Group[layer][j] = Piece_Group[j];
        Line_Name[layer][j] = Piece_Name[j];
    }
    Line_Count[layer] = static_cast<std::int16_t>(n);
    Gather_Count = static_cast<std::int16_t>(n);
}

// The chain from the point a tenth of the box height below its bottom right corner.
void Chain() { Nearest_End_Order(Box_X2, Box_Y2 + 0.1f * (Box_Y2 - Box_Y1)); }

// The chain polygon's doubled signed area; the polygon's first 330 points go to the curve buffer.
double Chain_Area(int n) {
    // Shoelace sum over the whole chain, including points the curve buffer has no room for. The
    // square (0,0), (1,0), (1,1), (0,1) gives 2, twice its area; with Y running down the canvas
    // that order is clockwise, so a positive sum means clockwise.
    double area = 0.0;
    int count = 0;
    double fx = 0, fy = 0, px = 0, py = 0;
    auto add = [&](float x, float y) {
        ++count;
        if (count == 1) {
            fx = x;
            fy = y;
        } else {
            area += px * y - x * py;
        }
        if (count <= Poly_Capacity) {
            Curve_X[count] = x;
            Curve_Y[count] = y;
        }
        px = x;
        py = y;
    };
    for (int d = 1; d <= n; ++d) {
        // Each line leaves out its last point, because the next line starts at that joint; the
        // last line's end is added after the loop. Four two-point sides give 4 + 1 = 5 points.
        for (int k = 1; k <= Line_Npts[0][d] - 1; ++k) add(Line_X[0][d][k], Line_Y[0][d][k]);
    }
    if (n > 0) add(Line_X[0][n][Line_Npts[0][n]], Line_Y[0][n][Line_Npts[0][n]]);
    // Closes the polygon from its last point to its first; the term is 0 when the two coincide.
    area += px * fy - fx * py;
    Curve_Count = static_cast<std::int16_t>(std::min(count, Poly_Capacity));
    return count > 0 ? area : 0.0;
}

// Item j := chain line `line`, its points reversed or not; width 10 mm, corner kind 0.
void Item_From_Chain(int j, int line, bool reversed) {
    const int layer = Outline_Layer;
    const int np = Line_Npts[0][line];
    Item_Npts[layer][j] = static_cast<std::int16_t>(np);
    for (int k = 1; k <= np; ++k) {
        const int from = reversed ? np + 1 - k : k;
        Item_X[layer][j][k] = Line_X[0][line][from];
        Item_Y[layer][j][k] = Line_Y[0][line][from];
    }
    Item_Attr[layer][j][0] = 0;
    Item_Attr[layer][j][1] = 10;
    Item_Attr[layer][j][2] = 0;
    Item_Attr[layer][j][3] = Line_Attr[0][line][3];
}

}  // namespace

bool Group_SA() {
    const int m = std::clamp<int>(Sel_Count, 0, Sub_Line_Capacity);
    // Has to come before the first write, since a refusal must leave every register and table as
    // it was.
    if (!Lines_Fit(m)) return false;
    Cmd_Name = "Grup縫代";
    Sel_Count2 = Sel_Count;
    Sel_Count = 0;
    const int n = Sort_Working_Lines(m);
    Outline_Box(n);
    Outline_Lines_To_Layer(n);
    // Clears the old selection over its full length m, because n may be smaller and later entries
    // would otherwise keep old line numbers.
    std::fill(Sel_List + 1, Sel_List + m + 1, 0);
    Chain();
    const double area = Chain_Area(n);
    Val_A = static_cast<float>(area);
    Layer_Count = 2;
    Item_Count[Outline_Layer] = static_cast<std::int16_t>(n);
    for (int j = 1; j <= n; ++j) {
        if (area > 0.0) {
            Item_From_Chain(j, n + 1 - j, true);
        } else {
            Item_From_Chain(j, j, false);
        }
    }
    Sel_Count = static_cast<std::int16_t>(n);
    Dist_Arg = 0;
    Click_Step = static_cast<std::int16_t>(n + 1);
    return true;
}
