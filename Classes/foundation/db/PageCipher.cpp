/*
 * Derives a file key from the password once, then decrypts each page in place with AES-128-CBC
 * under a key and a start vector made from its page number. Page 1 may carry eight header bytes in
 * the clear and is put back in order first. The page size is found by decrypting the start of the
 * file and checking the header, which also shows whether the password is right.
 */
#include "foundation/db/PageCipher.h"

#include <openssl/evp.h>

#include <algorithm>
#include <bit>
#include <memory>
#include <numeric>

namespace {

using engine::Bytes;
using engine::ByteView;

constexpr std::array<uint8_t, 32> kPasswordPadding = {0x28, 0xBF, 0x4E, 0x5E, 0x4E, 0x75, 0x8A, 0x41, 0x64, 0x00, 0x4E,
                                                      0x56, 0xFF, 0xFA, 0x01, 0x08, 0x2E, 0x2E, 0x00, 0xB6, 0xD0, 0x68,
                                                      0x3E, 0x80, 0x2F, 0x0C, 0xA9, 0xFE, 0x64, 0x53, 0x69, 0x7A};
constexpr int kHashRounds = 51;
constexpr uint8_t kRc4Passes = 20;
constexpr std::string_view kPageSalt = "sAlT";
constexpr uint64_t kIvMultiplier = 40692;
constexpr uint64_t kIvModulus = 2147483399;

// SQLite's file header: the magic text, then eight bytes that some files keep in the clear. Those hold the page size
// and end in three constants.
constexpr std::string_view kMagic{"SQLite format 3\0", 16};
constexpr size_t kClearOffset = 16;
constexpr size_t kClearSize = 8;
// The encrypted form of the clear bytes is kept here, over the second half of the magic text,
// which is known and can be rewritten.
constexpr size_t kDisplacedOffset = 8;
constexpr size_t kConstantsOffset = 21;
constexpr std::array<uint8_t, 3> kConstants = {0x40, 0x20, 0x20};
constexpr size_t kMinPageSize = 512;
constexpr size_t kMaxPageSize = 65536;

Md5Digest hashRepeatedly(ByteView data) {
    Md5Digest digest = md5(data);
    // The first digest counts as a round, so 51 rounds mean 50 more here.
    for (int round = 1; round < kHashRounds; ++round)
        digest = md5(digest);
    return digest;
}

void applyRc4(const Md5Digest& key, Bytes& data) {
    std::array<uint8_t, 256> box;
    std::iota(box.begin(), box.end(), 0);
    uint8_t j = 0;
    for (size_t i = 0; i < box.size(); ++i) {
        // The sum relies on wrapping at 256, as does the index in the loop over the data.
        j += box[i] + key[i % key.size()];
        std::swap(box[i], box[j]);
    }
    uint8_t i = j = 0;
    for (uint8_t& byte : data) {
        j += box[++i];
        std::swap(box[i], box[j]);
        // The operands are added as int, so the cast brings the index back into the box: 200 + 100
        // gives 44.
        byte ^= box[static_cast<uint8_t>(box[i] + box[j])];
    }
}

void append(Bytes& bytes, ByteView more) {
    std::ranges::copy(more, std::back_inserter(bytes));
}

void append(Bytes& bytes, uint32_t value) {
    // Uses the machine's byte order: on a little-endian one, 1 gives 01 00 00 00.
    append(bytes, std::bit_cast<std::array<uint8_t, sizeof value>>(value));
}

Md5Digest fileKeyOf(std::string_view password) {
    Bytes padded(password.begin(), password.end());
    append(padded, kPasswordPadding);
    // Always 32 bytes: a password of 10 takes the first 22 of the padding, and a longer one than
    // 32 is cut.
    padded.resize(kPasswordPadding.size());

    Bytes scrambled = padded;
    const Md5Digest paddingHash = hashRepeatedly(kPasswordPadding);
    for (uint8_t pass = 0; pass < kRc4Passes; ++pass) {
        // Each pass starts from the same hash, not from the previous pass's key; pass 0 leaves it
        // unchanged.
        Md5Digest key = paddingHash;
        for (uint8_t& byte : key)
            byte ^= pass;
        applyRc4(key, scrambled);
    }
    append(padded, scrambled);
    return hashRepeatedly(padded);
}

bool hasHeaderConstants(ByteView page) {
    // The page must have at least 24 bytes.
    return std::ranges::equal(page.subspan(kConstantsOffset, kConstants.size()), kConstants);
}

} // namespace

PageCipher::PageCipher(std::string_view password) : fileKey_(fileKeyOf(password)) {}

Md5Digest PageCipher::pageKey(uint32_t pageNumber) const {
    Bytes seed(fileKey_.begin(), fileKey_.end());
    append(seed, pageNumber);
    append(seed, engine::asBytes(kPageSalt));
    return md5(seed);
}

Md5Digest PageCipher::pageIv(uint32_t pageNumber) {
    Bytes seed;
    // Four steps give the 16 bytes. For page 1 the value starts at 2 and becomes 81384, then
    // 1164194329. The products need 64 bits, while each remainder fits in 32.
    for (uint64_t value = uint64_t{pageNumber} + 1; seed.size() < sizeof(Md5Digest);) {
        value = value * kIvMultiplier % kIvModulus;
        append(seed, static_cast<uint32_t>(value));
    }
    return md5(seed);
}

size_t PageCipher::pageSize(std::array<uint8_t, kProbeSize> start) const {
    // A prefix is enough, because CBC decrypts a block without those after it. The array is a
    // copy, so the caller's bytes stay encrypted.
    if (!decrypt(1, start) || !engine::asText(start).starts_with(kMagic))
        return 0;
    const size_t stored = start[kClearOffset] << 8 | start[kClearOffset + 1];
    // The field is big-endian, so 10 00 means 4096. SQLite writes 65536 as 1, since it does not
    // fit in 16 bits.
    const size_t size = stored == 1 ? kMaxPageSize : stored;
    return size >= kMinPageSize && std::has_single_bit(size) ? size : 0;
}

bool PageCipher::decrypt(uint32_t pageNumber, std::span<uint8_t> page) const {
    if (pageNumber != 1 || !hasHeaderConstants(page))
        return decryptRun(pageNumber, page);

    const std::span<uint8_t> clearPart = page.subspan(kClearOffset, kClearSize);
    // Saved before the overwrite, to check the result against. Likewise, bytes 8 to 15 must move
    // to 16 before the magic text covers them. Decryption then starts at byte 16 with the page's
    // start vector, and a wrong key shows as a mismatch.
    const Bytes expected(clearPart.begin(), clearPart.end());
    std::ranges::copy(page.subspan(kDisplacedOffset, kClearSize), clearPart.begin());
    std::ranges::copy(kMagic, page.begin());
    return decryptRun(pageNumber, page.subspan(kClearOffset)) && std::ranges::equal(clearPart, expected);
}

bool PageCipher::decryptRun(uint32_t pageNumber, std::span<uint8_t> run) const {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    const Md5Digest key = pageKey(pageNumber);
    const Md5Digest iv = pageIv(pageNumber);
    int written = 0;
    // With padding on, OpenSSL would hold back the last block. A wrong key does not fail here; it
    // only yields meaningless bytes.
    return context && EVP_DecryptInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv.data()) &&
           EVP_CIPHER_CTX_set_padding(context.get(), 0) &&
           EVP_DecryptUpdate(context.get(), run.data(), &written, run.data(), static_cast<int>(run.size()));
}
