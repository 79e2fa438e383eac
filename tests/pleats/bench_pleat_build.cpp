// Cost of one pleat build, which the pleat window runs again on every check and ALL: a part
// of 400 lines cut by 99 oblique slash lines of every type, half of them fanned.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "app/tool_state.h"
#include "core/basic/shared_state.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "pleats/pleat_build.h"

namespace {

constexpr int Slash_Lines = 99;
constexpr int Part_Lines = 400;
constexpr float Pitch = 100000;   // between slash lines along X
constexpr float Height = 600000;  // of the part
constexpr float Lean = 60000;     // X offset of a slash line's lower end

void Fill_Part(Pleat_Data& d) {
    basic::Reset_Shared_State();
    int line = 0;
    auto add = [&](float x1, float y1, float x2, float y2, int colour) {
        ++line;
        Line_Npts[1][line] = 2;
        Line_X[1][line][1] = x1;
        Line_Y[1][line][1] = y1;
        Line_X[1][line][2] = x2;
        Line_Y[1][line][2] = y2;
        Line_Attr[1][line][0] = static_cast<std::int16_t>(colour);
    };
    for (int i = 0; i < Slash_Lines; ++i) add(Pitch * (i + 1), 0, Pitch * (i + 1) + Lean, Height, 12);
    // Waist and hem pieces between the slash lines, then short inner lines to make up the count.
    for (int i = 0; i <= Slash_Lines; ++i) {
        add(Pitch * i, 0, Pitch * (i + 1), 0, 15);
        add(Pitch * i + Lean, Height, Pitch * (i + 1) + Lean, Height, 15);
    }
    for (int i = 0; line < Part_Lines; ++i) {
        const float x = Pitch * (i % (Slash_Lines + 1)) + Pitch / 2;
        const float y = 100000 + 50000 * (i / (Slash_Lines + 1));
        add(x, y, x + 10000, y + 20000, 15);
    }
    Line_Count[1] = static_cast<std::int16_t>(line);
    Sel_Count = static_cast<std::int16_t>(line);
    for (int k = 1; k <= line; ++k) Sel_List[k] = static_cast<std::int16_t>(k);
    for (int i = 1; i <= Slash_Lines; ++i) {
        const float top = 20000 + 1000 * (i % 5);
        d.Slash_Settings[i] = {static_cast<std::int16_t>(1 + i % 5), 10000, 600000, top, i % 2 ? top : 2 * top};
    }
}

void BM_Pleat_Build(benchmark::State& state) {
    auto d = std::make_unique<Pleat_Data>();
    for (auto _ : state) {
        state.PauseTiming();
        Fill_Part(*d);
        state.ResumeTiming();
        benchmark::DoNotOptimize(Pleat_Build(*d, "裾まで"));
    }
}
BENCHMARK(BM_Pleat_Build)->Unit(benchmark::kMillisecond);

}  // namespace
