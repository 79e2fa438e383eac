// Cost of a whole block draft, which the block window runs on every choice in a box: with the
// initial texts, and with the tallest cap of the lists (c山高_01 at 20), whose cap search takes
// the most steps of all the list values the tests try.
#include <benchmark/benchmark.h>

#include "core/basic/shared_state.h"
#include "generators/autopanel/block_drafting.h"

namespace {

void Draft(benchmark::State& state, const Block_Texts& texts) {
    basic::Reset_Shared_State();
    Block_Drafting g;
    for (auto _ : state) {
        const Draft_Outcome out = g.Block_Draft(texts);
        benchmark::DoNotOptimize(out.drafted);
    }
    state.counters["width_scale"] = g.Width_Scale;
}

void BM_Block_Draft_Initial(benchmark::State& state) { Draft(state, {}); }

void BM_Block_Draft_Tallest_Cap(benchmark::State& state) {
    Block_Texts texts;
    texts.c山高_01 = "20";
    Draft(state, texts);
}

BENCHMARK(BM_Block_Draft_Initial);
BENCHMARK(BM_Block_Draft_Tallest_Cap);

}  // namespace
