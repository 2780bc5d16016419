/*
 * Sends HTTP requests over one blocking TCP socket and feeds the answer to a queue of response
 * parsers, which write the bodies to files. login has to come first, as it sets the host and the
 * buffer pool that later steps use. download then opens a request, sends it with its headers, and
 * receives until the queue is empty. A response leaves the queue when it is complete, or when
 * receiving fails.
 */
#include "foundation/http/HttpConnection.h"

#include <fmt/core.h>
#include <netdb.h>

namespace {

constexpr size_t kMaxHostLength = 127;
constexpr size_t kMaxRequestLineLength = 511;
constexpr size_t kReceiveSize = 2048;
constexpr std::chrono::seconds kSilenceLimit{30};

// The length 3 is given because the zero byte is itself one of the characters to look for; without
// it the view would end there.
bool isOneLine(std::string_view text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) == text.npos;
}

bool isOneWord(std::string_view text) {
    return !text.empty() && isOneLine(text) && text.find(' ') == text.npos;
}

/// The host's first IPv4 address, in network byte order.
std::optional<uint32_t> resolve(const std::string& host) {
    // IPv4 alone is asked for, which is what makes the cast to sockaddr_in below valid.
    const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &wanted, &found) != 0)
        return std::nullopt;
    const uint32_t address = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr.s_addr;
    freeaddrinfo(found);
    return address;
}

} // namespace

bool c_connection::login(const std::string& host, uint16_t port) {
    logout();
    // The name is checked before it is resolved; an empty one fails isOneWord and never reaches
    // the resolver.
    const auto address = isOneWord(host) && host.size() <= kMaxHostLength ? resolve(host) : std::nullopt;
    if (!address || !open() || connectTo(*address, port) != SocketResult::Ok) {
        close();
        return false;
    }
    host_ = host;
    pool_ = std::make_shared<c_mem_pool>();
    return true;
}

void c_connection::close() {
    shutDownSending();
    drainAndClose();
}

void c_connection::logout() {
    close();
    requestLines_.clear();
    responses_.clear();
    pool_.reset();
}

bool c_connection::download(const std::string& path, const std::string& file) {
    // Cleared first, so that a download that fails early does not show the status of the one
    // before.
    statusCode_ = 0;
    if (!_put_request("GET", path, file) || !_end_headers())
        return false;
    while (!responses_.empty()) {
        if (!receive())
            return false;
    }
    return true;
}

bool c_connection::receive() {
    // Shared, because a progress callback may log out.
    const std::shared_ptr<c_mem_pool> pool = pool_;
    const auto buffer = pool->take<uint8_t>(kReceiveSize);
    // A refused buffer, 30 seconds of silence, an ended connection and a receive error all become
    // a count of 0, and are handled alike below.
    const ptrdiff_t count = buffer && _wait(kSilenceLimit, true) > 0 ? receiveSome({buffer.get(), kReceiveSize}) : 0;
    const engine::ByteView bytes(buffer.get(), static_cast<size_t>(std::max<ptrdiff_t>(count, 0)));
    progressSignal.emit(static_cast<unsigned>(bytes.size()));
    // A callback that logged out has emptied the queue, and front() needs an entry.
    if (responses_.empty())
        return false;
    if (!bytes.empty() && distribute(bytes))
        return true;

    // Lets a body of unknown length count as complete and closes its file. The result is still
    // false, because the connection is gone.
    responses_.front().close();
    responses_.pop_front();
    // The rest of that response must not be taken for the next one.
    close();
    return false;
}

// One receive can hold the end of one response and the start of the next. If 100 bytes arrive and
// the first response takes 60, the next one gets the other 40. An unfinished response takes at
// least one byte per call, so the loop ends.
bool c_connection::distribute(engine::ByteView bytes) {
    while (!bytes.empty() && !responses_.empty()) {
        c_response& response = responses_.front();
        bytes = bytes.subspan(static_cast<size_t>(response.pump(bytes.data(), static_cast<int>(bytes.size()))));
        statusCode_ = response.status_code();
        if (response.state() == c_response::State::Failed)
            return false;
        if (response.state() == c_response::State::Complete)
            responses_.pop_front();
    }
    return true;
}

bool c_connection::_put_request(const std::string& method, const std::string& path, const std::string& file) {
    const std::string line = fmt::format("{} {} HTTP/1.1", method, path);
    // Lines still waiting mean that a request is open, and a second one may not be mixed into it.
    // For GET the size limit leaves 498 characters for the path, as "GET " and " HTTP/1.1" take 13
    // of the 511.
    if (!requestLines_.empty() || !isOneWord(method) || !isOneWord(path) || line.size() > kMaxRequestLineLength)
        return false;
    requestLines_.push_back(line);
    _put_header("Host", host_);
    // The parser writes body bytes as they come and cannot decompress, so the server is asked for
    // plain content.
    _put_header("Accept-Encoding", "identity");
    // The parser needs the method too, because the answer to HEAD has no body.
    responses_.emplace_back(method, file);
    return true;
}

bool c_connection::_put_header(const std::string& name, const std::string& value) {
    if (requestLines_.empty() || !isOneWord(name) || !isOneLine(value))
        return false;
    requestLines_.push_back(fmt::format("{}: {}", name, value));
    return true;
}

bool c_connection::_put_header(const std::string& name, int value) {
    return _put_header(name, std::to_string(value));
}

bool c_connection::_end_headers() {
    if (requestLines_.empty())
        return false;
    // The empty line becomes a bare line break, which marks the end of the headers.
    requestLines_.emplace_back();
    std::string text;
    // The exchange empties the member before sending, so a new request can be opened even if this
    // one fails to go out.
    for (const std::string& line : std::exchange(requestLines_, {}))
        text.append(line).append("\r\n");
    return _send_cmd(engine::asBytes(text));
}

bool c_connection::_send_cmd(engine::ByteView bytes) {
    return sendAll(bytes);
}
