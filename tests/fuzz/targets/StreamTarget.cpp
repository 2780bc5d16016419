// The byte stream that the server sends, through the socket's framing, LZO and the splitting into messages.
#include "fuzz/targets/StreamTarget.h"
#include "foundation/net/CmdAdapter.h"
#include "foundation/net/TcpSocket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace fuzz {
namespace {

constexpr const char* kHost = "127.0.0.1";
/// In the socket's wait units, milliseconds.
constexpr unsigned kConnectWait = 15;
/// The first byte chooses compressed frames, as the game receives, or plain ones.
constexpr uint8_t kCompressedBit = 1;
/// More than the loopback buffers hold would block the writer, which is also the reader's thread.
constexpr size_t kLongestStream = 1 << 20;
/// Frames read from one input at the most.
constexpr int kMostFrames = 4096;

/// A listening socket on loopback, made once.
struct Listener {
    Listener() {
        fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        bind(fd, reinterpret_cast<sockaddr*>(&address), length);
        listen(fd, 1);
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
    }

    int fd = -1;
    uint16_t port = 0;
};

Listener& listener() {
    static Listener made;
    return made;
}

c_mem_pool& pool() {
    static c_mem_pool made;
    return made;
}

} // namespace

void setUpStream() {
    c_cmd_adapter::initialize();
    listener();
}

void readStream(engine::ByteView input) {
    if (input.empty() || input.size() > kLongestStream)
        return;
    const bool compressed = (input[0] & kCompressedBit) != 0;
    input = input.subspan(1);

    c_tcp_socket socket(&pool());
    if (!socket.open() || socket.connect(kHost, listener().port, kConnectWait) != SocketResult::Ok)
        return;
    const int server = accept(listener().fd, nullptr, nullptr);
    for (size_t at = 0; at < input.size();) {
        const ssize_t written = write(server, input.data() + at, input.size() - at);
        if (written <= 0)
            break;
        at += static_cast<size_t>(written);
    }
    shutdown(server, SHUT_WR);

    MessageList messages;
    for (int frame = 0; frame < kMostFrames && socket.receive(messages, compressed) == SocketResult::Ok; ++frame) {
        for (const PooledMessage& message : messages)
            bytesOfMessage(message.get());
        messages.clear();
    }
    close(server);
    socket.close();
}

} // namespace fuzz
