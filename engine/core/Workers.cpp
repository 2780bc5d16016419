#include "core/Workers.h"

#include <algorithm>
#include <system_error>
#include <utility>

namespace engine {
namespace {

/// Set while the thread runs a job, whose own batches it runs by itself.
thread_local bool tInJob = false;

} // namespace

/// What a batch's handle, the queue and the threads running its jobs share, so that it outlives whichever lets go
/// last. It knows nothing of the workers, which may end before it.
struct Workers::Shared {
    Shared(size_t count, Job job, std::shared_ptr<std::atomic<unsigned>> waiting)
        : job(std::move(job)), count(count), waiting(std::move(waiting)) {}

    const Job job;
    const size_t count;
    /// The next index to take; beyond `count` once all are taken.
    std::atomic<size_t> next = 0;
    /// Jobs that have run. A helper that found the batch before its last job was taken may still come to it after
    /// every job has run, and finds nothing to take, so `running` alone does not tell that the batch is done.
    std::atomic<size_t> ran = 0;
    /// Whether a thread waits for the batch, so that helpers take its jobs first.
    std::atomic<bool> waited = false;
    /// The workers' count of queued batches that are waited for; null for a batch that no helper takes.
    const std::shared_ptr<std::atomic<unsigned>> waiting;

    std::mutex mutex;
    std::condition_variable finished;
    /// Threads taking jobs of the batch.
    unsigned running = 0;
    /// Whether a waiting thread has taken its part, which only one does, as worker 0.
    bool taken = false;

    bool allTaken() const { return next.load() >= count; }

    void hurry() {
        if (waiting && !allTaken() && !waited.exchange(true))
            ++*waiting;
    }

    /// Once every job is taken, helpers in other batches need no longer give way to this one.
    void stopHurrying() {
        if (waiting && waited.exchange(false))
            --*waiting;
    }

    /// Runs jobs until none is left, or, for a helper, until `leave` says that another batch needs it more.
    template <class Leave>
    void take(unsigned worker, Leave leave) {
        {
            const std::lock_guard lock(mutex);
            ++running;
        }
        const bool outer = std::exchange(tInJob, true);
        for (size_t index = next++; index < count; index = next++) {
            job(index, worker);
            ++ran;
            if (leave())
                break;
        }
        tInJob = outer;
        if (allTaken())
            stopHurrying();
        const std::lock_guard lock(mutex);
        if (--running == 0 && allTaken())
            finished.notify_all();
    }

    void wait() {
        std::unique_lock lock(mutex);
        if (!std::exchange(taken, true)) {
            if (waiting && !waited.exchange(true))
                ++*waiting;
            lock.unlock();
            take(0, [] { return false; });
            lock.lock();
        }
        finished.wait(lock, [&] { return running == 0 && allTaken(); });
    }

    void cancel() {
        // Whatever is taken from now on lies beyond the end; what was taken before is running.
        next = count;
        std::unique_lock lock(mutex);
        finished.wait(lock, [&] { return running == 0; });
        stopHurrying();
    }
};

Workers& Workers::shared() {
    static Workers workers(std::min(kMostHelpers, std::max(std::thread::hardware_concurrency(), 1U) - 1));
    return workers;
}

Workers::Workers(unsigned helpers) : wanted_(helpers), waiting_(std::make_shared<std::atomic<unsigned>>(0)) {}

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
    if (tInJob || count < 2 || wanted_ == 0) {
        for (size_t index = 0; index < count; ++index)
            job(index, 0);
        return;
    }
    // Waited for from the start, so that no helper leaves it for another.
    const std::shared_ptr<Shared> batch = queue(count, job, true);
    batch->wait();
}

std::unique_ptr<Workers::Batch> Workers::start(size_t count, Job job) {
    if (tInJob || wanted_ == 0 || count == 0)
        return std::make_unique<Batch>(std::make_shared<Shared>(count, std::move(job), nullptr));
    return std::make_unique<Batch>(queue(count, std::move(job), false));
}

std::shared_ptr<Workers::Shared> Workers::queue(size_t count, Job job, bool waited) {
    auto batch = std::make_shared<Shared>(count, std::move(job), waiting_);
    if (waited) {
        batch->waited = true;
        ++*waiting_;
    }
    {
        const std::lock_guard lock(mutex_);
        launch();
        queue_.push_back(batch);
    }
    wake_.notify_all();
    return batch;
}

void Workers::launch() {
    try {
        while (threads_.size() < wanted_)
            threads_.emplace_back([this, worker = static_cast<unsigned>(threads_.size()) + 1] { serve(worker); });
    } catch (const std::system_error&) {
        // Fewer threads only take longer.
    }
}

std::shared_ptr<Workers::Shared> Workers::nextBatch() {
    std::erase_if(queue_, [](const std::shared_ptr<Shared>& batch) { return batch->allTaken(); });
    if (queue_.empty())
        return nullptr;
    const auto waited = std::ranges::find_if(queue_, [](const auto& batch) { return batch->waited.load(); });
    return waited != queue_.end() ? *waited : queue_.front();
}

void Workers::serve(unsigned worker) {
    for (;;) {
        std::shared_ptr<Shared> batch;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || (batch = nextBatch()); });
            if (stopping_)
                return;
        }
        // A batch that nobody waits for yet gives way, between two jobs, to one that somebody does.
        batch->take(worker, [&] { return stopping_.load() || (!batch->waited && *waiting_ > 0); });
    }
}

Workers::Batch::Batch(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {}

Workers::Batch::~Batch() {
    shared_->cancel();
}

void Workers::Batch::wait() {
    shared_->wait();
}

void Workers::Batch::hurry() {
    shared_->hurry();
}

bool Workers::Batch::isDone() const {
    return shared_->ran.load() == shared_->count;
}

} // namespace engine
