// The template store written and read with a full page (28 slots of 1,100 lines of 33 points),
// and one swap of such a page.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "generators/autopanel/template_library.h"
#include "generators/autopanel/template_store.h"

namespace {

// Fills slots 1 to Template_Last_Slot of page 1 and leaves page 2 as constructed. Lines and points
// count from 1, so index 0 of X and Y is not written here.
std::unique_ptr<Template_Library> Full_Page() {
    auto lib = std::make_unique<Template_Library>();
    for (int s = 1; s <= Template_Last_Slot; ++s) {
        Template_Slot& slot = lib->Slot(1, s);
        slot.Lines = Template_Line_Capacity;
        for (int i = 1; i <= Template_Line_Capacity; ++i) {
            Template_Line& l = slot.At(i);
            l.Npts = Template_Point_Capacity;
            for (int k = 1; k <= l.Npts; ++k) l.X[k] = l.Y[k] = float(i * k);
            l.Name = "ポケット";
        }
    }
    return lib;
}

// The page is built before the loop, so the timing covers the conversion to bytes alone.
void BM_Store_Write(benchmark::State& state) {
    const auto lib = Full_Page();
    for (auto _ : state) benchmark::DoNotOptimize(Template_Store_Bytes(*lib));
}
BENCHMARK(BM_Store_Write)->Unit(benchmark::kMillisecond);

// The target library is made once, so from the second pass on each read goes over the result of
// the one before.
void BM_Store_Read(benchmark::State& state) {
    const std::string bytes = Template_Store_Bytes(*Full_Page());
    auto lib = std::make_unique<Template_Library>();
    for (auto _ : state) benchmark::DoNotOptimize(Template_Store_Read(bytes, *lib));
}
BENCHMARK(BM_Store_Read)->Unit(benchmark::kMillisecond);

// Swaps accumulate: the full page changes sides on each pass.
void BM_Page_Swap(benchmark::State& state) {
    auto lib = Full_Page();
    for (auto _ : state) benchmark::DoNotOptimize(lib->Swap_Pages(1, 2));
}
BENCHMARK(BM_Page_Swap)->Unit(benchmark::kMillisecond);

}  // namespace
