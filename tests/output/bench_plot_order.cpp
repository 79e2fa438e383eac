// Cost of ordering a full layer for the plotter: 3,000 gathered lines of 33 points scattered
// over 2 m, copied and put in nearest-end order, against the floor: the same greedy nearest-end
// search alone, comparing squared single-precision distances over compact arrays of the lines'
// end points made beforehand (no root, no copy of a line). Both are timed alternately in the
// same run; the benchmark reports order_ms, floor_ms and their ratio vs_floor (goal <= 1.5).
//
//     build/tests/output/bench_plot_order --benchmark_repetitions=3
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <vector>

#include "app/drafting_link.h"
#include "app/tool_state.h"
#include "core/basic/shared_state.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "output/plot_order.h"

namespace {

constexpr float Extent = 2000000;

void Gathered_Drawing() {
    basic::Reset_Shared_State();
    Set_Drafting_Link(nullptr);
    Line_Count[1] = Line_Capacity;
    for (int i = 1; i <= Line_Capacity; ++i) {
        const float x0 = std::fmod(i * 7919.0f, Extent), y0 = std::fmod(i * 104729.0f, Extent);
        Line_Npts[1][i] = Point_Capacity;
        for (int k = 1; k <= Point_Capacity; ++k) {
            Line_X[1][i][k] = x0 + 600.0f * k;
            Line_Y[1][i][k] = y0 + 4000.0f * std::sin(k * 0.3f);
        }
        Line_Attr[1][i][0] = static_cast<std::int16_t>(i % 2 == 0 ? 14 : 15);
    }
    Item_Y[1][1][2] = 821000;
}

// The lines' first and last points side by side with their numbers, as the floor searches them.
struct Ends {
    std::vector<float> first_x, first_y, last_x, last_y;
    std::vector<int> line;
};

Ends Compact_Ends() {
    Ends ends;
    for (int i = 1; i <= Line_Capacity; ++i) {
        const int n = Line_Npts[1][i];
        ends.first_x.push_back(Line_X[1][i][1]);
        ends.first_y.push_back(Line_Y[1][i][1]);
        ends.last_x.push_back(Line_X[1][i][n]);
        ends.last_y.push_back(Line_Y[1][i][n]);
        ends.line.push_back(i);
    }
    return ends;
}

// The nearest-end search alone: the order of the lines, each next the one whose first or last
// point lies nearest the end of the one before (no button marks here), compared by the square
// of the distance in single precision. A placed line leaves the arrays, so each step searches
// only the lines still to place.
std::vector<int> Floor_Order(Ends ends, float rx, float ry) {
    std::vector<int> order;
    order.reserve(ends.line.size());
    while (!ends.line.empty()) {
        const std::size_t n = ends.line.size();
        float best_first = std::numeric_limits<float>::max(), best_last = std::numeric_limits<float>::max();
        std::size_t first_at = 0, last_at = 0;
        for (std::size_t k = 0; k < n; ++k) {
            const float fx = ends.first_x[k] - rx, fy = ends.first_y[k] - ry;
            const float lx = ends.last_x[k] - rx, ly = ends.last_y[k] - ry;
            const float df = fx * fx + fy * fy;
            const float dl = lx * lx + ly * ly;
            if (df < best_first) {
                best_first = df;
                first_at = k;
            }
            if (dl < best_last) {
                best_last = dl;
                last_at = k;
            }
        }
        const bool by_last = best_first > best_last;
        const std::size_t at = by_last ? last_at : first_at;
        order.push_back(ends.line[at]);
        rx = by_last ? ends.first_x[at] : ends.last_x[at];
        ry = by_last ? ends.first_y[at] : ends.last_y[at];
        for (auto* v : {&ends.first_x, &ends.first_y, &ends.last_x, &ends.last_y}) v->erase(v->begin() + static_cast<std::ptrdiff_t>(at));
        ends.line.erase(ends.line.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return order;
}

void Gather_All() {
    Gather_Count = Line_Capacity;
    for (int i = 1; i <= Line_Capacity; ++i) Sel_List[i] = static_cast<std::int16_t>(i);
}

void BM_Plot_Order(benchmark::State& state) {
    Gathered_Drawing();
    const Ends ends = Compact_Ends();
    Gather_All();
    Plot_Order();
    if (Floor_Order(ends, Item_X[1][1][2], Item_Y[1][1][2]) != std::vector<int>(Sel_List + 1, Sel_List + 1 + Sel_Count)) {
        std::cerr << "the floor orders the lines otherwise than the program\n";
        std::abort();
    }
    double own = 0, floor = 0;
    for (auto _ : state) {
        Gather_All();
        const auto start = std::chrono::steady_clock::now();
        Plot_Order();
        benchmark::DoNotOptimize(Line_X[0][Line_Capacity][1]);
        const auto middle = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(Floor_Order(ends, Item_X[1][1][2], Item_Y[1][1][2]));
        own += std::chrono::duration<double, std::milli>(middle - start).count();
        floor += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - middle).count();
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["order_ms"] = own / n;
    state.counters["floor_ms"] = floor / n;
    state.counters["vs_floor"] = floor > 0 ? own / floor : 0;
}
BENCHMARK(BM_Plot_Order)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
