// Cost of the crossing finder on two curve paths of 321 points (the most a picker hands over),
// and of the corner candidate of the point capture, which runs on every capture of a later
// point, over a full layer of 3,000 lines.
#include <benchmark/benchmark.h>

#include <cmath>

#include "core/geometry/crossing.h"
#include "core/geometry/full_layer.h"
#include "core/model/registers.h"

namespace {

constexpr int Curve_Points = 321;

// Path p: a wave across the other path's wave, so that they cross many times.
void Wave(int p, bool upright) {
    Path_Count[p] = Curve_Points;
    for (int k = 1; k <= Curve_Points; ++k) {
        const float along = 1000.0f * static_cast<float>(k);
        const float across = 20000.0f * std::sin(static_cast<float>(k) / 10.0f);
        Path_X[p][k] = upright ? across + 160000 : along;
        Path_Y[p][k] = upright ? along : across + 160000;
    }
}

void BM_Tip_Align_Two_Curves(benchmark::State& state) {
    Cmd_Name = "先端合わせ";
    Mouse_X = 160000;
    Mouse_Y = 160000;
    for (auto _ : state) {
        Wave(1, false);
        Wave(2, true);
        Tip_Align();
        benchmark::DoNotOptimize(Found_X);
    }
}
BENCHMARK(BM_Tip_Align_Two_Curves)->Unit(benchmark::kMillisecond);

void BM_Tip_Corner_Full_Layer(benchmark::State& state) {
    Fill_Full_Layer(0, 3);
    Snap_On = 1;
    for (auto _ : state) {
        Pt_X1 = 100000;
        Pt_Y1 = 100000;
        Pt_X2 = 590000;
        Pt_Y2 = 370000;
        Mouse_X = 600000;
        Mouse_Y = 380000;
        Tip_Corner();
        benchmark::DoNotOptimize(Geo_RX);
    }
}
BENCHMARK(BM_Tip_Corner_Full_Layer)->Unit(benchmark::kMillisecond);

}  // namespace
