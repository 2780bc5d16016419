/*
 * Checks that a Workers pool runs each job of a batch once, and on which threads. forEach() takes
 * part in the work and returns when the batch is finished, while start() hands back a Batch that
 * helpers work on until somebody waits for it, hurries it or drops it. Job counts are atomic, and
 * sleeps inside jobs give other threads time to join in. What a job captures has to outlive its
 * batch, so the tests declare it first.
 */
#include "core/Workers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <set>

using namespace engine;

namespace {

/// Runs a batch and gives how often each index ran and which threads ran them.
struct Batch {
    std::vector<std::atomic<int>> runs;
    // Guards the two sets, which jobs on several threads fill at once; the counters in runs need
    // no lock.
    std::mutex mutex;
    std::set<unsigned> workers;
    std::set<std::thread::id> threads;

    explicit Batch(size_t count) : runs(count) {}

    // Counts add up over calls, so a Batch is good for one run if eachRanOnce() is to hold.
    void run(Workers& pool, const std::function<void()>& inside = {}) {
        pool.forEach(runs.size(), [&](size_t index, unsigned worker) {
            ++runs[index];
            if (inside)
                inside();
            // Long enough for the helpers to take some.
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            const std::lock_guard lock(mutex);
            workers.insert(worker);
            threads.insert(std::this_thread::get_id());
        });
    }

    bool eachRanOnce() const {
        return std::ranges::all_of(runs, [](const std::atomic<int>& count) { return count == 1; });
    }
};

} // namespace

TEST(Workers, EveryJobRunsOnceOnTheHelpersAndTheCallerWithANumberForEachThread) {
    Workers pool(3);
    for (int round = 0; round < 3; ++round) {
        Batch batch(64);
        batch.run(pool);
        EXPECT_TRUE(batch.eachRanOnce());
        EXPECT_GT(batch.threads.size(), 1U);
        // Equal sizes mean that no two threads shared a number and no thread had two.
        EXPECT_EQ(batch.workers.size(), batch.threads.size());
        // The caller is worker 0 and the helpers follow, so a pool of 3 gives numbers from 0 to 3.
        EXPECT_LE(*batch.workers.rbegin(), pool.helpers());
        EXPECT_TRUE(batch.workers.contains(0));
    }
}

TEST(Workers, ABatchFromWithinAJobOrBesideAnotherRunsOnItsOwnThread) {
    Workers pool(2);
    Batch outer(8);
    std::atomic<bool> innerRanAlone = true;
    outer.run(pool, [&] {
        Batch inner(4);
        inner.run(pool);
        // Jobs on several threads may get here together; they store nothing but false, so their
        // order does not matter.
        if (!inner.eachRanOnce() || inner.threads != std::set{std::this_thread::get_id()})
            innerRanAlone = false;
    });
    EXPECT_TRUE(outer.eachRanOnce());
    EXPECT_TRUE(innerRanAlone);

    Batch first(200);
    Batch second(200);
    auto other = std::async(std::launch::async, [&] { second.run(pool); });
    first.run(pool);
    // Waits for the other thread, so that the counts of the second batch are final before they are
    // read.
    other.get();
    EXPECT_TRUE(first.eachRanOnce());
    EXPECT_TRUE(second.eachRanOnce());

    Workers alone(0);
    Batch single(5);
    single.run(alone);
    EXPECT_TRUE(single.eachRanOnce());
    EXPECT_EQ(single.workers, std::set<unsigned>{0});
}

