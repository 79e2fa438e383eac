// The collar with stand drafted as every box choice, tip choice and arrow press drafts it: the
// rounded tip on a 4 cm stand and the canvas redrawn, with the stand's top edge bulged by 0, 2
// and 20 cm so that the collar fall's length fit starts near or far from its target (some 10,
// 100 and 3,500 moves of 0.01 cm; the fit_moves counter).
#include <benchmark/benchmark.h>

#include <cmath>

#include "core/basic/shared_state.h"
#include "core/model/registers.h"
#include "generators/shirtcollar/Eri.h"
#include "platform/platform.h"

namespace {

void BM_Eri_Stand_Collar_Round_Tip_Long_Fit(benchmark::State& state) {
    basic::Reset_Shared_State();
    class Eri& w = Eri();
    w.Text後衿みつ.Text("8");
    w.Text前衿みつ.Text("12");
    w.Front_Ext = 1.5f;  // as each activation sets it
    w.c台衿BC巾.Text("4.0");
    Tool_Name = "丸";
    w.Stand_Top_Curve = static_cast<float>(state.range(0)) / 10;
    for (auto _ : state) w.実行_台衿();
    state.counters["fit_moves"] = std::round(std::fabs(w.Conv_X[9][1]) / 0.01f);
    state.counters["lines"] = w.Conv_Count;
    platform::Forms::Unload_All();
    platform::DoEvents();
}
BENCHMARK(BM_Eri_Stand_Collar_Round_Tip_Long_Fit)->Arg(0)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
