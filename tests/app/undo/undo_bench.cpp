// Cost of one undo push of a full drawing (3,000 lines of 33 points on layer 1) as the running
// program makes it, its backup's bytes made and the file written behind the step, and of its
// parts alone: the snapshot, the guard, the backup written at once and its bytes. CPU time is
// the time of the thread that pushes; real time includes waiting for the write before (every
// push waits for the last one to end).
//
//     build/tests/app/undo/bench_undo --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/drafting_link.h"
#include "app/file_menu.h"
#include "app/undo_steps.h"
#include "core/files/backup_file.h"
#include "core/basic/paths.h"
#include "core/basic/shared_state.h"
#include "core/model/undo.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "platform/dialogs.h"
#include "platform/platform.h"
#include "render/canvas.h"
#include "render/line_render.h"
#include "render/view.h"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define DRIMOSA_CALLGRIND 1
#endif

namespace {

// Callgrind's counting turned on (`on`) and off around a step, when the benchmark runs under
// callgrind started without instrumentation (what is not counted then runs uninstrumented, at
// near its own speed); nothing otherwise.
void Callgrind_Count(bool on) {
#if DRIMOSA_CALLGRIND
    if (on)
        CALLGRIND_START_INSTRUMENTATION;
    else
        CALLGRIND_STOP_INSTRUMENTATION;
#else
    (void)on;
#endif
}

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


// Ctrl+S of a full drawing to the file it was saved to before, one point of one line moved
// before each (the user's change since the last save): the history copy, the file written and
// the backup kept holding the drawing as saved, on the thread of the event loop (CPU). kept 0:
// the history and overwrite copies emptied before each save (outside the timing), as in a fresh
// program folder; kept 1: they pile up to the history's 200 copies, each renamed at every save.
void BM_Ctrl_S_Full_Drawing(benchmark::State& state) {
    const Full_Drawing_In_Folder drawing;
    Set_Drafting_Link(nullptr);
    const std::string path = (drawing.dir / "full.tca").string();
    Cmd_Name = "保存_New";
    platform::Dialog_Script::Answer_File(path);
    File_Save();
    float nudge = 10;
    for (auto _ : state) {
        state.PauseTiming();
        if (state.range(0) == 0)
            for (const char* copies : {"履歴", "上書き履歴"}) std::filesystem::remove_all(drawing.dir / "User" / copies);
        Line_Y[1][1500][17] += nudge;
        nudge = -nudge;
        Cmd_Name = "保存_New";
        platform::Dialog_Script::Answer_File(path);
        state.ResumeTiming();
        if (!File_Save()) state.SkipWithError("the save failed");
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Ctrl_S_Full_Drawing)->ArgName("kept")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The backup's part of a save alone: the history copy's write (its header's first entry the
// copy's reason and time, new at each save) and the write the save's naming makes of the same
// drawing under the same name, at once on the event loop's thread.
void BM_Save_Backup_Writes(benchmark::State& state) {
    const Full_Drawing_In_Folder drawing;
    Set_Drafting_Link(nullptr);
    int save = 0;
    for (auto _ : state) {
        File_Header[0] = "保存" + std::to_string(++save);
        Backup_Save_As_Is();
        Backup_Save_As_Is();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Save_Backup_Writes)->Unit(benchmark::kMillisecond);

// The drafting window's canvas at full-screen size, the redraws' target while it lives.
class Session_Window : public platform::Form {
public:
    platform::PictureBox pic9{this};
};
struct Session_Canvas {
    Session_Window window;
    Session_Canvas() {
        platform::Screen::Set_Size_For_Test(1920, 1080, 15.0f);
        window.Move(0, 0, 1920 * 15, 1080 * 15);
        window.pic9.Move(0, 0, 1920 * 15, 1080 * 15);
        window.Show();
        platform::DoEvents();
        Canvas_Target = &window.pic9;
        Canvas_Scale_Reset();
    }
    ~Session_Canvas() {
        Canvas_Target = nullptr;
        platform::Screen::Clear_Test_Size();
    }
};

// A long session on a drawing of 2,990 curves as a user makes it: lines drawn (each between its
// two pushes), wheel notches and pans (a view changed), steps back and forward, 2,000 steps, in a
// seeded random order (order:0) or in the round a line, a notch, a pan, a step back, a step
// forward and a step back (order:1: the lines stay as many, the ring is full from the 61st
// round). Each step back or forward is timed alone (the thread's CPU, the backup written behind
// it ended outside the timing); the counters give the median step of the rounds about step 100,
// step 1,000 and step 2,000 (in ms) and the last one's ratio to the first, which a step whose
// cost grew with the session's length takes above 1. Under callgrind, with DRIMOSA_COUNT_WINDOW
// set to 0, 1 or 2, the steps back and forward of that window (about step 100, 1,000 or 2,000)
// are counted alone (every thread while they run; callgrind's total is theirs, the counter
// `counted_steps` says how many), a count that does not follow the machine's load:
//
//     DRIMOSA_COUNT_WINDOW=1 valgrind --tool=callgrind --instr-atstart=no build/tests/app/undo/bench_undo \
//         --benchmark_filter=Flatness/order:1
void BM_Undo_Session_Flatness(benchmark::State& state) {
    constexpr int Curves = 2990, Steps = 2000, Window = 100;
    constexpr int Window_Ends[3] = {Window / 2 + Window, 1000 + Window / 2, Steps};
    const bool round_order = state.range(0) == 1;
    const char* count_window = std::getenv("DRIMOSA_COUNT_WINDOW");
    const int counted_window = count_window != nullptr ? std::atoi(count_window) : -1;
    int counted_steps = 0;
    std::vector<double> windows[3];
    for (auto _ : state) {
        const Full_Drawing_In_Folder drawing;
        Session_Canvas canvas;
        Layer_Count = 1;
        Item_Count[1] = 4;
        const float corners[5][2] = {{0, 0}, {0, Frame_Height}, {Frame_Width, Frame_Height}, {Frame_Width, 0}, {0, 0}};
        for (int i = 1; i <= 4; ++i) {
            Item_Npts[1][i] = 2;
            for (int p = 1; p <= 2; ++p) {
                Item_X[1][i][p] = corners[i - 1 + p - 1][0];
                Item_Y[1][i][p] = corners[i - 1 + p - 1][1];
            }
        }
        Line_Count[1] = Curves;
        for (int i = 1; i <= Curves; ++i) {
            Line_Attr[1][i][0] = static_cast<std::int16_t>(i % 15 + 1);
            Line_Attr[1][i][1] = 0;
            Line_Attr[1][i][2] = 0;
            Line_Attr[1][i][3] = 1;
            Line_Attr[1][i][4] = 1;
            Line_Attr[1][i][5] = 1;
            Line_Attr[1][i][6] = 0;
        }
        Set_Drafting_Link(nullptr);
        Backup_Steps_Behind(true);
        View_Scale = canvas.window.pic9.ScaleWidth() / 1250000.0f;
        View_OffX = View_OffY = 40000;
        Redraw_All();
        Undo_Push();
        for (auto& window : windows) window.clear();
        std::uint32_t seed = 12345;
        const auto next = [&seed] { return (seed = seed * 1664525u + 1013904223u) >> 8; };
        for (int step = 1; step <= Steps; ++step) {
            const std::uint32_t pick = round_order ? std::uint32_t{0x343210u >> (4 * (step % 6)) & 0xFu} : next() % 5;
            if (pick == 0 && Line_Count[1] < Line_Capacity) {
                Undo_Push();
                const int line = ++Line_Count[1];
                Line_Npts[1][line] = 2;
                for (int k = 1; k <= 2; ++k) {
                    Line_X[1][line][k] = static_cast<float>(next() % 1000000);
                    Line_Y[1][line][k] = static_cast<float>(next() % 800000);
                }
                for (int slot = 0; slot < 7; ++slot) Line_Attr[1][line][slot] = 0;
                Line_Attr[1][line][0] = 1;
                Line_Group[1][line] = 0;
                Line_Name[1][line].clear();
                Undo_Push();
                Cur_Layer = 1;
                Cur_Line = static_cast<std::int16_t>(line);
                Draw_Line();
            } else if (pick == 1) {
                View_Scale *= (round_order ? step / 6 : step) % 2 == 0 ? 1.25f : 0.8f;
                Redraw_All();
            } else if (pick == 2) {
                // In rounds the pans go and come back: every second round shows the same view.
                View_OffX += round_order ? (step / 6 % 2 == 0 ? 10000.0f : -10000.0f) : step % 2 == 0 ? 10000.0f : -9000.0f;
                Redraw_All();
            } else if (pick >= 3) {
                const bool back = pick == 3;
                if (back ? !Undo_Can_Back() : !Undo_Can_Forward()) continue;
                state.PauseTiming();
                Backup_Writes_Wait();
                state.ResumeTiming();
                timespec start{}, end{};
                ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
                const int window = static_cast<int>(std::find_if(std::begin(Window_Ends), std::end(Window_Ends),
                                                                 [step](int end) { return step > end - Window && step <= end; }) -
                                                    std::begin(Window_Ends));
                if (window == counted_window) Callgrind_Count(true);
                back ? Undo_Back() : Undo_Forward();
                if (window == counted_window) Callgrind_Count(false);
                ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
                const double ms = static_cast<double>(end.tv_sec - start.tv_sec) * 1e3 + static_cast<double>(end.tv_nsec - start.tv_nsec) / 1e6;
                if (window < 3) windows[window].push_back(ms);
                if (window == counted_window) ++counted_steps;
            }
        }
        Backup_Writes_Wait();
    }
    const auto median = [](std::vector<double> v) {
        if (v.empty()) return 0.0;
        std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    const double at_100 = median(windows[0]), at_2000 = median(windows[2]);
    state.counters["step100_ms"] = at_100;
    state.counters["step1000_ms"] = median(windows[1]);
    state.counters["step2000_ms"] = at_2000;
    state.counters["ratio"] = at_100 > 0 ? at_2000 / at_100 : 0;
    if (counted_window >= 0) state.counters["counted_steps"] = counted_steps;
}
BENCHMARK(BM_Undo_Session_Flatness)->ArgName("order")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
