// The two mouse moves that draw the most: a pan over a full layer (the quick redraw of every
// move) and a moving copy of 500 lines of 33 points (erase the last copy, draw the new one).
#include <benchmark/benchmark.h>

#include <cmath>

#include "app/menu_registers.h"
#include "app/tool_state.h"
#include "commands/canvas_registers.h"
#include "core/basic/shared_state.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/canvas/canvas_move.h"
#include "platform/platform.h"
#include "render/canvas.h"
#include "render/view.h"

namespace {

constexpr int Canvas_W = 1920, Canvas_H = 1080;
constexpr float Twips = 15;
constexpr int Copied_Lines = 500;

class Bench_Window : public platform::Form {
public:
    platform::PictureBox pic9{this};
};

// A drafting window's canvas as the target of every drawing primitive.
class Bench_Canvas {
public:
    Bench_Canvas() {
        basic::Reset_Shared_State();
        platform::Screen::Set_Size_For_Test(Canvas_W, Canvas_H, Twips);
        window.Move(0, 0, Canvas_W * Twips, Canvas_H * Twips);
        window.pic9.Move(0, 0, Canvas_W * Twips, Canvas_H * Twips);
        window.Show();
        platform::DoEvents();
        Canvas_Target = &window.pic9;
        Canvas_Scale_Reset();
        View_Scale = window.pic9.ScaleWidth() / 1250000.0f;
        View_OffX = 40000;
        View_OffY = 40000;
    }
    ~Bench_Canvas() {
        Canvas_Target = nullptr;
        platform::Screen::Clear_Test_Size();
    }

private:
    Bench_Window window;
};

// Point p of a wavy line number `line`, spread over the paper.
float Wave_X(int line, int p) { return 20000.0f + static_cast<float>(line / 300) * 110000.0f + static_cast<float>(p) * 3000.0f; }
float Wave_Y(int line, int p) {
    return 20000.0f + static_cast<float>(line % 300) * 2600.0f + 1500.0f * std::sin(static_cast<float>(p + line) * 0.4f);
}

void BM_Pan_Move_3000_Lines(benchmark::State& state) {
    Bench_Canvas canvas;
    Layer_Count = 1;
    Line_Count[1] = Line_Capacity;
    for (int line = 1; line <= Line_Capacity; ++line) {
        Line_Npts[1][line] = Point_Capacity;
        for (int p = 1; p <= Point_Capacity; ++p) {
            Line_X[1][line][p] = Wave_X(line, p);
            Line_Y[1][line][p] = Wave_Y(line, p);
        }
        Line_Attr[1][line][0] = static_cast<std::int16_t>(line % 15 + 1);
    }
    Middle_Drag = -1;
    Pan_X = 500000;
    Pan_Y = 400000;
    float step = 0;
    for (auto _ : state) {
        step = step > 0 ? -1000 : 1000;
        Move_Pan(Pan_X + step, Pan_Y + step);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * Line_Capacity);
}
BENCHMARK(BM_Pan_Move_3000_Lines)->Unit(benchmark::kMillisecond);

void BM_Moving_Copy_500_Lines(benchmark::State& state) {
    Bench_Canvas canvas;
    Placing = -1;
    Sel_Count = Copied_Lines;
    for (int i = 1; i <= Copied_Lines; ++i) {
        Aux_Count[i] = Point_Capacity;
        for (int p = 1; p <= Point_Capacity; ++p) {
            Piece_X[i][p] = Wave_X(i, p);
            Piece_Y[i][p] = Wave_Y(i, p);
        }
    }
    Grip_X = Grip_Y = 0;
    Drag_Count = 10;   // past the first moves: every move erases the last copy and draws anew
    float step = 0;
    for (auto _ : state) {
        step = step > 0 ? -1000 : 1000;
        Move_Copy(0, step, step);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * Copied_Lines);
}
BENCHMARK(BM_Moving_Copy_500_Lines)->Unit(benchmark::kMillisecond);

}  // namespace
