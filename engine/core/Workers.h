// A few threads kept for the whole run, which share out batches of like jobs with the threads that wait for them, for
// work that splits into parts that need nothing of each other (inflating a picture's strips, making glyphs).
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class Workers {
public:
    /// The waiting thread and at most this many besides work on a batch.
    static constexpr unsigned kMostHelpers = 3;

    /// A job's number in its batch, and which thread runs it: 0 for the thread that waits for the batch, 1 to
    /// `helpers()` for the others, so that a job can keep what it needs for each thread.
    using Job = std::function<void(size_t index, unsigned worker)>;

    class Batch;

    static Workers& shared();

    explicit Workers(unsigned helpers);
    /// Lets the helpers finish the jobs they are running. Batches left unfinished are finished by whoever waits for
    /// them.
    ~Workers();
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    /// The threads that may help, which start with the first batch that needs them.
    unsigned helpers() const { return wanted_; }

    /// Runs `job` for every index below `count` and returns once all have run, the calling thread taking part. From
    /// within a job the calling thread runs them all itself.
    void forEach(size_t count, const Job& job);

    /// Hands `job` for every index below `count` to the helpers and returns at once: the jobs run in the background
    /// until the batch is waited for, and then on the waiting thread too. Helpers take the jobs that a thread waits
    /// for before those that nobody waits for yet. From within a job, or with no helpers, nothing runs until the wait.
    std::unique_ptr<Batch> start(size_t count, Job job);

private:
    struct Shared;

    /// A batch in the queue; one that its caller waits for at once counts as waited for from the start.
    std::shared_ptr<Shared> queue(size_t count, Job job, bool waited);
    void launch();
    void serve(unsigned worker);
    /// The batch whose jobs a helper should take next, waited for ones first; null when none has any left.
    std::shared_ptr<Shared> nextBatch();

    const unsigned wanted_;
    std::mutex mutex_;
    std::condition_variable wake_;
    /// Batches that may still have jobs not begun, oldest first.
    std::deque<std::shared_ptr<Shared>> queue_;
    /// Queued batches that a thread waits for, shared with them.
    const std::shared_ptr<std::atomic<unsigned>> waiting_;
    std::atomic<bool> stopping_ = false;
    std::vector<std::thread> threads_;

    friend class Batch;
};

/// A batch handed over by Workers::start(). Dropping it unwaited skips the jobs not begun and waits for those running,
/// so that nothing a job uses is freed under it.
class Workers::Batch {
public:
    explicit Batch(std::shared_ptr<Shared> shared);
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

    /// Runs on the calling thread the jobs that no helper has begun and returns once every job has run. Waiting again
    /// returns at once.
    void wait();
    /// Has the helpers take the jobs that they have not begun before those of batches that nobody waits for, as they
    /// would if a thread waited for it, while the calling thread goes on.
    void hurry();
    /// Whether every job has run.
    bool isDone() const;

private:
    std::shared_ptr<Shared> shared_;
};

} // namespace engine
