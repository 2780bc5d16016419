// A byte buffer with a cursor, whose little-endian reads and writes never pass its end.
#pragma once

#include "core/Bytes.h"

#include <cstddef>

/// Reads and writes give the number of bytes moved. A short one moves a value's low-order bytes; with the cursor
/// outside the buffer nothing moves.
class c_stream {
public:
    c_stream() = default;
    explicit c_stream(uint32_t size) : owned_(size), bytes_(owned_) {}
    /// Works on the caller's bytes, which it neither copies nor frees.
    c_stream(uint8_t* bytes, uint32_t length) : bytes_(bytes, length) {}
    /// A copy owns its bytes, and its cursor is at the start.
    c_stream(const c_stream& other) { *this = other; }
    c_stream& operator=(const c_stream& other);

    uint32_t size() const { return static_cast<uint32_t>(bytes_.size()); }
    std::span<uint8_t> bytes() const { return bytes_; }
    ptrdiff_t position() const { return cursor_; }

    /// Starts over on a new buffer.
    void reset(uint32_t size);
    void reset(engine::Bytes buffer);
    /// Keeps the contents, and puts the cursor at the old size, ready to append.
    void resize(uint32_t size);
    /// Hands the buffer to the caller, and leaves the stream empty.
    engine::Bytes take();

    void skip(ptrdiff_t count) { cursor_ += count; }
    void seek(ptrdiff_t position) { cursor_ = position; }

    uint32_t write_buf(const void* source, uint32_t length);
    uint32_t write_s8(int8_t value) { return write_buf(&value, sizeof value); }
    uint32_t write_u8(uint8_t value) { return write_buf(&value, sizeof value); }
    uint32_t write_s16(int16_t value) { return write_buf(&value, sizeof value); }
    uint32_t write_u16(uint16_t value) { return write_buf(&value, sizeof value); }
    uint32_t write_s32(int32_t value) { return write_buf(&value, sizeof value); }
    uint32_t write_u32(uint32_t value) { return write_buf(&value, sizeof value); }
    uint32_t write_f32(float value) { return write_buf(&value, sizeof value); }

    uint32_t read_buf(void* destination, uint32_t length);
    uint32_t read_s8(int8_t& value) { return read_buf(&value, sizeof value); }
    uint32_t read_u8(uint8_t& value) { return read_buf(&value, sizeof value); }
    uint32_t read_s16(int16_t& value) { return read_buf(&value, sizeof value); }
    uint32_t read_u16(uint16_t& value) { return read_buf(&value, sizeof value); }
    uint32_t read_s32(int32_t& value) { return read_buf(&value, sizeof value); }
    uint32_t read_u32(uint32_t& value) { return read_buf(&value, sizeof value); }
    uint32_t read_f32(float& value) { return read_buf(&value, sizeof value); }

private:
    /// Moves the cursor over at most `length` bytes, and gives them.
    std::span<uint8_t> advance(uint32_t length);

    engine::Bytes owned_;
    std::span<uint8_t> bytes_;
    ptrdiff_t cursor_ = 0;
};
