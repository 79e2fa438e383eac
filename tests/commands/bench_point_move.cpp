// Cost of finding the point of a point move on a full layer: 3,000 curve lines of 33 points in
// the pick colour, every one evaluated on each click.
#include <benchmark/benchmark.h>

#include "app/menu_registers.h"
#include "app/tool_state.h"
#include "commands/point_move.h"
#include "core/geometry/full_layer.h"
#include "core/model/registers.h"
#include "core/model/tables.h"

namespace {

void Full_Layer_Of_Curves() {
    Fill_Full_Layer(0, 1);
    for (int line = 1; line <= Line_Capacity; ++line) Line_Attr[1][line][0] = 12;
    Line_Colour = 12;
    Pick_Colour = 12;
}

void BM_Colour_Vertex_Snap(benchmark::State& state) {
    Full_Layer_Of_Curves();
    for (auto _ : state) {
        Mouse_X = 600000;
        Mouse_Y = 400000;
        Colour_Vertex_Snap();
        benchmark::DoNotOptimize(Cur_Line);
    }
}
BENCHMARK(BM_Colour_Vertex_Snap)->Unit(benchmark::kMillisecond);

}  // namespace
