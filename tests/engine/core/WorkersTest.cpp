#include "core/Workers.h"

#include <gtest/gtest.h>

#include <future>
#include <set>

using namespace engine;

namespace {

/// Runs a batch and gives how often each index ran and which threads ran them.
struct Batch {
    std::vector<std::atomic<int>> runs;
    std::mutex mutex;
    std::set<unsigned> workers;
    std::set<std::thread::id> threads;

    explicit Batch(size_t count) : runs(count) {}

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
        EXPECT_EQ(batch.workers.size(), batch.threads.size());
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
        if (!inner.eachRanOnce() || inner.threads != std::set{std::this_thread::get_id()})
            innerRanAlone = false;
    });
    EXPECT_TRUE(outer.eachRanOnce());
    EXPECT_TRUE(innerRanAlone);

    Batch first(200);
    Batch second(200);
    auto other = std::async(std::launch::async, [&] { second.run(pool); });
    first.run(pool);
    other.get();
    EXPECT_TRUE(first.eachRanOnce());
    EXPECT_TRUE(second.eachRanOnce());

    Workers alone(0);
    Batch single(5);
    single.run(alone);
    EXPECT_TRUE(single.eachRanOnce());
    EXPECT_EQ(single.workers, std::set<unsigned>{0});
}
