#include "core/model/working_states.h"
#include "output/plot_order.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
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

// The first and last points of the lines not yet placed, side by side in table order, so the
// search reads only these and not the layer's tables. A placed line leaves the arrays, so each
// step searches only the lines still to place.
struct Line_Ends {
    std::vector<float> first_x, first_y, last_x, last_y;
    std::vector<int> line;

    void Remove(std::size_t at) {
        for (auto* v : {&first_x, &first_y, &last_x, &last_y}) v->erase(v->begin() + static_cast<std::ptrdiff_t>(at));
        line.erase(line.begin() + static_cast<std::ptrdiff_t>(at));
    }
};

Line_Ends Source_Ends(int n) {
    Line_Ends ends;
    for (auto* v : {&ends.first_x, &ends.first_y, &ends.last_x, &ends.last_y}) v->reserve(static_cast<std::size_t>(n));
    ends.line.reserve(static_cast<std::size_t>(n));
    for (int j = 1; j <= n; ++j) {
        const int np = std::clamp<int>(Line_Npts[Source_Layer][j], 1, Point_Capacity);
        ends.first_x.push_back(Line_X[Source_Layer][j][1]);
        ends.first_y.push_back(Line_Y[Source_Layer][j][1]);
        ends.last_x.push_back(Line_X[Source_Layer][j][np]);
        ends.last_y.push_back(Line_Y[Source_Layer][j][np]);
        ends.line.push_back(j);
    }
    return ends;
}

constexpr std::size_t None = static_cast<std::size_t>(-1);

// The nearest of the points offered by kernel::Dist, the distance rounded to single precision,
// the first offered winning a tie. The squared distance orders the points as their roots do,
// so the root is taken only of a square smaller than every one before; a root that rounds to
// the best distance so far keeps the point found first.
struct Single_Nearest {
    double square = std::numeric_limits<double>::infinity();
    float distance = kernel::Far;
    std::size_t at = None;

    void Offer(float rx, float ry, float x, float y, std::size_t k) {
        const double dx = static_cast<double>(rx) - static_cast<double>(x);
        const double dy = static_cast<double>(ry) - static_cast<double>(y);
        const double sq = dx * dx + dy * dy;
        if (sq >= square) return;
        square = sq;
        const auto d = static_cast<float>(std::sqrt(sq));
        if (d < distance) {
            distance = d;
            at = k;
        }
    }
};

// The nearest of the points offered by their distance in double precision, the first offered
// winning a tie.
struct Double_Nearest {
    double distance = kernel::Far;
    std::size_t at = None;

    void Offer(float rx, float ry, float x, float y, std::size_t k) {
        const double d = std::hypot(static_cast<double>(x) - rx, static_cast<double>(y) - ry);
        if (d < distance) {
            distance = d;
            at = k;
        }
    }
};

template <class Nearest>
void Order_Lines(int n, float rx, float ry) {
    Line_Ends ends = Source_Ends(n);
    Sel_Count = 0;
    for (int d = 1; d <= n; ++d) {
        Nearest first, last;
        const std::size_t left = ends.line.size();
        for (std::size_t k = 0; k < left; ++k) {
            first.Offer(rx, ry, ends.first_x[k], ends.first_y[k], k);
            last.Offer(rx, ry, ends.last_x[k], ends.last_y[k], k);
        }
        const bool by_last = first.distance > last.distance;
        std::size_t at = by_last ? last.at : first.at;
        // Every end lies beyond the search's reach: the next line in table order still gets
        // its place, so no line is lost from the output.
        if (at == None) at = 0;
        const int line = ends.line[at];
        ends.Remove(at);
        const bool reversed = by_last && Line_Attr[Source_Layer][line][2] != Button_Mark;
        // The text names the direction the line is copied in: a button mark, never reversed,
        // counts as caught at its first point.
        Str_Slots[0] = reversed ? "終点を捕獲のため逆入れ替え" : "始点を捕獲";
        Sel_Count = static_cast<std::int16_t>(d);
        Sel_List[d] = static_cast<std::int16_t>(line);
        Cur_Line = static_cast<std::int16_t>(line);
        Place_Line(d, line, reversed);
        const int last_point = std::clamp<int>(Line_Npts[Order_Layer][d], 1, Point_Capacity);
        rx = Line_X[Order_Layer][d][last_point];
        ry = Line_Y[Order_Layer][d][last_point];
    }
}

}  // namespace

void Nearest_End_Order(float rx, float ry, Distance_Precision precision) {
    const int n = std::clamp<int>(Line_Count[Source_Layer], 0, Line_Capacity);
    if (precision == Distance_Precision::Single)
        Order_Lines<Single_Nearest>(n, rx, ry);
    else
        Order_Lines<Double_Nearest>(n, rx, ry);
}

void Plot_Order(Distance_Precision precision) {
    // The plot sends what is shown (a marker layout included), never a view in the tables.
    Working_States_End(View_Road::Keep);
    const int n = std::clamp<int>(Gather_Count, 0, Line_Capacity);
    for (int a = 1; a <= n; ++a) Copy_Line(1, Sel_List[a], Source_Layer, a);
    Line_Count[Source_Layer] = static_cast<std::int16_t>(n);
    Sel_Count = 0;
    std::fill(Sel_List + 1, Sel_List + 1 + std::clamp<int>(Line_Count[1], 0, Line_Capacity), 0);
    Nearest_End_Order(Item_X[1][1][2], Item_Y[1][1][2], precision);
    Line_Count[Order_Layer] = Sel_Count;
}
