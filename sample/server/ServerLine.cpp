/*
 * Turns the bytes of one client into queued events, and messages into frames. A background thread
 * polls the sockets, then reads and accepts under mutex_; the owner collects the outcome with
 * takeEvents() and sends from its own thread. Each connection has a number, which events carry out
 * and sends bring back, so that the two threads need not agree on which client is current.
 * status() does the thread's work itself before it reports.
 */
#include "server/ServerLine.h"

#include "core/Log.h"
#include "foundation/pack/Stream.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <unistd.h>

#include <utility>

namespace {

constexpr int kBacklog = 4;
/// How soon the thread notices that it should end, or that its descriptors have changed.
constexpr int kPollMilliseconds = 10;
constexpr size_t kReadSize = 4096;

void switchOn(int descriptor, int level, int option) {
    const int on = 1;
    setsockopt(descriptor, level, option, &on, sizeof on);
}

} // namespace

ServerLine::ServerLine(uint16_t loginPort) : listeners_{listenOn(loginPort), listenOn(0)} {
    engine::ensure(c_cmd_adapter::initialize());
    // Started last, because run() uses the listeners at once.
    thread_.emplace(run, nullptr, this);
}

ServerLine::~ServerLine() {
    // The thread goes first, since it works with the descriptors that are closed below.
    thread_.reset();
    closeClient();
    for (const Listener& listener : listeners_)
        close(listener.descriptor);
}

ServerLine::Listener ServerLine::listenOn(uint16_t port) {
    // Non-blocking, so that accept4() returns at once when nobody is waiting; service() tries both
    // listeners on every round.
    const int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    switchOn(descriptor, SOL_SOCKET, SO_REUSEADDR);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    // For port 0 the system picks one while binding, and getsockname() reads back which.
    if (bind(descriptor, generic, size) == 0 && listen(descriptor, kBacklog) == 0 &&
        getsockname(descriptor, generic, &size) == 0)
        return {descriptor, ntohs(address.sin_port)};
    // Logged before close(), which may change errno. The listener returned has descriptor -1,
    // which poll() skips, and port 0.
    engine::logError("the stand-in server cannot listen on port {}: {}", port, std::strerror(errno));
    close(descriptor);
    return {};
}

void* ServerLine::run(void* argument) {
    auto* thread = static_cast<c_thread*>(argument);
    auto* line = static_cast<ServerLine*>(thread->lock_user_data());
    thread->unlock_user_data();
    while (thread->is_running()) {
        line->waitForActivity();
        const std::lock_guard lock(line->mutex_);
        line->service();
    }
    return nullptr;
}

void ServerLine::waitForActivity() {
    // The descriptors are copied under the mutex, but the wait is outside it, or senders would be
    // held up for as long as 10 ms. A client accepted meanwhile is watched from the next round.
    // The result of poll() does not matter, as service() copes with finding nothing.
    std::unique_lock lock(mutex_);
    pollfd watched[] = {{listeners_[0].descriptor, POLLIN}, {listeners_[1].descriptor, POLLIN}, {client_, POLLIN}};
    lock.unlock();
    poll(watched, std::size(watched), kPollMilliseconds);
}

void ServerLine::service() {
    // Reading comes before accepting, because a new client closes the old one and clears unread_:
    // the last requests of the old line are queued first.
    readRequests();
    acceptClient(ServerRole::Login);
    acceptClient(ServerRole::Game);
}

void ServerLine::acceptClient(ServerRole role) {
    const int client = accept4(listeners_[static_cast<size_t>(role)].descriptor, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0)
        return;
    // Queues Closed with the old role and number before both are overwritten, so the owner sees
    // the old connection end before the new one opens.
    closeClient();
    switchOn(client, IPPROTO_TCP, TCP_NODELAY);
    client_ = client;
    role_ = role;
    status_.open = true;
    events_.push_back({Event::Kind::Opened, role_, ++connection_});
}

