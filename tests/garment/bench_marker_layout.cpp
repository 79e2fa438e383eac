// The marker layout in both directions on 145 cm fabric, tallest parts first, the user\BackUp2
// write and the undo snapshots included: (a) a jacket set of 20 parts of 12 lines of 15 points,
// (b) a full layer of 3,000 lines in 250 parts. Each run starts from the drawing rebuilt
// outside the timing; the counters give the fabric length and the share of the fabric the
// part boxes cover.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "app/messages.h"
#include "core/basic/paths.h"
#include "core/basic/shared_state.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "garment/F生地.h"
#include "garment/fabric.h"
#include "garment/marker_fixture.h"
#include "platform/platform.h"
#include "support/temp_dir.h"

namespace {

constexpr float Width = 145 * marker::Cm;

// A program folder of its own for the backups, removed at the end.
class Program_Folder {
public:
    Program_Folder() : dir_(Test_Temp_Dir("drimosa_bench_marker_layout")) {
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_ / "User");
        std::filesystem::create_directories(dir_ / "temp");
        basic::Set_App_Dir(dir_);
    }
    ~Program_Folder() {
        platform::Forms::Unload_All();
        std::filesystem::remove_all(dir_);
    }

private:
    std::filesystem::path dir_;
};

void Run_Layout(benchmark::State& state, void (*fill)(), bool (F生地::*run)(), bool turned) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    basic::Reset_Shared_State();
    const Program_Folder folder;
    Msg_Table_Build();
    Layer_Count = 1;
    class F生地& window = F生地();
    window.Check大きい順.Value(1);
    window.Check縫い代.Value(0);
    for (auto _ : state) {
        state.PauseTiming();
        Line_Count[1] = 0;
        fill();
        Fabric_Code = "15";
        Fabric_Left = 2000000;
        Fabric_Width = Width;
        state.ResumeTiming();
        (window.*run)();
    }
    const int length = marker::Length_Cm(turned);
    state.counters["fabric_length_cm"] = length;
    state.counters["bbox_utilisation"] = marker::Box_Utilisation(Width, length);
    state.counters["rows"] = marker::Row_Count(turned);
}

void BM_Marker_Vertical_Jacket(benchmark::State& state) { Run_Layout(state, &marker::Jacket_Set, &F生地::マーキング_縦, false); }
void BM_Marker_Horizontal_Jacket(benchmark::State& state) { Run_Layout(state, &marker::Jacket_Set, &F生地::マーキング_横, true); }
void BM_Marker_Vertical_Full_Layer(benchmark::State& state) {
    Run_Layout(state, &marker::Full_Layer_Set, &F生地::マーキング_縦, false);
}
void BM_Marker_Horizontal_Full_Layer(benchmark::State& state) {
    Run_Layout(state, &marker::Full_Layer_Set, &F生地::マーキング_横, true);
}
BENCHMARK(BM_Marker_Vertical_Jacket)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Marker_Horizontal_Jacket)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Marker_Vertical_Full_Layer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Marker_Horizontal_Full_Layer)->Unit(benchmark::kMillisecond);

}  // namespace
