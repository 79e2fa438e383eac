// The parts box at its fullest: 75 entries of 500 curves of 33 points written to k.txt, and
// drawn as thumbnails into the grid.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <filesystem>

#include "core/basic/basic.h"
#include "core/basic/paths.h"
#include "core/basic/shared_state.h"
#include "drafting/Form2.h"
#include "library/parts_box.h"
#include "library/store_file.h"
#include "support/temp_dir.h"

namespace {

void Fill_Full_Box() {
    basic::Reset_Shared_State();
    Store_Count = Store_Entry_Capacity;
    for (int e = 1; e <= Store_Count; ++e) {
        Store_Lines[e] = Store_Line_Capacity;
        Store_Colour[e] = 7;
        Store_Name[e] = Store_Name_Fit("前身頃");
        for (int l = 1; l <= Store_Line_Capacity; ++l) {
            Store_Npts[e][l] = Store_Point_Capacity;
            Store_Attr[e][l][3] = 1;   // a curve
            Store_Group[e][l] = 1234501;
            Store_Text[e][l] = std::string(50, ' ');
            for (int p = 1; p <= Store_Point_Capacity; ++p) {
                Store_X[e][l][p] = static_cast<float>(p * 3000 - 50000);
                Store_Y[e][l][p] = static_cast<float>(l * 200 - 50000) + 1500.0f * std::sin(static_cast<float>(p) * 0.4f);
            }
        }
    }
}

// Every entry changed, so that the grid holds none of its pixels from the draw before: the
// first point of its first line moved by `nudge`, which then changes sign (back the next time).
void Nudge_Every_Entry(float& nudge) {
    for (int e = 1; e <= Store_Count; ++e) Store_X[e][1][1] += nudge;
    nudge = -nudge;
}

void BM_Store_File_Write(benchmark::State& state) {
    const std::filesystem::path dir = Test_Temp_Dir("drimosa_bench_store");
    std::filesystem::create_directories(dir / "User");
    Fill_Full_Box();
    basic::Set_App_Dir(dir);
    for (auto _ : state) Store_File_Write();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_Store_File_Write)->Unit(benchmark::kMillisecond);
// The same with the CPU time of every thread of the process: the texts are made on helpers.
BENCHMARK(BM_Store_File_Write)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// What the user waits for when a click rewrites the full box while the event loop runs: the box
// copied and its write handed to the thread that writes behind (arg 0), and the same followed by
// the grid's draw, the write going on beside it, as after a delete or an insert in the first
// cell, which moves every entry to another cell (arg 1).
// Each repetition starts once the write before it has ended, as a user's next click does; the
// file is still made, synced and renamed in full every time (BM_Store_File_Write above).
void BM_Store_Wait_With_The_Write_Behind(benchmark::State& state) {
    const std::filesystem::path dir = Test_Temp_Dir("drimosa_bench_store");
    std::filesystem::create_directories(dir / "User");
    Fill_Full_Box();
    basic::Set_App_Dir(dir);
    const bool draw = state.range(0) != 0;
    if (draw) {
        Form2().PicK.Move(0, 0, 12000, 1350);
        Form2().PicK.Scale(0, 0, 25, 3);
    }
    Box_Writes_Behind(true);
    float nudge = 1.0f;
    for (auto _ : state) {
        Box_Writes_Wait();
        if (draw) Nudge_Every_Entry(nudge);
        const auto start = std::chrono::steady_clock::now();
        Store_File_Write_Behind();
        if (draw) Store_Draw(Form2().PicK);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    Box_Writes_Behind(false);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_Store_Wait_With_The_Write_Behind)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime();

// The texts of the write's coordinates alone (some 2.5 million numbers), without the rest of
// the layout, the system's write and the wait for the disk.
void BM_Store_Number_Texts(benchmark::State& state) {
    Fill_Full_Box();
    char text[basic::Number_Text_Room];
    for (auto _ : state) {
        std::size_t length = 0;
        for (int e = 1; e <= Store_Count; ++e)
            for (int l = 1; l <= Store_Lines[e]; ++l)
                for (int p = 1; p <= Store_Npts[e][l]; ++p) {
                    length += static_cast<std::size_t>(basic::Str_To(text, Store_X[e][l][p]) - text);
                    length += static_cast<std::size_t>(basic::Str_To(text, Store_Y[e][l][p]) - text);
                }
        benchmark::DoNotOptimize(length);
    }
}
BENCHMARK(BM_Store_Number_Texts)->Unit(benchmark::kMillisecond);

// The grid's draw with every entry new to it (arg 0: the first draw, a delete or insert in the
// first cell, which moves every entry) and with every entry as the draw before left it (arg 1:
// the box's opening, a recolour).
void BM_Store_Draw(benchmark::State& state) {
    Fill_Full_Box();
    Form2().PicK.Move(0, 0, 12000, 1350);
    Form2().PicK.Scale(0, 0, 25, 3);
    const bool changed = state.range(0) == 0;
    float nudge = 1.0f;
    for (auto _ : state) {
        if (changed) Nudge_Every_Entry(nudge);
        Store_Draw(Form2().PicK);
    }
}
BENCHMARK(BM_Store_Draw)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
// The same with the CPU time of every thread of the process: the curves are made on helpers.
BENCHMARK(BM_Store_Draw)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
