#include "core/ZlibStream.h"

#include "core/Inflate.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <optional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

#if defined(__SSE2__)

namespace {

/// Both halves of the sum are kept modulo this prime.
constexpr uint32_t kModulus = 65521;
constexpr int kHalfBits = 16;
constexpr uint32_t kHalfMask = 0xFFFF;
constexpr size_t kBlock = 32;
/// The most blocks after which no lane of the sums can have overflowed; the halves are then reduced.
constexpr size_t kMostBlocks = 5552 / kBlock;

uint32_t sumOfLanes(__m128i lanes) {
    lanes = _mm_add_epi32(lanes, _mm_shuffle_epi32(lanes, _MM_SHUFFLE(1, 0, 3, 2)));
    lanes = _mm_add_epi32(lanes, _mm_shuffle_epi32(lanes, _MM_SHUFFLE(2, 3, 0, 1)));
    return static_cast<uint32_t>(_mm_cvtsi128_si32(lanes));
}

} // namespace

// Over a block of 32 bytes d0…d31 the first half grows by their sum, and the second by 32 times the first half before
// the block plus 32 d0 + 31 d1 + … + 1 d31. The lanes keep the sums of the bytes, of those sums before each block, and
// of the weighted bytes, each of which is added up once for a run of blocks.
uint32_t adler32Of(uint32_t sum, ByteView bytes) {
    uint32_t first = sum & kHalfMask;
    uint32_t second = sum >> kHalfBits;
    const uint8_t* at = bytes.data();
    size_t left = bytes.size();
    const __m128i zero = _mm_setzero_si128();
    const __m128i weights[] = {_mm_setr_epi16(32, 31, 30, 29, 28, 27, 26, 25),
                               _mm_setr_epi16(24, 23, 22, 21, 20, 19, 18, 17),
                               _mm_setr_epi16(16, 15, 14, 13, 12, 11, 10, 9), _mm_setr_epi16(8, 7, 6, 5, 4, 3, 2, 1)};
    while (left >= kBlock) {
        const size_t blocks = std::min(left / kBlock, kMostBlocks);
        __m128i bytesSum = zero;
        __m128i sumsBefore = zero;
        __m128i weighted = zero;
        for (size_t block = 0; block < blocks; ++block, at += kBlock) {
            const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
            const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + kBlock / 2));
            sumsBefore = _mm_add_epi32(sumsBefore, bytesSum);
            bytesSum = _mm_add_epi32(bytesSum, _mm_add_epi32(_mm_sad_epu8(low, zero), _mm_sad_epu8(high, zero)));
            const __m128i lowProducts = _mm_add_epi32(_mm_madd_epi16(_mm_unpacklo_epi8(low, zero), weights[0]),
                                                      _mm_madd_epi16(_mm_unpackhi_epi8(low, zero), weights[1]));
            const __m128i highProducts = _mm_add_epi32(_mm_madd_epi16(_mm_unpacklo_epi8(high, zero), weights[2]),
                                                       _mm_madd_epi16(_mm_unpackhi_epi8(high, zero), weights[3]));
            weighted = _mm_add_epi32(weighted, _mm_add_epi32(lowProducts, highProducts));
        }
        const uint64_t grown = second + uint64_t{blocks} * kBlock * first + uint64_t{kBlock} * sumOfLanes(sumsBefore) +
                               sumOfLanes(weighted);
        first = (first + sumOfLanes(bytesSum)) % kModulus;
        second = static_cast<uint32_t>(grown % kModulus);
        left -= blocks * kBlock;
    }
    for (; left > 0; --left) {
        first += *at++;
        second += first;
    }
    return (second % kModulus) << kHalfBits | (first % kModulus);
}

#else

uint32_t adler32Of(uint32_t sum, ByteView bytes) {
    return static_cast<uint32_t>(adler32_z(sum, bytes.data(), bytes.size()));
}

#endif

