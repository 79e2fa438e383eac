// Speed of the picture-box drawing model: a canvas redraw of many short lines, XOR rubber
// bands, circles and text on an 1200 x 900 drawing area.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/ellipse_pixels.h"
#include "platform/platform.h"

namespace {

using namespace platform;

class Bench_Window : public Form {
public:
    Bench_Window() {
        ScaleMode(vbPixels);
        Move(0, 0, 1250 * 15.0f, 950 * 15.0f);
        pic.BorderStyle(0);
        pic.Move(0, 0, 1200, 900);
        pic.Scale(0, 900000, 1200000, 0);
    }
    PictureBox pic{this};
};

void BM_Lines(benchmark::State& state) {
    Bench_Window w;
    w.pic.DrawMode(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (int i = 0; i < 3000; ++i) {
            float x = static_cast<float>((i * 7919) % 1200000), y = static_cast<float>((i * 104729) % 900000);
            w.pic.Line(x, y, x + 30000, y + 20000, QBColor(i % 16));
        }
    }
    state.SetItemsProcessed(state.iterations() * 3000);
}
BENCHMARK(BM_Lines)->Arg(vbCopyPen)->Arg(vbXorPen);

void BM_Wide_Lines(benchmark::State& state) {
    Bench_Window w;
    w.pic.DrawWidth(3);
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            float x = static_cast<float>((i * 7919) % 1200000), y = static_cast<float>((i * 104729) % 900000);
            w.pic.Line(x, y, x + 30000, y + 20000, vbBlue);
        }
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Wide_Lines);

// A redraw's curve bodies: 3,000 curves of 321 points in ten columns, each about 100 pixels
// wide and a few rows apart, drawn as one-pixel polylines in the copy pen; the argument is
// the view's pixels per 100 curve points' width (100: points about a third of a pixel apart,
// most segments within one pixel; 300: a pixel apart, most reaching to the next one).
void BM_Curve_Polylines(benchmark::State& state) {
    Bench_Window w;
    const float scale = static_cast<float>(state.range(0)) / 100;
    std::vector<std::vector<float>> xs(3000), ys(3000);
    for (int c = 0; c < 3000; ++c)
        for (int p = 0; p < 321; ++p) {
            xs[c].push_back(20000 + (c / 300) * 115000 + p * 312.5f * scale);
            ys[c].push_back(10000 + (c % 300) * 2900 + 25000 * std::sin((p + c) * 0.04f) * scale);
        }
    for (auto _ : state) {
        w.pic.Cls();
        for (int c = 0; c < 3000; ++c) w.pic.Polyline(xs[c].data(), ys[c].data(), 321, QBColor(c % 15 + 1));
    }
    state.SetItemsProcessed(state.iterations() * 3000);
}
BENCHMARK(BM_Curve_Polylines)->ArgName("scale")->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);

void BM_Circles(benchmark::State& state) {
    Bench_Window w;
    for (auto _ : state) {
        for (int i = 0; i < 200; ++i) w.pic.Circle(600000, 450000, 2000.0f * i, vbRed, 0.3f, 2.5f);
    }
    state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_Circles);

// Point markers as a wheel notch draws them: filled circles 38 pixels across, each pass at
// new sub-pixel centres.
void BM_Markers(benchmark::State& state) {
    Bench_Window w;
    w.pic.FillStyle(vbFSSolid);
    w.pic.FillColor(vbYellow);
    const float radius = 19.37f * 1000;
    float drift = 0;
    for (auto _ : state) {
        drift += 137.1f;
        for (int i = 0; i < 1000; ++i) {
            const float x = 40000 + static_cast<float>((i * 7919) % 1100000) + drift;
            const float y = 40000 + static_cast<float>((i * 104729) % 800000) + drift;
            w.pic.Circle(x, y, radius, state.range(0) ? vbYellow : vbBlue);
        }
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Markers)->ArgName("same_colours")->Arg(1)->Arg(0);

// Finding a marker's pixels alone (fill and outline), without writing them.
void BM_Trace_Marker(benchmark::State& state) {
    raster::Ellipse_Pixels pixels;
    const QRect area(0, 0, 1920, 1080);
    double drift = 0;
    for (auto _ : state) {
        drift += 0.0137;
        for (int i = 0; i < 1000; ++i) {
            const double x = 40 + (i * 7919) % 1800 + drift, y = 40 + (i * 104729) % 1000 + drift;
            benchmark::DoNotOptimize(raster::Trace_Ellipse(QRectF(x - 19.37, y - 19.37, 38.74, 38.74), area,
                                                           state.range(0) & 1, state.range(0) & 2, pixels));
        }
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Trace_Marker)->ArgName("fill1_outline2")->Arg(1)->Arg(2)->Arg(3);

void BM_Print(benchmark::State& state) {
    Bench_Window w;
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) {
            w.pic.CurrentX(10000);
            w.pic.CurrentY(800000 - 5000.0f * i);
            w.pic.Print("前身頃 寸法 12.5");
        }
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_Print);

// A zoom's step writes the guidance text three times over (its figures, its own note, the
// figures again as the parked command comes back) before the window shows it: a guidance text
// (guide:1) lays out the text set last alone, a plain text box (guide:0) each text.
void BM_Guidance_Step(benchmark::State& state) {
    Bench_Window w;
    TextBox info{&w};
    info.Move(0, 0, 1200, 20);
    if (state.range(0) != 0) info.Guidance();
    w.Show();
    DoEvents();
    long step = 0;
    for (auto _ : state) {
        const std::string figures = "  Big =." + std::to_string(6272094 + step++) +
                                    "     Zoom_x =1.940232  /  Zoom_y =3.99683    ホイールx = .522 :  ホイールy =.586";
        info.Text(figures);
        info.Text("        < ズーム >  左クリックで拡大、右クリックで縮小");
        info.Text(figures);
        DoEvents();
    }
}
BENCHMARK(BM_Guidance_Step)->ArgName("guide")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
