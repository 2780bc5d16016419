// The locations at which every shader program receives the fields of a Vertex.
#pragma once

namespace engine {

inline constexpr unsigned kAttributePosition = 0;
inline constexpr unsigned kAttributeColor = 1;
inline constexpr unsigned kAttributeTexCoord = 2;

} // namespace engine
