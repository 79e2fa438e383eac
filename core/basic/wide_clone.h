// A mark for a function whose loops go faster in the processor's wider registers.
#pragma once

// The function is compiled twice, once for processors with the 256-bit integer and floating
// operations and once for any, and the loader picks the copy the processor runs. Both copies do
// the same operations in the same order (no fused multiply-add is allowed either way), so they
// give the same results; only how many values one instruction takes differs.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define DRIMOSA_WIDE_CLONE __attribute__((target_clones("avx2", "default")))
#else
#define DRIMOSA_WIDE_CLONE
#endif
