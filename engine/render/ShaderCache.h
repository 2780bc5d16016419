// Shader programs by name: the engine's own two, and those that the game adds.
#pragma once

#include "core/Singleton.h"
#include "render/ShaderProgram.h"

#include <map>

namespace engine {

/// Texture times vertex colour: what a node without a shader is drawn with.
inline constexpr std::string_view kShaderPositionTextureColor = "ShaderPositionTextureColor";
/// The vertex colour alone.
inline constexpr std::string_view kShaderPositionColor = "ShaderPositionColor";

class ShaderCache {
public:
    static ShaderCache& instance() { return singleton<ShaderCache>(); }

    ShaderCache();

    /// Null when no program has that name.
    ShaderProgram* find(std::string_view name) const;
    /// A name keeps its first program for good, so nodes may point to it.
    void add(std::string_view name, ShaderProgram* program);

private:
    std::map<std::string, Ref<ShaderProgram>, std::less<>> programs_;
};

} // namespace engine
