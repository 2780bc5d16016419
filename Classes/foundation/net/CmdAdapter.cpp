/*
 * Converts between LZO blocks and separate messages held in pool memory. unpack decompresses a
 * block into a temporary buffer, and split cuts it up by the size in each message's header. pack
 * compresses without looking at message borders.
 */
#include "foundation/net/CmdAdapter.h"

#include "core/Log.h"

#include <lzo/lzo1x.h>

#include <cstring>

namespace {

/// What the compressor can make of data that does not compress.
size_t worstCompressedSize(size_t size) {
    // For 1600 bytes this reserves 1600 + 100 + 64 + 3 = 1767; the compressor itself checks no
    // output limit.
    return size + size / 16 + 64 + 3;
}

} // namespace

PooledMessage copyMessage(c_mem_pool& pool, engine::ByteView message) {
    auto copy = pool.take<s_net_cmd>(message.size());
    if (copy)
        std::memcpy(copy.get(), message.data(), message.size());
    return copy;
}

bool c_cmd_adapter::initialize() {
    return lzo_init() == LZO_E_OK;
}

void c_cmd_adapter::unpack(engine::ByteView compressed, uint32_t plainLength, MessageList& messages) {
    const auto plain = pool_->take<uint8_t>(plainLength);
    // Goes in as the room available and comes out as the bytes written. A block that yields less
    // than announced is still accepted.
    lzo_uint produced = plainLength;
    if (plain &&
        lzo1x_decompress_safe(compressed.data(), compressed.size(), plain.get(), &produced, nullptr) == LZO_E_OK)
        split({plain.get(), produced}, messages);
    else
        engine::logError("dropped a block of {} bytes that does not decompress into {}", compressed.size(),
                         plainLength);
}

void c_cmd_adapter::split(engine::ByteView plain, MessageList& messages) {
    while (plain.size() >= sizeof(s_net_cmd)) {
        s_net_cmd header;
        // Copied out because a message can start at any byte of the block, aligned or not.
        std::memcpy(&header, plain.data(), sizeof header);
        // A size of 0 would keep the loop on the same spot forever, and one beyond the rest would
        // read past the block.
        if (header.size < sizeof header || header.size > plain.size())
            break;
        if (PooledMessage message = copyMessage(*pool_, plain.first(header.size)))
            messages.push_back(std::move(message));
        // Moves on even when the pool refused the copy, so only that message is lost.
        plain = plain.subspan(header.size);
    }
    if (!plain.empty())
        engine::logError("dropped the last {} bytes of a block: they are no whole message", plain.size());
}

void c_cmd_adapter::pack(engine::ByteView messages, uint32_t& length, Pooled<uint8_t>& output) {
    workMemory_.resize(LZO1X_1_MEM_COMPRESS);
    output = pool_->take<uint8_t>(worstCompressedSize(messages.size()));
    lzo_uint produced = 0;
    if (output &&
        lzo1x_1_compress(messages.data(), messages.size(), output.get(), &produced, workMemory_.data()) != LZO_E_OK)
        output.reset();
    length = output ? static_cast<uint32_t>(produced) : 0;
}
