// The checked reader of the lists and texts that follow a message's fixed fields.
#pragma once

#include "core/Bytes.h"
#include "foundation/net/MessageId.h"

#include <fmt/core.h>

#include <cstring>
#include <string>
#include <vector>

/// Writes the one error line of a dropped message: its name, its size, its first bytes in hex and why.
void logDroppedMessage(std::string_view name, size_t size, engine::ByteView bytes, std::string_view reason);

/// The first bound among a record's `bounds()` that its number breaks, described; empty when they all fit.
template <class... Fields>
std::string brokenBound(const std::tuple<Fields...>& bounds) {
    std::string broken;
    const auto check = [&broken](const auto& field) {
        if (broken.empty() && !field.fits())
            broken = fmt::format("{} where fewer than {} fit", field.number(), field.kBound);
    };
    std::apply([&check](const auto&... field) { (check(field), ...); }, bounds);
    return broken;
}

/// The first read that does not fit logs the message as dropped; it and all later reads give zero or nothing. So read
/// everything first, then `if (!tail.ok()) return 0;`, and only then change any state. A negative count never fits, and
/// neither does a record or an element whose `bounds()` a number breaks.
class MessageReader {
public:
    MessageReader(std::string_view name, engine::ByteView message, size_t offset = 0);

    [[nodiscard]] bool ok() const { return ok_; }
    size_t remaining() const { return message_.size() - offset_; }
    /// The whole message, header first.
    engine::ByteView message() const { return message_; }

    /// Moves to an offset counted from the start of the message, for a list that begins inside the record.
    void seek(size_t offset);
    void skip(int64_t byteCount) { readBytes(byteCount); }

    /// Whether `count` elements of at least `elementSize` bytes can follow; drops the message if not. Ask this before
    /// looping over elements of varying size.
    bool expect(int64_t count, size_t elementSize);

    /// A number or a packed struct.
    template <WireValue T>
    T read() {
        T value{};
        if (const engine::ByteView bytes = readBytes(sizeof(T)); ok_) {
            std::memcpy(&value, bytes.data(), sizeof(T));
            if constexpr (requires { value.bounds(); }) {
                if (const std::string broken = brokenBound(value.bounds()); !broken.empty())
                    drop(broken);
            }
        }
        return value;
    }

    template <WireValue T>
    std::vector<T> readList(int64_t count) {
        std::vector<T> list(expect(count, sizeof(T)) ? static_cast<size_t>(count) : 0);
        for (T& element : list)
            element = read<T>();
        return list;
    }

    engine::ByteView readBytes(int64_t byteCount);

    /// Takes so many UTF-16 units (or bytes of them) and gives the UTF-8 text before the first zero unit among them.
    std::string readUtf16(int64_t unitCount);
    std::string readUtf16Bytes(int64_t byteCount);
    /// Takes a UTF-16 text and its terminator, or all that is left if it has none. Never fails.
    std::string readTerminatedUtf16();
    /// Takes so many bytes and gives the 8-bit text before the first zero among them.
    std::string readText(int64_t byteCount);

private:
    void drop(std::string_view reason);

    std::string_view name_;
    engine::ByteView message_;
    size_t offset_ = 0;
    bool ok_ = true;
};

/// Drops a message for a value that is out of range: `return dropMessage(msg, "no such slot");`.
template <MessageRecord Record>
unsigned dropMessage(const Record& message, std::string_view reason) {
    const engine::ByteView bytes(reinterpret_cast<const uint8_t*>(&message), sizeof(Record));
    logDroppedMessage(kMessageName<Record>, static_cast<const s_net_cmd&>(message).size, bytes, reason);
    return 0;
}
