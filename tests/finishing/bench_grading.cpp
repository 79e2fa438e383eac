// One click of the end-point grading tool on a large part: 100 curved working lines of 33
// points, 100 graded points, ten sizes: the registration, the regrading of every size and the
// redraw of the graded nest.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>

#include "app/tool_state.h"
#include "core/basic/paths.h"
#include "core/basic/shared_state.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "finishing/F裏.h"
#include "platform/platform.h"

namespace {

constexpr int Lines = 100, Points = 33;

float X_Of(int line, int p) { return static_cast<float>(line % 10) * 60000.0f + static_cast<float>(p) * 1500.0f; }
float Y_Of(int line, int p) {
    return static_cast<float>(line / 10) * 40000.0f + 8000.0f * std::sin(static_cast<float>(p) * 0.2f);
}

// The finishing window opened for grading on a part of 100 curved lines of 33 points.
class F裏& Open_Part() {
    basic::Reset_Shared_State();
    // The undo snapshots of the opening write the backup into a program folder of its own.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "drimosa_bench_grading";
    std::filesystem::create_directories(folder / "User");
    std::filesystem::create_directories(folder / "temp");
    basic::Set_App_Dir(folder);
    Layer_Count = 1;
    Line_Count[1] = Lines;
    Sel_Count = Lines;
    for (int k = 1; k <= Lines; ++k) {
        Line_Npts[1][k] = Points;
        for (int p = 1; p <= Points; ++p) {
            Line_X[1][k][p] = X_Of(k, p);
            Line_Y[1][k][p] = Y_Of(k, p);
        }
        Line_Attr[1][k][0] = 15;
        Line_Attr[1][k][3] = 1;
        Sel_List[k] = static_cast<std::int16_t>(k);
    }
    Mode_Name = "グレーディング";
    class F裏& w = F裏();
    w.Show();
    platform::DoEvents();
    return w;
}

void BM_End_Grade_Click_100_Curves(benchmark::State& state) {
    class F裏& w = Open_Part();
    for (int k = 1; k <= Lines; ++k) {
        w.GR_Pt_X[k] = X_Of(k, 1);
        w.GR_Pt_Y[k] = Y_Of(k, 1);
        for (int s = 0; s < Size_Slots; ++s) w.GR_Inc[k][Dir_Right][s] = 0.25f * (s - 3);
    }
    w.GR_Count = Lines;
    w.Text右.Text("0.5");
    Tool_Mode = Finish_Mode_End_Grade;
    const float x = w.Canvas_X_Of(X_Of(55, 1)), y = w.Canvas_Y_Of(Y_Of(55, 1));
    for (auto _ : state) {
        w.Pu_MouseDown(1, 0, x, y);
        w.Pu_MouseUp(1, 0, x, y);
    }
    platform::Forms::Unload_All();
    platform::DoEvents();
}
BENCHMARK(BM_End_Grade_Click_100_Curves)->Unit(benchmark::kMillisecond);

// One regrade with 20 slash lines (upright, level and oblique) over the same part: the spreads of
// every size and the redraw of the nest.
void BM_Slash_Regrade_20_Slashes(benchmark::State& state) {
    class F裏& w = Open_Part();
    for (int i = 0; i < 20; ++i) {
        const float x = 30000.0f + 25000.0f * static_cast<float>(i);
        if (i % 3 == 0) w.Slash_Store(x, 0, x, 1000, 0.25f);
        if (i % 3 == 1) w.Slash_Store(0, x / 2, 1000, x / 2, 0.25f);
        if (i % 3 == 2) w.Slash_Store(x, 10000, x + 20000, 60000, 0.25f);
    }
    for (auto _ : state) w.グレーデイング_切り開き();
    platform::Forms::Unload_All();
    platform::DoEvents();
}
BENCHMARK(BM_Slash_Regrade_20_Slashes)->Unit(benchmark::kMillisecond);

}  // namespace
