/*
 * Keeps shader programs alive under their names, starting with two built-in ones that share the
 * standard vertex stage.
 */
#include "render/ShaderCache.h"

#include "core/Log.h"

namespace engine {
namespace {

constexpr std::string_view kTextureColorSource = R"(
uniform sampler2D u_texture;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() {
    gl_FragColor = v_color * texture2D(u_texture, v_texCoord);
})";

constexpr std::string_view kColorSource = R"(
varying vec4 v_color;
void main() {
    gl_FragColor = v_color;
})";

} // namespace

ShaderCache::ShaderCache() {
    // Only the sources are stored here; compiling waits for the first use().
    add(kShaderPositionTextureColor, make<ShaderProgram>(ShaderProgram::kStandardVertexSource, kTextureColorSource));
    add(kShaderPositionColor, make<ShaderProgram>(ShaderProgram::kStandardVertexSource, kColorSource));
}

ShaderProgram* ShaderCache::find(std::string_view name) const {
    const auto found = programs_.find(name);
    return found != programs_.end() ? found->second.get() : nullptr;
}

void ShaderCache::add(std::string_view name, ShaderProgram* program) {
    // try_emplace leaves an existing entry alone, so a pointer from an earlier find() stays valid
    // when the name is added again.
    if (ensure(program))
        programs_.try_emplace(std::string(name), program);
}

} // namespace engine
