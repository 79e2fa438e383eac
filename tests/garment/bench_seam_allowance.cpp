// Cost of a full seam-allowance rebuild as the finishing window runs it after every change: the
// outline chained from the working copy, then offset and every corner met, on a piece of 50
// curved outline lines of 33 points each.
#include <benchmark/benchmark.h>

#include <cmath>

#include "core/basic/shared_state.h"
#include "core/model/registers.h"
#include "garment/group_seam.h"
#include "garment/seam_allowance.h"
#include "garment/sub_line_table.h"

namespace {

constexpr int Lines = 50;
constexpr int Points = 33;

// A scalloped round piece: each line bulges out between two corners on a circle, its last point
// the next line's first, so every corner is met on two curves.
void Working_Copy() {
    for (int i = 1; i <= Lines; ++i) {
        Sub_Npts[i] = Points;
        for (int k = 1; k <= Points; ++k) {
            const double along = (k - 1) / static_cast<double>(Points - 1);
            const double t = 2.0 * 3.14159265358979 * ((i - 1) + along) / Lines;
            const double r = 400000.0 + 15000.0 * std::sin(3.14159265358979 * along);
            Sub_X[i][k] = static_cast<float>(600000.0 + r * std::cos(t));
            Sub_Y[i][k] = static_cast<float>(600000.0 + r * std::sin(t));
        }
        Sub_Attr[i][0] = 15;
        Sub_Attr[i][2] = 0;
        Sub_Attr[i][3] = 1;
    }
}

void BM_Group_SA_And_Dispatch(benchmark::State& state) {
    basic::Reset_Shared_State();
    Working_Copy();
    for (auto _ : state) {
        Sel_Count = Lines;
        Group_SA();
        SA_Dispatch();
        benchmark::DoNotOptimize(SA_X[0][1][1]);
    }
    state.counters["seam_outlines"] = SA_Count[0];
}
BENCHMARK(BM_Group_SA_And_Dispatch)->Unit(benchmark::kMillisecond);

}  // namespace
