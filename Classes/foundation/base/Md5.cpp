/*
 * Computes MD5 in one call to OpenSSL; both text overloads end in the same hashing and formatting.
 */
#include "foundation/base/Md5.h"

#include "core/Log.h"

#include <openssl/evp.h>

#include <algorithm>

Md5Digest md5(engine::ByteView data) {
    Md5Digest digest{};
    engine::ensure(EVP_Digest(data.data(), data.size(), digest.data(), nullptr, EVP_md5(), nullptr));
    return digest;
}

std::string c_md5_creator::make(const unsigned char* data, unsigned length, unsigned char digest[16]) const {
    const Md5Digest bytes = md5({data, length});
    if (digest)
        std::ranges::copy(bytes, digest);
    std::string text;
    // Padding to two digits keeps the length fixed: 0x0A gives "0a", not "a".
    for (const uint8_t byte : bytes)
        text += fmt::format("{:02x}", byte);
    return text;
}

std::string c_md5_creator::make(const char* text, unsigned char digest[16]) const {
    // A null text is hashed as an empty one.
    const engine::ByteView bytes = engine::asBytes(text ? text : "");
    return make(bytes.data(), static_cast<unsigned>(bytes.size()), digest);
}
