#include "app/login/PasswordSeal.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <charconv>
#include <memory>
#include <span>

using engine::Bytes;
using engine::ByteView;

namespace {

constexpr size_t kNonceSize = 12;
constexpr size_t kTagSize = 16;
/// Gives the password a key of its own, whatever else the secret may come to protect.
constexpr unsigned char kKeyPurpose[] = "saved password";

enum class Direction { Decrypt = 0, Encrypt = 1 };

/// Turns the middle of `box` (nonce, text, tag) in place. Encrypting writes the tag, and decrypting checks it.
bool runCipher(Direction direction, std::span<uint8_t> box, ByteView secret) {
    std::array<uint8_t, SHA256_DIGEST_LENGTH> key{};
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  &EVP_CIPHER_CTX_free);
    if (secret.empty() || !context ||
        !HMAC(EVP_sha256(), secret.data(), static_cast<int>(secret.size()), kKeyPurpose, sizeof kKeyPurpose, key.data(),
              nullptr))
        return false;

    EVP_CIPHER_CTX* cipher = context.get();
    const std::span text = box.subspan(kNonceSize, box.size() - kNonceSize - kTagSize);
    uint8_t* tag = box.last(kTagSize).data();
    int written = 0;
    if (!EVP_CipherInit_ex(cipher, EVP_aes_256_gcm(), nullptr, key.data(), box.data(), static_cast<int>(direction)) ||
        !EVP_CipherUpdate(cipher, text.data(), &written, text.data(), static_cast<int>(text.size())))
        return false;

    const auto finish = [&] { return EVP_CipherFinal_ex(cipher, tag, &written) > 0; };
    const auto passTag = [&](int command) { return EVP_CIPHER_CTX_ctrl(cipher, command, kTagSize, tag) > 0; };
    return direction == Direction::Encrypt ? finish() && passTag(EVP_CTRL_GCM_GET_TAG)
                                           : passTag(EVP_CTRL_GCM_SET_TAG) && finish();
}

/// Empty for a text that is not pairs of hex digits.
Bytes fromHex(std::string_view text) {
    constexpr int kHexBase = 16;
    Bytes bytes(text.size() / 2);
    const char* digits = text.data();
    for (uint8_t& byte : bytes) {
        if (std::from_chars(digits, digits + 2, byte, kHexBase).ptr != digits + 2)
            return {};
        digits += 2;
    }
    return text.size() % 2 == 0 ? bytes : Bytes();
}

} // namespace

std::string sealPassword(std::string_view password, ByteView secret) {
    Bytes box(kNonceSize + password.size() + kTagSize);
    std::ranges::copy(password, box.begin() + kNonceSize);
    if (password.empty() || RAND_bytes(box.data(), kNonceSize) <= 0 || !runCipher(Direction::Encrypt, box, secret))
        return {};
    return fmt::format("{:02x}", fmt::join(box, ""));
}

std::string unsealPassword(std::string_view sealed, ByteView secret) {
    Bytes box = fromHex(sealed);
    if (box.size() <= kNonceSize + kTagSize || !runCipher(Direction::Decrypt, box, secret))
        return {};
    return {box.begin() + kNonceSize, box.end() - kTagSize};
}
