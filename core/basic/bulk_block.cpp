#include "core/basic/bulk_block.h"

#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace basic {

namespace {

// `bytes` (whole large pages) mapped on their own, starting on a large page's bound so that the
// system can give them as large pages; null when it cannot.
void* Map_Large_Pages(std::size_t bytes) {
#if defined(__linux__)
    // Mapped with a large page's room to spare, then cut to start on a large page's bound.
    const std::size_t room = bytes + Bulk_Block::Large_Page;
    void* raw = ::mmap(nullptr, room, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) return nullptr;
    const auto from = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t start = (from + Bulk_Block::Large_Page - 1) / Bulk_Block::Large_Page * Bulk_Block::Large_Page;
    if (start > from) ::munmap(raw, start - from);
    const std::size_t after = from + room - (start + bytes);
    if (after > 0) ::munmap(reinterpret_cast<void*>(start + bytes), after);
    void* block = reinterpret_cast<void*>(start);
    ::madvise(block, bytes, MADV_HUGEPAGE);
    return block;
#else
    (void)bytes;
    return nullptr;
#endif
}

}  // namespace

Bulk_Block::Bulk_Block(std::size_t bytes) {
    if (bytes == 0) return;
    if (bytes % Large_Page == 0) {
        data_ = Map_Large_Pages(bytes);
        mapped_ = data_ != nullptr;
    }
    if (data_ == nullptr) data_ = std::malloc(bytes);
    if (data_ != nullptr) size_ = bytes;
}

bool Bulk_Block::Held() const {
#if defined(__linux__)
    if (data_ == nullptr) return false;
    constexpr std::uintptr_t Page = 4096;
    const auto from = reinterpret_cast<std::uintptr_t>(data_) / Page * Page;
    const auto to = (reinterpret_cast<std::uintptr_t>(data_) + size_ + Page - 1) / Page * Page;
    std::vector<unsigned char> in_memory((to - from) / Page);
    if (::mincore(reinterpret_cast<void*>(from), to - from, in_memory.data()) != 0) return false;
    for (const unsigned char page : in_memory)
        if ((page & 1) == 0) return false;
    return true;
#else
    return false;
#endif
}

void Bulk_Block::Release() {
#if defined(__linux__)
    if (mapped_) {
        ::munmap(data_, size_);
        return;
    }
#endif
    std::free(data_);
}

Bulk_Block::~Bulk_Block() { Release(); }

Bulk_Block::Bulk_Block(Bulk_Block&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      mapped_(std::exchange(other.mapped_, false)) {}

Bulk_Block& Bulk_Block::operator=(Bulk_Block&& other) noexcept {
    if (this != &other) {
        Release();
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        mapped_ = std::exchange(other.mapped_, false);
    }
    return *this;
}

}  // namespace basic
