// A GLSL ES program, kept as source so that it can be built again after a lost context.
#pragma once

#include "core/Object.h"
#include "render/GlName.h"

#include <string>
#include <string_view>

namespace engine {

/// A vertex stage reads the attributes a_position, a_color and a_texCoord (locations 0, 1 and 2) and the uniform
/// `mat4 u_mvpMatrix`; a fragment stage samples `sampler2D u_texture`. Float precision is declared for both.
/// Vertex colours, texels and the result are all premultiplied by their alpha.
class ShaderProgram : public Object {
public:
    /// Places the vertex and passes on `varying vec4 v_color` and `varying vec2 v_texCoord`.
    static const std::string_view kStandardVertexSource;

    /// Needs the GL context. A program that does not build gives null and a log line with the compiler's message.
    static Ref<ShaderProgram> create(std::string_view vertexSource, std::string_view fragmentSource);

    ShaderProgram(std::string_view vertexSource, std::string_view fragmentSource);
    ~ShaderProgram() override;

    /// Makes this the program that GL draws with; `matrix` is 4 x 4, column by column.
    void use(const float* matrix);

private:
    bool build();

    std::string vertexSource_;
    std::string fragmentSource_;
    GlName name_;
    int matrixLocation_ = -1;
};

} // namespace engine
