// Shortens a UTF-8 text without splitting a character.
#pragma once

#include <string>

/// As many of the text's first characters as fit into `mostBytes`.
inline std::string cutToBytes(std::string text, size_t mostBytes) {
    constexpr int kKindBits = 0xC0;
    constexpr int kContinuation = 0x80;
    if (text.size() <= mostBytes)
        return text;
    while (mostBytes > 0 && (text[mostBytes] & kKindBits) == kContinuation)
        --mostBytes;
    text.resize(mostBytes);
    return text;
}
