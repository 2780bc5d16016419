/*
 * Cuts the byte stream into frames and writes frames to it. Receiving reads a length, takes a
 * buffer of that length from the pool and lets receiveExactly() fill it, so a frame counts only
 * once it is complete. closing_ links the two sides: beginClosing() sets it from another thread,
 * the receive loop notices it between waits, and receive() then reports Ok so that a wanted end is
 * not taken for a lost connection. open() clears it, and has to come before connect().
 */
#include "foundation/net/TcpSocket.h"

#include "core/Log.h"
#include "foundation/base/FileHandle.h"

#include <arpa/inet.h>

namespace {

constexpr int kConnectWaits = 64;

SocketResult refuseFrame(uint32_t length) {
    engine::logError("cannot receive a frame of {} bytes; ending the connection", length);
    return SocketResult::Error;
}

} // namespace

bool c_tcp_socket::open() {
    if (!openStream())
        return false;
    closing_ = false;
    // Small messages leave at once instead of waiting to be joined with later ones.
    set_nagle(false);
    set_reuse(true);
    disableLinger();
    return true;
}

void c_tcp_socket::beginClosing() {
    closing_ = true;
    shutDownSending();
}

void c_tcp_socket::close() {
    beginClosing();
    drainAndClose();
}

SocketResult c_tcp_socket::connect(const std::string& host, uint16_t port, unsigned waitUnit) {
    in_addr address{};
    // inet_aton only parses, so a host name gives Gone without any lookup.
    if (closing_ || inet_aton(host.c_str(), &address) == 0)
        return SocketResult::Gone;
    const SocketResult result = connectTo(address.s_addr, port);
    // With a unit of 50 ms the attempt is given up after 64 * 50 = 3200 ms. The result itself
    // stays TryAgain, which ends as Gone below.
    for (int wait = 0; result == SocketResult::TryAgain && wait < kConnectWaits; ++wait) {
        // A socket also becomes writable when the attempt was refused, so hasConnected() has to
        // decide.
        if (_wait(std::chrono::milliseconds(waitUnit), false) > 0)
            return hasConnected() ? SocketResult::Ok : SocketResult::Gone;
    }
    return result == SocketResult::Ok ? SocketResult::Ok : SocketResult::Gone;
}

SocketResult c_tcp_socket::send(const s_net_cmd* message, bool compress) {
    bool sent = false;
    if (compress) {
        uint32_t length = 0;
        Pooled<uint8_t> block;
        adapter_.pack(bytesOfMessage(message), length, block);
        // The chain stops at the first part that fails. A missing block means that packing failed,
        // and then nothing is sent.
        sent = block && sendLength(length) && sendLength(message->size) && sendAll({block.get(), length});
    } else {
        sent = sendLength(message->size) && sendAll(bytesOfMessage(message));
    }
    return sent ? SocketResult::Ok : SocketResult::Error;
}

bool c_tcp_socket::sendLength(uint32_t length) {
    return sendAll(writableBytesOf(length), true);
}

SocketResult c_tcp_socket::receive(MessageList& messages, bool compressed) {
    uint32_t length = 0;
    SocketResult result = receiveExactly(writableBytesOf(length));
    if (result == SocketResult::Ok)
        result = compressed ? receiveBlock(length, messages) : receiveMessage(length, messages);
    return closing_ ? SocketResult::Ok : result;
}

SocketResult c_tcp_socket::receiveExactly(std::span<uint8_t> buffer) {
    // TCP may deliver any part of what was asked for: a buffer of 10 bytes may take 4 and then 6.
    // An empty buffer is Ok at once.
    while (!buffer.empty()) {
        if (closing_)
            return SocketResult::Gone;
        // Waiting in slices lets the loop look at closing_ even when the peer is silent.
        const int ready = _wait(kWaitSlice, true);
        if (ready == 0)
            continue;
        const ptrdiff_t count = ready > 0 ? receiveSome(buffer) : -1;
        // Zero bytes mean that the peer ended the stream in order; a negative count, or a failed
        // wait, is an error.
        if (count <= 0)
            return count == 0 ? SocketResult::Gone : SocketResult::Error;
        buffer = buffer.subspan(static_cast<size_t>(count));
    }
    return SocketResult::Ok;
}

SocketResult c_tcp_socket::receiveBlock(uint32_t length, MessageList& messages) {
    // The length comes from the peer. If the pool gives no buffer for it, the connection ends,
    // because the unread bytes would be taken for the next frame.
    const auto block = pool_->take<uint8_t>(length);
    if (!block)
        return refuseFrame(length);
    uint32_t plainLength = 0;
    SocketResult result = receiveExactly(writableBytesOf(plainLength));
    if (result == SocketResult::Ok)
        result = receiveExactly({block.get(), length});
    if (result == SocketResult::Ok)
        adapter_.unpack({block.get(), length}, plainLength, messages);
    return result;
}

SocketResult c_tcp_socket::receiveMessage(uint32_t length, MessageList& messages) {
    // The length includes the message header, so anything shorter could not even hold the size
    // field checked below.
    auto message = length >= sizeof(s_net_cmd) ? pool_->take<s_net_cmd>(length) : nullptr;
    if (!message)
        return refuseFrame(length);
    if (const auto result = receiveExactly({reinterpret_cast<uint8_t*>(message.get()), length});
        result != SocketResult::Ok)
        return result;
    // Both sizes must agree: a message of 40 bytes that claimed 44 would lead its readers past the
    // buffer.
    if (message->size != length)
        return refuseFrame(length);
    messages.push_back(std::move(message));
    return SocketResult::Ok;
}
