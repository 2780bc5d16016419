/*
 * Turns a pair of GLSL sources into a linked GL program and hands it the matrix to draw with.
 * create() builds at once and gives null on failure, while a directly constructed program builds
 * in its first use(). build() compiles the vertex stage, then the fragment stage, then links, and
 * stops at the first failure.
 */
#include "render/ShaderProgram.h"

#include "core/Log.h"
#include "render/VertexAttribute.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>

namespace engine {
namespace {

// Medium precision cannot address the texels of a large sheet on many phones.
constexpr const char* kPrecision = R"(
#if defined(GL_FRAGMENT_PRECISION_HIGH)
precision highp float;
#else
precision mediump float;
#endif
#line 1
)";

constexpr size_t kMaxMessageLength = 512;

void logBuildFailure(GLuint object, decltype(&glGetShaderInfoLog) getMessage) {
    std::array<char, kMaxMessageLength> message{};
    // The size passed in bounds the write, so a longer message is cut to 511 characters and a
    // terminator.
    getMessage(object, message.size(), nullptr, message.data());
    std::ranges::replace(message, '\n', ' ');
    logError("shader program does not build: {}", message.data());
}

bool attachStage(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    // Only the fragment stage gets the precision prefix, since GLSL ES gives it no default for
    // float.
    const std::array sources{stage == GL_FRAGMENT_SHADER ? kPrecision : "", source.c_str()};
    glShaderSource(shader, sources.size(), sources.data(), nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled)
        glAttachShader(program, shader);
    else
        logBuildFailure(shader, glGetShaderInfoLog);
    // GL keeps an attached shader until its program lets go of it, so this frees at once only a
    // stage that failed.
    glDeleteShader(shader);
    return compiled;
}

bool link(GLuint program) {
    // Attribute locations take effect at the next link, so they are bound before it.
    glBindAttribLocation(program, kAttributePosition, "a_position");
    glBindAttribLocation(program, kAttributeColor, "a_color");
    glBindAttribLocation(program, kAttributeTexCoord, "a_texCoord");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked)
        logBuildFailure(program, glGetProgramInfoLog);
    return linked;
}

} // namespace

constinit const std::string_view ShaderProgram::kStandardVertexSource = R"(
uniform mat4 u_mvpMatrix;
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() {
    gl_Position = u_mvpMatrix * a_position;
    v_color = a_color;
    v_texCoord = a_texCoord;
})";

Ref<ShaderProgram> ShaderProgram::create(std::string_view vertexSource, std::string_view fragmentSource) {
    const Ref<ShaderProgram> program = make<ShaderProgram>(vertexSource, fragmentSource);
    return program->build() ? program : nullptr;
}

ShaderProgram::ShaderProgram(std::string_view vertexSource, std::string_view fragmentSource)
    : vertexSource_(vertexSource), fragmentSource_(fragmentSource) {}

ShaderProgram::~ShaderProgram() {
    if (name_.get())
        glDeleteProgram(name_.get());
}

void ShaderProgram::use(const float* matrix) {
    if (!name_.get())
        build();
    glUseProgram(name_.get());
    // The uniform goes to the program in use, hence the order of these two calls.
    glUniformMatrix4fv(matrixLocation_, 1, GL_FALSE, matrix);
}

bool ShaderProgram::build() {
    const GLuint program = glCreateProgram();
    // Stored before compiling, so that the destructor also deletes a program whose build failed.
    name_.set(program);
    if (!attachStage(program, GL_VERTEX_SHADER, vertexSource_) ||
        !attachStage(program, GL_FRAGMENT_SHADER, fragmentSource_) || !link(program))
        return false;
    // A location belongs to one link, so it is asked for again after each build.
    matrixLocation_ = glGetUniformLocation(program, "u_mvpMatrix");
    return true;
}

} // namespace engine
