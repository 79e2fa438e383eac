// One whole tube-sleeve draft (cap search, both fits, body and preview) on armholes of 23 and
// 22 cm: it runs on every press of a cap arrow.
#include <benchmark/benchmark.h>

#include "commands/measure_along.h"
#include "core/basic/shared_state.h"
#include "garment/collar_fit.h"
#include "generators/sleeve/F袖.h"
#include "platform/platform.h"

namespace {

void BM_Sode_Draft(benchmark::State& state) {
    basic::Reset_Shared_State();
    Gen_Len1 = 230000;
    Gen_Len2 = 220000;
    class F袖& w = F袖();
    w.Pic1.Move(0, 0, 625, 625);
    w.Pic1.Scale(0, 0, 625, 625);
    w.初期化();
    w.Hem_Shape = "-";
    w.Sleeve_Style = "無";
    w.Cap_Step = 0.00001f;
    for (auto _ : state) benchmark::DoNotOptimize(w.Sode_Draft());
    platform::Forms::Unload_All();
}
BENCHMARK(BM_Sode_Draft)->Unit(benchmark::kMillisecond);

}  // namespace
