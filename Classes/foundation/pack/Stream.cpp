/*
 * Moves bytes through one view, bytes_, which covers either the stream's own buffer or the
 * caller's memory. Reads and writes both go through advance, which limits the length and moves the
 * cursor.
 */
#include "foundation/pack/Stream.h"

#include <algorithm>

c_stream& c_stream::operator=(const c_stream& other) {
    // The bytes are copied before the old buffer is dropped, so assigning a stream to itself keeps
    // its contents.
    reset(engine::Bytes(other.bytes_.begin(), other.bytes_.end()));
    return *this;
}

void c_stream::reset(uint32_t size) {
    reset(engine::Bytes(size));
}

void c_stream::resize(uint32_t size) {
    const ptrdiff_t oldSize = std::ssize(bytes_);
    engine::Bytes buffer = take();
    buffer.resize(size);
    reset(std::move(buffer));
    cursor_ = oldSize;
}

engine::Bytes c_stream::take() {
    // With owned_ empty the view may be on the caller's memory, which has to be copied rather than
    // moved.
    engine::Bytes buffer = owned_.empty() ? engine::Bytes(bytes_.begin(), bytes_.end()) : std::move(owned_);
    reset(engine::Bytes());
    return buffer;
}

uint32_t c_stream::write_buf(const void* source, uint32_t length) {
    const std::span<uint8_t> target = advance(length);
    std::copy_n(static_cast<const uint8_t*>(source), target.size(), target.begin());
    return static_cast<uint32_t>(target.size());
}

uint32_t c_stream::read_buf(void* destination, uint32_t length) {
    const std::span<uint8_t> source = advance(length);
    std::ranges::copy(source, static_cast<uint8_t*>(destination));
    return static_cast<uint32_t>(source.size());
}

std::span<uint8_t> c_stream::advance(uint32_t length) {
    // skip and seek accept any position, so the range is checked here. With 10 bytes and the
    // cursor at 8, a length of 4 gives 2 bytes.
    if (cursor_ < 0 || cursor_ > std::ssize(bytes_))
        return {};
    const std::span<uint8_t> rest = bytes_.subspan(static_cast<size_t>(cursor_));
    const std::span<uint8_t> passed = rest.first(std::min<size_t>(length, rest.size()));
    cursor_ += std::ssize(passed);
    return passed;
}

void c_stream::reset(engine::Bytes buffer) {
    owned_ = std::move(buffer);
    bytes_ = owned_;
    cursor_ = 0;
}
