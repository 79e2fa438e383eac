#include "output/plot_order.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/tool_state.h"
#include "core/geometry/kernel_math.h"
#include "core/model/registers.h"
#include "core/model/tables.h"

namespace {

constexpr int Source_Layer = 2, Order_Layer = 0;
constexpr std::int16_t Button_Mark = 10;
constexpr std::int16_t Arrow_At_Start = 1, Arrow_At_End = 3;

void Place_Line(int d, int line, bool reversed) {
    Copy_Line(Source_Layer, line, Order_Layer, d);
    if (!reversed) return;
    const int np = std::clamp<int>(Line_Npts[Order_Layer][d], 0, Point_Capacity);
    std::reverse(Line_X[Order_Layer][d] + 1, Line_X[Order_Layer][d] + np + 1);
    std::reverse(Line_Y[Order_Layer][d] + 1, Line_Y[Order_Layer][d] + np + 1);
    std::int16_t& kind = Line_Attr[Order_Layer][d][2];
    if (kind == Arrow_At_End)
        kind = Arrow_At_Start;
    else if (kind == Arrow_At_Start)
        kind = Arrow_At_End;
}

}  // namespace

namespace {

// The lines' first and last points side by side, so the search over all lines not yet placed
// reads only these and not the layer's tables.
struct Line_Ends {
    std::vector<float> first_x, first_y, last_x, last_y;
    std::vector<char> taken;
};

Line_Ends Source_Ends(int n) {
    Line_Ends ends;
    const auto size = static_cast<std::size_t>(n) + 1;
    for (auto* v : {&ends.first_x, &ends.first_y, &ends.last_x, &ends.last_y}) v->assign(size, 0);
    ends.taken.assign(size, 0);
    for (int j = 1; j <= n; ++j) {
        const auto u = static_cast<std::size_t>(j);
        const int np = std::clamp<int>(Line_Npts[Source_Layer][j], 1, Point_Capacity);
        ends.first_x[u] = Line_X[Source_Layer][j][1];
        ends.first_y[u] = Line_Y[Source_Layer][j][1];
        ends.last_x[u] = Line_X[Source_Layer][j][np];
        ends.last_y[u] = Line_Y[Source_Layer][j][np];
    }
    return ends;
}

template <class Distance>
void Order_Lines(int n, float rx, float ry, Distance distance) {
    Line_Ends ends = Source_Ends(n);
    Sel_Count = 0;
    for (int d = 1; d <= n; ++d) {
        double best_first = kernel::Far, best_last = kernel::Far;
        int first_line = 0, last_line = 0;
        for (int j = 1; j <= n; ++j) {
            const auto u = static_cast<std::size_t>(j);
            if (ends.taken[u]) continue;
            const double df = distance(rx, ry, ends.first_x[u], ends.first_y[u]);
            const double dl = distance(rx, ry, ends.last_x[u], ends.last_y[u]);
            if (df < best_first) {
                best_first = df;
                first_line = j;
            }
            if (dl < best_last) {
                best_last = dl;
                last_line = j;
            }
        }
        const bool by_last = best_first > best_last;
        int line = by_last ? last_line : first_line;
        // Every end lies beyond the search's reach: the next line in table order still gets
        // its place, so no line is lost from the output.
        if (line == 0)
            line = static_cast<int>(std::find(ends.taken.begin() + 1, ends.taken.end(), 0) - ends.taken.begin());
        const bool reversed = by_last && Line_Attr[Source_Layer][line][2] != Button_Mark;
        // The text names the direction the line is copied in: a button mark, never reversed,
        // counts as caught at its first point.
        Str_Slots[0] = reversed ? "終点を捕獲のため逆入れ替え" : "始点を捕獲";
        ends.taken[static_cast<std::size_t>(line)] = 1;
        Sel_Count = static_cast<std::int16_t>(d);
        Sel_List[d] = static_cast<std::int16_t>(line);
        Cur_Line = static_cast<std::int16_t>(line);
        Place_Line(d, line, reversed);
        const int last = std::clamp<int>(Line_Npts[Order_Layer][d], 1, Point_Capacity);
        rx = Line_X[Order_Layer][d][last];
        ry = Line_Y[Order_Layer][d][last];
    }
}

}  // namespace

void Nearest_End_Order(float rx, float ry, Distance_Precision precision) {
    const int n = std::clamp<int>(Line_Count[Source_Layer], 0, Line_Capacity);
    // A single-precision distance widens to double exactly, so its ties and order stay its own.
    if (precision == Distance_Precision::Single)
        Order_Lines(n, rx, ry, [](float x1, float y1, float x2, float y2) -> double { return kernel::Dist(x1, y1, x2, y2); });
    else
        Order_Lines(n, rx, ry, [](float x1, float y1, float x2, float y2) {
            return std::hypot(static_cast<double>(x2) - x1, static_cast<double>(y2) - y1);
        });
}

void Plot_Order(Distance_Precision precision) {
    const int n = std::clamp<int>(Gather_Count, 0, Line_Capacity);
    for (int a = 1; a <= n; ++a) Copy_Line(1, Sel_List[a], Source_Layer, a);
    Line_Count[Source_Layer] = static_cast<std::int16_t>(n);
    Sel_Count = 0;
    std::fill(Sel_List + 1, Sel_List + 1 + std::clamp<int>(Line_Count[1], 0, Line_Capacity), 0);
    Nearest_End_Order(Item_X[1][1][2], Item_Y[1][1][2], precision);
    Line_Count[Order_Layer] = Sel_Count;
}
