// The obstacle search of a marking drop over a full layer: 3,000 lines of 33 points against a
// strip of 300 by 150 cm.
#include <benchmark/benchmark.h>

#include <cmath>

#include "core/basic/shared_state.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "garment/fabric.h"

namespace {

void Fill_Layer() {
    basic::Reset_Shared_State();
    Line_Count[1] = Line_Capacity;
    for (int line = 1; line <= Line_Capacity; ++line) {
        Line_Npts[1][line] = Point_Capacity;
        const float x0 = float((line % 60) * 60000), y0 = float((line / 60) * 40000);
        for (int k = 1; k <= Point_Capacity; ++k) {
            Line_X[1][line][k] = x0 + 30000 * std::cos(k * 0.2f);
            Line_Y[1][line][k] = y0 + 30000 * std::sin(k * 0.2f);
        }
    }
}

void BM_Fabric_Layout(benchmark::State& state) {
    Fill_Layer();
    for (auto _ : state) {
        Fabric_Left = 0;
        Sel_Xmin = 100000, Sel_Xmax = 3100000, Sel_Ymin = 200000, Sel_Ymax = 1700000;
        Fabric_Layout();
        benchmark::DoNotOptimize(Pt_X0);
    }
}
BENCHMARK(BM_Fabric_Layout)->Unit(benchmark::kMillisecond);

}  // namespace
