#include "core/Workers.h"

#include <algorithm>
#include <system_error>

namespace engine {
namespace {

/// Set while the thread runs a job, whose own batches it runs by itself.
thread_local bool tInJob = false;

} // namespace

Workers& Workers::shared() {
    static Workers workers(std::min(kMostHelpers, std::max(std::thread::hardware_concurrency(), 1U) - 1));
    return workers;
}

Workers::Workers(unsigned helpers) : wanted_(helpers) {}

Workers::~Workers() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_)
        thread.join();
}

void Workers::forEach(size_t count, const Job& job) {
    std::unique_lock batch(batch_, std::defer_lock);
    if (tInJob || count < 2 || wanted_ == 0 || !batch.try_lock()) {
        for (size_t index = 0; index < count; ++index)
            job(index, 0);
        return;
    }
    start();
    {
        const std::lock_guard lock(mutex_);
        job_ = &job;
        count_ = count;
        next_ = 0;
        running_ = static_cast<unsigned>(threads_.size());
        ++generation_;
    }
    wake_.notify_all();
    take(0);
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return running_ == 0; });
    job_ = nullptr;
}

void Workers::start() {
    try {
        while (threads_.size() < wanted_)
            threads_.emplace_back([this, worker = static_cast<unsigned>(threads_.size()) + 1] { serve(worker); });
    } catch (const std::system_error&) {
        // Fewer threads only take longer.
    }
}

void Workers::serve(unsigned worker) {
    unsigned long long seen = 0;
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
            if (stopping_)
                return;
            seen = generation_;
        }
        take(worker);
        const std::lock_guard lock(mutex_);
        if (--running_ == 0)
            done_.notify_one();
    }
}

void Workers::take(unsigned worker) {
    tInJob = true;
    for (size_t index = next_++; index < count_; index = next_++)
        (*job_)(index, worker);
    tInJob = false;
}

} // namespace engine
