// Zero_Table: every byte of the table zero afterwards, and the pages nothing ever wrote left
// alone, so that a big static table the program has not used yet takes no memory.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <string>

#include "core/basic/shared_state.h"

namespace {

constexpr std::size_t Table_Bytes = 16u << 20;
unsigned char untouched_table[Table_Bytes];   // never written before its test
unsigned char written_table[Table_Bytes];

// The process's resident memory in kB (0 where the system does not tell).
long Resident_Kb() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word)
        if (word == "VmRSS:") {
            long kb = 0;
            status >> kb;
            return kb;
        }
    return 0;
}

TEST(Zero_Table, ZeroesWhatWasWrittenUpToTheTablesEnds) {
    struct Mark {
        const char* where;
        std::size_t at;
    };
    // The table is cut out of the middle of the array, not on page boundaries, so that its
    // first and last pages are pages in part; the bytes just outside must survive.
    const std::size_t from = 1000, length = Table_Bytes - 3000;
    const Mark marks[] = {{"first byte", from}, {"end of the first page", 4095}, {"a middle page", Table_Bytes / 2 + 17},
                          {"last byte", from + length - 1}};
    for (const Mark& mark : marks) written_table[mark.at] = 0x5A;
    written_table[from - 1] = 0x11;
    written_table[from + length] = 0x22;
    basic::Zero_Table(written_table + from, length);
    for (const Mark& mark : marks) EXPECT_EQ(written_table[mark.at], 0) << mark.where;
    EXPECT_TRUE(std::all_of(written_table + from, written_table + from + length, [](unsigned char b) { return b == 0; }));
    EXPECT_EQ(written_table[from - 1], 0x11);
    EXPECT_EQ(written_table[from + length], 0x22);
    basic::Zero_Table(written_table, 0);   // nothing to do
}

TEST(Zero_Table, LeavesATableNothingWroteOutOfMemory) {
    const long before = Resident_Kb();
    if (before == 0) GTEST_SKIP() << "the system tells no resident memory";
    basic::Zero_Table(untouched_table, Table_Bytes);
    // 16 MB untouched: well under a megabyte more may come from anything else the test does.
    EXPECT_LT(Resident_Kb() - before, 1024);
    EXPECT_EQ(untouched_table[Table_Bytes / 3], 0);
}

}  // namespace
