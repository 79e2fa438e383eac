// Cost of the automatic part making on a full layer: 3,000 lines of 33 points in 100 parts of
// 30 lines, laid out 10 x 10 with 20 cm between part corners, so that every part is found by
// the 2 cm rule and no part's 3 cm margin reaches another.
#include <benchmark/benchmark.h>

#include "commands/groups.h"
#include "core/basic/shared_state.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "app/tool_state.h"

namespace {

constexpr int Parts_Across = 10;
constexpr int Lines_Per_Part = 30;
constexpr float Part_Pitch = 200000;
constexpr float Line_Pitch = 2000;
constexpr float Point_Pitch = 2000;

void Fill_Parts() {
    basic::Reset_Shared_State();
    int line = 0;
    for (int part = 0; part < Parts_Across * Parts_Across; ++part) {
        const float x0 = (part % Parts_Across) * Part_Pitch;
        const float y0 = (part / Parts_Across) * Part_Pitch;
        for (int j = 0; j < Lines_Per_Part; ++j) {
            ++line;
            Line_Npts[1][line] = Point_Capacity;
            for (int k = 1; k <= Point_Capacity; ++k) {
                Line_X[1][line][k] = x0 + k * Point_Pitch;
                Line_Y[1][line][k] = y0 + j * Line_Pitch;
            }
        }
    }
    Line_Count[1] = static_cast<std::int16_t>(line);
}

void BM_Parts_Auto_Group_Full_Layer(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Fill_Parts();
        state.ResumeTiming();
        Parts_Auto_Group();
        benchmark::DoNotOptimize(Click_Step);
    }
    state.counters["parts"] = Click_Step;
}
BENCHMARK(BM_Parts_Auto_Group_Full_Layer)->Unit(benchmark::kMillisecond);

}  // namespace
