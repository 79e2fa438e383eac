// Map_Apart: a block whose size ends part way into a large page costs its last part as few page
// faults as a block of whole large pages, wherever the system gives large pages.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <cstddef>

#include "core/basic/bulk_block.h"

namespace {

long Minor_Faults() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// The page faults of writing every 4 KB page of a fresh block of `bytes`, the fewest of three
// tries (a large page the system has not at hand at once costs 512), or -1 without a block.
long Faults_Of_Writing(std::size_t bytes) {
    long fewest = -1;
    for (int attempt = 0; attempt < 3; ++attempt) {
        auto* block = static_cast<unsigned char*>(basic::Map_Apart(bytes));
        if (block == nullptr) return -1;
        const long before = Minor_Faults();
        for (std::size_t at = 0; at < bytes; at += 4096) block[at] = 1;
        block[bytes - 1] = 1;
        const long faults = Minor_Faults() - before;
        basic::Unmap_Apart(block, bytes);
        fewest = fewest < 0 ? faults : std::min(fewest, faults);
    }
    return fewest;
}

TEST(Map_Apart, ALastPartOfALargePageTakesNoMoreFaultsThanAWholeOne) {
    constexpr std::size_t large = basic::Bulk_Block::Large_Page;
    struct Case {
        const char* name;
        std::size_t bytes, whole;
    };
    const Case cases[] = {
        {"a large page and a half", large + large / 2, 2 * large},
        {"three large pages less a page", 3 * large - 4096, 3 * large},
        {"a canvas of 1920 x 1080 pixels", std::size_t{1920} * 1080 * 4, 4 * large},
    };
    for (const Case& c : cases) {
        const long whole = Faults_Of_Writing(c.whole);
        if (whole < 0) GTEST_SKIP() << "the system maps no block apart";
        // A large page or two of slack: the test's own stack and heap.
        EXPECT_LE(Faults_Of_Writing(c.bytes), whole + 2) << c.name;
    }
}

}  // namespace
