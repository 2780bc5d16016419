#include "foundation/GameShaders.h"

#include "render/Renderer.h"
#include "render/ShaderCache.h"
#include "render/Texture.h"

#include <array>
#include <vector>

namespace {

// Colours and texels are premultiplied by their alpha, and so is every result.

constexpr std::string_view kShadowSource = R"(
    uniform sampler2D u_texture;
    varying vec4 v_color;
    varying vec2 v_texCoord;
    void main() {
        gl_FragColor = v_color * texture2D(u_texture, v_texCoord).a;
    }
)";

constexpr std::string_view kGreySource = R"(
    uniform sampler2D u_texture;
    varying vec2 v_texCoord;
    void main() {
        vec4 texel = texture2D(u_texture, v_texCoord);
        gl_FragColor = vec4(vec3(dot(texel.rgb, vec3(0.299, 0.587, 0.114))), texel.a);
    }
)";

constexpr std::string_view kAttackedSource = R"(
    uniform sampler2D u_texture;
    varying vec2 v_texCoord;
    void main() {
        gl_FragColor = texture2D(u_texture, v_texCoord) * vec4(2.0, 2.0, 2.0, 1.0);
    }
)";

void registerShader(std::string_view key, std::string_view fragmentSource) {
    using engine::ShaderProgram;
    // Built when first drawn with, as the engine's own are: few of them appear on the first screen, and compiling
    // them all would delay it.
    engine::ShaderCache::instance().add(
        key, engine::make<ShaderProgram>(ShaderProgram::kStandardVertexSource, fragmentSource));
}

} // namespace

void registerGameShaders() {
    registerShader(kShaderShadow, kShadowSource);
    registerShader(kShaderGrey, kGreySource);
    registerShader(kShaderAttacked, kAttackedSource);
}

void warmUpGameShaders() {
    using engine::Texture;
    // Stand-ins for the kinds of texture that windows draw from, which a driver may tell apart: the shared pages have a
    // width that is a power of two and a height that may be one, and sheets of their own seldom have either.
    const std::array kinds{Texture::create(1, 1), Texture::create(1, 3), Texture::create(3, 3)};
    engine::ShaderProgram* grey = engine::ShaderCache::instance().find(kShaderGrey);
    std::vector<engine::Material> onScreen;
    std::vector<engine::Material> intoTextures;
    for (const engine::Ref<Texture>& texture : kinds) {
        onScreen.push_back({.texture = texture.get(), .shader = grey});
        intoTextures.push_back({.texture = texture.get()});
    }
    engine::Renderer::instance().warmUp(onScreen, intoTextures);
}
