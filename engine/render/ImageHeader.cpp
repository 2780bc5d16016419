/*
 * Tells a PNG from a JPEG by its opening bytes and steps through the chunks or segments until one
 * gives the picture's size, without decoding pixels. readImageHeader() chooses the walker: the PNG
 * one gets the bytes after the signature, the JPEG one the whole file. Both find each next piece
 * from the length stored in the present one. Sizes are passed on as stored, cast to int, so a
 * caller has to check their range.
 */
#include "render/ImageHeader.h"

#include <charconv>

namespace engine {
namespace {

using namespace std::string_view_literals;

constexpr auto kPngSignature = "\x89PNG\r\n\x1A\n"sv;
// The zero is part of the view, so a longer keyword that merely begins with "density" does not
// match.
constexpr auto kPngDensityKeyword = "density\0"sv;
constexpr size_t kPngFieldSize = 4;
/// A chunk is its length, its type, its data and a checksum.
constexpr size_t kPngChunkOverhead = 3 * kPngFieldSize;

constexpr auto kJpegSignature = "\xFF\xD8"sv;
constexpr uint8_t kJpegMarker = 0xFF;
constexpr size_t kJpegFieldSize = 2;
/// Counted from the marker of a start-of-frame segment.
constexpr size_t kJpegHeightOffset = 5;
constexpr size_t kJpegWidthOffset = 7;

// The caller makes sure that the range lies within `bytes`. The bytes 01 02 give 258.
uint32_t bigEndian(ByteView bytes, size_t offset, size_t size) {
    uint32_t value = 0;
    for (const uint8_t byte : bytes.subspan(offset, size))
        value = value << 8 | byte;
    return value;
}

float parseDensity(std::string_view text) {
    float density = 1;
    // Text that does not start with a number leaves `density` at 1, and so, in the end, does a
    // number out of range: "2" gives 2, "100" gives 1.
    std::from_chars(text.data(), text.data() + text.size(), density);
    return isValidDensity(density) ? density : 1;
}

std::optional<ImageHeader> readPngHeader(ByteView chunks) {
    std::optional<ImageHeader> header;
    while (chunks.size() >= kPngChunkOverhead) {
        const size_t length = bigEndian(chunks, 0, kPngFieldSize);
        // The loop's condition keeps this subtraction from wrapping. A chunk cut short ends the
        // walk but keeps a header already found.
        if (length > chunks.size() - kPngChunkOverhead)
            break;
        const std::string_view type = asText(chunks.subspan(kPngFieldSize, kPngFieldSize));
        const ByteView data = chunks.subspan(2 * kPngFieldSize, length);
        if (!header && type == "IHDR" && length >= 2 * kPngFieldSize) {
            header = ImageHeader{ImageFormat::Png, static_cast<int>(bigEndian(data, 0, kPngFieldSize)),
                                 static_cast<int>(bigEndian(data, kPngFieldSize, kPngFieldSize))};
        } else if (header && type == "tEXt" && asText(data).starts_with(kPngDensityKeyword)) {
            header->density = parseDensity(asText(data).substr(kPngDensityKeyword.size()));
        }
        chunks = chunks.subspan(kPngChunkOverhead + length);
    }
    return header;
}

bool isStartOfFrame(uint8_t type) {
    constexpr uint8_t kBaseline = 0xC0;
    constexpr uint8_t kProgressive = 0xC2;
    return type >= kBaseline && type <= kProgressive;
}

std::optional<ImageHeader> readJpegHeader(ByteView file) {
    size_t at = kJpegSignature.size();
    // Nine bytes from the marker on must be there, which covers each field read below.
    while (at + kJpegWidthOffset + kJpegFieldSize <= file.size() && file[at] == kJpegMarker) {
        const uint8_t type = file[at + 1];
        if (isStartOfFrame(type)) {
            return ImageHeader{ImageFormat::Jpeg,
                               static_cast<int>(bigEndian(file, at + kJpegWidthOffset, kJpegFieldSize)),
                               static_cast<int>(bigEndian(file, at + kJpegHeightOffset, kJpegFieldSize))};
        }
        const bool isPadding = type == kJpegMarker;
        // A segment's length counts its own two bytes but not the marker's two: a length of 16
        // moves on by 18. Even a length of 0 moves on by 2, so the loop ends.
        at += isPadding ? 1 : kJpegFieldSize + bigEndian(file, at + kJpegFieldSize, kJpegFieldSize);
    }
    return std::nullopt;
}

} // namespace

std::optional<ImageHeader> readImageHeader(ByteView file) {
    if (asText(file).starts_with(kPngSignature))
        return readPngHeader(file.subspan(kPngSignature.size()));
    if (asText(file).starts_with(kJpegSignature))
        return readJpegHeader(file);
    return std::nullopt;
}

} // namespace engine
