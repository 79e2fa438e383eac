// Cost of one undo push of a full drawing (3,000 lines of 33 points on layer 1) as the running
// program makes it, its backup's bytes made and the file written behind the step, and of its
// parts alone: the snapshot, the guard, the backup written at once and its bytes. CPU time is
// the time of the thread that pushes; real time includes waiting for the write before (every
// push waits for the last one to end).
//
//     build/tests/app/undo/bench_undo --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <filesystem>
#include <malloc.h>
#include <string>
#include <unistd.h>

#include "app/drafting_link.h"
#include "app/undo_steps.h"
#include "core/files/backup_file.h"
#include "core/basic/paths.h"
#include "core/basic/shared_state.h"
#include "core/model/undo.h"
#include "core/model/registers.h"
#include "core/model/tables.h"

namespace {

// A fresh state holding the full drawing.
void Full_Drawing() {
    basic::Reset_Shared_State();
    New_Drawing_Reset();
    Cur_Layer = 1;
    Line_Count[1] = Line_Capacity;
    for (int i = 1; i <= Line_Capacity; ++i) {
        Line_Npts[1][i] = Point_Capacity;
        for (int k = 1; k <= Point_Capacity; ++k) {
            Line_X[1][i][k] = 1000.0f * k + i;
            Line_Y[1][i][k] = 500.0f * i - k;
        }
        for (int slot = 0; slot < 7; ++slot) Line_Attr[1][i][slot] = static_cast<std::int16_t>(slot);
        Line_Group[1][i] = 123456701.0f;
        Line_Name[1][i] = "前身頃" + std::string(44, ' ');
    }
}

// A fresh state with the full drawing, in a program folder of its own for the backup, removed
// at the end (after the last write).
struct Full_Drawing_In_Folder {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("drimosa-bench-undo-" + std::to_string(::getpid()));
    Full_Drawing_In_Folder() {
        Full_Drawing();
        std::filesystem::create_directories(dir / "User");
        basic::Set_App_Dir(dir);
    }
    ~Full_Drawing_In_Folder() {
        Backup_Steps_Behind(false);
        std::filesystem::remove_all(dir);
    }
};

void BM_Undo_Push_Full_Drawing(benchmark::State& state) {
    const Full_Drawing_In_Folder drawing;
    Set_Drafting_Link(nullptr);
    Backup_Steps_Behind(true);
    for (int k = 0; k < 121; ++k) Undo_Push();   // a full ring: every push drops the oldest
    for (auto _ : state) Undo_Push();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Undo_Push_Full_Drawing)->Unit(benchmark::kMillisecond);

// The same push made as a user makes steps, the write of the step before ended (outside the
// timing): the push's own time, the write running beside what follows it.
void BM_Undo_Push_Step_Apart(benchmark::State& state) {
    const Full_Drawing_In_Folder drawing;
    Set_Drafting_Link(nullptr);
    Backup_Steps_Behind(true);
    for (int k = 0; k < 121; ++k) Undo_Push();
    for (auto _ : state) {
        state.PauseTiming();
        Backup_Writes_Wait();
        state.ResumeTiming();
        Undo_Push();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Undo_Push_Step_Apart)->Unit(benchmark::kMillisecond);

// A step back and a step forward in turn after pushes that each moved a line, as the running
// program makes them (the backup written behind the step). wait 0: the write of the step before
// ended outside the timing, the step's own time; wait 1: the step and its write, the work of
// both threads.
void BM_Undo_Step_Back_And_Forward(benchmark::State& state) {
    const Full_Drawing_In_Folder drawing;
    Set_Drafting_Link(nullptr);
    Backup_Steps_Behind(true);
    for (int k = 0; k < 121; ++k) {
        Line_Y[1][1 + k * 20][5] += 1;
        Undo_Push();
    }
    bool back = true;
    for (auto _ : state) {
        if (state.range(0) == 0) {
            state.PauseTiming();
            Backup_Writes_Wait();
            state.ResumeTiming();
        }
        back ? Undo_Back() : Undo_Forward();
        back = !back;
        if (state.range(0) == 1) Backup_Writes_Wait();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Undo_Step_Back_And_Forward)->ArgName("wait")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The snapshot alone, without the view history and the backup file around it.
void BM_Undo_Snapshot_Full_Drawing(benchmark::State& state) {
    Full_Drawing();
    for (int k = 0; k < 121; ++k) Undo_Snapshot_Take();   // a full ring: every snapshot drops the oldest
    for (auto _ : state) Undo_Snapshot_Take();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Undo_Snapshot_Full_Drawing)->Unit(benchmark::kMillisecond);

// The snapshot as a user drafts: one line moved at every step, the ring filling from empty (each
// step until it is full keeps one more snapshot; a ring begun again outside the timing).
void BM_Undo_Snapshot_Line_Moved(benchmark::State& state) {
    Full_Drawing();
    int step = 0;
    for (auto _ : state) {
        if (step % (Undo_Slots - 1) == 0) {
            state.PauseTiming();
            Full_Drawing();
            state.ResumeTiming();
        }
        const int line = 1 + (step * 37) % Line_Capacity;
        Line_X[1][line][5] += 1.0f;
        Undo_Snapshot_Take();
        ++step;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Undo_Snapshot_Line_Moved)->Unit(benchmark::kMillisecond);

// The memory a full ring holds as a user drafts (a line moved at every step, 121 steps): the
// heap's bytes in use after the steps less before them (glibc's count), in MB.
void BM_Undo_Ring_Memory(benchmark::State& state) {
    double held = 0;
    for (auto _ : state) {
        Full_Drawing();
        const std::size_t before = mallinfo2().uordblks + mallinfo2().hblkhd;
        for (int step = 0; step < Undo_Slots; ++step) {
            Line_X[1][1 + (step * 37) % Line_Capacity][5] += 1.0f;
            Undo_Snapshot_Take();
        }
        held = static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd - before) / 1e6;
    }
    state.counters["ring_MB"] = held;
}
BENCHMARK(BM_Undo_Ring_Memory)->Unit(benchmark::kMillisecond)->Iterations(1);

// The push's guard alone: both drawing layers looked at for a point or line outside the world.
void BM_Undo_Guard_Full_Drawing(benchmark::State& state) {
    Full_Drawing();
    for (auto _ : state) {
        bool inside = Layer_In_World(1);
        inside = Layer_In_World(2) && inside;
        benchmark::DoNotOptimize(inside);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Undo_Guard_Full_Drawing)->Unit(benchmark::kMillisecond);

// The backup written at once, as the program's own saves write it: the bytes made and the file
// rewritten; and the bytes made alone.
void BM_Backup_Save_Full_Drawing(benchmark::State& state) {
    const Full_Drawing_In_Folder drawing;
    for (auto _ : state) Backup_Save();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Backup_Save_Full_Drawing)->Unit(benchmark::kMillisecond);

void BM_Backup_Bytes_Full_Drawing(benchmark::State& state) {
    Full_Drawing();
    for (auto _ : state) benchmark::DoNotOptimize(Backup_Bytes());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Backup_Bytes_Full_Drawing)->Unit(benchmark::kMillisecond);

}  // namespace
