// Cost of ordering a full layer for the plotter: 3,000 gathered lines of 33 points scattered
// over 2 m, copied and put in nearest-end order.
#include <benchmark/benchmark.h>

#include <cmath>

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

void BM_Plot_Order(benchmark::State& state) {
    Gathered_Drawing();
    for (auto _ : state) {
        Gather_Count = Line_Capacity;
        for (int i = 1; i <= Line_Capacity; ++i) Sel_List[i] = static_cast<std::int16_t>(i);
        Plot_Order();
        benchmark::DoNotOptimize(Line_X[0][Line_Capacity][1]);
    }
}
BENCHMARK(BM_Plot_Order)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
