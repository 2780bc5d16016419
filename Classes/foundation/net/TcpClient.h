// The one connection to the login or game server. Features use sendMessage and MessageHandlers instead of this.
#pragma once

#include "core/Bytes.h"
#include "core/Singleton.h"
#include "foundation/Signal.h"
#include "foundation/net/MessageId.h"

#include <memory>
#include <string>
#include <vector>

/// Names a send queue for clear_cmd. A request's own queue follows from its id alone.
enum class e_network_priority { Skill = 0, Walk = 1, Normal = 2, Low = 3 };

/// Everything here is called on the GL thread; connecting, sending and receiving run on threads behind it.
class c_tcp_client {
public:
    struct RegisteredMessage {
        std::string name;
        size_t leastSize = 0;
    };

    /// What the current connection has carried, so that a test rig can tell when nothing is under way.
    struct Traffic {
        /// The attempt begun by the last connect() has not ended yet.
        bool connecting = false;
        size_t messagesQueued = 0;
        size_t messagesSent = 0;
        /// Blocks whose messages have reached the receive queue.
        size_t blocksReceived = 0;
    };

    static c_tcp_client* getSingleton() { return &engine::singleton<c_tcp_client>(); }

    c_tcp_client();
    ~c_tcp_client();

    /// `waitUnit` is in milliseconds: see c_tcp_socket::connect.
    bool initialize(float waitUnit, bool compressSend, bool compressedReceive);
    /// Ends the connection and frees everything but the handlers and the signals.
    void shutdown();

    /// Starts a fresh attempt, discarding all that was queued or received; the signals report the result. A failed
    /// attempt emits nothing unless it replaced a live connection. False only before initialize().
    bool connect(std::string_view host, uint16_t port);
    bool isConnected() const;

    /// Emits the signals and hands every received message to its handlers. Called once a frame.
    void step();

    /// Copies a message into the queue that its id chooses; the other arguments are ignored.
    void send_net_cmd(const s_net_cmd* message, e_network_priority = e_network_priority::Normal, bool = false);
    /// Drops the unsent messages with this id from the walk or the normal queue; other queues are left alone.
    void clear_cmd(uint32_t id, e_network_priority queue);

    /// Registers a handler of the raw message, of which only the header is known to be there.
    template <class T, class Class>
    void register_net_cmd(std::string_view name, T* object, unsigned (Class::*handler)(s_net_cmd*)) {
        handlersOf(name, sizeof(s_net_cmd)).connect(object, handler);
    }

    template <class T, class Class>
    void unregister_net_cmd(std::string_view name, T* object, unsigned (Class::*handler)(s_net_cmd*)) {
        if (HandlerSignal* handlers = findHandlers(message_id_crc(name)))
            handlers->disconnect(object, handler);
        forgetIfUnhandled(message_id_crc(name));
    }

    /// Registers a handler that never sees a message shorter than `leastSize`.
    Connection register_net_cmd(std::string_view name, size_t leastSize, std::function<void(s_net_cmd*)> handler);
    void unregister_net_cmd(uint32_t id, Connection& handler);

    /// The messages that have a handler, by name.
    std::vector<RegisteredMessage> registeredMessages() const;
    /// Hands one message, header first, to its handlers as if it had been received. Its length overrides its size
    /// field.
    void dispatch(engine::ByteView message);

    /// Sends what is due by the Clock now, without waiting for the send thread's next pass.
    void sendDueMessages();
    Traffic traffic() const;

    c_signal<void> connectedSignal;
    c_signal<void> disconnectedSignal;

private:
    using HandlerSignal = c_signal<unsigned, s_net_cmd*>;
    struct State;

    HandlerSignal& handlersOf(std::string_view name, size_t leastSize);
    HandlerSignal* findHandlers(uint32_t id);
    void forgetIfUnhandled(uint32_t id);
    void deliver(s_net_cmd* message);

    std::unique_ptr<State> state_;
};