namespace {

constexpr size_t kHeaderSize = 2;
constexpr size_t kSumSize = 4;

uint32_t bigEndian(const uint8_t* bytes) {
    return uint32_t{bytes[0]} << 24 | uint32_t{bytes[1]} << 16 | uint32_t{bytes[2]} << 8 | bytes[3];
}

} // namespace

bool isZlibStreamHeader(ByteView bytes) {
    constexpr uint8_t kDeflate = 8;
    constexpr uint8_t kLargestWindow = 7;
    constexpr uint8_t kPresetDictionary = 0x20;
    constexpr unsigned kHeaderCheck = 31;
    return bytes.size() >= kHeaderSize && (bytes[0] & 0x0F) == kDeflate && (bytes[0] >> 4) <= kLargestWindow &&
           !(bytes[1] & kPresetDictionary) && (bytes[0] << 8 | bytes[1]) % kHeaderCheck == 0;
}

namespace {

/// A stored block starts on a whole byte: its first holds the last-block bit, the type and padding, and the next four
/// its length and the length's complement.
constexpr size_t kStoredHeaderSize = 5;
constexpr uint8_t kLastBlockBit = 0x01;
constexpr uint8_t kBlockTypeBits = 0x06;
/// A length and its complement together set each of the sixteen bits once.
constexpr size_t kLengthBits = 0xFFFF;

struct StoredBlock {
    size_t length = 0;
    bool last = false;
};

/// The stored block whose header is at `at`; nothing for any other kind of block or a header that does not add up.
std::optional<StoredBlock> storedBlockAt(ByteView stream, size_t at) {
    if (stream.size() - at < kStoredHeaderSize || (stream[at] & kBlockTypeBits) != 0)
        return std::nullopt;
    const size_t length = stream[at + 1] | size_t{stream[at + 2]} << 8;
    const size_t complement = stream[at + 3] | size_t{stream[at + 4]} << 8;
    if ((length ^ complement) != kLengthBits)
        return std::nullopt;
    return StoredBlock{length, (stream[at] & kLastBlockBit) != 0};
}

/// Whether the stream is stored blocks of `plainSize` bytes in all, ending with their sum.
bool isWholeStored(ByteView stream, size_t plainSize) {
    if (!isZlibStreamHeader(stream))
        return false;
    size_t at = kHeaderSize;
    size_t unpacked = 0;
    uint32_t sum = kAdler32Start;
    for (bool last = false; !last;) {
        const std::optional<StoredBlock> block = storedBlockAt(stream, at);
        if (!block)
            return false;
        at += kStoredHeaderSize;
        if (stream.size() - at < block->length || plainSize - unpacked < block->length)
            return false;
        sum = adler32Of(sum, stream.subspan(at, block->length));
        at += block->length;
        unpacked += block->length;
        last = block->last;
    }
    return unpacked == plainSize && stream.size() - at >= kSumSize && bigEndian(&stream[at]) == sum;
}

} // namespace

bool unpackStoredInPlace(Bytes& stream, size_t plainSize) {
    if (!isWholeStored(stream, plainSize))
        return false;
    // Each block's bytes move towards the front, never past the header of the block after them.
    size_t at = kHeaderSize;
    size_t unpacked = 0;
    for (bool last = false; !last;) {
        const StoredBlock block = *storedBlockAt(stream, at);
        at += kStoredHeaderSize;
        std::memmove(stream.data() + unpacked, stream.data() + at, block.length);
        at += block.length;
        unpacked += block.length;
        last = block.last;
    }
    stream.resize(plainSize);
    return true;
}

bool inflateWhole(ByteView stream, std::span<uint8_t> plain) {
    if (!isZlibStreamHeader(stream))
        return false;
    const ByteView data = stream.subspan(kHeaderSize);
    const std::optional<size_t> used = inflateRaw(data, plain);
    return used && data.size() - *used >= kSumSize && bigEndian(&data[*used]) == adler32Of(kAdler32Start, plain);
}

} // namespace engine
