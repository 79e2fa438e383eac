// Cost of the pleat window's setting screen, which it redraws on every type option press and
// every combo choice: set-up, fit and the picture of a part of 300 curved lines of 33 points
// cut by 100 slash lines, each with its amounts, fold line and dots.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "app/tool_state.h"
#include "core/basic/shared_state.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "platform/platform.h"
#include "pleats/pleat_display.h"

namespace {

constexpr int Slash_Lines = 100, Curves = 300, Points = 33;

class Canvas_Window : public platform::Form {
public:
    Canvas_Window() {
        Pu.Move(0, 0, 10500, 10500);
        Pu.ScaleMode(platform::vbPixels);
        Pu.AutoRedraw(true);
    }
    platform::PictureBox Pu{this};
};

void Fill_Part(Pleat_Data& d) {
    basic::Reset_Shared_State();
    int line = 0;
    for (int i = 1; i <= Slash_Lines; ++i) {
        ++line;
        Line_Npts[1][line] = 2;
        Line_X[1][line][1] = Line_X[1][line][2] = 50000.0f * i;
        Line_Y[1][line][1] = 0;
        Line_Y[1][line][2] = 600000;
        Line_Attr[1][line][0] = 12;
    }
    for (int c = 0; c < Curves; ++c) {
        ++line;
        Line_Npts[1][line] = Points;
        for (int p = 1; p <= Points; ++p) {
            Line_X[1][line][p] = 5000.0f * c + 1500.0f * p;
            Line_Y[1][line][p] = 2000.0f * c + 8000.0f * std::sin(0.2f * p);
        }
        Line_Attr[1][line][0] = 15;
        Line_Attr[1][line][3] = 1;
    }
    Line_Count[1] = static_cast<std::int16_t>(line);
    Sel_Count = static_cast<std::int16_t>(line);
    for (int k = 1; k <= line; ++k) Sel_List[k] = static_cast<std::int16_t>(k);
    for (int i = 1; i <= Slash_Lines; ++i) d.Slash_Settings[i] = {static_cast<std::int16_t>(1 + i % 5), 10000, 300000, 40000, 80000};
}

void BM_Pleat_Setting_Screen(benchmark::State& state) {
    Canvas_Window window;
    Pleat_Display display(window.Pu);
    auto d = std::make_unique<Pleat_Data>();
    Fill_Part(*d);
    for (auto _ : state) display.プリーツ_設定画面(*d);
}
BENCHMARK(BM_Pleat_Setting_Screen)->Unit(benchmark::kMillisecond);

}  // namespace
