// Memory for a store that one redraw fills with thousands of entries at once (the drawing's
// evaluated curves, 9 MB for a full layer). Memory the process takes anew costs a page fault
// at the first touch of each 4 KB page, and under a hypervisor a fault costs some 20
// microseconds: a drawing's first frame spent more time in them than in drawing. A block of
// whole large pages is taken from the system apart, in pages of 2 MB where the system offers
// them, so that filling it costs a fault every 2 MB; it goes back to the system when destroyed.
// A block of any other size comes from the heap.
#pragma once

#include <cstddef>

namespace basic {

// `bytes` of zeroed pages mapped from the system apart from the heap, starting on a large page's
// bound and asked for as large pages where the system offers them: a page takes memory only
// once touched, and a fresh block costs a fault every 2 MB where large pages are to be had, its
// last part (from 2 MB on) too.
// Null where the system cannot give it. Given back by Unmap_Apart with the same size.
void* Map_Apart(std::size_t bytes);
void Unmap_Apart(void* block, std::size_t bytes);

class Bulk_Block {
public:
    static constexpr std::size_t Large_Page = std::size_t{2} << 20;

    Bulk_Block() = default;
    // `bytes` not set to anything; no memory (Data() null) when the system has none to give.
    explicit Bulk_Block(std::size_t bytes);
    ~Bulk_Block();
    Bulk_Block(Bulk_Block&& other) noexcept;
    Bulk_Block& operator=(Bulk_Block&& other) noexcept;
    Bulk_Block(const Bulk_Block&) = delete;
    Bulk_Block& operator=(const Bulk_Block&) = delete;

    void* Data() const { return data_; }
    std::size_t Size() const { return size_; }
    // Whether every page of the block is in memory already, so that filling it costs no fault
    // and no memory the process does not hold: a block from the heap's free memory, used
    // before. False for memory the heap takes anew, and where the system does not tell.
    bool Held() const;

private:
    void Release();
    void* data_ = nullptr;
    std::size_t size_ = 0;
    bool mapped_ = false;   // taken from the system apart, not from the heap
};

}  // namespace basic
