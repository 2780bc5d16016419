// The other end of a real loopback connection, moved byte by byte by the test.
#pragma once

#include "core/Bytes.h"

#include <functional>
#include <string>

class LoopbackPeer {
public:
    static constexpr const char* kHost = "127.0.0.1";

    LoopbackPeer();
    ~LoopbackPeer();

    uint16_t port() const { return port_; }

    /// Waits for the next client.
    void accept();
    /// Waits for exactly so many bytes; gives fewer if the client closes first.
    engine::Bytes read(size_t count);
    std::string readThrough(std::string_view ending);
    void write(engine::ByteView bytes);

    void close();
    void reset();
    /// Reads to the end of what the client sends, then closes, as a server does.
    void closeAfterClient();

private:
    int listener_;
    int client_ = -1;
    uint16_t port_;
};

/// Whether the condition comes true within some seconds of real time.
bool eventually(const std::function<bool()>& condition);
