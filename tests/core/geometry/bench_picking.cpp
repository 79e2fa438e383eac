// Cost of one pick and one point capture on a full drawing: 3,000 lines of 33 points on
// layer 1, every third of them a curve.
#include <benchmark/benchmark.h>

#include "core/geometry/capture.h"
#include "core/geometry/full_layer.h"
#include "core/geometry/picking.h"
#include "core/model/registers.h"

namespace {

void Fill_Drawing() {
    Fill_Full_Layer(0, 3);
    Snap_On = 1;
}

void BM_Pick_Line4_Full_Drawing(benchmark::State& state) {
    Fill_Drawing();
    for (auto _ : state) {
        Mouse_X = 600000;
        Mouse_Y = 380000;
        Pick_Line4();
        benchmark::DoNotOptimize(Cur_Line);
    }
}
BENCHMARK(BM_Pick_Line4_Full_Drawing)->Unit(benchmark::kMillisecond);

void BM_Pick_Line3_Full_Drawing(benchmark::State& state) {
    Fill_Drawing();
    for (auto _ : state) {
        Mouse_X = 600000;
        Mouse_Y = 380000;
        Pick_Line3();
        benchmark::DoNotOptimize(Cur_Line);
    }
}
BENCHMARK(BM_Pick_Line3_Full_Drawing)->Unit(benchmark::kMillisecond);

void BM_Snap_Point_Full_Drawing(benchmark::State& state) {
    Fill_Drawing();
    for (auto _ : state) {
        Mouse_X = 600000;
        Mouse_Y = 380000;
        Snap_Point();
        benchmark::DoNotOptimize(Box_X1);
    }
}
BENCHMARK(BM_Snap_Point_Full_Drawing)->Unit(benchmark::kMillisecond);

}  // namespace
