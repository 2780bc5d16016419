// Colours of eight bits a channel.
#pragma once

#include <cstdint>

namespace engine {

// Channels left out of an initialiser stay at 255, so `Color{}` is white and `Color{0}` is cyan.
struct Color {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;

    bool operator==(const Color&) const = default;
};

// Opaque white unless channels are given.
struct ColorRGBA {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    // Drops alpha without scaling the channels by it: {200, 100, 0, 128} gives {200, 100, 0}.
    Color rgb() const { return {r, g, b}; }
    bool operator==(const ColorRGBA&) const = default;
};

constexpr ColorRGBA withAlpha(Color color, uint8_t alpha) {
    return {color.r, color.g, color.b, alpha};
}

inline constexpr uint8_t kOpaque = 255;

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kGreen{0, 255, 0};
inline constexpr Color kBlue{0, 0, 255};
inline constexpr Color kYellow{255, 255, 0};

} // namespace engine
