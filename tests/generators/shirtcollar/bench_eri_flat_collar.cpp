// The collar without stand drafted as every box choice of it drafts it: the neck edge fitted,
// the seam allowance offset, the eleven lines converted with the notch and the canvas redrawn.
#include <benchmark/benchmark.h>

#include "commands/measure_along.h"
#include "core/basic/shared_state.h"
#include "garment/collar_fit.h"
#include "core/model/registers.h"
#include "generators/shirtcollar/Eri.h"
#include "platform/platform.h"

namespace {

void BM_Eri_Flat_Collar(benchmark::State& state) {
    basic::Reset_Shared_State();
    Gen_Len1 = 80000;
    Gen_Len2 = 120000;
    class Eri& w = Eri();
    w.Text後衿みつ.Text("8");
    w.Text前衿みつ.Text("12");
    w.cハマ上衿BC巾.Text("6");
    w.cハマ上衿開き巾.Text("2");
    w.cハマ衿先角度.Text("90");
    w.cハマ付け根角度.Text("90");
    w.c上衿前巾.Text("7.0");
    w.Front_Ext = 1.5f;
    for (auto _ : state) {
        w.実行_ハマ衿();
        benchmark::DoNotOptimize(w.Conv_X[9][10]);
    }
    if (w.Conv_Count != 11) state.SkipWithError("the collar was not drafted");
    platform::Forms::Unload_All();
    platform::DoEvents();
}
BENCHMARK(BM_Eri_Flat_Collar)->Unit(benchmark::kMillisecond);

}  // namespace
