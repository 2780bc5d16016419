// The pool of message buffers: freed blocks are kept for reuse in sixteen size classes, up to a limit.
#pragma once

#include "foundation/base/Thread.h"

#include <array>
#include <cstdint>
#include <memory>

class c_mem_pool;

struct ReturnToPool {
    c_mem_pool* pool = nullptr;
    void operator()(void* memory) const;
};

/// Pool memory that returns by itself. The pool must outlive it.
template <class T>
using Pooled = std::unique_ptr<T, ReturnToPool>;

/// Safe on any thread.
class c_mem_pool {
public:
    static constexpr size_t kMaxRequest = 0xBFFFFF;
    static constexpr size_t kCacheLimit = 16 << 20;
    /// The class of a request above 1 MiB, which gets its exact size and is never cached.
    static constexpr int kNoClass = -1;

    struct Statistics {
        size_t freshAllocations = 0;
        size_t collections = 0;
        size_t cachedBytes = 0;
    };

    ~c_mem_pool();

    /// Null above kMaxRequest.
    void* alloc(size_t size);
    void dealloc(void* memory);

    template <class T>
    Pooled<T> take(size_t size) {
        return Pooled<T>(static_cast<T*>(alloc(size)), {this});
    }

    /// The smallest class that holds a request, and the size of its blocks.
    static int _size2idx(size_t size, size_t& capacity);

    Statistics statistics() const;

private:
    static constexpr int kClassCount = 16;
    static constexpr size_t kSmallestBlock = 32;

    /// Stands in front of the memory handed out.
    struct Block;

    /// The head is the block returned last.
    struct FreeList {
        Block* head = nullptr;
        Block* tail = nullptr;
    };

    Block* takeCached(int sizeClass);
    bool cache(Block* block);
    void unlink(Block* block);
    /// Frees blocks reused fewer than `useThreshold` times, large and old ones first, until `targetBytes` are free.
    void _gc(size_t targetBytes, uint32_t useThreshold);

    mutable c_mutex mutex_;
    std::array<FreeList, kClassCount> freeLists_;
    Statistics statistics_;
};
