// Cost of building the DXF file of a full drawing: 3,000 curves of 33 points, curves written as
// POLYLINEs through their evaluated curve, and the bytes in the system code page; and the peak
// memory of the whole export of that drawing to a file.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "app/drafting_link.h"
#include "core/basic/shared_state.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "dxf/dxf_export.h"
#include "platform/dialogs.h"
#include "support/process_memory.h"
#include "support/scattered_curves.h"

namespace {

void Full_Drawing() {
    Fill_Scattered_Curves();
    Set_Drafting_Link(nullptr);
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

// The export as the user runs it (the file dialog answered by a script). Counters: file_mb, the
// file's size, and peak_vs_file, the growth of the peak resident memory during the export over
// the file's size.
void BM_CAD_DXF_Export_Memory(benchmark::State& state) {
    Full_Drawing();
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("drimosa-bench-dxf-" + std::to_string(::getpid()) + ".dxf");
    double growth = 0, size = 0;
    for (auto _ : state) {
        bench_memory::Reset_Peak();
        const double before = bench_memory::Status_Mb("VmRSS");
        platform::Dialog_Script::Answer_File(file.string());
        benchmark::DoNotOptimize(dxf::Export(dxf::Opening::Comment, dxf::Choices{}));
        growth = bench_memory::Status_Mb("VmHWM") - before;
        size = static_cast<double>(std::filesystem::file_size(file)) / (1 << 20);
    }
    state.counters["file_mb"] = size;
    state.counters["peak_vs_file"] = growth / size;
    std::filesystem::remove(file);
}
BENCHMARK(BM_CAD_DXF_Export_Memory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