void ServerLine::readRequests() {
    // Tested again on each pass, as splitRequests() closes the client on a bad frame.
    while (client_ >= 0) {
        uint8_t buffer[kReadSize];
        const ssize_t count = recv(client_, buffer, sizeof buffer, MSG_DONTWAIT);
        if (count < 0 && (errno == EAGAIN || errno == EINTR))
            return;
        // 0 means that the client has closed its end; other errors end the connection as well.
        if (count <= 0)
            return closeClient();
        unread_.insert(unread_.end(), buffer, buffer + count);
        splitRequests();
    }
}

// The length counts the request with its header, but not its own four bytes. With a length of 12
// and 20 bytes unread, 16 are consumed, and the last 4 wait for more.
void ServerLine::splitRequests() {
    struct [[gnu::packed]] FrameStart {
        uint32_t length;
        s_net_cmd header;
    };
    while (unread_.size() >= sizeof(FrameStart)) {
        FrameStart start;
        std::memcpy(&start, unread_.data(), sizeof start);
        // The two sizes must agree. After a mismatch there is no telling where the next frame
        // starts, so the connection is given up.
        if (start.length != start.header.size || start.length < sizeof(s_net_cmd)) {
            engine::logError("the stand-in server got a frame of {} bytes around a request of {}", +start.length,
                             +start.header.size);
            return closeClient();
        }
        if (unread_.size() < sizeof start.length + start.length)
            return;
        const auto request = unread_.begin() + sizeof start.length;
        events_.push_back({Event::Kind::Request, role_, connection_, {request, request + start.length}});
        unread_.erase(unread_.begin(), request + start.length);
        ++status_.requestsReceived;
    }
}

// Does nothing without a client, so each Opened gets at most one Closed. Events already queued are
// kept, and the owner still receives requests that came before the end.
void ServerLine::closeClient() {
    if (client_ < 0)
        return;
    close(std::exchange(client_, -1));
    status_ = {};
    unread_.clear();
    events_.push_back({Event::Kind::Closed, role_, connection_});
}

std::vector<ServerLine::Event> ServerLine::takeEvents() {
    const std::lock_guard lock(mutex_);
    return std::exchange(events_, {});
}

ServerLine::Status ServerLine::status() {
    const std::lock_guard lock(mutex_);
    // Brings the counts up to date now, without waiting for the thread's next round.
    service();
    return status_;
}

void ServerLine::sendBlock(unsigned connection, engine::ByteView messages) {
    uint32_t length = 0;
    Pooled<uint8_t> block;
    adapter_.pack(messages, length, block);
    if (!engine::ensure(block))
        return;
    // Two lengths lead the block, packed and then unpacked. If 300 bytes pack into 120, the frame
    // holds 120, 300 and the 120 bytes, 128 in all.
    c_stream frame(2 * sizeof length + length);
    frame.write_u32(length);
    frame.write_u32(static_cast<uint32_t>(messages.size()));
    frame.write_buf(block.get(), length);
    sendFrame(connection, frame.bytes());
}

void ServerLine::sendFrame(unsigned connection, engine::ByteView frame) {
    const std::lock_guard lock(mutex_);
    // The thread may have accepted another client before the owner has taken the events. The
    // number keeps an answer to the old connection from reaching the new one.
    if (client_ < 0 || connection != connection_)
        return;
    // Accepted sockets block, so a short count means a failure. MSG_NOSIGNAL makes a vanished
    // client an error here instead of a signal that would end the process.
    if (std::cmp_equal(send(client_, frame.data(), frame.size(), MSG_NOSIGNAL), frame.size()))
        ++status_.framesSent;
    else
        closeClient();
}

void ServerLine::drop() {
    const std::lock_guard lock(mutex_);
    // Lingering for zero seconds makes close() discard unsent data and send a reset in place of an
    // orderly end.
    const linger reset{.l_onoff = 1, .l_linger = 0};
    setsockopt(client_, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    closeClient();
}
