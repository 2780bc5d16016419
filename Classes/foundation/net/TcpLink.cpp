/*
 * Drives one connection from an attempt to its loss. connect() clears out the old connection and
 * starts a thread for the attempt; when that ends, well or badly, the same thread starts the send
 * and receive threads. Their passes do nothing unless connected_ is set, and a failure in either
 * clears it. Messages flow from enqueue() through the queues to the socket, and from the socket
 * through received_ to takeReceived(). The flags are atomic because the threads and the callers
 * share them without a lock.
 */
#include "foundation/net/TcpLink.h"

#include "core/Log.h"

namespace {

/// At most one request leaves in this time, skills aside.
constexpr std::chrono::milliseconds kPacedTurn{220};
constexpr uintptr_t kThreadResult = 0xDEAD;

} // namespace

/// The thread runs `pass` every millisecond until it is ended, and at least once.
template <void (TcpLink::*pass)()>
std::unique_ptr<c_thread> TcpLink::startThread() {
    const auto run = [](void* argument) {
        auto* thread = static_cast<c_thread*>(argument);
        auto* link = static_cast<TcpLink*>(thread->lock_user_data());
        thread->unlock_user_data();
        do {
            (link->*pass)();
            c_thread::yield();
        } while (thread->is_running());
        return reinterpret_cast<void*>(kThreadResult);
    };
    return std::make_unique<c_thread>(run, nullptr, this);
}

// beginClosing() comes first so that a receive in progress gives up; otherwise ending its thread
// would wait for the peer to send something.
void TcpLink::close() {
    // The descriptor is closed only when no thread can be using it any more.
    socket_.beginClosing();
    connectThread_.reset();
    receiveThread_.reset();
    sendThread_.reset();
    socket_.close();
    takeReceived();
    sendQueues_.clear();
}

void TcpLink::connect(std::string_view host, uint16_t port) {
    close();
    host_ = host;
    port_ = port;
    // Starting the turn here keeps the first paced request back for 220 ms after connect().
    lastPacedTurn_ = Clock::now();
    messagesSent_ = 0;
    blocksReceived_ = 0;
    // Set before the thread starts, since connectOnce() does nothing without it.
    connecting_ = true;
    socket_.open();
    connectThread_ = startThread<&TcpLink::connectOnce>();
}

// The thread repeats this pass until it is ended, so connecting_ also makes sure that the attempt
// is made just once.
void TcpLink::connectOnce() {
    if (!connecting_)
        return;
    const bool succeeded = socket_.connect(host_, port_, settings_.waitUnit) == SocketResult::Ok;
    // Stored before connecting_ is cleared. In the other order takeLoss() could find both flags
    // false during a successful reconnect and report a loss.
    connected_ = succeeded;
    if (succeeded)
        wasConnected_ = true;
    connecting_ = false;
    sendThread_ = startThread<&TcpLink::sendDueMessages>();
    receiveThread_ = startThread<&TcpLink::receiveBlock>();
}

bool TcpLink::finishAttempt() {
    return std::exchange(connectThread_, nullptr) != nullptr;
}

bool TcpLink::takeLoss() {
    // The exchange comes last, so the mark is used up only when the loss is really reported.
    return !connecting_ && !connected_ && wasConnected_.exchange(false);
}

void TcpLink::enqueue(const s_net_cmd* message) {
    if (PooledMessage copy = copyMessage(pool_, bytesOfMessage(message)))
        sendQueues_.push(std::move(copy));
    else
        engine::logError("dropped a request of {} bytes: too large", message->size);
}

void TcpLink::sendDueMessages() {
    if (connecting_ || !connected_)
        return;
    const std::lock_guard lock(sendMutex_);
    while (const PooledMessage message = sendQueues_.popSkill())
        send(message);
    // With the last turn at 1000 ms, a pass at 1220 sends no paced message and one at 1221 sends
    // one. The turn starts again even if the queue was empty.
    if (Clock::now() - lastPacedTurn_ > kPacedTurn) {
        if (const PooledMessage message = sendQueues_.popPaced())
            send(message);
        lastPacedTurn_ = Clock::now();
    }
}

void TcpLink::send(const PooledMessage& message) {
    if (socket_.send(message.get(), settings_.compressSend) == SocketResult::Ok)
        ++messagesSent_;
    else if (!socket_.isClosing())
        connected_ = false;
}

void TcpLink::receiveBlock() {
    if (!connected_)
        return;
    MessageList messages;
    if (socket_.receive(messages, settings_.compressedReceive) != SocketResult::Ok) {
        connected_ = false;
        return;
    }
    const std::lock_guard lock(received_);
    // Splicing hands the messages over without copying them, which keeps the lock short.
    received_.splice(received_.end(), messages);
    ++blocksReceived_;
}

MessageList TcpLink::takeReceived() {
    MessageList messages;
    const std::lock_guard lock(received_);
    messages.swap(received_);
    return messages;
}

c_tcp_client::Traffic TcpLink::traffic() {
    const std::lock_guard lock(sendMutex_);
    return {connecting_, sendQueues_.size(), messagesSent_, blocksReceived_};
}
