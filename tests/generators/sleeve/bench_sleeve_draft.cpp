// One whole tube-sleeve draft (cap search, both fits, body and preview) on armholes of 23 and
// 22 cm: it runs on every press of a cap arrow; the gusset draft (two fits a half) on every press
// of a gusset arrow, the puff draft on every press of a puff-page button.
#include <benchmark/benchmark.h>

#include "commands/measure_along.h"
#include "core/basic/shared_state.h"
#include "garment/collar_fit.h"
#include "generators/sleeve/F袖.h"
#include "platform/platform.h"

namespace {

// The window on the armholes with its factory values and a tube sleeve's style.
class F袖& Factory_Window() {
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
    return w;
}

void BM_Sode_Draft(benchmark::State& state) {
    class F袖& w = Factory_Window();
    for (auto _ : state) benchmark::DoNotOptimize(w.Sode_Draft());
    platform::Forms::Unload_All();
}
BENCHMARK(BM_Sode_Draft)->Unit(benchmark::kMillisecond);

void BM_Gusset_Draft(benchmark::State& state) {
    class F袖& w = Factory_Window();
    w.Pic_マチ.Visible(true);
    for (auto _ : state) benchmark::DoNotOptimize(w.make_山_マチ付き());
    platform::Forms::Unload_All();
}
BENCHMARK(BM_Gusset_Draft)->Unit(benchmark::kMillisecond);

void BM_Puff_Draft(benchmark::State& state) {
    class F袖& w = Factory_Window();
    w.Hem_Shape = "S";
    w.Frm_Paf.Visible(true);
    w.Puff_Oval = 1;
    w.c山高_Paf.Text("12");
    w.c袖丈_Paf.Text("25");
    for (auto _ : state) w.meke_パフスリーブ();
    platform::Forms::Unload_All();
}
BENCHMARK(BM_Puff_Draft)->Unit(benchmark::kMillisecond);

}  // namespace
