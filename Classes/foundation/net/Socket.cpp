/*
 * Wraps the system's socket calls so that callers see a few result classes instead of errno
 * values. A derived class opens the descriptor with openStream(), sets options and connects, then
 * transfers bytes. Sending waits in slices while the socket is full, and drainAndClose() ends the
 * connection in an orderly way after shutDownSending().
 */
#include "foundation/net/Socket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace {

// Twenty waits of 150 ms make the three seconds that a silent peer is given.
constexpr int kDrainPasses = 20;

// The size passed on is that of Value, so callers with a flag name int outright; a deduced bool
// would pass a single byte.
template <class Value>
void setOption(int descriptor, int level, int option, Value value) {
    setsockopt(descriptor, level, option, &value, sizeof value);
}

/// Repeats a system call that a signal interrupted.
template <class Call>
auto uninterrupted(Call call) {
    auto result = call();
    while (result < 0 && errno == EINTR)
        result = call();
    return result;
}

} // namespace

std::string ip2String(uint32_t address) {
    char text[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &address, text, sizeof text);
    return text;
}

c_socket::~c_socket() {
    if (isOpen())
        ::close(descriptor_);
}

void c_socket::set_nagle(bool on) {
    // The option turns Nagle's algorithm off, hence the negation.
    setOption<int>(descriptor_, IPPROTO_TCP, TCP_NODELAY, !on);
}

void c_socket::set_reuse(bool on) {
    setOption<int>(descriptor_, SOL_SOCKET, SO_REUSEADDR, on);
}

void c_socket::set_block(bool on) {
    const int flags = fcntl(descriptor_, F_GETFL);
    fcntl(descriptor_, F_SETFL, on ? flags & ~O_NONBLOCK : flags | O_NONBLOCK);
}

bool c_socket::openStream() {
    if (isOpen())
        return false;
    descriptor_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    return isOpen();
}

void c_socket::disableLinger() {
    // Lingering for zero seconds makes close() reset the connection.
    setOption(descriptor_, SOL_SOCKET, SO_LINGER, linger{.l_onoff = 1, .l_linger = 0});
}

SocketResult c_socket::connectTo(uint32_t address, uint16_t port) {
    const sockaddr_in peer{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {address}};
    if (::connect(descriptor_, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) == 0)
        return SocketResult::Ok;
    // An interrupted connect goes on in the background, so it is not repeated like other calls but
    // reported as still under way. hasConnected() tells the outcome once the socket is writable.
    return errno == EINTR ? SocketResult::TryAgain : _get_error_status();
}

bool c_socket::hasConnected() const {
    int error = 0;
    socklen_t size = sizeof error;
    // Reading SO_ERROR also clears it, so a failure shows up only in the first call after it.
    return getsockopt(descriptor_, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
}

int c_socket::_wait(std::chrono::microseconds limit, bool forReading) const {
    // Unlike select, poll takes a descriptor of any number.
    pollfd request{.fd = descriptor_, .events = static_cast<short>(forReading ? POLLIN : POLLOUT)};
    // Rounded up, since a wait of 500 microseconds cut down to 0 ms would return at once and turn
    // a waiting loop into a busy one.
    const auto milliseconds = static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(limit).count());
    return isOpen() ? uninterrupted([&] { return poll(&request, 1, milliseconds); }) : -1;
}

SocketResult c_socket::_get_error_status() {
    // Reads errno, so it must come straight after the failed call, before another one can change
    // it.
    switch (errno) {
    case EAGAIN:
    case EINPROGRESS:
        return SocketResult::TryAgain;
    case ENETRESET:
    case ECONNABORTED:
    case ECONNRESET:
    case ENOTCONN:
    case ETIMEDOUT:
        return SocketResult::Gone;
    default:
        return SocketResult::Error;
    }
}

bool c_socket::sendAll(engine::ByteView bytes, bool moreFollows) {
    const int flags = MSG_NOSIGNAL | (moreFollows ? MSG_MORE : 0);
    while (!bytes.empty()) {
        const ssize_t sent = uninterrupted([&] { return ::send(descriptor_, bytes.data(), bytes.size(), flags); });
        // A send may take only part of the bytes: if 600 of 1000 go out, the loop goes on with the
        // last 400.
        if (sent >= 0)
            bytes = bytes.subspan(static_cast<size_t>(sent));
        else if (_get_error_status() == SocketResult::TryAgain)
            _wait(kWaitSlice, false);
        else
            return false;
    }
    return true;
}

ptrdiff_t c_socket::receiveSome(std::span<uint8_t> buffer) {
    return uninterrupted([&] { return recv(descriptor_, buffer.data(), buffer.size(), 0); });
}

void c_socket::shutDownSending() {
    if (isOpen())
        shutdown(descriptor_, SHUT_WR);
}

void c_socket::drainAndClose() {
    if (!isOpen())
        return;
    for (int pass = 0; pass < kDrainPasses; ++pass) {
        uint8_t byte[1];
        const int ready = _wait(kWaitSlice, true);
        // What still arrives is thrown away, one byte a pass. A result of 0 means that the peer
        // has closed, which ends the wait early.
        if (ready < 0 || (ready > 0 && receiveSome(byte) <= 0))
            break;
    }
    ::close(std::exchange(descriptor_, -1));
}
