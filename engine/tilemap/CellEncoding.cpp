/*
 * Turns a layer's text into cell numbers by one of two routes. CSV is parsed straight into cells,
 * while base64 goes through bytes that are inflated if compressed and then copied into cells as
 * they lie in memory. Each step hands on an empty optional when it fails, and both routes compare
 * their result with the expected count, so a caller gets either a full layer or nothing.
 */
#include "tilemap/CellEncoding.h"

#include "core/Bytes.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <bit>
#include <charconv>
#include <cstring>

namespace engine {
namespace {

using Cells = std::vector<uint32_t>;

// The bytes hold each cell with its lowest byte first, so a plain memcpy would give wrong ids on a
// big-endian machine.
static_assert(std::endian::native == std::endian::little, "cells are copied as they are stored");

bool isBlank(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

std::optional<Cells> decodeCsv(std::string_view text, size_t count) {
    Cells cells;
    // A cell takes at least one character, so the text's length bounds what a huge `count` can
    // reserve.
    cells.reserve(std::min(count, text.size()));
    const char* const end = text.data() + text.size();
    for (const char* at = text.data(); at != end;) {
        if (*at == ',' || isBlank(*at)) {
            ++at;
            continue;
        }
        // Parses into the element just added. A minus sign, a letter or a number beyond 32 bits is
        // an error and drops the whole layer.
        const auto [next, error] = std::from_chars(at, end, cells.emplace_back());
        if (error != std::errc())
            return std::nullopt;
        at = next;
    }
    return cells.size() == count ? std::optional(std::move(cells)) : std::nullopt;
}

std::optional<Bytes> decodeBase64(std::string_view text) {
    constexpr int kBitsPerDigit = 6;
    constexpr int kBitsPerByte = 8;
    static constexpr int8_t kNoDigit = -1;
    static constexpr auto kDigitValues = [] {
        constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        std::array<int8_t, 256> values{};
        values.fill(kNoDigit);
        for (size_t value = 0; value < kDigits.size(); ++value)
            values[kDigits[value]] = static_cast<int8_t>(value);
        return values;
    }();

    Bytes bytes;
    uint32_t bits = 0;
    int bitCount = 0;
    for (const char c : text) {
        if (c == '=' || isBlank(c))
            continue;
        // The cast keeps the index within 0 to 255 where char is signed.
        const int8_t value = kDigitValues[static_cast<uint8_t>(c)];
        if (value == kNoDigit)
            return std::nullopt;
        bits = bits << kBitsPerDigit | value;
        bitCount += kBitsPerDigit;
        // Fewer than 8 bits wait between digits, so a digit completes at most one byte. "AQAAAA=="
        // has the digits 0, 16, 0, 0, 0, 0: the first two make 12 bits, giving byte 1 and leaving
        // 4. In all it gives 1, 0, 0, 0, which is cell 1, and the last 4 bits are dropped.
        if (bitCount >= kBitsPerByte) {
            bitCount -= kBitsPerByte;
            bytes.push_back(static_cast<uint8_t>(bits >> bitCount));
        }
    }
    return bytes;
}

std::optional<Bytes> inflateExactly(ByteView compressed, size_t size) {
    constexpr int kDetectZlibOrGzip = 32;
    Bytes bytes(size);
    z_stream stream{};
    stream.next_in = compressed.data();
    stream.avail_in = static_cast<uInt>(compressed.size());
    stream.next_out = bytes.data();
    stream.avail_out = static_cast<uInt>(size);
    // zlib tells the two formats apart by their header, so the name of the compression is not
    // needed here.
    if (inflateInit2(&stream, MAX_WBITS + kDetectZlibOrGzip) != Z_OK)
        return std::nullopt;
    // One call has to finish the stream: a longer one does not fit the buffer and so does not
    // reach its end, and a shorter one leaves room in it.
    const bool complete = inflate(&stream, Z_FINISH) == Z_STREAM_END && stream.avail_out == 0;
    inflateEnd(&stream);
    return complete ? std::optional(std::move(bytes)) : std::nullopt;
}

} // namespace

std::optional<Cells> decodeCells(std::string_view text, std::string_view encoding, std::string_view compression,
                                 size_t count) {
    if (encoding == "csv")
        return decodeCsv(text, count);
    const size_t size = count * sizeof(uint32_t);
    std::optional<Bytes> bytes = encoding == "base64" ? decodeBase64(text) : std::nullopt;
    if (bytes && !compression.empty())
        bytes = compression == "zlib" || compression == "gzip" ? inflateExactly(*bytes, size) : std::nullopt;
    // Also catches uncompressed base64 of the wrong length; 2 cells need exactly 8 bytes.
    if (!bytes || bytes->size() != size)
        return std::nullopt;
    Cells cells(count);
    std::memcpy(cells.data(), bytes->data(), size);
    return cells;
}

} // namespace engine
