// Redraws of a drawing of 3,000 curves of 33 points on a 1920 x 1080 canvas, against the
// painter floor: Qt's painter alone drawing the same evaluated curves (one drawPolyline per
// curve) at the same pen width, timed alternately with the redraw in the same run. Each
// benchmark reports redraw_ms, floor_ms and vs_floor (their ratio) as counters; the goal is
// vs_floor <= 0.5 at width 1 and <= 1.2 at widths 2 and 3. BM_Full_Redraw times a redraw at a
// view already drawn once; the first frame after opening a drawing (warm, and cold as a user
// meets it) and the first redraw after a zoom are benchmarks of their own.
//
//     build/tests/render/bench_render --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <optional>
#include <vector>

#include "app/calibration.h"
#include "app/tool_state.h"
#include "core/basic/shared_state.h"
#include "core/geometry/spline.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "platform/platform.h"
#include "render/canvas.h"
#include "render/line_render.h"
#include "render/view.h"

namespace {

class Bench_Window : public platform::Form {
public:
    platform::PictureBox pic9{this};
};

constexpr float Bench_Scale_Span = 1250000.0f;   // model units across the canvas
constexpr float Bench_Offset = 40000;

void Fill_Drawing(int width) {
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
    Line_Count[1] = Line_Capacity;
    for (int line = 1; line <= Line_Capacity; ++line) {
        Line_Npts[1][line] = Point_Capacity;
        const float base_y = 20000.0f + static_cast<float>(line % 300) * 2600.0f;
        const float base_x = 20000.0f + static_cast<float>(line / 300) * 110000.0f;
        for (int p = 1; p <= Point_Capacity; ++p) {
            Line_X[1][line][p] = base_x + static_cast<float>(p) * 3000.0f;
            Line_Y[1][line][p] = base_y + 1500.0f * std::sin(static_cast<float>(p + line) * 0.4f);
        }
        auto& attr = Line_Attr[1][line];
        attr[0] = static_cast<std::int16_t>(line % 15 + 1);
        attr[1] = 0;
        attr[2] = 0;
        attr[3] = 1;
        attr[4] = 1;
        attr[5] = static_cast<std::int16_t>(width);
        Line_Group[1][line] = 12345;
    }
}

// The evaluated curves of the drawing in canvas units, as the redraw hands them to the canvas.
std::vector<platform::Floor_Polyline> Evaluated_Curves() {
    std::vector<platform::Floor_Polyline> curves;
    for (int line = 1; line <= Line_Count[1]; ++line) {
        Spline_Of_Points(Line_X[1][line], Line_Y[1][line], Line_Npts[1][line]);
        platform::Floor_Polyline curve;
        for (int p = 1; p <= Curve_Count; ++p) {
            curve.xs.push_back(Canvas_X(Curve_X[p]));
            curve.ys.push_back(Canvas_Y(Curve_Y[p]));
        }
        curve.color = Palette_Colour(Line_Attr[1][line][0]);
        curves.push_back(std::move(curve));
    }
    return curves;
}

// The canvas of the drafting window at full-screen size, with the drawing in view.
class Bench_Canvas {
public:
    explicit Bench_Canvas(int width) {
        basic::Reset_Shared_State();
        platform::Screen::Set_Size_For_Test(1920, 1080, 15.0f);
        window.Move(0, 0, 1920 * 15, 1080 * 15);
        window.pic9.Move(0, 0, 1920 * 15, 1080 * 15);
        window.Show();
        platform::DoEvents();
        Canvas_Target = &window.pic9;
        Canvas_Scale_Reset();
        Fill_Drawing(width);
        View_Scale = window.pic9.ScaleWidth() / Bench_Scale_Span;
        View_OffX = Bench_Offset;
        View_OffY = Bench_Offset;
        curves = Evaluated_Curves();
        this->width = width;
    }
    ~Bench_Canvas() {
        Canvas_Target = nullptr;
        platform::Screen::Clear_Test_Size();
    }
    double Floor_Ms() {
        const auto start = std::chrono::steady_clock::now();
        window.pic9.Painter_Floor(curves, width);
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }

