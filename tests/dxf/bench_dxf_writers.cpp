// Cost of the LINE-only writers' two passes over a full drawing: the pen-travel ordering of
// 3,000 lines of 33 points (each pass searches every line not yet placed), and the conversion
// of 3,000 lines of 11 points into 30,000 segments. Run with QT_QPA_PLATFORM=offscreen.
#include <benchmark/benchmark.h>

#include <cmath>

#include "app/tool_state.h"
#include "core/basic/shared_state.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "dxf/FormDXF_Out.h"
#include "output/out_line.h"
#include "output/plot_order.h"

namespace {

void Full_Layer(int layer, int points) {
    basic::Reset_Shared_State();
    Layer_Count = 1;
    Line_Count[layer] = Line_Capacity;
    for (int i = 1; i <= Line_Capacity; ++i) {
        const float x0 = std::fmod(i * 7919.0f, 1800000.0f), y0 = std::fmod(i * 104729.0f, 1800000.0f);
        Line_Npts[layer][i] = static_cast<std::int16_t>(points);
        for (int k = 1; k <= points; ++k) {
            Line_X[layer][i][k] = x0 + 6000.0f * k;
            Line_Y[layer][i][k] = y0 + 4000.0f * std::sin(k * 0.3f);
        }
        for (int slot = 0; slot < 7; ++slot) Line_Attr[layer][i][slot] = 0;
    }
}

void BM_Pen_Travel_Order(benchmark::State& state) {
    Full_Layer(1, Point_Capacity);
    for (auto _ : state) {
        Gather_Count = Line_Capacity;
        for (int i = 1; i <= Line_Capacity; ++i) Sel_List[i] = static_cast<std::int16_t>(i);
        Plot_Order();
        benchmark::DoNotOptimize(Sel_List[Line_Capacity]);
    }
}
BENCHMARK(BM_Pen_Travel_Order)->Unit(benchmark::kMillisecond);

void BM_Segment_Conversion(benchmark::State& state) {
    Full_Layer(0, 11);
    Form2();
    class FormDXF_Out& dialog = FormDXF_Out();
    for (auto _ : state) {
        Gather_Count = Line_Capacity;
        Dxf_Count = 0;
        dialog.DXF_out();
        benchmark::DoNotOptimize(Dxf_X1[Dxf_Count]);
    }
}
BENCHMARK(BM_Segment_Conversion)->Unit(benchmark::kMillisecond);

}  // namespace
