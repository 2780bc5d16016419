/*
 * Pins down how c_mem_pool sorts requests into size classes, keeps returned blocks for reuse and
 * evicts when its cache is full. Blocks move between alloc or take and dealloc, and the statistics
 * tell a fresh allocation from a reused one. The eviction tests depend on the exact order of
 * calls, because each return changes both the cache size and which block is lent next.
 */
#include "foundation/net/MemPool.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

constexpr size_t kMebibyte = 1 << 20;

TEST(MemPool, RoundsRequestsUpToTheirClass) {
    // Class n holds 32 << n bytes, so 33 goes to class 1 with 64 bytes and 1 MiB to class 15.
    // Beyond that the class is -1 and the capacity stays as requested.
    const std::tuple<size_t, int, size_t> cases[] = {
        {0, 0, 32}, {32, 0, 32}, {33, 1, 64}, {kMebibyte, 15, kMebibyte}, {kMebibyte + 1, -1, kMebibyte + 1}};
    for (const auto& [size, sizeClass, expectedCapacity] : cases) {
        size_t capacity = 0;
        EXPECT_EQ(c_mem_pool::_size2idx(size, capacity), sizeClass) << size;
        EXPECT_EQ(capacity, expectedCapacity) << size;
    }
    c_mem_pool pool;
    // Requests are refused from 12582912 bytes (12 MiB) on. One byte less is served, but the block
    // has no class and is not cached on its return.
    EXPECT_EQ(pool.alloc(12582912), nullptr);
    EXPECT_TRUE(pool.take<char>(12582911));
    EXPECT_EQ(pool.statistics().cachedBytes, 0u);
}

TEST(MemPool, ReusesTheBlockThatWasReturnedLast) {
    c_mem_pool pool;
    // Requests of 40, 64 and 50 bytes share the 64-byte class, so either block can serve the later
    // ones.
    void* first = pool.alloc(40);
    void* second = pool.alloc(64);
    pool.dealloc(first);
    pool.dealloc(second);
    const auto again = pool.take<char>(50);
    EXPECT_EQ(again.get(), second);
    // The block held by again is still lent out, so the next one in last-in, first-out order is
    // due.
    EXPECT_EQ(pool.take<char>(50).get(), first);
    EXPECT_EQ(pool.statistics().freshAllocations, 2u);
}

TEST(MemPool, OnlyAReusedBlockEvictsFromAFullCache) {
    c_mem_pool pool;
    // Returning the block and taking it again marks it as reused, unlike the 17 fresh ones below.
    pool.dealloc(pool.alloc(kMebibyte));
    void* reused = pool.alloc(kMebibyte);
    std::vector<Pooled<char>> fresh(17);
    for (auto& block : fresh)
        block = pool.take<char>(kMebibyte);
    // Sixteen of the 17 blocks fill the cache; the last is let go without a collection.
    fresh.clear();
    EXPECT_EQ(pool.statistics().cachedBytes, 16 * kMebibyte);
    EXPECT_EQ(pool.statistics().collections, 0u);

    // Two cached blocks make way for this one: 16 - 2 + 1 = 15 MiB.
    pool.dealloc(reused);
    EXPECT_EQ(pool.statistics().cachedBytes, 15 * kMebibyte);
    EXPECT_EQ(pool.take<char>(kMebibyte).get(), reused);
}

TEST(MemPool, EvictionSparesTheMoreReusedAndStartsWithTheLargest) {
    c_mem_pool pool;
    // Each round gets the same block back, as it is the last one returned to its class. The block
    // ends up lent out, so its reuse count is set before the cache is filled.
    const auto reused = [&pool](size_t size, int times) {
        void* block = pool.alloc(size);
        for (int time = 0; time < times; ++time) {
            pool.dealloc(block);
            block = pool.alloc(size);
        }
        return block;
    };
    void* small[] = {pool.alloc(kMebibyte / 2), pool.alloc(kMebibyte / 2)};
    void* twiceReused = reused(kMebibyte, 2);
    void* onceReused = reused(kMebibyte, 1);
    std::vector<void*> large(13);
    std::ranges::generate(large, [&pool] { return pool.alloc(kMebibyte); });
    void* returning = reused(kMebibyte / 2, 2);
    // Oldest first, so that age alone would pick the small blocks and then the twice reused one.
    for (void* block : small)
        pool.dealloc(block);
    pool.dealloc(twiceReused);
    pool.dealloc(onceReused);
    for (void* block : large)
        pool.dealloc(block);
    // Two halves, the two reused blocks and 13 large ones: 1 + 2 + 13 = 16 MiB.
    ASSERT_EQ(pool.statistics().cachedBytes, 16 * kMebibyte);
    const size_t freshAllocations = pool.statistics().freshAllocations;

    pool.dealloc(returning);
    EXPECT_EQ(pool.statistics().collections, 1u);
    // One block of 1 MiB went and half a MiB came: 16 - 1 + 0.5.
    EXPECT_EQ(pool.statistics().cachedBytes, 15 * kMebibyte + kMebibyte / 2);
    // Holding each block keeps it from being lent again, so the 17 takes below empty the cache. No
    // fresh allocation among them means that both small blocks survived.
    std::vector<Pooled<char>> taken;
    for (int count = 0; count < 3; ++count)
        taken.push_back(pool.take<char>(kMebibyte / 2));
    for (int count = 0; count < 14; ++count)
        taken.push_back(pool.take<char>(kMebibyte));
    EXPECT_EQ(taken.front().get(), returning);
    // Of the large blocks, the twice reused one was returned first and so comes out last.
    EXPECT_EQ(taken.back().get(), twiceReused);
    EXPECT_EQ(pool.statistics().freshAllocations, freshAllocations);
    EXPECT_EQ(pool.statistics().cachedBytes, 0u);
}

TEST(MemPool, NeverLendsOneBlockToTwoThreads) {
    c_mem_pool pool;
    // Declared after the pool, so the threads are joined before it is destroyed.
    std::vector<std::jthread> threads;
    for (int mark = 0; mark < 3; ++mark) {
        threads.emplace_back([&pool, mark] {
            for (int round = 0; round < 5000; ++round) {
                const auto block = pool.take<int>(sizeof(int));
                *block = mark;
                // This churns the same size class while block is held. Were block lent twice,
                // another thread's mark could show up in it.
                pool.dealloc(pool.alloc(sizeof(int)));
                ASSERT_EQ(*block, mark);
            }
        });
    }
}

} // namespace