    Bench_Window window;
    std::vector<platform::Floor_Polyline> curves;
    int width = 1;
};

// Times `step` in the benchmark's loop and, alternately with it, the painter floor.
template <class Step>
void Against_Floor(benchmark::State& state, Bench_Canvas& canvas, Step step) {
    double own = 0, floor = 0;
    step();   // the first redraw evaluates every curve; the ones timed find them kept
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        step();
        // Reading a pixel waits for everything drawn to be on the canvas, as the window's
        // next paint does.
        benchmark::DoNotOptimize(canvas.window.pic9.Point(0, 0));
        own += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        floor += canvas.Floor_Ms();
        state.ResumeTiming();
        benchmark::ClobberMemory();
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["redraw_ms"] = own / n;
    state.counters["floor_ms"] = floor / n;
    state.counters["vs_floor"] = floor > 0 ? own / floor : 0;
}

// Full redraw at pen width 1, 2, 3, at the view the redraw before drew (its curves and markers kept).
void BM_Full_Redraw(benchmark::State& state) {
    Bench_Canvas canvas(static_cast<int>(state.range(0)));
    Against_Floor(state, canvas, [] { Redraw_All(); });
    state.SetItemsProcessed(state.iterations() * Line_Capacity);
}
BENCHMARK(BM_Full_Redraw)->ArgName("width")->DenseRange(1, 3)->Unit(benchmark::kMillisecond)->UseRealTime();

// One wheel notch: a zoom box around the view, toward and back in turn, each a zoom and its
// redraw. The box also moves a little each time, so that no view repeats an earlier one.
void BM_Wheel_Step(benchmark::State& state) {
    Bench_Canvas canvas(1);
    Tool_Mode = 1;
    Screen_Cal[0] = 1;
    Screen_Cal[1] = Screen_Cal[2] = 1.0e9f;   // no extra offset after the zoom
    const float base = View_Scale;
    int notch = 0;
    Against_Floor(state, canvas, [&] {
        // Zoom_Tool makes the scale Frame_Right / box width and puts the box's corner at
        // canvas point (5000, 2000).
        const float scale = notch % 2 == 0 ? base / 0.6f : base;
        const float drift = 777.7f * static_cast<float>(notch++);
        const float w = Frame_Width / scale;
        Geo_X1 = 5000 / scale - Bench_Offset + drift;
        Geo_Y1 = 2000 / scale - Bench_Offset + drift;
        Geo_X2 = Geo_X1 + w;
        Geo_Y2 = Geo_Y1 + w * 0.6f;
        Zoom_Tool();
    });
}
BENCHMARK(BM_Wheel_Step)->Unit(benchmark::kMillisecond)->UseRealTime();

// A command changes one point of one curve, then the canvas is redrawn.
void BM_One_Line_Change(benchmark::State& state) {
    Bench_Canvas canvas(1);
    float nudge = 500;
    Against_Floor(state, canvas, [&] {
        Line_Y[1][1500][17] += nudge;
        nudge = -nudge;
        Redraw_All();
    });
}
BENCHMARK(BM_One_Line_Change)->Unit(benchmark::kMillisecond)->UseRealTime();

// A step back from the keys: the running command's end, then one line put back where it was
// and the redraw of what changed. left 0: the command's end redrawn at once, measuring the
// drawing's lines, and again by the step's redraw; left 1: the end left to the step's redraw
// (Command_End_Deferred), the lines measured once.
void BM_Step_Back_After_Command(benchmark::State& state) {
    Bench_Canvas canvas(1);
    float nudge = 500;
    Against_Floor(state, canvas, [&] {
        std::optional<Command_End_Deferred> left;
        if (state.range(0) == 1) left.emplace();
        Command_End_Redraw(nullptr);
        Line_Y[1][1500][17] += nudge;
        nudge = -nudge;
        if (!Redraw_Changed()) Redraw_All();
    });
}
BENCHMARK(BM_Step_Back_After_Command)->ArgName("left")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

long Minor_Faults() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// Times one redraw per iteration with the painter floor alongside, the state before each
// redraw set up by `prepare` outside the timing. Counter faults: the page faults of the timed
// redraw, which say whether its memory was fresh (cold) or kept from the one before (warm).
template <class Prepare>
void First_Redraws(benchmark::State& state, Bench_Canvas*& canvas, Prepare prepare) {
    double own = 0, floor = 0;
    long faults = 0;
    for (auto _ : state) {
        state.PauseTiming();
        prepare();
        state.ResumeTiming();
        const long faults_before = Minor_Faults();
        const auto start = std::chrono::steady_clock::now();
        Redraw_All();
        benchmark::DoNotOptimize(canvas->window.pic9.Point(0, 0));
        own += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        faults += Minor_Faults() - faults_before;
        state.PauseTiming();
        floor += canvas->Floor_Ms();
        state.ResumeTiming();
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["redraw_ms"] = own / n;
    state.counters["floor_ms"] = floor / n;
    state.counters["vs_floor"] = floor > 0 ? own / floor : 0;
    state.counters["faults"] = static_cast<double>(faults) / n;
}

// The first frame after a drawing opens: a fresh canvas and drawing each time, so that no
// curve and no marker is kept from a redraw before. Warm: the memory the repetition before
// freed stays with the process and the frame finds its pages mapped. Cold, as a user's first
// frame after opening a drawing: the freed memory goes back to the system before the frame,
// so every allocation the frame makes takes fresh pages.
void First_Frame_After_Open(benchmark::State& state, bool cold) {
    std::optional<Bench_Canvas> fresh;
    Bench_Canvas* canvas = nullptr;
    First_Redraws(state, canvas, [&] {
        fresh.reset();
        // The curves the drawing before kept go too, before the memory is given back: freed
        // after it, they left the next frame some 2,200 warm pages of the 3,300 it takes.
        basic::Reset_Shared_State();
        if (cold) ::malloc_trim(0);
        fresh.emplace(static_cast<int>(state.range(0)));
        canvas = &*fresh;
    });
    fresh.reset();
}
void BM_First_Frame_After_Open(benchmark::State& state) { First_Frame_After_Open(state, false); }
void BM_First_Frame_After_Open_Cold(benchmark::State& state) { First_Frame_After_Open(state, true); }
BENCHMARK(BM_First_Frame_After_Open)->ArgName("width")->DenseRange(1, 3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_First_Frame_After_Open_Cold)->ArgName("width")->DenseRange(1, 3)->Unit(benchmark::kMillisecond)->UseRealTime();

// A view no redraw drew before: the scale toward and back in turn, the offsets drifting.
void New_View(float base, int notch) {
    View_Scale = notch % 2 == 0 ? base / 0.6f : base;
    View_OffX = Bench_Offset - 777.7f * static_cast<float>(notch);
    View_OffY = Bench_Offset - 777.7f * static_cast<float>(notch);
}

// The first redraw after a zoom: the curves are kept, the view is one no redraw drew before
// (the scale toward and back in turn, the offsets drifting), so every marker is made anew.
void BM_First_Redraw_After_Zoom(benchmark::State& state) {
    Bench_Canvas fixed(static_cast<int>(state.range(0)));
    Bench_Canvas* canvas = &fixed;
    Redraw_All();
    const float base = View_Scale;
    int notch = 0;
    First_Redraws(state, canvas, [&] { New_View(base, notch++); });
}
BENCHMARK(BM_First_Redraw_After_Zoom)->ArgName("width")->DenseRange(1, 3)->Unit(benchmark::kMillisecond)->UseRealTime();

// The second redraw at a new view, as after each undo step and each command: the view is one
// the redraw before drew for the first time (the scale toward and back in turn, the offsets
// drifting), so every marker is drawn a second time and its pixels are kept from now on.
void BM_Second_Redraw_At_New_View(benchmark::State& state) {
    Bench_Canvas fixed(static_cast<int>(state.range(0)));
    Bench_Canvas* canvas = &fixed;
    Redraw_All();
    const float base = View_Scale;
    int notch = 0;
    First_Redraws(state, canvas, [&] {
        New_View(base, notch++);
        Redraw_All();
    });
}
BENCHMARK(BM_Second_Redraw_At_New_View)->ArgName("width")->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same redraw with no canvas attached: the share of the renderer's own work.
void BM_Redraw_All_Without_Canvas(benchmark::State& state) {
    basic::Reset_Shared_State();
    Fill_Drawing(1);
    View_Scale = 0.0037f;
    View_OffX = Bench_Offset;
    View_OffY = Bench_Offset;
    for (auto _ : state) {
        Redraw_All();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * Line_Capacity);
}
BENCHMARK(BM_Redraw_All_Without_Canvas)->Unit(benchmark::kMillisecond);

}  // namespace
