// A blocking HTTP/1.1 client that downloads paths of one server into files: login, download..., logout.
#pragma once

#include "foundation/Signal.h"
#include "foundation/http/HttpResponse.h"
#include "foundation/net/MemPool.h"
#include "foundation/net/Socket.h"

#include <deque>
#include <vector>

class c_connection : private c_socket {
public:
    c_connection() : c_socket(e_socket_type::Tcp) {}

    /// Connects to a host name or a dotted address of at most 127 characters.
    bool login(const std::string& host, uint16_t port);
    void logout();

    /// Whether the whole response came and its body was written, whatever its status. False also for a body that only
    /// the end of the connection ends, though its file is then complete, and when the server is silent for 30 seconds.
    bool download(const std::string& path, const std::string& file);

    /// Of the response that was received last; 0 if the last download got no status line.
    int status_code() const { return statusCode_; }

    // The steps of a request. Text that would break its lines apart is refused.
    bool _put_request(const std::string& method, const std::string& path, const std::string& file);
    bool _put_header(const std::string& name, const std::string& value);
    bool _put_header(const std::string& name, int value);
    bool _end_headers();
    bool _send_cmd(engine::ByteView bytes);

    /// Emitted with the size of each receive; 0 when the connection has ended.
    c_signal<void, unsigned> progressSignal;

private:
    bool open() override { return openStream(); }
    void close() override;

    bool receive();
    bool distribute(engine::ByteView bytes);

    std::string host_;
    std::shared_ptr<c_mem_pool> pool_;
    /// Not empty while a request is open.
    std::vector<std::string> requestLines_;
    std::deque<c_response> responses_;
    int statusCode_ = 0;
};
