// Cost of finding the point of a point move on a full layer: 3,000 curve lines of 33 points in
// the pick colour, every one evaluated on each click.
#include <benchmark/benchmark.h>

#include <cmath>

#include "app/tool_state.h"
#include "commands/point_move.h"
#include "core/basic/shared_state.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/menus/menu_registers.h"

namespace {

void Full_Layer_Of_Curves() {
    basic::Reset_Shared_State();
    View_Scale = 1;
    Pick_Base = 5125;
    Layer_Count = 1;
    Line_Count[1] = Line_Capacity;
    for (int line = 1; line <= Line_Capacity; ++line) {
        Line_Npts[1][line] = Point_Capacity;
        Line_Attr[1][line][0] = 12;
        Line_Attr[1][line][3] = 1;
        for (int k = 1; k <= Point_Capacity; ++k) {
            Line_X[1][line][k] = 10000.0f * k;
            Line_Y[1][line][k] = 2000.0f * line + 500.0f * std::sin(k * 0.7f);
        }
    }
    Line_Colour = 12;
    Pick_Colour = 12;
}

void BM_Colour_Vertex_Snap(benchmark::State& state) {
    Full_Layer_Of_Curves();
    for (auto _ : state) {
        Mouse_X = 165000;
        Mouse_Y = 3000000;
        Colour_Vertex_Snap();
        benchmark::DoNotOptimize(Cur_Line);
    }
}
BENCHMARK(BM_Colour_Vertex_Snap)->Unit(benchmark::kMillisecond);

}  // namespace
