#include "core/basic/shared_state.h"

#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__linux__)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace basic {
namespace {
std::vector<void (*)()>& Resets() {
    static std::vector<void (*)()> resets;
    return resets;
}
constexpr std::size_t Page = 4096;

bool All_Zero(const unsigned char* bytes, std::size_t count) {
    std::uint64_t any = 0;
    std::size_t k = 0;
    for (; k + 8 <= count; k += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes + k, sizeof word);
        any |= word;
    }
    for (; k < count; ++k) any |= bytes[k];
    return any == 0;
}
}  // namespace

Shared_State_Reset::Shared_State_Reset(void (*reset)()) { Resets().push_back(reset); }

void Reset_Shared_State() {
    for (auto* reset : Resets()) reset();
}

namespace {

// For each of `count` pages from `first` (a page number), whether the process ever had it: in
// memory or swapped out. A page it never had reads as zero. Empty when the system does not tell.
std::vector<bool> Pages_Held(std::uintptr_t first, std::size_t count) {
    std::vector<bool> held;
#if defined(__linux__)
    static const int map = ::open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
    if (map < 0) return held;
    std::vector<std::uint64_t> entries(count);
    const auto wanted = static_cast<ssize_t>(count * sizeof(std::uint64_t));
    if (::pread(map, entries.data(), static_cast<std::size_t>(wanted), static_cast<off_t>(first * sizeof(std::uint64_t))) !=
        wanted)
        return held;
    held.resize(count);
    // Bit 63: in memory; bit 62: swapped out.
    for (std::size_t i = 0; i < count; ++i) held[i] = (entries[i] >> 62) != 0;
#else
    (void)first;
    (void)count;
#endif
    return held;
}

}  // namespace

void Zero_Table(void* table, std::size_t bytes) {
    if (bytes == 0) return;
    auto* at = static_cast<unsigned char*>(table);
    // A page the process never had is zero already, and merely reading it would make some
    // systems hand over a page of zeros for it: the big tables, mostly untouched, would then
    // all be resident from the start. Such pages are left alone; the others are read, and
    // written only when they hold something.
    const auto first_page = reinterpret_cast<std::uintptr_t>(at) / Page;
    const auto last_page = (reinterpret_cast<std::uintptr_t>(at) + bytes - 1) / Page;
    const std::vector<bool> held = Pages_Held(first_page, last_page - first_page + 1);
    // Page by page, the first and the last maybe in part.
    std::size_t piece = Page - reinterpret_cast<std::uintptr_t>(at) % Page;
    for (std::size_t page = 0; bytes > 0; ++page) {
        if (piece > bytes) piece = bytes;
        if ((held.empty() || held[page]) && !All_Zero(at, piece)) std::memset(at, 0, piece);
        at += piece;
        bytes -= piece;
        piece = Page;
    }
}

}  // namespace basic
