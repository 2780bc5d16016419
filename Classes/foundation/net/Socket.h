// A stream socket's descriptor, its options, and the blocking transfers that the game and download clients share.
#pragma once

#include "core/Bytes.h"

#include <chrono>
#include <string>

enum class e_socket_type { Tcp = 1 };

enum class SocketResult { Ok = 0, TryAgain = 1, Gone = 2, Error = 3 };

/// The dotted text of an IPv4 address in network byte order.
std::string ip2String(uint32_t address);

class c_socket {
public:
    c_socket(const c_socket&) = delete;
    c_socket& operator=(const c_socket&) = delete;
    virtual ~c_socket();

    virtual bool open() = 0;
    virtual void close() = 0;

    e_socket_type type() const { return type_; }
    bool isOpen() const { return descriptor_ >= 0; }

    void set_nagle(bool on);
    void set_reuse(bool on);
    void set_block(bool on);

protected:
    /// The longest that a loop waits before it looks again at whether it should go on.
    static constexpr std::chrono::milliseconds kWaitSlice{150};

    explicit c_socket(e_socket_type type) : type_(type) {}

    /// Opens a blocking IPv4 stream socket; false if one is open already.
    bool openStream();
    /// Makes closing discard what has not been sent instead of waiting for it.
    void disableLinger();

    /// The address is in network byte order.
    SocketResult connectTo(uint32_t address, uint16_t port);
    /// Whether a connect that went on in the background has succeeded.
    bool hasConnected() const;

    /// Waits for the socket to become readable or writable: positive when it is, 0 on time-out, negative on error.
    int _wait(std::chrono::microseconds limit, bool forReading) const;
    /// The class of the last system error.
    static SocketResult _get_error_status();

    /// Raises no SIGPIPE. With `moreFollows` the bytes wait to share a packet with the next ones.
    bool sendAll(engine::ByteView bytes, bool moreFollows = false);
    /// How many bytes came: 0 when the peer has closed, negative on error.
    ptrdiff_t receiveSome(std::span<uint8_t> buffer);

    void shutDownSending();
    /// Gives the peer up to three seconds to close its side, then closes the descriptor.
    void drainAndClose();

private:
    e_socket_type type_;
    int descriptor_ = -1;
};
