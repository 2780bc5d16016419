/*
 * Hands out memory in size classes and keeps returned blocks for reuse, up to a limit on the
 * cached bytes. A header in front of each block records its class, so dealloc needs only the
 * pointer. Each class has a doubly linked list, newest block at the head; one mutex guards the
 * lists and the statistics.
 */
#include "foundation/net/MemPool.h"

#include <cstdlib>
#include <ranges>
#include <utility>

// The alignment makes the header's size a multiple of the strictest ordinary alignment, so the
// memory right behind it suits any ordinary type.
struct alignas(std::max_align_t) c_mem_pool::Block {
    Block* next = nullptr;
    Block* previous = nullptr;
    int32_t sizeClass = kNoClass;
    uint32_t capacity = 0;
    /// How often the block was handed out again from the cache.
    uint32_t useCount = 0;
};

void ReturnToPool::operator()(void* memory) const {
    pool->dealloc(memory);
}

c_mem_pool::~c_mem_pool() {
    // Only cached blocks are freed here. Blocks still lent out must come back earlier, as their
    // return goes through this pool.
    for (int sizeClass = 0; sizeClass < kClassCount; ++sizeClass) {
        while (Block* block = takeCached(sizeClass))
            std::free(block);
    }
}

// Each class is twice as large as the one before, so a request one byte over the smallest block
// gets a block of double that size. Larger requests than the last class keep their exact size and
// are never cached.
int c_mem_pool::_size2idx(size_t size, size_t& capacity) {
    for (int sizeClass = 0; sizeClass < kClassCount; ++sizeClass) {
        capacity = kSmallestBlock << sizeClass;
        if (size <= capacity)
            return sizeClass;
    }
    capacity = size;
    return kNoClass;
}

void* c_mem_pool::alloc(size_t size) {
    if (size > kMaxRequest)
        return nullptr;
    size_t capacity = 0;
    const int sizeClass = _size2idx(size, capacity);
    {
        // The lock ends before malloc, so a slow allocation does not hold up other threads.
        const std::lock_guard lock(mutex_);
        if (Block* block = takeCached(sizeClass))
            return block + 1;
        ++statistics_.freshAllocations;
    }
    auto* block = static_cast<Block*>(std::malloc(sizeof(Block) + capacity));
    if (!block)
        return nullptr;
    return std::construct_at(block, Block{.sizeClass = sizeClass, .capacity = static_cast<uint32_t>(capacity)}) + 1;
}

void c_mem_pool::dealloc(void* memory) {
    if (!memory)
        return;
    // Steps back to the header, so the pointer must be exactly one that alloc returned.
    Block* block = static_cast<Block*>(memory) - 1;
    if (block->sizeClass == kNoClass || !cache(block))
        std::free(block);
}

c_mem_pool::Statistics c_mem_pool::statistics() const {
    const std::lock_guard lock(mutex_);
    return statistics_;
}

c_mem_pool::Block* c_mem_pool::takeCached(int sizeClass) {
    Block* block = sizeClass == kNoClass ? nullptr : freeLists_[sizeClass].head;
    if (block) {
        unlink(block);
        ++block->useCount;
    }
    return block;
}

bool c_mem_pool::cache(Block* block) {
    const std::lock_guard lock(mutex_);
    const auto fits = [&] { return statistics_.cachedBytes + block->capacity <= kCacheLimit; };
    // Room is made only for a block that has proved useful by being reused. One of 4096 bytes
    // reused 5 times asks for 8192 bytes from blocks reused fewer than 5 times; one never reused
    // is simply freed when the cache is full.
    if (!fits() && block->useCount != 0)
        _gc(2 * block->capacity, block->useCount);
    if (!fits())
        return false;

    FreeList& list = freeLists_[block->sizeClass];
    block->previous = nullptr;
    block->next = list.head;
    (list.head ? list.head->previous : list.tail) = block;
    list.head = block;
    statistics_.cachedBytes += block->capacity;
    return true;
}

// A missing neighbour means that the block is at an end of the list, so the head or tail moves
// instead. The block's own links stay as they were.
void c_mem_pool::unlink(Block* block) {
    FreeList& list = freeLists_[block->sizeClass];
    (block->previous ? block->previous->next : list.head) = block->next;
    (block->next ? block->next->previous : list.tail) = block->previous;
    statistics_.cachedBytes -= block->capacity;
}

// Runs under the lock that cache holds. It goes from the largest class down and from the oldest
// block up, and may free less than the target, so the caller checks the room again.
void c_mem_pool::_gc(size_t targetBytes, uint32_t useThreshold) {
    ++statistics_.collections;
    size_t freed = 0;
    for (const FreeList& list : freeLists_ | std::views::reverse) {
        for (Block* older = list.tail; older && freed < targetBytes;) {
            // The next candidate is read first, because the block may be freed below.
            Block* block = std::exchange(older, older->previous);
            if (block->useCount < useThreshold) {
                freed += block->capacity;
                unlink(block);
                std::free(block);
            }
        }
    }
}
