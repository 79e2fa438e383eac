// The cap chain of the two-piece sleeve window runs on every cap box and arrow press.
#include <benchmark/benchmark.h>

#include "core/model/registers.h"
#include "core/model/tables.h"
#include "generators/sleeve2/F二枚袖.h"
#include "generators/toolkit/toolkit_registers.h"
#include "core/basic/shared_state.h"
#include "platform/platform.h"

namespace {

void Put(int line, std::initializer_list<std::pair<float, float>> points) {
    Line_Npts[1][line] = static_cast<std::int16_t>(points.size());
    int k = 0;
    for (const auto& p : points) ++k, Line_X[1][line][k] = p.first, Line_Y[1][line][k] = p.second;
    if (Line_Count[1] < line) Line_Count[1] = static_cast<std::int16_t>(line);
}

void BM_CapChain(benchmark::State& state) {
    basic::Reset_Shared_State();
    Put(1, {{0, 0}, {-30000, -15000}, {-45000, -50000}, {-50000, -110000}, {-45000, -212000}});
    Put(2, {{40000, -200000}, {45000, -110000}, {38000, -45000}, {22000, -12000}, {0, 0}});
    Gen_Line1 = 1;
    Gen_Line2 = 2;
    F二枚袖& w = platform::Forms::Get<F二枚袖>();
    w.c総イセ量.Text(" 3.0");
    w.cB中イセ率.Text("18");
    w.cB上イセ率.Text(" 48");
    w.cF上イセ率.Text(" 28");
    w.cF中イセ率.Text(" 6");
    w.c振り角度_01.Text(" 3");
    w.c山高パーセント_01.Text("80");
    w.Upper_Notch_H = 7500;
    w.Setup_Pending = -1;
    Curve_Len_Req = 1;
    for (auto _ : state) benchmark::DoNotOptimize(w.Sode01_山実行());
    platform::Forms::Unload_All();
}
BENCHMARK(BM_CapChain)->Unit(benchmark::kMillisecond);

}  // namespace
