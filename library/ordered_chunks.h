// Work cut into chunks that helper threads make a few ahead of the calling thread, which takes
// them in order: the storage boxes' thumbnails (the polylines of 50 lines a chunk) and their
// files (the text of a run of lines a chunk). The result is the same as making the chunks one
// after the other on the calling thread.
#pragma once

#include <sched.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

// The cores this process may run on: a program held to fewer cores than the machine has
// (taskset, a container's limit) starts no more helpers than it can run at once.
inline unsigned Usable_Cores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) return static_cast<unsigned>(CPU_COUNT(&set));
    return std::thread::hardware_concurrency();
}

// The cores the helpers are counted from: 0 for Usable_Cores(); a test sets another number to
// have helper threads on a machine of any size.
inline unsigned Ordered_Chunks_Cores = 0;

// Chunks 0..total - 1, made by `make(j, slot)` into a Slot on a helper thread or the calling
// thread; `make` must not throw. Up to three helpers (one fewer than the cores, no more than
// the chunks after the first) work up to four chunks each ahead of the one the calling thread
// has taken. The calling thread makes a chunk itself when no helper has taken it, and every
// chunk with a single core or without helpers (`helped` false).
template <class Slot, class Make>
class Ordered_Chunks {
public:
    Ordered_Chunks(int total, Make make, bool helped = true) : total_(total), make_(std::move(make)) {
        const unsigned cores = Ordered_Chunks_Cores != 0 ? Ordered_Chunks_Cores : Usable_Cores();
        const int helpers = helped && cores > 1 ? std::min({static_cast<int>(cores) - 1, Helper_Limit, total - 1}) : 0;
        slot_count_ = std::max(1, 4 * helpers);
        slots_ = std::make_unique_for_overwrite<Slot[]>(static_cast<std::size_t>(slot_count_));
        own_ = std::make_unique_for_overwrite<Slot>();
        made_.assign(static_cast<std::size_t>(slot_count_), -1);
        busy_.assign(static_cast<std::size_t>(slot_count_), 0);
        threads_.reserve(static_cast<std::size_t>(std::max(helpers, 0)));
        for (int h = 0; h < helpers; ++h) {
            // A thread the system refuses leaves the work to those it started.
            try {
                threads_.emplace_back([this] { Help(); });
            } catch (const std::system_error&) {
                break;
            }
        }
    }
    ~Ordered_Chunks() {
        {
            const std::lock_guard lock(mutex_);
            stop_ = true;
        }
        free_cv_.notify_all();
    }
    Ordered_Chunks(const Ordered_Chunks&) = delete;
    Ordered_Chunks& operator=(const Ordered_Chunks&) = delete;

    // Chunk j (in order from 0), made; it stays as made until Done(j).
    Slot& Take(int j) {
        const auto at = static_cast<std::size_t>(j % slot_count_);
        if (threads_.empty()) {
            make_(j, slots_[at]);
            return slots_[at];
        }
        std::unique_lock lock(mutex_);
        if (next_ == j) {
            // No helper has taken it yet (they are busy, or the system gives them no core): the
            // calling thread makes it rather than wait, in its slot unless a helper the system
            // stopped is still writing an earlier chunk there.
            ++next_;
            if (busy_[at]) {
                lock.unlock();
                make_(j, *own_);
                return *own_;
            }
            Make_In_Slot(lock, j);
            return slots_[at];
        }
        // A helper is making it: meanwhile the calling thread makes the next chunk no helper
        // has taken, as a helper would, while there is one and a slot for it.
        while (made_[at] != j && Next_Free()) Make_In_Slot(lock, next_++);
        if (made_[at] == j) return slots_[at];
        // A helper the system gives no core for a while is not waited for, the calling thread
        // makes the chunk itself.
        awaited_ = j;
        const bool made = made_cv_.wait_for(lock, Helper_Wait, [&] { return made_[at] == j; });
        awaited_ = -1;
        if (made) return slots_[at];
        lock.unlock();
        make_(j, *own_);
        return *own_;
    }
    // Chunk j is used: its slot may take another.
    void Done(int j) {
        if (threads_.empty()) return;
        bool waiting;
        {
            const std::lock_guard lock(mutex_);
            done_ = j + 1;
            waiting = idle_helpers_ > 0;
        }
        if (waiting) free_cv_.notify_one();
    }

private:
    static constexpr int Helper_Limit = 3;
    static constexpr std::chrono::microseconds Helper_Wait{200};

    // Whether a chunk is left that no thread has taken, with its slot used and free.
    bool Next_Free() const {
        return next_ < total_ && next_ < done_ + slot_count_ && !busy_[static_cast<std::size_t>(next_ % slot_count_)];
    }
    // Makes chunk k into its slot, the lock let go meanwhile.
    void Make_In_Slot(std::unique_lock<std::mutex>& lock, int k) {
        const auto at = static_cast<std::size_t>(k % slot_count_);
        busy_[at] = true;
        lock.unlock();
        make_(k, slots_[at]);
        lock.lock();
        busy_[at] = false;
        made_[at] = k;
    }
    // Takes the next chunk once its slot is used and free, makes it, and so on to the last.
    // Only a thread that waits is woken: on a busy machine every wake-up may cost the thread
    // that gives it its core.
    void Help() {
        std::unique_lock lock(mutex_);
        for (;;) {
            ++idle_helpers_;
            free_cv_.wait(lock, [&] { return stop_ || next_ >= total_ || Next_Free(); });
            --idle_helpers_;
            if (stop_ || next_ >= total_) return;
            const int j = next_++;
            Make_In_Slot(lock, j);
            const bool awaited = awaited_ == j, idle = idle_helpers_ > 0;
            lock.unlock();
            if (awaited) made_cv_.notify_one();
            if (idle) free_cv_.notify_all();
            lock.lock();
        }
    }

    const int total_;
    Make make_;
    int slot_count_;
    std::unique_ptr<Slot[]> slots_;   // left unwritten until a chunk is made into it
    std::unique_ptr<Slot> own_;       // the calling thread's, for a chunk it makes itself
    std::vector<int> made_;           // the chunk each slot holds, made
    std::vector<char> busy_;          // a slot being written
    std::mutex mutex_;
    std::condition_variable made_cv_, free_cv_;
    int next_ = 0, done_ = 0;
    int awaited_ = -1;       // the chunk the calling thread waits for
    int idle_helpers_ = 0;   // helpers waiting for a slot
    bool stop_ = false;
    std::vector<std::jthread> threads_;   // last: joined before the rest goes
};
