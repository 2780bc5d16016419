// The byte level of the game's connection: connecting, and the framing of what is sent and received.
#pragma once

#include "foundation/net/CmdAdapter.h"
#include "foundation/net/Socket.h"

#include <atomic>

/// A plain frame is a u32 size and one message. A compressed frame is a u32 compressed length, a u32 plain length and
/// an LZO1X block of whole messages. The game sends plain frames and receives compressed ones.
///
/// One thread may send while another receives; open() and close() need both to have stopped.
class c_tcp_socket : public c_socket {
public:
    explicit c_tcp_socket(c_mem_pool* pool) : c_socket(e_socket_type::Tcp), pool_(pool), adapter_(pool) {}

    bool open() override;
    void close() override;

    /// The first half of close(), safe while other threads use the socket: it makes their calls return soon.
    void beginClosing();
    bool isClosing() const { return closing_; }

    /// Connects to a dotted IPv4 address: Ok or Gone. If the system defers the answer, waits up to 64 wait units, which
    /// are in milliseconds.
    SocketResult connect(const std::string& host, uint16_t port, unsigned waitUnit);

    /// Ok or Error.
    SocketResult send(const s_net_cmd* message, bool compress);

    /// Waits for one frame and appends its messages. Ok also when closing ended the wait.
    SocketResult receive(MessageList& messages, bool compressed);

private:
    bool sendLength(uint32_t length);
    SocketResult receiveExactly(std::span<uint8_t> buffer);
    SocketResult receiveBlock(uint32_t length, MessageList& messages);
    SocketResult receiveMessage(uint32_t length, MessageList& messages);

    c_mem_pool* pool_;
    c_cmd_adapter adapter_;
    std::atomic<bool> closing_ = false;
};
