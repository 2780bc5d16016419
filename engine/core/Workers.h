// A few threads kept for the whole run, which share out a batch of like jobs with the thread that hands it over, for
// work that splits into parts that need nothing of each other (inflating a picture's strips, making glyphs).
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class Workers {
public:
    /// The calling thread and at most this many besides work on a batch.
    static constexpr unsigned kMostHelpers = 3;

    /// A job's number in its batch, and which thread runs it: 0 for the calling thread itself, 1 to `helpers()` for
    /// the others, so that a job can keep what it needs for each thread.
    using Job = std::function<void(size_t index, unsigned worker)>;

    static Workers& shared();

    explicit Workers(unsigned helpers);
    ~Workers();
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    /// The threads that may help, which start with the first batch that needs them.
    unsigned helpers() const { return wanted_; }

    /// Runs `job` for every index below `count` and returns once all have run. While another batch runs, or from
    /// within a job, the calling thread runs them all itself.
    void forEach(size_t count, const Job& job);

private:
    void start();
    void serve(unsigned worker);
    void take(unsigned worker);

    const unsigned wanted_;
    std::mutex batch_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    const Job* job_ = nullptr;
    size_t count_ = 0;
    std::atomic<size_t> next_ = 0;
    unsigned running_ = 0;
    unsigned long long generation_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

} // namespace engine
