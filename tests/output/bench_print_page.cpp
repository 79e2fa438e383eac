// Cost of printing one page of a full drawing: 3,000 curves of 33 points (every third one
// chain-styled) through a page window over a quarter of the drawing, into the printer's log
// alone and into the PDF writer.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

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
    Print_Pages(state);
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

}  // namespace
