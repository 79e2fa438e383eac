// Cost of the polyline crossings on two 330-point paths (a wave across a slanted line), as
// the collar and sleeve windows run them on every redraft.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "core/basic/shared_state.h"
#include "core/model/registers.h"
#include "generators/toolkit/intersection_members.h"

namespace {

struct No_Text : Eri_Text_Link {
    void Text1(const std::string&) override {}
    void Text2(const std::string&) override {}
};

struct Window : No_Text, Intersection_Members {
    Window() : Intersection_Members(Cross_Lists::Eri, static_cast<Eri_Text_Link&>(*this)) {}
};

void BM_Polyline_Crossings(benchmark::State& state) {
    basic::Reset_Shared_State();
    Window w;
    Path_Count[1] = Path_Count[2] = Poly_Capacity;
    for (int i = 1; i <= Poly_Capacity; ++i) {
        Path_X[1][i] = 0.1f * i;
        Path_Y[1][i] = 2 * std::sin(0.1f * i);
        Path_X[2][i] = 0.1f * i;
        Path_Y[2][i] = 0.01f * i - 1;
    }
    for (auto _ : state) {
        w.交点計算式を現実的に応用する方法_sub();
        benchmark::DoNotOptimize(Work_Int);
    }
}
BENCHMARK(BM_Polyline_Crossings)->Unit(benchmark::kMillisecond);

}  // namespace
