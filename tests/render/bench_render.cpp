// Full redraw of a drawing of 3,000 curves of 33 points on a 1920 x 1080 canvas.
#include <benchmark/benchmark.h>

#include <cmath>

#include "core/basic/shared_state.h"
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

void Fill_Drawing() {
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
        attr[5] = 0;
        Line_Group[1][line] = 12345;
    }
}

void BM_Redraw_All_3000_Curves(benchmark::State& state) {
    basic::Reset_Shared_State();
    platform::Screen::Set_Size_For_Test(1920, 1080, 15.0f);
    Bench_Window window;
    window.Move(0, 0, 1920 * 15, 1080 * 15);
    window.pic9.Move(0, 0, 1920 * 15, 1080 * 15);
    window.Show();
    platform::DoEvents();
    Canvas_Target = &window.pic9;
    Canvas_Scale_Reset();
    Fill_Drawing();
    View_Scale = window.pic9.ScaleWidth() / 1250000.0f;
    View_OffX = 40000;
    View_OffY = 40000;
    for (auto _ : state) {
        Redraw_All();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * Line_Capacity);
    state.counters["canvas_px"] = window.pic9.Image().Width_Pixels();
    Canvas_Target = nullptr;
    platform::Screen::Clear_Test_Size();
}
BENCHMARK(BM_Redraw_All_3000_Curves)->Unit(benchmark::kMillisecond);

// The same redraw with no canvas attached: the share of the curve evaluation and the renderer's
// own work, without the pixels.
void BM_Redraw_All_3000_Curves_Without_Canvas(benchmark::State& state) {
    basic::Reset_Shared_State();
    Fill_Drawing();
    View_Scale = 0.0037f;
    View_OffX = 40000;
    View_OffY = 40000;
    for (auto _ : state) {
        Redraw_All();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * Line_Capacity);
}
BENCHMARK(BM_Redraw_All_3000_Curves_Without_Canvas)->Unit(benchmark::kMillisecond);

}  // namespace
