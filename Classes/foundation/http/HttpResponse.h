// Parses one HTTP/1.x response as its bytes arrive, and writes its body to a file.
#pragma once

#include "core/Bytes.h"
#include "foundation/base/FileHandle.h"

#include <map>
#include <optional>

class c_response {
public:
    enum class State { StatusLine, Headers, Body, ChunkLength, ChunkEnd, Trailer, Complete, Failed };

    c_response(std::string method, std::string targetPath);

    /// Takes the bytes that belong to this response, and gives their count; the rest are the next response's.
    int pump(const unsigned char* data, int length);

    /// The connection has ended. That completes a body of unknown length; any other response stays incomplete.
    void close();

    /// Failed: the body could not be written, a length made no sense, or a line had no end.
    State state() const { return state_; }
    bool is_finished() const { return state_ == State::Complete || state_ == State::Failed; }

    /// 0 until the status line has come.
    int status_code() const { return statusCode_; }
    const std::string& version() const { return version_; }
    const std::string& reason() const { return reason_; }
    /// By its name in lower case.
    std::optional<std::string> header(const std::string& name) const;

private:
    size_t takeLine(std::string_view bytes);
    size_t takeBody(std::string_view bytes);
    void handleLine(std::string_view line);
    void handleStatusLine(std::string_view line);
    void handleHeaderLine(std::string_view line);
    void handleChunkLength(std::string_view line);
    void storePendingHeader();
    void beginBody();
    bool hasBody() const;
    void finish(State outcome);

    std::string method_;
    std::string targetPath_;
    State state_ = State::StatusLine;

    std::string version_;
    int statusCode_ = 0;
    std::string reason_;
    std::map<std::string, std::string> headers_;

    std::string line_;
    /// Kept until the next line shows whether it goes on.
    std::string pendingHeader_;

    FileHandle file_;
    bool chunked_ = false;
    /// Of the chunk or the whole body; nothing while the body runs to the end of the connection.
    std::optional<uint64_t> bytesLeft_;
};
