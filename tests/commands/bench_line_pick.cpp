// Cost of one delete click (the nearest-line pick over a full layer of curves) and of one mouse
// move while texts are read under the mouse (a full layer of vector texts).
#include <benchmark/benchmark.h>

#include "commands/line_pick.h"
#include "core/geometry/full_layer.h"
#include "core/model/registers.h"

namespace {

void BM_Pick_Nearest_Line_Curves(benchmark::State& state) {
    Fill_Full_Layer(0, 1);
    for (auto _ : state) {
        Mouse_X = 600000;
        Mouse_Y = 380000;
        Pick_Nearest_Line();
        benchmark::DoNotOptimize(Cur_Line);
    }
}
BENCHMARK(BM_Pick_Nearest_Line_Curves)->Unit(benchmark::kMillisecond);

void BM_MouseMove_Text_Texts(benchmark::State& state) {
    Fill_Full_Layer(98, 0);
    for (auto _ : state) {
        Mouse_X = 600000;
        Mouse_Y = 380000;
        MouseMove_Text();
        benchmark::DoNotOptimize(Cur_Line);
    }
}
BENCHMARK(BM_MouseMove_Text_Texts)->Unit(benchmark::kMillisecond);

}  // namespace
