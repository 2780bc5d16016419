// The MD5 digest, as bytes and as text.
#pragma once

#include "core/Bytes.h"

#include <array>
#include <string>

using Md5Digest = std::array<uint8_t, 16>;

Md5Digest md5(engine::ByteView data);

class c_md5_creator {
public:
    /// Gives 32 lower-case hexadecimal digits, and writes the 16 bytes to `digest` unless that is null.
    std::string make(const unsigned char* data, unsigned length, unsigned char digest[16]) const;
    /// The same over a zero-terminated text, without its terminator.
    std::string make(const char* text, unsigned char digest[16]) const;
};
