// The chains of the two-piece sleeve window: the cap chain runs on every cap box and arrow
// press, the body chain with the lining on every sleeve-page change.
#include <benchmark/benchmark.h>

#include "core/model/registers.h"
#include "core/model/tables.h"
#include "generators/sleeve2/F二枚袖.h"
#include "generators/toolkit/toolkit_registers.h"
#include "core/basic/shared_state.h"
#include "platform/platform.h"
#include "sleeve2_presets.h"

namespace {

void Put(int line, std::initializer_list<std::pair<float, float>> points) {
    Line_Npts[1][line] = static_cast<std::int16_t>(points.size());
    int k = 0;
    for (const auto& p : points) ++k, Line_X[1][line][k] = p.first, Line_Y[1][line][k] = p.second;
    if (Line_Count[1] < line) Line_Count[1] = static_cast<std::int16_t>(line);
}

// The window over the bodice armholes with the preset texts.
F二枚袖& Prepared_Window() {
    basic::Reset_Shared_State();
    Put(1, {{0, 0}, {-30000, -15000}, {-45000, -50000}, {-50000, -110000}, {-45000, -212000}});
    Put(2, {{40000, -200000}, {45000, -110000}, {38000, -45000}, {22000, -12000}, {0, 0}});
    Gen_Line1 = 1;
    Gen_Line2 = 2;
    F二枚袖& w = platform::Forms::Get<F二枚袖>();
    Type_Sleeve2_Presets(w);
    w.c開き.Text("本開き");
    w.Lbl_袖口キセ量.Caption("1.0");
    return w;
}

void BM_CapChain(benchmark::State& state) {
    F二枚袖& w = Prepared_Window();
    for (auto _ : state) benchmark::DoNotOptimize(w.Sode01_山実行());
    platform::Forms::Unload_All();
}
BENCHMARK(BM_CapChain)->Unit(benchmark::kMillisecond);

// A sleeve-page change runs the body chain and the lining.
void BM_BodyAndLining(benchmark::State& state) {
    F二枚袖& w = Prepared_Window();
    for (auto _ : state) {
        benchmark::DoNotOptimize(w.順路4_Sode01_袖下を作る_New());
        benchmark::DoNotOptimize(w.順路9_袖裏作成());
    }
    platform::Forms::Unload_All();
}
BENCHMARK(BM_BodyAndLining)->Unit(benchmark::kMillisecond);

}  // namespace
