// Cost of evaluating a curve (points a second: items_per_second) and of offsetting a full polyline.
#include <benchmark/benchmark.h>

#include <cmath>

#include "core/basic/shared_state.h"
#include "core/geometry/offset.h"
#include "core/geometry/spline.h"
#include "core/model/registers.h"
#include "core/model/tables.h"

namespace {

// 33 points of a wavy line a metre long.
float Wave_X(int i) { return 30000.0f * i; }
float Wave_Y(int i) { return 20000.0f * std::sin(0.4f * i); }

// Argument: the spans of the curve (ten points each), through the first points of the wave.
void BM_Spline_Curve(benchmark::State& state) {
    basic::Reset_Shared_State();
    for (int i = 0; i <= 32; ++i) {
        Ctrl_X[i] = Wave_X(i);
        Ctrl_Y[i] = Wave_Y(i);
    }
    Draw_Target = "プリンター";
    for (auto _ : state) {
        Ctrl_Count = static_cast<std::int16_t>(state.range(0));
        Spline_Evaluate();
        benchmark::DoNotOptimize(Curve_Count);
    }
    state.SetItemsProcessed(state.iterations() * 10 * state.range(0));
}
BENCHMARK(BM_Spline_Curve)->ArgName("spans")->Arg(4)->Arg(32);

void BM_Offset_Polyline_33(benchmark::State& state) {
    basic::Reset_Shared_State();
    Cur_Layer = 1;
    Cur_Line = 1;
    Line_Attr[1][1][3] = static_cast<std::int16_t>(state.range(0));
    for (auto _ : state) {
        Off_Count[0] = 33;
        for (int i = 1; i <= 33; ++i) {
            Off_X[0][i] = Wave_X(i);
            Off_Y[0][i] = Wave_Y(i);
        }
        Offset_W = 10000;
        Mouse_X = 500000;
        Mouse_Y = 50000;
        Cur_Line = 1;
        Offset_Polyline();
        benchmark::DoNotOptimize(Aux_X[1][17]);
    }
}
// Argument: the curve flag of the offset line (1: the sides are compared as curves).
BENCHMARK(BM_Offset_Polyline_33)->Arg(0)->Arg(1);

}  // namespace
