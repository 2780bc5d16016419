/*
 * Plays the server side of a TCP connection with plain blocking sockets. The constructor opens a
 * listener; accept() then takes one client at a time, which the other methods reach through
 * client_, or -1 when there is none. Waits for a client or for its bytes are bounded, so a silent
 * client ends in a failed accept or a short read instead of a hang.
 */
#include "foundation/support/LoopbackPeer.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <unistd.h>

#include <thread>
#include <utility>

namespace {

constexpr std::chrono::seconds kPatience{10};

void limitWaits(int descriptor) {
    const timeval limit{.tv_sec = kPatience.count()};
    setsockopt(descriptor, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
}

} // namespace

LoopbackPeer::LoopbackPeer() : listener_(socket(AF_INET, SOCK_STREAM, 0)) {
    // sin_port stays 0, so the system picks a free port; getsockname() then writes it back into
    // address.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    EXPECT_TRUE(bind(listener_, generic, size) == 0 && listen(listener_, 1) == 0 &&
                getsockname(listener_, generic, &size) == 0);
    port_ = ntohs(address.sin_port);
    limitWaits(listener_);
}

LoopbackPeer::~LoopbackPeer() {
    close();
    ::close(listener_);
}

void LoopbackPeer::accept() {
    close();
    client_ = ::accept(listener_, nullptr, nullptr);
    ASSERT_GE(client_, 0);
    const int on = 1;
    setsockopt(client_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    limitWaits(client_);
}

engine::Bytes LoopbackPeer::read(size_t count) {
    engine::Bytes bytes(count);
    // recv() gives -1 on a timeout or error, which must become 0 before it reaches resize().
    bytes.resize(std::max<ssize_t>(recv(client_, bytes.data(), count, MSG_WAITALL), 0));
    return bytes;
}

std::string LoopbackPeer::readThrough(std::string_view ending) {
    std::string text;
    // Takes one byte at a time, so that whatever follows the ending is left for the next read().
    for (engine::Bytes byte; !text.ends_with(ending) && !(byte = read(1)).empty();)
        text += engine::asText(byte);
    return text;
}

void LoopbackPeer::write(engine::ByteView bytes) {
    // With MSG_NOSIGNAL a write to a closed connection is a failed expectation; otherwise SIGPIPE
    // would end the process.
    EXPECT_EQ(send(client_, bytes.data(), bytes.size(), MSG_NOSIGNAL), std::ssize(bytes));
}

void LoopbackPeer::close() {
    if (client_ >= 0)
        ::close(std::exchange(client_, -1));
}

void LoopbackPeer::reset() {
    // Lingering for zero seconds makes the close send a reset instead of an orderly end.
    const linger atOnce{.l_onoff = 1, .l_linger = 0};
    setsockopt(client_, SOL_SOCKET, SO_LINGER, &atOnce, sizeof atOnce);
    close();
}

void LoopbackPeer::closeAfterClient() {
    while (!read(1).empty()) {
    }
    close();
}

bool eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