TEST(Workers, ABackgroundBatchRunsOnTheHelpersAndTheWaiterTakesWhatIsLeft) {
    // Helpers run it while nobody waits.
    Workers pool(2);
    Batch background(16);
    std::atomic<int> ran = 0;
    const std::unique_ptr<Workers::Batch> started = pool.start(background.runs.size(), [&](size_t index, unsigned) {
        ++background.runs[index];
        ++ran;
    });
    while (!started->isDone())
        std::this_thread::yield();
    EXPECT_EQ(ran, 16);
    started->wait();
    // A second wait on a finished batch must return too, and run nothing again.
    started->wait();
    EXPECT_TRUE(background.eachRanOnce());

    // With no helpers nothing runs until the wait, and then everything on the waiting thread, as worker 0.
    Workers alone(0);
    Batch waited(6);
    // Needs no lock, as the waiting thread is the one that runs these jobs.
    std::set<unsigned> workers;
    const std::unique_ptr<Workers::Batch> later = alone.start(waited.runs.size(), [&](size_t index, unsigned worker) {
        ++waited.runs[index];
        workers.insert(worker);
    });
    EXPECT_FALSE(later->isDone());
    EXPECT_EQ(std::ranges::count(waited.runs, 1, [](const std::atomic<int>& count) { return count.load(); }), 0);
    later->wait();
    EXPECT_TRUE(waited.eachRanOnce());
    EXPECT_EQ(workers, std::set<unsigned>{0});
}

TEST(Workers, HelpersLeaveABatchThatNobodyWaitsForForOneThatSomebodyDoes) {
    Workers pool(3);
    constexpr size_t kLong = 2000;
    std::atomic<size_t> longRan = 0;
    std::unique_ptr<Workers::Batch> slow = pool.start(kLong, [&](size_t, unsigned) {
        ++longRan;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    Batch waited(64);
    waited.run(pool);
    EXPECT_TRUE(waited.eachRanOnce());
    // The slow batch has occupied the helpers, so a second thread here means that one left it
    // between two jobs.
    EXPECT_GT(waited.threads.size(), 1U);

    // Dropped unwaited: what had not begun never runs, and what was running has ended.
    slow.reset();
    // Read after the reset, which has waited for the running jobs, so the count must not move any
    // more.
    const size_t ranBeforeDrop = longRan;
    EXPECT_LT(ranBeforeDrop, kLong);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(longRan, ranBeforeDrop);
}

TEST(Workers, HelpersTakeAHurriedBatchBeforeAnOlderOneThatNobodyWaitsFor) {
    Workers pool(2);
    constexpr size_t kLong = 2000;
    std::atomic<size_t> longRan = 0;
    const std::unique_ptr<Workers::Batch> slow = pool.start(kLong, [&](size_t, unsigned) {
        ++longRan;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    Batch hurried(8);
    const std::unique_ptr<Workers::Batch> quick = pool.start(hurried.runs.size(), [&](size_t index, unsigned worker) {
        ++hurried.runs[index];
        const std::lock_guard lock(hurried.mutex);
        hurried.workers.insert(worker);
    });
    quick->hurry();
    // Nobody waits for it, so only the helpers can run it.
    for (int poll = 0; poll < 1000 && !quick->isDone(); ++poll)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(quick->isDone());
    EXPECT_TRUE(hurried.eachRanOnce());
    // Number 0 belongs to a waiting thread, and there is none.
    EXPECT_FALSE(hurried.workers.contains(0));
    // Had the helpers finished the older batch first, this would be 2000.
    EXPECT_LT(longRan, kLong / 2);
}

TEST(Workers, ABatchOutlivesTheWorkersAndIsFinishedByItsWaiter) {
    Batch left(40);
    std::unique_ptr<Workers::Batch> started;
    {
        Workers pool(2);
        started = pool.start(left.runs.size(), [&](size_t index, unsigned) {
            ++left.runs[index];
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        });
    }
    // The pool is gone, so this thread runs whatever the helpers had not taken.
    started->wait();
    EXPECT_TRUE(left.eachRanOnce());
}

// Helpers that found the batch before its last job was taken may reach it after the wait; it is done all the same.
TEST(Workers, ABatchIsDoneOnceItsWaitReturns) {
    Workers pool(3);
    // The helpers reach a finished batch late in few rounds, so it takes many to meet that case.
    for (int round = 0; round < 20000; ++round) {
        std::atomic<int> ran = 0;
        const std::unique_ptr<Workers::Batch> batch = pool.start(2, [&](size_t, unsigned) { ++ran; });
        batch->wait();
        ASSERT_TRUE(batch->isDone()) << "round " << round;
        ASSERT_EQ(ran, 2);
    }
}
