/*
 * Turns the bytes of one HTTP response into a status, headers and a file, whatever pieces they
 * arrive in. pump hands the bytes to takeBody in the Body state and to takeLine in the others, and
 * each complete line moves the state on through handleLine. The headers decide in beginBody
 * whether the body is absent, counted, chunked, or open until the connection ends. finish sets the
 * final state, after which pump takes nothing more.
 */
#include "foundation/http/HttpResponse.h"

#include "foundation/text/TextUtil.h"

#include <charconv>
#include <utility>

namespace {

constexpr int kStatusContinue = 100;
constexpr int kStatusOk = 200;
constexpr int kStatusNoContent = 204;
constexpr int kStatusNotModified = 304;
constexpr int kLastStatus = 999;

constexpr int kDecimal = 10;
constexpr int kHexadecimal = 16;
constexpr size_t kMaxLineLength = 64 << 10;
constexpr std::string_view kBlanks = " \t";

std::string_view skipBlanks(std::string_view text) {
    // With nothing but blanks the search gives npos, and substr would throw for it; the minimum
    // yields an empty view instead.
    return text.substr(std::min(text.find_first_not_of(kBlanks), text.size()));
}

// Cuts the word off the caller's view as well: "HTTP/1.1 404 Not Found" gives "HTTP/1.1", then
// "404", and leaves " Not Found".
std::string_view takeWord(std::string_view& text) {
    text = skipBlanks(text);
    const std::string_view word = text.substr(0, text.find(' '));
    text.remove_prefix(word.size());
    return word;
}

/// The number that a text starts with; nothing if there is none, or it is negative or too large.
std::optional<uint64_t> readLength(std::string_view text, int base) {
    text = skipBlanks(text);
    uint64_t length = 0;
    // Parsing stops at the first character that is no digit, so the chunk line "1a;x=y" gives 26
    // in base 16.
    if (std::from_chars(text.data(), text.data() + text.size(), length, base).ec != std::errc())
        return std::nullopt;
    return length;
}

} // namespace

c_response::c_response(std::string method, std::string targetPath)
    : method_(std::move(method)), targetPath_(std::move(targetPath)) {}

int c_response::pump(const unsigned char* data, int length) {
    const std::string_view bytes = engine::asText({data, static_cast<size_t>(std::max(length, 0))});
    size_t taken = 0;
    while (taken < bytes.size() && !is_finished())
        taken += state_ == State::Body ? takeBody(bytes.substr(taken)) : takeLine(bytes.substr(taken));
    return static_cast<int>(taken);
}

void c_response::close() {
    // finish must run before the reset, since it checks whether closing the file succeeded. A
    // counted or chunked body that is cut short keeps its unfinished state.
    if (state_ == State::Body && !bytesLeft_)
        finish(State::Complete);
    file_.reset();
}

std::optional<std::string> c_response::header(const std::string& name) const {
    const auto found = headers_.find(name);
    return found != headers_.end() ? std::optional(found->second) : std::nullopt;
}

size_t c_response::takeLine(std::string_view bytes) {
    const size_t end = bytes.find('\n');
    // A line may be split between calls: "HTTP/1.1 2" waits in line_ until "00 OK" and the line
    // break arrive.
    line_ += replaceAll(bytes.substr(0, end), "\r", "");
    // The pending header counts too, so a header continued over many lines cannot grow past 65536
    // characters.
    if (line_.size() + pendingHeader_.size() > kMaxLineLength)
        finish(State::Failed);
    else if (end != bytes.npos)
        handleLine(std::exchange(line_, {}));
    return end == bytes.npos ? bytes.size() : end + 1;
}

