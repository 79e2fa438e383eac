// Cost of one pick and one point capture on a full drawing: 3,000 lines of 33 points on
// layer 1, every third of them a curve.
#include <benchmark/benchmark.h>

#include <cmath>

#include "core/basic/shared_state.h"
#include "core/geometry/capture.h"
#include "core/geometry/picking.h"
#include "core/model/registers.h"
#include "core/model/tables.h"

namespace {

void Fill_Drawing() {
    basic::Reset_Shared_State();
    View_Scale = 0.001f;
    Pick_Base = 5125.0f;
    Layer_Count = 1;
    Snap_On = 1;
    Line_Count[1] = Line_Capacity;
    for (int line = 1; line <= Line_Capacity; ++line) {
        const float base_x = 20000.0f * (line % 60);
        const float base_y = 15000.0f * (line / 60);
        Line_Npts[1][line] = Point_Capacity;
        for (int k = 1; k <= Point_Capacity; ++k) {
            Line_X[1][line][k] = base_x + 500.0f * k;
            Line_Y[1][line][k] = base_y + 3000.0f * std::sin(0.3f * k + line);
        }
        Line_Attr[1][line][3] = line % 3 == 0 ? 1 : 0;
    }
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
