// What quads are drawn with: a texture, a shader program and a way of blending.
#pragma once

#include <cstdint>

namespace engine {

class ShaderProgram;
class Texture;

enum class BlendFactor : uint8_t {
    Zero,
    One,
    SourceColor,
    OneMinusSourceColor,
    SourceAlpha,
    OneMinusSourceAlpha,
    DestinationColor,
    OneMinusDestinationColor,
    DestinationAlpha,
    OneMinusDestinationAlpha,
};

/// Result = drawn colour * source + present colour * destination. Both colours are premultiplied by their alpha.
struct Blend {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSourceAlpha;

    bool operator==(const Blend&) const = default;
};

inline constexpr Blend kBlendNormal{};
inline constexpr Blend kBlendAdditive{BlendFactor::One, BlendFactor::One};
inline constexpr Blend kBlendCopy{BlendFactor::One, BlendFactor::Zero};

struct Material {
    /// Null draws the plain vertex colours.
    Texture* texture = nullptr;
    /// Null is the standard program: texture times vertex colour.
    ShaderProgram* shader = nullptr;
    Blend blend;

    bool operator==(const Material&) const = default;
};

} // namespace engine
