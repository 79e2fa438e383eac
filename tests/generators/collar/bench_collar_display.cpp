// One redraw of the collar window's canvas with a full working copy: 500 curved lines of 33
// points, each evaluated and drawn, with the start dots; and one step of a pan over that copy
// (the working copy alone, shifted); and one redraft of a tailored collar.
#include <benchmark/benchmark.h>

#include <cmath>

#include "core/basic/shared_state.h"
#include "commands/line_edit.h"
#include "commands/panel_line.h"
#include "core/model/registers.h"
#include "garment/sub_line_table.h"
#include "generators/collar/F表衿.h"
#include "output/out_line.h"
#include "platform/platform.h"

namespace {

constexpr int Lines = 500, Points = 33;

class F表衿& Full_Copy() {
    basic::Reset_Shared_State();
    class F表衿& w = F表衿();
    w.Show();
    platform::DoEvents();
    for (int k = 1; k <= Lines; ++k) {
        Sub_Npts[k] = Points;
        for (int p = 1; p <= Points; ++p) {
            Sub_X[k][p] = float(k % 25) * 40000.0f + float(p) * 1000.0f;
            Sub_Y[k][p] = float(k / 25) * 20000.0f + 5000.0f * std::sin(float(p) * 0.2f);
        }
        Sub_Attr[k][3] = 1;
    }
    w.values.Col_Line_Count = Lines;
    // No drafting canvas here: the curves are evaluated without being drawn there.
    Draw_Target = "プリンター";
    w.Disp_初期画面();
    return w;
}

void BM_Collar_Disp_main_500_Curves(benchmark::State& state) {
    class F表衿& w = Full_Copy();
    for (auto _ : state) w.Disp_main();
    platform::Forms::Unload_All();
    platform::DoEvents();
}
BENCHMARK(BM_Collar_Disp_main_500_Curves)->Unit(benchmark::kMillisecond);

void BM_Collar_Pan_Step_500_Curves(benchmark::State& state) {
    class F表衿& w = Full_Copy();
    Delta_X = w.values.Col_Org_X + 20000;
    Delta_Y = w.values.Col_Org_Y - 10000;
    for (auto _ : state) w.Disp_move線();
    platform::Forms::Unload_All();
    platform::DoEvents();
}
BENCHMARK(BM_Collar_Pan_Step_500_Curves)->Unit(benchmark::kMillisecond);

// One redraft of a tailored collar on four bodice lines with its redraw, as an arrow press runs it.
void BM_Collar_Tailored_Redraft(benchmark::State& state) {
    basic::Reset_Shared_State();
    class F表衿& w = F表衿();
    w.Show();
    platform::DoEvents();
    const float lines[4][4] = {{0, 25000, 80000, 0},
                               {80000, 0, 200000, 45000},
                               {300000, 45000, 420000, 0},
                               {500000, 80000, 500000, 600000}};
    for (int k = 1; k <= 4; ++k) {
        Sub_Npts[k] = 2;
        Sub_X[k][1] = lines[k - 1][0], Sub_Y[k][1] = lines[k - 1][1];
        Sub_X[k][2] = lines[k - 1][2], Sub_Y[k][2] = lines[k - 1][3];
    }
    w.values.Col_Line_Count = 4;
    Arg_Line1 = 1, Arg_Line2 = 2, Arg_Line3 = 3, Arg_Line4 = 4;
    Tailored_Adjusters_Start(w.values);
    Tailored_Keep_Picks(w.values);
    Draw_Target = "プリンター";
    w.Disp_初期画面();
    for (auto _ : state) w.テーラー衿実行();
    platform::Forms::Unload_All();
    platform::DoEvents();
}
BENCHMARK(BM_Collar_Tailored_Redraft)->Unit(benchmark::kMillisecond);

}  // namespace
