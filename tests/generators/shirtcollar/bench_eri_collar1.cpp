// Collar 1 drafted as every list choice and arrow press drafts it: the whole run at the design
// texts with its staged display, and the lengthening budget spent in full (500 passes of the
// spline through seven control points) followed by the staged display.
#include <benchmark/benchmark.h>

#include "commands/measure_along.h"
#include "core/basic/shared_state.h"
#include "core/model/registers.h"
#include "garment/collar_fit.h"
#include "generators/shirtcollar/Eri.h"
#include "platform/platform.h"

namespace {

class Eri& Window() {
    basic::Reset_Shared_State();
    Gen_Len1 = 80000;
    Gen_Len2 = 120000;
    class Eri& w = Eri();
    w.衿1_Set();
    return w;
}

void BM_Eri_Collar1_Draft_And_Display(benchmark::State& state) {
    class Eri& w = Window();
    for (auto _ : state) w.衿_1();
    platform::Forms::Unload_All();
    platform::DoEvents();
}
BENCHMARK(BM_Eri_Collar1_Draft_And_Display)->Unit(benchmark::kMillisecond);

void BM_Eri_Collar1_Full_Lengthening_Budget(benchmark::State& state) {
    class Eri& w = Window();
    w.衿_1();
    const float xs[] = {0, 1, 2.5f, 4, 6, 8, 10}, ys[] = {0, 0.1f, 0.3f, 0.2f, 0.5f, 1, 2};
    for (auto _ : state) {
        for (int i = 0; i < 7; ++i) Ctrl_X[i] = xs[i], Ctrl_Y[i] = ys[i];
        Ctrl_Count = 6;
        Curve_Len_Req = 1;
        w.Splin_Eri();
        Work_Idx = 0;
        w.Lengthen(1000);  // never reached: 500 passes
        Curve_Len_Req = 0;
        w.DISP2();
    }
    platform::Forms::Unload_All();
    platform::DoEvents();
}
BENCHMARK(BM_Eri_Collar1_Full_Lengthening_Budget)->Unit(benchmark::kMillisecond);

}  // namespace
