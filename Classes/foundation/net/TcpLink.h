// The threaded half of the TCP client: the socket, the queues, and the connect, send and receive threads.
#pragma once

#include "foundation/net/SendQueues.h"
#include "foundation/net/TcpClient.h"
#include "foundation/net/TcpSocket.h"
#include "foundation/time/Clock.h"

/// Its public members are called on the GL thread.
class TcpLink {
public:
    struct Settings {
        unsigned waitUnit = 0;
        bool compressSend = false;
        bool compressedReceive = true;
    };

    explicit TcpLink(Settings settings) : settings_(settings) {}
    ~TcpLink() { close(); }

    bool open() { return socket_.open(); }
    /// Ends the threads and the connection, and discards what was queued or received. The flags stay as they are.
    void close();
    void connect(std::string_view host, uint16_t port);

    bool isConnected() const { return connected_; }
    bool isConnecting() const { return connecting_; }
    /// Ends the thread of an attempt that is over but has not been reported yet; false if there is none.
    bool finishAttempt();
    /// True once for each connection that was lost.
    bool takeLoss();

    void enqueue(const s_net_cmd* message);
    void dequeue(uint32_t id, e_network_priority queue) { sendQueues_.remove(id, queue); }
    /// One pass of the send thread.
    void sendDueMessages();
    MessageList takeReceived();

    c_tcp_client::Traffic traffic();

private:
    template <void (TcpLink::*pass)()>
    std::unique_ptr<c_thread> startThread();

    void connectOnce();
    void send(const PooledMessage& message);
    void receiveBlock();

    const Settings settings_;
    c_mem_pool pool_;
    c_tcp_socket socket_{&pool_};
    std::string host_;
    uint16_t port_ = 0;

    SendQueues sendQueues_;
    c_safe_list<PooledMessage> received_;

    /// Held for a whole send pass, which a test rig may also run on the GL thread. Guards the next two.
    c_mutex sendMutex_;
    Clock::Duration lastPacedTurn_{};
    size_t messagesSent_ = 0;

    std::atomic<size_t> blocksReceived_ = 0;
    std::atomic<bool> connecting_ = false;
    std::atomic<bool> connected_ = false;
    std::atomic<bool> wasConnected_ = false;

    /// The connect thread starts the other two, so it is ended before they are looked at.
    std::unique_ptr<c_thread> connectThread_;
    std::unique_ptr<c_thread> sendThread_;
    std::unique_ptr<c_thread> receiveThread_;
};
