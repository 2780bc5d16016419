// Builds the bytes of a message: a record and whatever follows it. The header's id and size are always right.
#pragma once

#include "core/Bytes.h"
#include "foundation/net/MessageId.h"

#include <ranges>

class MessageWriter {
public:
    /// Starts from a record, so a record can be passed wherever a writer is wanted.
    template <MessageRecord Record>
    MessageWriter(const Record& record)
        : MessageWriter(kMessageId<Record>, bytesOf(record).subspan(sizeof(s_net_cmd))) {}

    /// Starts from an id and the literal bytes that follow the header.
    explicit MessageWriter(uint32_t id, engine::ByteView body = {});

    /// A number or a packed struct. Spell out the width of a literal: `append<uint16_t>(3)`.
    template <WireValue T>
    MessageWriter& append(T value) {
        return appendBytes(bytesOf(value));
    }

    template <std::ranges::range List>
    MessageWriter& appendList(const List& list) {
        for (const auto& element : list)
            append(element);
        return *this;
    }

    MessageWriter& appendBytes(engine::ByteView bytes);
    MessageWriter& appendZeros(size_t count) { return resize(bytes_.size() + count); }
    /// The UTF-16 form of a UTF-8 text, without and with a zero unit after it. `utf16Length` counts its units.
    MessageWriter& appendUtf16(std::string_view text);
    MessageWriter& appendTerminatedUtf16(std::string_view text);

    /// Cuts the message, though never its header, or pads it with zeros.
    MessageWriter& resize(size_t size);

    engine::ByteView bytes() const { return bytes_; }
    const s_net_cmd* header() const { return reinterpret_cast<const s_net_cmd*>(bytes_.data()); }

private:
    template <class T>
    static engine::ByteView bytesOf(const T& value) {
        return {reinterpret_cast<const uint8_t*>(&value), sizeof value};
    }

    engine::Bytes bytes_;
};
