/*
 * Makes coordinates from the peer fit for use, and converts text between UTF-8 and the bytes of
 * UTF-16 fields.
 */
#include "foundation/net/WireTypes.h"

#include "foundation/text/Utf.h"

namespace {

/// Far beyond any map, and exact as a float.
constexpr float kMaxCoordinate = 1'000'000;

float tamed(float coordinate) {
    // NaN is caught first, because std::clamp would hand it back unchanged.
    return std::isnan(coordinate) ? 0 : std::clamp(coordinate, -kMaxCoordinate, kMaxCoordinate);
}

} // namespace

engine::Vec2 WirePoint::toVec2() const {
    return {tamed(x), tamed(y)};
}

std::string decodeUtf16(engine::ByteView bytes) {
    std::u16string units;
    // The low byte comes first: 0x42, 0x30 give 0x3042. An odd last byte is ignored.
    for (size_t index = 0; index + 1 < bytes.size(); index += sizeof(char16_t)) {
        const auto unit = static_cast<char16_t>(bytes[index] | bytes[index + 1] << 8);
        if (unit == 0)
            break;
        units += unit;
    }
    return toUtf8(units);
}

void encodeUtf16(std::string_view text, std::span<uint8_t> bytes) {
    const std::u16string units = toUtf16(text);
    const size_t count = std::min(units.size(), bytes.size() / sizeof(char16_t));
    if (count > 0)
        std::memcpy(bytes.data(), units.data(), count * sizeof(char16_t));
}
