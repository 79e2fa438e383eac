// The split of a damaged stretch into whole records and runs of damage.
#include "core/files/record_resync.h"

#include <algorithm>

namespace {

// The records a split keeps and its runs of damage; no split at all while `lines` is -1.
struct Score {
    int lines = -1, runs = 0;
    bool Valid() const { return lines >= 0; }
    bool Beats(const Score& other) const {
        if (!Valid() || !other.Valid()) return Valid() && !other.Valid();
        return lines != other.lines ? lines > other.lines : runs < other.runs;
    }
};

constexpr int Saturated = 65535;

}  // namespace

Record_Split::Record_Split(std::size_t size, std::size_t least_run, std::size_t reach,
                           const std::function<std::size_t(std::size_t)>& record_at,
                           const std::function<bool(std::size_t)>& tail_allowed)
    : size_(size), length_(size), chain_(size), next_(size + 1) {
    least_run = std::max<std::size_t>(least_run, 1);
    reach = std::max(reach, least_run);
    // What is known of the offsets a record may reach from the one at hand, in rings.
    const std::size_t ring = reach + 1;
    std::vector<Score> after(ring);          // the best split after a record that ends there
    std::vector<Score> first_record(ring);   // the best split that begins with a record there or later...
    std::vector<std::size_t> first_at(ring, size);   // ...and where that record is
    const auto slot = [ring](std::size_t a) { return a % ring; };
    after[slot(size)] = Score{0, 0};
    first_record[slot(size)] = Score{};
    next_[size] = static_cast<std::uint32_t>(size);
    for (std::size_t a = size; a-- > 0;) {
        std::size_t length = record_at(a);
        if (length > size - a) length = 0;
        Score record;
        if (length > 0) {
            const Score& rest = after[slot(a + length)];
            if (rest.Valid()) record = Score{rest.lines + 1, rest.runs};
        }
        // A run after a record: to a record at least `least_run` on, or to the end.
        Score run;
        std::size_t run_to = size;
        if (a + least_run <= size && first_record[slot(a + least_run)].Valid()) {
            const Score& then = first_record[slot(a + least_run)];
            run = Score{then.lines, then.runs + 1};
            run_to = first_at[slot(a + least_run)];
        } else if (size - a >= least_run || (tail_allowed && tail_allowed(a))) {
            run = Score{0, 1};
        }
        if (record.Beats(run)) {
            after[slot(a)] = record;
            next_[a] = static_cast<std::uint32_t>(a);
        } else {
            after[slot(a)] = run;
            next_[a] = static_cast<std::uint32_t>(run_to);
        }
        length_[a] = static_cast<std::uint16_t>(record.Valid() ? length : 0);
        chain_[a] = static_cast<std::uint16_t>(record.Valid() ? std::min(record.lines, Saturated) : 0);
        // The earlier record wins a tie.
        const Score& later = first_record[slot(a + 1)];
        if (record.Valid() && !later.Beats(record)) {
            first_record[slot(a)] = record;
            first_at[slot(a)] = a;
        } else {
            first_record[slot(a)] = later;
            first_at[slot(a)] = first_at[slot(a + 1)];
        }
    }
}

std::vector<Found_Record> Record_Split::Chain_From(std::size_t at, std::size_t most, int* runs) const {
    std::vector<Found_Record> records;
    int passed = 0;
    if (at < size_ && length_[at] > 0) {
        std::size_t a = at;
        while (records.size() < most) {
            records.push_back({a, length_[a]});
            a += length_[a];
            if (a >= size_) break;
            const std::size_t next = next_[a];
            if (next == a) continue;
            ++passed;
            if (next >= size_) break;
            a = next;
        }
    }
    if (runs) *runs = passed;
    return records;
}

std::vector<Found_Record> Record_Split::From(std::size_t from, std::size_t most, int* runs) const {
    if (runs) *runs = 0;
    if (from >= size_) return {};
    // From the first offset any run may come first: the record that begins the longest split,
    // the earliest of equals, unless the one at `from` keeps more.
    std::size_t best = size_;
    int best_chain = 0;
    for (std::size_t b = from + 1; b < size_; ++b)
        if (chain_[b] > best_chain) best_chain = chain_[b], best = b;
    const std::size_t start = chain_[from] > best_chain ? from : best;
    int passed = 0;
    std::vector<Found_Record> records = Chain_From(start, most, &passed);
    if (start != from) ++passed;
    if (runs) *runs = passed;
    return records;
}
