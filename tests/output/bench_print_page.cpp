// Cost of printing one page of a full drawing: 3,000 curves of 33 points (every third one
// chain-styled) through a page window over a quarter of the drawing, into the printer's log
// alone (as the tests keep it) and into the PDF writer; and the memory of a whole job of 21
// sheets into the PDF writer, as the program prints (no log).
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/drafting_link.h"
#include "app/options.h"
#include "app/tool_state.h"
#include "core/basic/shared_state.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "output/out_line.h"
#include "output/print_command.h"
#include "output/print_state.h"
#include "platform/printer.h"
#include "support/process_memory.h"

namespace {

constexpr float Extent = 2000000;   // the drawing spans 2 m square

void Full_Drawing() {
    basic::Reset_Shared_State();
    Set_Drafting_Link(nullptr);
    Line_Count[1] = Line_Capacity;
    for (int i = 1; i <= Line_Capacity; ++i) {
        const float x0 = std::fmod(i * 7919.0f, Extent - 200000), y0 = std::fmod(i * 104729.0f, Extent - 200000);
        Line_Npts[1][i] = Point_Capacity;
        for (int k = 1; k <= Point_Capacity; ++k) {
            Line_X[1][i][k] = x0 + 6000.0f * k;
            Line_Y[1][i][k] = y0 + 40000.0f * std::sin(k * 0.3f);
        }
        Line_Attr[1][i][0] = 15;
        Line_Attr[1][i][1] = static_cast<std::int16_t>(i % 3 == 0 ? 3 : 0);
        Line_Attr[1][i][3] = 1;
        Line_Attr[1][i][5] = 1;
    }
    Dash_Step1 = 1000;
    Dash_Step2 = 1000;
    Print_Quality = "並";
    Tile_Cols = Tile_Rows = 2;
    Print_Page_No = 1;
    Cmd_Name = "分割印刷";
    Draw_Target = "プリンター";
    Geo_X1 = Geo_Y1 = -30000;
    Geo_X2 = Geo_Y2 = Extent / 2 + 30000;
}

// One page a round, after one page untimed: the evaluated curves are kept and the log's
// memory is in use, as for every page of a job but its first.
void Print_Pages(benchmark::State& state) {
    Full_Drawing();
    platform::Printer& printer = platform::The_Printer();
    Print_Page();
    printer.NewPage();
    for (auto _ : state) {
        printer.Clear_Log();
        Print_Page();
        printer.NewPage();
    }
    state.counters["lines"] = static_cast<double>(printer.Log().size());
    printer.EndDoc();
}

void BM_Print_Page_Log(benchmark::State& state) {
    unsetenv("DRIMOSA_PRINT_PDF");
    setenv("DRIMOSA_PRINTER_LOG", "1", 1);
    Print_Pages(state);
    unsetenv("DRIMOSA_PRINTER_LOG");
}
BENCHMARK(BM_Print_Page_Log)->Unit(benchmark::kMillisecond);

void BM_Print_Page_Pdf(benchmark::State& state) {
    const std::string pdf =
        (std::filesystem::temp_directory_path() / ("drimosa-bench-print-" + std::to_string(::getpid()) + ".pdf")).string();
    setenv("DRIMOSA_PRINT_PDF", pdf.c_str(), 1);
    Print_Pages(state);
    unsetenv("DRIMOSA_PRINT_PDF");
    std::filesystem::remove(pdf);
}
BENCHMARK(BM_Print_Page_Pdf)->Unit(benchmark::kMillisecond);

// The heap in use, the big blocks the allocator maps on their own included.
double Heap_In_Use_Mb() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / (1 << 20);
}

// A job of 21 sheets (7 by 3 page windows over the drawing) into the PDF writer, as the program
// prints it. Counters: peak_vs_before, the peak resident memory during the job over the resident
// memory before it (the peak is reset first), and held_mb, the heap still in use after the job
// beyond what was in use before it. Run alone with DRIMOSA_PRINTER_LOG=1 it shows what the
// tests' log costs.
void BM_Print_Job_Memory(benchmark::State& state) {
    const std::string pdf =
        (std::filesystem::temp_directory_path() / ("drimosa-bench-job-" + std::to_string(::getpid()) + ".pdf")).string();
    setenv("DRIMOSA_PRINT_PDF", pdf.c_str(), 1);
    double peak_ratio = 0, held = 0;
    for (auto _ : state) {
        Full_Drawing();
        // The curves evaluated once, as after the drawing was shown on the canvas.
        Print_Page();
        platform::The_Printer().KillDoc();
        malloc_trim(0);
        bench_memory::Reset_Peak();
        const double before = bench_memory::Status_Mb("VmRSS");
        const double heap_before = Heap_In_Use_Mb();
        platform::Printer& printer = platform::The_Printer();
        Tile_Cols = 7;
        Tile_Rows = 3;
        for (int page = 1; page <= 21; ++page) {
            const float w = Extent / 7, h = Extent / 3;
            const float x = w * ((page - 1) % 7), y = h * ((page - 1) / 7);
            Print_Page_No = static_cast<std::int16_t>(page);
            Geo_X1 = x - 30000;
            Geo_Y1 = y - 30000;
            Geo_X2 = x + w + 30000;
            Geo_Y2 = y + h + 30000;
            Print_Page();
            if (page < 21) printer.NewPage();
        }
        printer.EndDoc();
        peak_ratio = bench_memory::Status_Mb("VmHWM") / before;
        held = Heap_In_Use_Mb() - heap_before;
    }
    state.counters["peak_vs_before"] = peak_ratio;
    state.counters["held_mb"] = held;
    unsetenv("DRIMOSA_PRINT_PDF");
    std::filesystem::remove(pdf);
}
BENCHMARK(BM_Print_Job_Memory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
