// Turns the server's LZO blocks into messages, and messages into blocks.
#pragma once

#include "core/Bytes.h"
#include "foundation/net/MemPool.h"
#include "foundation/net/MessageId.h"

#include <list>

using PooledMessage = Pooled<s_net_cmd>;
using MessageList = std::list<PooledMessage>;

/// A copy of a message's bytes in pool memory; null if the pool refuses their size.
PooledMessage copyMessage(c_mem_pool& pool, engine::ByteView message);

inline engine::ByteView bytesOfMessage(const s_net_cmd* message) {
    return {reinterpret_cast<const uint8_t*>(message), message->size};
}

class c_cmd_adapter {
public:
    /// Prepares the compression library; call it before anything else here.
    static bool initialize();

    explicit c_cmd_adapter(c_mem_pool* pool) : pool_(pool) {}

    /// Appends a block's messages to the list. A block that does not decompress within `plainLength` is dropped, and so
    /// is everything from the first message whose size cannot be right.
    void unpack(engine::ByteView compressed, uint32_t plainLength, MessageList& messages);

    /// Compresses one message, or several back to back; `output` is null on failure. One thread at a time.
    void pack(engine::ByteView messages, uint32_t& length, Pooled<uint8_t>& output);

private:
    void split(engine::ByteView plain, MessageList& messages);

    c_mem_pool* pool_;
    engine::Bytes workMemory_;
};
