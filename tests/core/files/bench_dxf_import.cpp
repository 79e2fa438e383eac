// Cost of a DXF import of about 1 MB in four shapes, each a file that once took time out of
// proportion to its size: some 40,000 BLOCK headers nested without end (each block takes a
// group code, far more blocks than there are codes), LINEs far past the layer's capacity, one
// POLYLINE of that many vertices, and a multi-line text whose direction is one line of digits.
// The time should grow with the size alone.
#include <benchmark/benchmark.h>

#include <string>

#include "core/basic/shared_state.h"
#include "core/files/dxf_import.h"

namespace {

constexpr std::size_t File_Size = 1 << 20;

std::string Line_Entity(int n) {
    const std::string x = std::to_string(n % 1000);
    return "  0\nLINE\n 10\n" + x + "\n 20\n0\n 11\n" + x + "\n 21\n5\n";
}

std::string Nested_Blocks() {
    std::string file = "  0\nSECTION\n  2\nBLOCKS\n";
    for (int n = 0; file.size() < File_Size; ++n) file += "  0\nBLOCK\n  2\nB" + std::to_string(n) + "\n 70\n0\n";
    return file + Line_Entity(1);
}

std::string Lines() {
    std::string file = "  0\nSECTION\n  2\nENTITIES\n";
    for (int n = 0; file.size() < File_Size; ++n) file += Line_Entity(n);
    return file + "  0\nENDSEC\n  0\nEOF\n";
}

std::string Polyline() {
    std::string file = "  0\nSECTION\n  2\nENTITIES\n  0\nPOLYLINE\n 66\n1\n";
    for (int n = 0; file.size() < File_Size; ++n)
        file += "  0\nVERTEX\n 10\n" + std::to_string(n % 1000) + "\n 20\n" + std::to_string(n % 7) + "\n";
    return file + "  0\nSEQEND\n  0\nENDSEC\n  0\nEOF\n";
}

std::string Long_Direction() {
    std::string file = "  0\nSECTION\n  2\nENTITIES\n" + Line_Entity(1) +
                       "  0\nMTEXT\n 40\n2\n  1\n\\fMS Gothic|b0|i0|c128;AB\n 11\n";
    file += std::string(File_Size, '1') + "x\n 21\n1\n";
    return file + "  0\nENDSEC\n  0\nEOF\n";
}

void Import(benchmark::State& state, const std::string& file) {
    basic::Reset_Shared_State();
    for (auto _ : state) {
        int left_out = 0;
        benchmark::DoNotOptimize(DXF_Into_Layer1(file, {}, &left_out));
        benchmark::DoNotOptimize(left_out);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}

void BM_DXF_Import_Nested_Blocks(benchmark::State& state) { Import(state, Nested_Blocks()); }
void BM_DXF_Import_Lines(benchmark::State& state) { Import(state, Lines()); }
void BM_DXF_Import_Polyline(benchmark::State& state) { Import(state, Polyline()); }
void BM_DXF_Import_Long_Direction(benchmark::State& state) { Import(state, Long_Direction()); }

}  // namespace

BENCHMARK(BM_DXF_Import_Nested_Blocks)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DXF_Import_Lines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DXF_Import_Polyline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DXF_Import_Long_Direction)->Unit(benchmark::kMillisecond);
