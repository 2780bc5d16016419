// The field types that message records are made of, besides fixed-width numbers.
#pragma once

#include "core/Bytes.h"
#include "core/Geometry.h"

#include <array>
#include <cassert>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

/// Bytes that the client neither reads nor fills in.
template <size_t Count>
struct [[gnu::packed]] Padding {
    uint8_t bytes[Count];
};

/// A map position or direction, which travels as {x, 0, y}. It converts to and from Vec2.
struct [[gnu::packed]] WirePoint {
    float x;
    float height;
    float y;

    WirePoint() = default;
    WirePoint(engine::Vec2 point) : x(point.x), height(0), y(point.y) {}

    /// Always finite and small enough to become an int, whatever the peer sent: a coordinate that is no number reads as
    /// 0, an infinite or huge one as the nearest of +-1e6. Where such a point must be told apart from a real one, look
    /// at x and y themselves first.
    engine::Vec2 toVec2() const;
    operator engine::Vec2() const { return toVec2(); }
};

/// A number that indexes or counts something of `Bound` places, so that only 0 to Bound - 1 fit. It reads as its
/// number. A record that lists it in its `bounds()` is dropped whole, before any handler runs, when it does not fit;
/// where a handler must rather ignore or skip such a value, it asks `in(array)` or `fits()`, and never compares itself.
template <class T, auto Bound>
struct [[gnu::packed]] Below {
    static_assert(std::is_integral_v<T> || std::is_enum_v<T>);
    static constexpr uint64_t kBound = static_cast<uint64_t>(Bound);

    T value;

    constexpr operator T() const { return value; }

    /// As an integer, whatever T is.
    constexpr auto number() const {
        if constexpr (std::is_enum_v<T>)
            return static_cast<std::underlying_type_t<T>>(value);
        else
            return value;
    }

    constexpr bool fits() const {
        const auto held = number();
        if constexpr (std::is_signed_v<decltype(held)>) {
            if (held < 0)
                return false;
        }
        return static_cast<uint64_t>(held) < kBound;
    }

    /// The element that the number names, or null when it does not fit. The array has exactly `Bound` elements.
    template <class Array>
    auto* in(Array& array) const {
        static_assert(std::tuple_size_v<std::remove_const_t<Array>> == kBound, "the bound is the array's size");
        return fits() ? &array[static_cast<size_t>(number())] : nullptr;
    }
};

/// The UTF-8 form of UTF-16 bytes, up to the first zero unit or their end.
std::string decodeUtf16(engine::ByteView bytes);

/// Writes as many whole characters of `text` as fit, as UTF-16, and leaves the other bytes alone.
void encodeUtf16(std::string_view text, std::span<uint8_t> bytes);

/// A text in a field of so many UTF-16 units, terminated or not. Assign it UTF-8; str() gives UTF-8.
template <size_t Units>
struct [[gnu::packed]] Utf16Field {
    uint8_t bytes[Units * sizeof(char16_t)];

    Utf16Field() = default;
    /// Cuts the text to `maxUnits`, by default so that a terminator fits, and zeroes the rest.
    Utf16Field(std::string_view text, size_t maxUnits = Units - 1) : bytes{} {
        encodeUtf16(text, std::span(bytes).first(std::min(maxUnits, Units) * sizeof(char16_t)));
    }
    Utf16Field(const std::string& text) : Utf16Field(std::string_view(text)) {}
    Utf16Field(const char* text) : Utf16Field(std::string_view(text)) {}

    std::string str() const { return decodeUtf16(bytes); }
};

/// A text in a field of so many bytes, terminated or not.
template <size_t Count>
struct [[gnu::packed]] TextField {
    char bytes[Count];

    TextField() = default;
    /// Cuts the text to `maxBytes`, by default so that a terminator fits, and zeroes the rest.
    TextField(std::string_view text, size_t maxBytes = Count - 1) : bytes{} {
        text.copy(bytes, std::min(maxBytes, Count));
    }
    TextField(const std::string& text) : TextField(std::string_view(text)) {}
    TextField(const char* text) : TextField(std::string_view(text)) {}

    std::string str() const { return {bytes, strnlen(bytes, Count)}; }
};

/// A fixed run of numbers. A plain array would hand out misaligned references; this hands out values. (Packed structs
/// can stand in a std::array.)
template <class T, size_t Count>
struct [[gnu::packed]] WireArray {
    static_assert(std::is_arithmetic_v<T> || std::is_enum_v<T>);

    struct Iterator {
        const WireArray* array;
        size_t index;

        T operator*() const { return (*array)[index]; }
        void operator++() { ++index; }
        bool operator==(const Iterator&) const = default;
    };

    uint8_t bytes[Count * sizeof(T)];

    WireArray() = default;
    WireArray(const std::array<T, Count>& values) { std::memcpy(bytes, values.data(), sizeof bytes); }

    static constexpr size_t size() { return Count; }
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, Count}; }

    /// A copy: change an element with set().
    T operator[](size_t index) const {
        assert(index < Count);
        T value;
        std::memcpy(&value, bytes + index * sizeof(T), sizeof(T));
        return value;
    }

    void set(size_t index, T value) {
        assert(index < Count);
        std::memcpy(bytes + index * sizeof(T), &value, sizeof(T));
    }

    std::array<T, Count> toArray() const {
        std::array<T, Count> values;
        std::memcpy(values.data(), bytes, sizeof bytes);
        return values;
    }
};
