// Bytes that a buffer gains without a value, for large buffers that are written whole before they are read.
#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

/// Gives the elements that a vector adds without a value no value at all, rather than zero.
template <class T>
struct UninitialisedAllocator : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = UninitialisedAllocator<U>;
    };

    UninitialisedAllocator() = default;
    /// Implicit, as std::allocator's is, since containers convert their allocator to that of another type.
    template <class U>
    UninitialisedAllocator(const UninitialisedAllocator<U>& /*other*/) noexcept {}

    template <class U>
    void construct(U* at) noexcept(std::is_nothrow_default_constructible_v<U>) {
        ::new (static_cast<void*>(at)) U;
    }
    template <class U, class... Arguments>
    void construct(U* at, Arguments&&... arguments) {
        ::new (static_cast<void*>(at)) U(std::forward<Arguments>(arguments)...);
    }
};

/// Bytes whose resize() leaves what it adds unwritten, so that a large picture costs no pass that clears it before it
/// is written. Anything that needs zeros asks for them (`assign(size, 0)`).
using RawBytes = std::vector<uint8_t, UninitialisedAllocator<uint8_t>>;

} // namespace engine
