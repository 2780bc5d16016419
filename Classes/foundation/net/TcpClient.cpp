/*
 * Joins a network link to a table of handlers keyed by message id. After initialize() and
 * connect(), step() takes the received messages from the link, and deliver() passes each to the
 * handlers of its id; dispatch() feeds in bytes from elsewhere by the same path. Requests go the
 * other way, through send_net_cmd() into the link's queue. A generation counter tells a running
 * step() that a handler has shut down or reconnected the client.
 */
#include "foundation/net/TcpClient.h"

#include "core/Log.h"
#include "foundation/net/CmdAdapter.h"
#include "foundation/net/Message.h"
#include "foundation/net/TcpLink.h"

#include <algorithm>
#include <array>
#include <unordered_map>

struct c_tcp_client::State {
    struct Entry {
        RegisteredMessage message;
        HandlerSignal handlers;
    };

    /// Hashed, since every message looks its id up among some five hundred. Entries keep their place when others
    /// come and go, so a handler may register or remove handlers while its own entry is being emitted.
    std::unordered_map<uint32_t, Entry> table;
    // Guards the table's structure, not the running of handlers, which happens after the lock is
    // released.
    mutable c_mutex tableMutex;
    /// Shared with a running step(), whose messages live in the link's pool even if a handler shuts the client down.
    std::shared_ptr<TcpLink> link;
    /// Changes whenever the connection is given up, so that step() can tell that a handler did so.
    unsigned generation = 0;

    // The pointer is used after the lock is gone. Adding other ids does not move the entry, but
    // erasing this id ends it.
    Entry* find(uint32_t id) {
        const std::lock_guard lock(tableMutex);
        const auto entry = table.find(id);
        return entry != table.end() ? &entry->second : nullptr;
    }
};

c_tcp_client::c_tcp_client() : state_(std::make_unique<State>()) {}

c_tcp_client::~c_tcp_client() = default;

bool c_tcp_client::initialize(float waitUnit, bool compressSend, bool compressedReceive) {
    if (!c_cmd_adapter::initialize())
        return false;
    // A repeated call first closes the link of the one before. The wait unit loses its fraction
    // below, so 2.9 becomes 2.
    shutdown();
    state_->link =
        std::make_shared<TcpLink>(TcpLink::Settings{static_cast<unsigned>(waitUnit), compressSend, compressedReceive});
    return state_->link->open();
}

void c_tcp_client::shutdown() {
    ++state_->generation;
    // Moving the link out leaves the member null before close() runs, so a second shutdown finds
    // nothing to close. A step() in progress still holds its own share.
    if (const auto link = std::move(state_->link))
        link->close();
}

bool c_tcp_client::connect(std::string_view host, uint16_t port) {
    if (!engine::ensure(state_->link))
        return false;
    // Makes a step() that is calling this through a handler discard the rest of the old
    // connection's messages.
    ++state_->generation;
    state_->link->connect(host, port);
    return true;
}

bool c_tcp_client::isConnected() const {
    return state_->link && state_->link->isConnected();
}

void c_tcp_client::step() {
    // An attempt can last for minutes, during which the flags still speak of the connection that it replaces.
    if (!state_->link || state_->link->isConnecting())
        return;
    if (isConnected()) {
        // Declared before the message list and so destroyed after it, which lets the messages
        // return to the pool while the link still exists.
        const std::shared_ptr<TcpLink> link = state_->link;
        const unsigned generation = state_->generation;
        if (link->finishAttempt())
            connectedSignal.emit();
        // A handler of the signal above may already have given the connection up, in which case
        // nothing is taken.
        MessageList messages = generation == state_->generation ? link->takeReceived() : MessageList();
        // Checked before each message: if the second of five shuts the client down, the other
        // three are discarded undelivered. A message is popped only after its handlers have
        // returned.
        for (; !messages.empty() && generation == state_->generation; messages.pop_front())
            deliver(messages.front().get());
    }
    // Looks at the member again, not at the local share, so a shutdown by a handler is not
    // announced as a loss.
    if (state_->link && state_->link->takeLoss())
        disconnectedSignal.emit();
}

