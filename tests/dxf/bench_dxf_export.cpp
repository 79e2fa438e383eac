// Cost of building the DXF file of a full drawing: 3,000 curves of 33 points, curves written as
// POLYLINEs through their evaluated curve, and the bytes in the system code page.
#include <benchmark/benchmark.h>

#include <cmath>

#include "app/drafting_link.h"
#include "core/basic/shared_state.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "dxf/dxf_export.h"

namespace {

void Full_Drawing() {
    basic::Reset_Shared_State();
    Set_Drafting_Link(nullptr);
    Layer_Count = 1;
    Line_Count[1] = Line_Capacity;
    for (int i = 1; i <= Line_Capacity; ++i) {
        const float x0 = std::fmod(i * 7919.0f, 1800000.0f), y0 = std::fmod(i * 104729.0f, 1800000.0f);
        Line_Npts[1][i] = Point_Capacity;
        for (int k = 1; k <= Point_Capacity; ++k) {
            Line_X[1][i][k] = x0 + 6000.0f * k;
            Line_Y[1][i][k] = y0 + 40000.0f * std::sin(k * 0.3f);
        }
        for (int slot = 0; slot < 7; ++slot) Line_Attr[1][i][slot] = 0;
        Line_Attr[1][i][3] = 1;
    }
}

void BM_CAD_DXF_Curves(benchmark::State& state) {
    Full_Drawing();
    const dxf::Choices choices{};
    Cmd_Name = "DXF";
    for (auto _ : state) {
        const std::string bytes =
            dxf::File_Bytes(dxf::Opening::Comment, dxf::File_Text(dxf::Opening::Comment, choices, 0));
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_CAD_DXF_Curves)->Unit(benchmark::kMillisecond);

// The file text alone, without the conversion to the system code page.
void BM_CAD_DXF_Curve_Text(benchmark::State& state) {
    Full_Drawing();
    const dxf::Choices choices{};
    Cmd_Name = "DXF";
    for (auto _ : state) benchmark::DoNotOptimize(dxf::File_Text(dxf::Opening::Comment, choices, 0).size());
}
BENCHMARK(BM_CAD_DXF_Curve_Text)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
