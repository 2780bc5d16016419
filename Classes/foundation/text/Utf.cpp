/*
 * Converts between UTF-8 and UTF-16 with one unit for each sequence of one to three bytes. The two
 * converters walk the text, take each step's size from its lead byte or unit, and leave the bits
 * to decodeSequence and encodeSequence. They write no terminator and return the count written;
 * toUtf16 and toUtf8 size a buffer for the worst case and cut it to that count.
 */
#include "foundation/text/Utf.h"

#include <cstdint>

namespace {

constexpr uint8_t kContinuation = 0x80;
constexpr uint8_t kTwoByteLead = 0xC0;
constexpr uint8_t kThreeByteLead = 0xE0;
constexpr uint8_t kFourByteLead = 0xF0;
constexpr unsigned kPayloadBits = 6;
constexpr unsigned kPayloadMask = 0x3F;
constexpr unsigned kLeadPayloadMask = 0x1F;
constexpr unsigned kMaxEncodedSize = 3;

unsigned sequenceSize(uint8_t lead) {
    if (lead < kContinuation || lead >= kFourByteLead)
        return 1;
    return lead < kThreeByteLead ? 2 : 3;
}

char16_t decodeSequence(const char* sequence, unsigned size) {
    const auto lead = static_cast<uint8_t>(sequence[0]);
    if (size == 1)
        return lead < kContinuation ? lead : u'?';
    // The mask also suits a three-byte lead, whose bit 0x10 is clear. E4 B8 AD gives 4, then
    // 0x138, then 0x4E2D.
    unsigned unit = lead & kLeadPayloadMask;
    for (unsigned index = 1; index < size; ++index)
        unit = unit << kPayloadBits | (sequence[index] & kPayloadMask);
    return static_cast<char16_t>(unit);
}

void encodeSequence(unsigned unit, char* sequence, unsigned size) {
    constexpr uint8_t kLeadBySize[] = {0, kTwoByteLead, kThreeByteLead};
    // Fills from the last byte back, six bits at a time, and what remains of the unit goes into
    // the lead: 0xE9 gives A9, then C3.
    for (unsigned index = size - 1; index > 0; --index, unit >>= kPayloadBits)
        sequence[index] = static_cast<char>(kContinuation | (unit & kPayloadMask));
    sequence[0] = static_cast<char>(kLeadBySize[size - 1] | unit);
}

} // namespace

unsigned _utf_length(const char* text) {
    return text ? std::string_view(text).size() : 0;
}

unsigned _utf_length(const char16_t* text) {
    return text ? std::u16string_view(text).size() : 0;
}

unsigned _encoded_size(char16_t unit) {
    if (unit < 0x80)
        return 1;
    return unit < 0x800 ? 2 : 3;
}

unsigned Utf8ToUtf16(const char* text, char16_t* out, unsigned capacity, unsigned length) {
    // A length of 0 means that the text is terminated and gets measured here; a null text then
    // counts as empty.
    if (length == 0)
        length = _utf_length(text);
    unsigned written = 0;
    for (unsigned position = 0; position < length && written < capacity;) {
        const unsigned size = sequenceSize(text[position]);
        // A sequence cut off by the end of the text is dropped, which keeps the decoder from
        // reading past it.
        if (size > length - position)
            break;
        out[written++] = decodeSequence(text + position, size);
        position += size;
    }
    return written;
}

unsigned Utf16ToUtf8(const char16_t* text, char* out, unsigned capacity, unsigned length) {
    if (length == 0)
        length = _utf_length(text);
    unsigned written = 0;
    for (const char16_t unit : std::u16string_view(text, length)) {
        const unsigned size = _encoded_size(unit);
        // Stops before a character that does not fit whole. `written` never exceeds the capacity,
        // so the subtraction cannot wrap.
        if (size > capacity - written)
            break;
        encodeSequence(unit, out + written, size);
        written += size;
    }
    return written;
}

std::u16string toUtf16(std::string_view text) {
    std::u16string units(text.size(), 0);
    // An empty view must not reach the converter, which would take length 0 as a request to look
    // for a terminator.
    if (!text.empty())
        units.resize(Utf8ToUtf16(text.data(), units.data(), units.size(), text.size()));
    return units;
}

std::string toUtf8(std::u16string_view text) {
    std::string bytes(text.size() * kMaxEncodedSize, 0);
    if (!text.empty())
        bytes.resize(Utf16ToUtf8(text.data(), bytes.data(), bytes.size(), text.size()));
    return bytes;
}

unsigned utf16Length(std::string_view text) {
    return toUtf16(text).size();
}