void c_tcp_client::deliver(s_net_cmd* message) {
    // An id that nobody has registered is ignored without a log line.
    State::Entry* entry = state_->find(message->id);
    if (!entry)
        return;
    const auto& [name, leastSize] = entry->message;
    if (message->size < leastSize)
        logDroppedMessage(name, message->size, bytesOfMessage(message), fmt::format("{} needed", leastSize));
    else
        entry->handlers.emit(message);
}

void c_tcp_client::dispatch(engine::ByteView message) {
    if (message.size() < sizeof(s_net_cmd)) {
        logDroppedMessage("without a header", message.size(), message, fmt::format("{} needed", sizeof(s_net_cmd)));
        return;
    }
    // Most messages are short enough to be copied to the stack rather than to the heap.
    constexpr size_t kShortMessage = 256;
    alignas(s_net_cmd) std::array<uint8_t, kShortMessage> shortCopy;
    engine::Bytes longCopy;
    uint8_t* copy = shortCopy.data();
    // A message of exactly 256 bytes still fits on the stack; one of 257 goes to the heap.
    if (message.size() > shortCopy.size()) {
        longCopy.resize(message.size());
        copy = longCopy.data();
    }
    std::ranges::copy(message, copy);
    auto* header = reinterpret_cast<s_net_cmd*>(copy);
    // The real length replaces whatever the header claimed, so a 40-byte message that says 400 is
    // measured as 40 in deliver(). The write goes to the copy, never to the caller's bytes.
    header->size = static_cast<uint32_t>(message.size());
    deliver(header);
}

void c_tcp_client::send_net_cmd(const s_net_cmd* message, e_network_priority, bool) {
    // Without a link the request is discarded.
    if (engine::ensure(message && message->size >= sizeof(s_net_cmd)) && state_->link)
        state_->link->enqueue(message);
}

void c_tcp_client::clear_cmd(uint32_t id, e_network_priority queue) {
    // Requests to clear the skill or low queue have no effect.
    if (state_->link && (queue == e_network_priority::Walk || queue == e_network_priority::Normal))
        state_->link->dequeue(id, queue);
}

void c_tcp_client::sendDueMessages() {
    if (state_->link)
        state_->link->sendDueMessages();
}

c_tcp_client::Traffic c_tcp_client::traffic() const {
    return state_->link ? state_->link->traffic() : Traffic();
}

Connection c_tcp_client::register_net_cmd(std::string_view name, size_t leastSize,
                                          std::function<void(s_net_cmd*)> handler) {
    return handlersOf(name, leastSize).connect(std::move(handler));
}

void c_tcp_client::unregister_net_cmd(uint32_t id, Connection& handler) {
    // Disconnecting comes first, so that the check after it sees an empty signal if this was the
    // last handler.
    handler.disconnect();
    forgetIfUnhandled(id);
}

std::vector<c_tcp_client::RegisteredMessage> c_tcp_client::registeredMessages() const {
    std::vector<RegisteredMessage> messages;
    const std::lock_guard lock(state_->tableMutex);
    for (const auto& [id, entry] : state_->table)
        messages.push_back(entry.message);
    // The hash table has no useful order, so the copies are sorted by name.
    std::ranges::sort(messages, {}, &RegisteredMessage::name);
    return messages;
}

c_tcp_client::HandlerSignal& c_tcp_client::handlersOf(std::string_view name, size_t leastSize) {
    const std::lock_guard lock(state_->tableMutex);
    State::Entry& entry = state_->table[message_id_crc(name)];
    // The strictest size wins: after registrations with 24 and then 16 bytes the limit stays 24,
    // and a 20-byte message reaches neither handler.
    entry.message = {std::string(name), std::max(entry.message.leastSize, leastSize)};
    return entry.handlers;
}

c_tcp_client::HandlerSignal* c_tcp_client::findHandlers(uint32_t id) {
    State::Entry* entry = state_->find(id);
    return entry ? &entry->handlers : nullptr;
}

void c_tcp_client::forgetIfUnhandled(uint32_t id) {
    if (const HandlerSignal* handlers = findHandlers(id); handlers && handlers->empty()) {
        const std::lock_guard lock(state_->tableMutex);
        // The name and least size go with the entry, so a later registration starts afresh.
        state_->table.erase(id);
    }
}

void sendMessage(const MessageWriter& request) {
    c_tcp_client::getSingleton()->send_net_cmd(request.header());
}
