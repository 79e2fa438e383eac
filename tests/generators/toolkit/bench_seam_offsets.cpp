// Cost of the seam allowances of a five-item collar outline whose three curves have 31 control
// points 2 cm apart (the most the collar spline takes), as the collar window runs them on every
// redraft: curves splined and thinned, offsets, and every corner extended and cut.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "core/basic/shared_state.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "generators/toolkit/length_members.h"
#include "generators/toolkit/seam_offset_members.h"

namespace {

struct No_Text : Eri_Text_Link {
    void Text1(const std::string&) override {}
    void Text2(const std::string&) override {}
};

struct Window : No_Text, Length_Members, Seam_Offset_Members {
    std::int16_t colour = 15;
    Window() : Seam_Offset_Members(*this, *this, colour) {}
};

constexpr int L = 1;

// Item e of 31 points from (x0, y0) in steps of (dx, dy), bowed sideways by up to 0.3 cm.
void Curve_Item(Window& w, int e, float x0, float y0, float dx, float dy) {
    w.Eri_SA_Src_Npts[L][e] = 31;
    for (int j = 0; j < 31; ++j) {
        const float bow = 0.3f * float(std::sin(std::numbers::pi * j / 30));
        w.Eri_SA_Src_X[L][e][j + 1] = x0 + dx * j + bow * dy / 2;
        w.Eri_SA_Src_Y[L][e][j + 1] = y0 + dy * j - bow * dx / 2;
    }
    w.Eri_SA_Curve[L][e] = 1;
}

void Straight_Item(Window& w, int e, float x1, float y1, float x2, float y2) {
    w.Eri_SA_Src_Npts[L][e] = 2;
    w.Eri_SA_Src_X[L][e][1] = x1, w.Eri_SA_Src_Y[L][e][1] = y1;
    w.Eri_SA_Src_X[L][e][2] = x2, w.Eri_SA_Src_Y[L][e][2] = y2;
    w.Eri_SA_Curve[L][e] = 0;
}

void BM_Seam_Offsets(benchmark::State& state) {
    basic::Reset_Shared_State();
    auto w = std::make_unique<Window>();
    // A closed outline run clockwise, so every offset lies outside: up the left, along the
    // top, down the right, back along the bottom, and the short centre-back line.
    Cur_Layer = L;
    w->Eri_SA_Count[L] = 5;
    Curve_Item(*w, 1, 0, 2, 0, 2);
    Curve_Item(*w, 2, 0, 62, 2, 0);
    Straight_Item(*w, 3, 60, 62, 60, 0);
    Curve_Item(*w, 4, 60, 0, -2, 0);
    Straight_Item(*w, 5, 0, 0, 0, 2);
    for (int e = 1; e <= 5; ++e) {
        const float width = e < 5 ? 1.0f : 0.0f;
        w->Eri_SA_Width[L][e][1] = w->Eri_SA_Width[L][e][2] = width;
    }
    for (auto _ : state) {
        w->A0縫代の平行線処理();
        benchmark::DoNotOptimize(w->Eri_SA_Npts[L][1]);
    }
}
BENCHMARK(BM_Seam_Offsets)->Unit(benchmark::kMillisecond);

}  // namespace
