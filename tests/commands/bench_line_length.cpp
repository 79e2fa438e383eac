// Cost of one length change of a 33-point curve: shortened to 70 % (the control points beyond
// dropped, then the end fitted) and lengthened by 10 cm.
#include <benchmark/benchmark.h>

#include <cmath>

#include "commands/line_length.h"
#include "core/basic/shared_state.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "render/spline_curve.h"

namespace {

// Line 1 of layer 1: a 33-point wave, 10 cm between its points, picked at its last point. The
// shared state is reset once per run, not per iteration: a reset clears every table and would
// make a run of thousands of iterations last minutes.
void Pick_Wave() {
    Line_Count[1] = 1;
    Line_Npts[1][1] = 33;
    Line_Attr[1][1][3] = 1;
    for (int k = 1; k <= 33; ++k) {
        Line_X[1][1][k] = Off_X[0][k] = 100000.0f * k;
        Line_Y[1][1][k] = Off_Y[0][k] = 30000.0f * std::sin(k * 0.7f);
        Ctrl_X[k - 1] = Off_X[0][k];
        Ctrl_Y[k - 1] = Off_Y[0][k];
    }
    Off_Count[0] = 33;
    Ctrl_Count = 32;
    Curve_Len_Req = 1;
    Spline_Curve();
    Cur_Layer = 1;
    Cur_Line = 1;
    Arg_Line1 = 1;
}

void BM_Line_Set_Length(benchmark::State& state, double factor, double add) {
    basic::Reset_Shared_State();
    for (auto _ : state) {
        state.PauseTiming();
        Pick_Wave();
        Path_Len = static_cast<float>(Len_Result * factor + add);
        state.ResumeTiming();
        Line_Set_Length();
        benchmark::DoNotOptimize(Line_Npts[1][1]);
    }
}
BENCHMARK_CAPTURE(BM_Line_Set_Length, shorten_to_70_percent, 0.7, 0.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Line_Set_Length, lengthen_by_10_cm, 1.0, 100000.0)->Unit(benchmark::kMillisecond);

}  // namespace
