#include "core/basic/shared_state.h"

#include <cstdint>
#include <cstring>
#include <vector>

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

void Zero_Table(void* table, std::size_t bytes) {
    auto* at = static_cast<unsigned char*>(table);
    // Page by page, the first and the last maybe in part.
    std::size_t piece = Page - reinterpret_cast<std::uintptr_t>(at) % Page;
    while (bytes > 0) {
        if (piece > bytes) piece = bytes;
        if (!All_Zero(at, piece)) std::memset(at, 0, piece);
        at += piece;
        bytes -= piece;
        piece = Page;
    }
}

}  // namespace basic
