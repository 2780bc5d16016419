// Spells a message out offset by offset, so that a test does not depend on the record that it checks.
#pragma once

#include "foundation/net/Message.h"
#include "foundation/text/Utf.h"

// Fills a zeroed buffer of fixed size at literal offsets through chained setters; tests compare it
// as raw bytes or send it as a MessageWriter.
class LiteralBytes {
public:
    /// Zeroes, after the header.
    LiteralBytes(std::string_view name, size_t size) : bytes_(size) {
        // The size counts the header too, so a message of 8 has no payload.
        at(0, message_id_crc(name)).at(4, static_cast<uint32_t>(size));
    }

    // Number's width decides how many bytes change: at<uint8_t>(8, 1) touches byte 8 alone.
    template <WireValue Number>
    LiteralBytes& at(size_t offset, Number value) {
        return copy(offset, &value, sizeof value);
    }
    LiteralBytes& text(size_t offset, std::string_view value) { return copy(offset, value.data(), value.size()); }
    LiteralBytes& utf16(size_t offset, std::string_view value) {
        const std::u16string units = toUtf16(value);
        return copy(offset, units.data(), units.size() * sizeof(char16_t));
    }

    const engine::Bytes& bytes() const { return bytes_; }
    operator MessageWriter() const {
        MessageReader reader("literal", bytes_);
        const auto header = reader.read<s_net_cmd>();
        // Only the payload is passed on, beside the id.
        return MessageWriter(header.id, engine::ByteView(bytes_).subspan(sizeof header));
    }

private:
    LiteralBytes& copy(size_t offset, const void* value, size_t size) {
        // Looking up the last byte bounds-checks the whole value: four bytes at 20 need index 23,
        // the last in a size of 24.
        std::memcpy(&bytes_.at(offset + size - 1) - (size - 1), value, size);
        return *this;
    }

    engine::Bytes bytes_;
};
