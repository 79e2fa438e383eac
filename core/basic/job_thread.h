// A thread of its own that runs one job at a time behind its caller: the caller hands a job over
// and goes on; handing the next one over, and Wait, first wait for the job under way to end. The
// thread starts with the first job, and ends after its job when the object goes.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

namespace basic {

class Job_Thread {
public:
    Job_Thread() = default;
    ~Job_Thread() {
        {
            const std::lock_guard lock(mutex_);
            stop_ = true;
        }
        changed_.notify_all();
        if (thread_.joinable()) thread_.join();
    }
    Job_Thread(const Job_Thread&) = delete;
    Job_Thread& operator=(const Job_Thread&) = delete;

    void Wait() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return !pending_; });
    }
    // `job` must not throw.
    void Hand_Over(std::function<void()> job) {
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [this] { return !pending_; });
            job_ = std::move(job);
            pending_ = true;
            if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
        }
        changed_.notify_all();
    }

private:
    void Run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            changed_.wait(lock, [this] { return pending_ || stop_; });
            if (!pending_) return;
            lock.unlock();
            job_();
            lock.lock();
            job_ = nullptr;
            pending_ = false;
            changed_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::function<void()> job_;
    bool pending_ = false, stop_ = false;
    std::thread thread_;
};

}  // namespace basic
