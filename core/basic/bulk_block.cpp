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
constexpr std::size_t Page = 4096;
// The bytes mapped for a block of `bytes`: whole pages, and from a large page on whole large
// pages, so that a last part of a large page is one of its own too. Mapped alone, that part
// took its pages 4 KB at a time, a fault each (a canvas of 1920 x 1080 pixels: 489 faults
// where its first 6 MB took 3); the room after it is address space only until touched.
std::size_t Mapped_Bytes(std::size_t bytes) {
    const std::size_t unit = bytes >= Bulk_Block::Large_Page ? Bulk_Block::Large_Page : Page;
    return (bytes + unit - 1) / unit * unit;
}
}  // namespace

void* Map_Apart(std::size_t bytes) {
#if defined(__linux__)
    if (bytes == 0) return nullptr;
    const std::size_t whole = Mapped_Bytes(bytes);
    // Mapped with a large page's room to spare, then cut to start on a large page's bound.
    const std::size_t room = whole + Bulk_Block::Large_Page;
    void* raw = ::mmap(nullptr, room, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) return nullptr;
    const auto from = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t start = (from + Bulk_Block::Large_Page - 1) / Bulk_Block::Large_Page * Bulk_Block::Large_Page;
    if (start > from) ::munmap(raw, start - from);
    const std::size_t after = from + room - (start + whole);
    if (after > 0) ::munmap(reinterpret_cast<void*>(start + whole), after);
    void* block = reinterpret_cast<void*>(start);
    ::madvise(block, whole, MADV_HUGEPAGE);
    return block;
#else
    (void)bytes;
    return nullptr;
#endif
}

void Unmap_Apart(void* block, std::size_t bytes) {
#if defined(__linux__)
    if (block != nullptr) ::munmap(block, Mapped_Bytes(bytes));
#else
    (void)block;
    (void)bytes;
#endif
}

Bulk_Block::Bulk_Block(std::size_t bytes) {
    if (bytes == 0) return;
    if (bytes % Large_Page == 0) {
        data_ = Map_Apart(bytes);
        mapped_ = data_ != nullptr;
    }
    if (data_ == nullptr) data_ = std::malloc(bytes);
    if (data_ != nullptr) size_ = bytes;
}

bool Bulk_Block::Held() const {
#if defined(__linux__)
    if (data_ == nullptr) return false;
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
        Unmap_Apart(data_, size_);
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
