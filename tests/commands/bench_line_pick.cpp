// Cost of one delete click (the nearest-line pick over a full layer of curves) and of one mouse
// move while texts are read under the mouse (a full layer of vector texts).
#include <benchmark/benchmark.h>

#include <cmath>

#include "app/layout.h"
#include "commands/line_pick.h"
#include "core/basic/shared_state.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "render/view.h"

namespace {

// 3,000 lines of 33 points on layer 1, each with the given kind and curve flag.
void Fill_Layer(int kind, int curve) {
    basic::Reset_Shared_State();
    View_Scale = 0.001f;
    Pick_Base = 5125.0f;
    Layer_Count = 1;
    Line_Count[1] = Line_Capacity;
    for (int line = 1; line <= Line_Capacity; ++line) {
        const float base_x = 20000.0f * (line % 60);
        const float base_y = 15000.0f * (line / 60);
        Line_Npts[1][line] = Point_Capacity;
        for (int k = 1; k <= Point_Capacity; ++k) {
            Line_X[1][line][k] = base_x + 500.0f * k;
            Line_Y[1][line][k] = base_y + 3000.0f * std::sin(0.3f * k + line);
        }
        Line_Attr[1][line][2] = static_cast<std::int16_t>(kind);
        Line_Attr[1][line][3] = static_cast<std::int16_t>(curve);
    }
}

void BM_Pick_Nearest_Line_Curves(benchmark::State& state) {
    Fill_Layer(0, 1);
    for (auto _ : state) {
        Mouse_X = 600000;
        Mouse_Y = 380000;
        Pick_Nearest_Line();
        benchmark::DoNotOptimize(Cur_Line);
    }
}
BENCHMARK(BM_Pick_Nearest_Line_Curves)->Unit(benchmark::kMillisecond);

void BM_MouseMove_Text_Texts(benchmark::State& state) {
    Fill_Layer(98, 0);
    for (auto _ : state) {
        Mouse_X = 600000;
        Mouse_Y = 380000;
        MouseMove_Text();
        benchmark::DoNotOptimize(Cur_Line);
    }
}
BENCHMARK(BM_MouseMove_Text_Texts)->Unit(benchmark::kMillisecond);

}  // namespace