size_t c_response::takeBody(std::string_view bytes) {
    // Never goes beyond the chunk or body: with 10 bytes left and 25 at hand, 10 are written and
    // 15 stay for the next step. Without a known length everything is body.
    const size_t count = std::min<uint64_t>(bytes.size(), bytesLeft_.value_or(bytes.size()));
    if (!file_ || std::fwrite(bytes.data(), 1, count, file_.get()) != count) {
        finish(State::Failed);
    } else if (bytesLeft_ && (*bytesLeft_ -= count) == 0) {
        // A line break follows the data of each chunk; ChunkEnd consumes it before the next length
        // is read.
        if (chunked_)
            state_ = State::ChunkEnd;
        else
            finish(State::Complete);
    }
    return count;
}

void c_response::handleLine(std::string_view line) {
    if (state_ == State::StatusLine)
        handleStatusLine(line);
    else if (state_ == State::Headers)
        handleHeaderLine(line);
    else if (state_ == State::ChunkLength)
        handleChunkLength(line);
    else if (state_ == State::ChunkEnd)
        state_ = State::ChunkLength;
    else if (state_ == State::Trailer && line.empty())
        finish(State::Complete);
}

void c_response::handleStatusLine(std::string_view line) {
    const std::string_view version = takeWord(line);
    const int code = toInt(takeWord(line));
    // Such a line is passed over and the next one is tried, so blank lines ahead of the status
    // line do no harm.
    if (code < kStatusContinue || code > kLastStatus || !version.starts_with("HTTP/1."))
        return;
    version_ = version;
    statusCode_ = code;
    reason_ = skipBlanks(line);
    state_ = State::Headers;
}

void c_response::handleHeaderLine(std::string_view line) {
    // A line that starts with a blank continues the header before it: "X: a" and then "  b" become
    // "X: a b".
    if (!line.empty() && kBlanks.find(line.front()) != kBlanks.npos) {
        pendingHeader_.append(" ").append(skipBlanks(line));
        return;
    }
    // Any other line proves the previous header complete. The empty last line stores the final
    // header and leaves nothing pending.
    storePendingHeader();
    pendingHeader_ = line;
    if (!line.empty())
        return;
    // Status 100 is only an interim answer; the real one follows with a status line of its own.
    if (statusCode_ == kStatusContinue)
        state_ = State::StatusLine;
    else
        beginBody();
}

void c_response::storePendingHeader() {
    const std::string_view line = pendingHeader_;
    // A repeated header keeps its last value, and a line without a colon is ignored.
    if (const size_t colon = line.find(':'); colon != line.npos)
        headers_[toLowerAscii(line.substr(0, colon))] = skipBlanks(line.substr(colon + 1));
}

void c_response::handleChunkLength(std::string_view line) {
    bytesLeft_ = readLength(line, kHexadecimal);
    // A length of 0 marks the last chunk, after which only trailer lines come, up to an empty one.
    if (!bytesLeft_)
        finish(State::Failed);
    else
        state_ = *bytesLeft_ > 0 ? State::Body : State::Trailer;
}

bool c_response::hasBody() const {
    return statusCode_ >= kStatusOk && statusCode_ != kStatusNoContent && statusCode_ != kStatusNotModified &&
           method_ != "HEAD";
}

void c_response::beginBody() {
    // Chunked encoding overrides Content-Length, whose value is then not even read.
    chunked_ = hasBody() && header("transfer-encoding") == "chunked";
    if (!hasBody()) {
        bytesLeft_ = 0;
    } else if (const auto length = header("content-length"); length && !chunked_) {
        bytesLeft_ = readLength(*length, kDecimal);
        if (!bytesLeft_)
            return finish(State::Failed);
    }

    // The file is created or emptied for any status and even without a body, so the text of a 404
    // page lands in it too.
    file_ = openFile(targetPath_, "wb");
    if (!file_)
        finish(State::Failed);
    else if (bytesLeft_ == 0u)
        finish(State::Complete);
    else
        state_ = chunked_ ? State::ChunkLength : State::Body;
}

void c_response::finish(State outcome) {
    // The last buffered bytes are written only now, and that can fail too.
    const bool written = !file_ || std::fclose(file_.release()) == 0;
    state_ = written ? outcome : State::Failed;
}
