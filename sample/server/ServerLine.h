// The stand-in server's sockets: two loopback ports, one client at a time, and the framing in both directions.
#pragma once

#include "core/Bytes.h"
#include "foundation/net/CmdAdapter.h"

#include <array>
#include <optional>
#include <vector>

enum class ServerRole { Login, Game };

/// A thread accepts, reads and closes, because a reconnecting client blocks its own thread until the old line is
/// closed. All else is left to the owner's thread.
class ServerLine {
public:
    struct Event {
        enum class Kind { Opened, Request, Closed };

        Kind kind;
        ServerRole role;
        /// Counts the connections from 1.
        unsigned connection;
        engine::Bytes request;
    };

    /// What the present connection has carried.
    struct Status {
        bool open = false;
        size_t requestsReceived = 0;
        size_t framesSent = 0;
    };

    /// 0 takes any free port, as the game server always does.
    explicit ServerLine(uint16_t loginPort);
    ~ServerLine();

    /// 0 if it could not be opened.
    uint16_t port(ServerRole role) const { return listeners_[static_cast<size_t>(role)].port; }

    std::vector<Event> takeEvents();
    Status status();

    /// Messages back to back, as one compressed block. Nothing is sent if that connection has ended.
    void sendBlock(unsigned connection, engine::ByteView messages);
    void sendFrame(unsigned connection, engine::ByteView frame);
    /// Resets the connection.
    void drop();

private:
    struct Listener {
        int descriptor = -1;
        uint16_t port = 0;
    };

    static Listener listenOn(uint16_t port);
    static void* run(void* thread);
    void waitForActivity();

    // These need the mutex.
    void service();
    void acceptClient(ServerRole role);
    void readRequests();
    void splitRequests();
    void closeClient();

    std::array<Listener, 2> listeners_;
    c_mem_pool pool_;
    c_cmd_adapter adapter_{&pool_};

    c_mutex mutex_;
    int client_ = -1;
    ServerRole role_ = ServerRole::Login;
    unsigned connection_ = 0;
    Status status_;
    engine::Bytes unread_;
    std::vector<Event> events_;

    std::optional<c_thread> thread_;
};
