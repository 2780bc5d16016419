// The header that every message starts with, and the hash that turns a message's name into its id.
#pragma once

#include <array>
#include <bit>
#include <concepts>
#include <cstdint>
#include <string_view>
#include <type_traits>

static_assert(std::endian::native == std::endian::little, "records are copied to and from the wire as they stand");

struct [[gnu::packed]] s_net_cmd {
    uint32_t id;
    /// Of the whole message, this header included.
    uint32_t size;
};

namespace message_detail {

inline constexpr auto kCrcTable = [] {
    constexpr uint32_t kPolynomial = 0x04C11DB7;
    std::array<uint32_t, 256> table{};
    for (uint32_t byte = 0; byte < table.size(); ++byte) {
        uint32_t crc = byte << 24;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc << 1) ^ (crc >> 31 ? kPolynomial : 0);
        table[byte] = crc;
    }
    return table;
}();

/// Hashes the bytes of a text, low byte first. The first four are the register's start, so short texts hash to
/// themselves.
template <class Char>
constexpr uint32_t hashText(std::basic_string_view<Char> text) {
    const size_t length = text.size() * sizeof(Char);
    if (length == 0)
        return 0xFFFFFFFF;
    const auto byteAt = [&](size_t index) -> uint8_t {
        return index < length ? text[index / sizeof(Char)] >> (8 * (index % sizeof(Char))) : 0;
    };
    uint32_t crc = 0;
    for (size_t index = 0; index < sizeof crc; ++index)
        crc = (crc << 8) | byteAt(index);
    crc = ~crc;
    for (size_t index = sizeof crc; index < length; ++index)
        crc = kCrcTable[crc >> 24] ^ ((crc << 8) | byteAt(index));
    return ~crc;
}

/// The unqualified name of T, cut out of the signature that GCC and Clang give this function: "... [with T = X]".
template <class T>
constexpr auto typeName() {
    constexpr std::string_view signature = __PRETTY_FUNCTION__;
    constexpr size_t start = signature.find_last_of(" :") + 1;
    return signature.substr(start, signature.size() - start - 1);
}

} // namespace message_detail

constexpr uint32_t message_id_crc(std::string_view name) {
    return message_detail::hashText(name);
}

/// The same hash over the bytes of a UTF-16 text. Map ids are made with it.
constexpr uint32_t _crc32(std::u16string_view text) {
    return message_detail::hashText(text);
}

/// What can be copied to and from the wire as it stands. A struct that fails this lacks `[[gnu::packed]]`; a bool fails
/// it because a peer can send any byte (use uint8_t).
template <class T>
concept WireValue = std::is_trivially_copyable_v<T> && !std::is_same_v<T, bool> &&
                    (std::is_arithmetic_v<T> || std::is_enum_v<T> || (std::is_class_v<T> && alignof(T) == 1));

/// A message's fixed fields: `struct [[gnu::packed]] NET_SIS_x : s_net_cmd { ... };`, named exactly as on the wire.
template <class T>
concept MessageRecord = std::derived_from<T, s_net_cmd> && WireValue<T> && message_detail::typeName<T>()
.starts_with("NET_");

template <MessageRecord Record>
inline constexpr std::string_view kMessageName = message_detail::typeName<Record>();

template <MessageRecord Record>
inline constexpr uint32_t kMessageId = message_id_crc(kMessageName<Record>);
