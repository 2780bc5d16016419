// The game's own shader programs, by their keys in the engine's shader cache.
#pragma once

#include <string_view>

/// A silhouette in the node's colour.
inline constexpr std::string_view kShaderShadow = "shader_shadow";
inline constexpr std::string_view kShaderGrey = "discoloration";
/// The flash of a role that is hit.
inline constexpr std::string_view kShaderAttacked = "shader_attacked_color";

/// Needs the GL context. The programs keep their sources, so they come back after a lost context.
void registerGameShaders();

/// For the world's loading: has the driver prepare what windows draw with that the world may not, so that a window's
/// first frame does not wait for it. That is the grey program, for what is disabled, and the standard program into
/// textures, for the pictures of turning pages.
void warmUpGameShaders();
