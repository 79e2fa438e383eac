// Cost of the serial plotter's HP-GL stream of a full layer: the pen commands of 3,000 lines of
// 33 points scattered over 2 m, each command handed on as the port takes it, against the floor,
// a plain writer that puts the same bytes into one buffer (each number by the standard library's
// to_chars, its sign place and point fixed in place). Both are timed alternately in the same
// run; the benchmark reports stream_ms, floor_ms and their ratio vs_floor (goal <= 1.1).
#include <benchmark/benchmark.h>

#include <chrono>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "output/plot_serial.h"

namespace {

constexpr int Lines = 3000, Points = 33;
constexpr float Extent = 2000000;
constexpr float Delta_X = 70000, Delta_Y = 170000, Scale = 0.01f;

struct Layer {
    std::vector<float> xs, ys;   // line i's points at [i * (Points + 1) + 1 ..], entry 0 unused
    const float* X(int i) const { return xs.data() + static_cast<std::size_t>(i) * (Points + 1); }
    const float* Y(int i) const { return ys.data() + static_cast<std::size_t>(i) * (Points + 1); }
};

Layer Full_Layer() {
    Layer layer;
    layer.xs.assign(static_cast<std::size_t>(Lines) * (Points + 1), 0);
    layer.ys.assign(layer.xs.size(), 0);
    for (int i = 0; i < Lines; ++i)
        for (int k = 1; k <= Points; ++k) {
            layer.xs[static_cast<std::size_t>(i) * (Points + 1) + k] = std::fmod((i + 1) * 7919.0f, Extent) + 6000.0f * k;
            layer.ys[static_cast<std::size_t>(i) * (Points + 1) + k] =
                std::fmod((i + 1) * 104729.0f, Extent) + 40000.0f * std::sin(k * 0.3f);
        }
    return layer;
}

// The program's stream: every command as the plotter's port is handed it.
void Program_Stream(const Layer& layer, std::string& stream) {
    stream.clear();
    for (int i = 0; i < Lines; ++i)
        Send_Serial_Polyline(layer.X(i), layer.Y(i), Points, Delta_X, Delta_Y, Scale, [&](std::string_view command) {
            stream.append(command);
            return true;
        });
}

// One number as the plotter takes it: a blank before zero and positive values, seven
// significant digits, no zero before the point. Enough for the benchmark's values, which
// never need the exponent form.
char* Floor_Number(char* out, float value) {
    char* start = out;
    if (!(value < 0)) *out++ = ' ';
    char* digits = out;
    out = std::to_chars(out, out + 32, static_cast<double>(value), std::chars_format::general, 7).ptr;
    char* zero = digits[0] == '-' ? digits + 1 : digits;
    if (zero[0] == '0' && zero + 1 < out && zero[1] == '.') {
        std::memmove(zero, zero + 1, static_cast<std::size_t>(out - zero - 1));
        --out;
    }
    if (out - start == 2 && start[0] == '-' && start[1] == '0') {   // -0 prints as 0
        start[0] = ' ';
    }
    return out;
}

char* Put(char* out, std::string_view text) {
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

// Writes into `buffer`, which has room for the whole stream; returns its length.
std::size_t Floor_Stream(const Layer& layer, char* buffer) {
    char* out = buffer;
    for (int i = 0; i < Lines; ++i) {
        const float* xs = layer.X(i);
        const float* ys = layer.Y(i);
        char px[32], py[32];
        std::size_t nx = static_cast<std::size_t>(Floor_Number(px, std::floor((xs[1] - 30000 - Delta_X) * Scale)) - px);
        std::size_t ny = static_cast<std::size_t>(Floor_Number(py, std::floor((ys[1] + 10000 - Delta_Y) * Scale)) - py);
        out = Put(out, "PU,");
        out = Put(out, {px, nx});
        *out++ = ',';
        out = Put(out, {py, ny});
        *out++ = ';';
        for (int k = 2; k <= Points; ++k) {
            out = Put(out, "PD,");
            out = Put(out, {px, nx});
            *out++ = ',';
            out = Put(out, {py, ny});
            *out++ = ',';
            char* x = out;
            out = Floor_Number(out, std::floor(xs[k] - 30000 - Delta_X) * Scale);
            nx = static_cast<std::size_t>(out - x);
            std::memcpy(px, x, nx);
            *out++ = ',';
            char* y = out;
            out = Floor_Number(out, std::floor(ys[k] + 10000 - Delta_Y) * Scale);
            ny = static_cast<std::size_t>(out - y);
            std::memcpy(py, y, ny);
            *out++ = ';';
        }
    }
    return static_cast<std::size_t>(out - buffer);
}

template <class Write>
double Timed_Ms(Write write) {
    const auto start = std::chrono::steady_clock::now();
    write();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void BM_Plot_Stream(benchmark::State& state) {
    const Layer layer = Full_Layer();
    std::string own, floor(static_cast<std::size_t>(Lines) * Points * 64, '\0');
    own.reserve(floor.size());
    Program_Stream(layer, own);
    if (own != std::string_view(floor.data(), Floor_Stream(layer, floor.data()))) {
        std::cerr << "the floor writes other bytes than the program\n";
        std::abort();
    }
    double own_ms = 0, floor_ms = 0;
    for (auto _ : state) {
        own_ms += Timed_Ms([&] { Program_Stream(layer, own); });
        benchmark::DoNotOptimize(own.data());
        state.PauseTiming();
        floor_ms += Timed_Ms([&] { benchmark::DoNotOptimize(Floor_Stream(layer, floor.data())); });
        benchmark::DoNotOptimize(floor.data());
        state.ResumeTiming();
        benchmark::ClobberMemory();
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["stream_ms"] = own_ms / n;
    state.counters["floor_ms"] = floor_ms / n;
    state.counters["vs_floor"] = floor_ms > 0 ? own_ms / floor_ms : 0;
    state.counters["bytes"] = static_cast<double>(own.size());
}
BENCHMARK(BM_Plot_Stream)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
