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

void Nearest_End_Order(float rx, float ry, Distance_Precision precision) {
    // A single-precision distance widens to double exactly, so its ties and order stay its own.
    const auto distance = [precision](float x1, float y1, float x2, float y2) -> double {
        if (precision == Distance_Precision::Single) return kernel::Dist(x1, y1, x2, y2);
        return std::hypot(static_cast<double>(x2) - x1, static_cast<double>(y2) - y1);
    };
    const int n = std::clamp<int>(Line_Count[Source_Layer], 0, Line_Capacity);
    std::vector<bool> taken(static_cast<std::size_t>(n) + 1, false);
    Sel_Count = 0;
    for (int d = 1; d <= n; ++d) {
        double best_first = kernel::Far, best_last = kernel::Far;
        int first_line = 0, last_line = 0;
        for (int j = 1; j <= n; ++j) {
            if (taken[static_cast<std::size_t>(j)]) continue;
            const int np = std::clamp<int>(Line_Npts[Source_Layer][j], 1, Point_Capacity);
            const double df = distance(rx, ry, Line_X[Source_Layer][j][1], Line_Y[Source_Layer][j][1]);
            const double dl = distance(rx, ry, Line_X[Source_Layer][j][np], Line_Y[Source_Layer][j][np]);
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
            line = static_cast<int>(std::find(taken.begin() + 1, taken.end(), false) - taken.begin());
        const bool reversed = by_last && Line_Attr[Source_Layer][line][2] != Button_Mark;
        // The text names the direction the line is copied in: a button mark, never reversed,
        // counts as caught at its first point.
        Str_Slots[0] = reversed ? "終点を捕獲のため逆入れ替え" : "始点を捕獲";
        taken[static_cast<std::size_t>(line)] = true;
        Sel_Count = static_cast<std::int16_t>(d);
        Sel_List[d] = static_cast<std::int16_t>(line);
        Cur_Line = static_cast<std::int16_t>(line);
        Place_Line(d, line, reversed);
        const int last = std::clamp<int>(Line_Npts[Order_Layer][d], 1, Point_Capacity);
        rx = Line_X[Order_Layer][d][last];
        ry = Line_Y[Order_Layer][d][last];
    }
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
