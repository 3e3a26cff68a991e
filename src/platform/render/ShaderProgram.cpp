/*
 * Wraps a shader's source in a fixed vertex stage and a fragment prelude, links the two and
 * records the uniforms that materials may set. Use then needs no lookup by name in GL, only in the
 * material. A failure at any stage throws out of the constructor.
 */
#include "platform/render/ShaderProgram.h"

#include <array>
#include <cmath>

#include "platform/base/Errors.h"
#include "platform/base/Strings.h"

namespace engine {
namespace {

// Positions are in pixels from the bottom left. On a screen 800 wide, x = 600 becomes 600 / 800 *
// 2 - 1 = 0.5 in clip space. The locations must match the values of ShaderProgram::Attribute.
constexpr const char* kVertexShader = R"(#version 300 es
uniform vec2 u_screenSize;
uniform mat4 u_screenToCanvas;
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec4 a_color;
layout(location = 2) in vec2 a_uv0;
layout(location = 3) in vec2 a_uv1;
layout(location = 4) in vec2 a_uv2;
out vec4 v_color;
out vec2 v_uv0, v_uv1, v_uv2, v_canvasPosition;
void main() {
    v_color = a_color;
    v_uv0 = a_uv0;
    v_uv1 = a_uv1;
    v_uv2 = a_uv2;
    v_canvasPosition = (u_screenToCanvas * vec4(a_position, 0.0, 1.0)).xy;
    gl_Position = vec4(a_position / u_screenSize * 2.0 - 1.0, 0.0, 1.0);
})";

// The #version line must come first, so a source cannot bring its own. The closing #line makes
// error messages count from the first line of the source instead of the prelude's.
constexpr const char* kFragmentPrelude = R"(#version 300 es
precision highp float;
precision highp int;
uniform sampler2D _MainTex;
in vec4 v_color;
in vec2 v_uv0, v_uv1, v_uv2, v_canvasPosition;
out vec4 fragColor;
#line 1
)";

constexpr std::string_view kDefaultSource = "void main() { fragColor = texture(_MainTex, v_uv0) * v_color; }";

/// For shaders and programs alike, which differ in the functions to ask with.
void ThrowOnFailure(GLuint object, GLenum status, decltype(glGetShaderiv) get,
                    decltype(glGetShaderInfoLog) getLog) {
    GLint succeeded = GL_FALSE;
    get(object, status, &succeeded);
    if (succeeded)
        return;
    // A longer message is cut to 1023 characters and a terminating zero.
    std::array<char, 1024> log{};
    getLog(object, log.size(), nullptr, log.data());
    throw FormatError(std::string(Trim(log.data())));
}

GlShader Compile(GLenum stage, const char* source) {
    GlShader shader(glCreateShader(stage));
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    ThrowOnFailure(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
    return shader;
}

GLint ToInteger(float value) {
    // Converting a float outside the range of int is undefined, and NaN would pass through the
    // clamp. 2^30 is exact as a float. Fractions are cut off: 2.9 gives 2 and -2.9 gives -2.
    constexpr float kLimit = 1 << 30;
    return std::isnan(value) ? 0 : static_cast<GLint>(glm::clamp(value, -kLimit, kLimit));
}

void SetUniform(GLint location, GLenum type, Vec4 value) {
    // A uniform of any other type is left as it is, which is zero after linking unless the source
    // gives it an initial value elsewhere.
    switch (type) {
        case GL_FLOAT:
        case GL_BOOL:
            return glUniform1f(location, value.x);
        case GL_FLOAT_VEC2:
            return glUniform2f(location, value.x, value.y);
        case GL_FLOAT_VEC3:
            return glUniform3f(location, value.x, value.y, value.z);
        case GL_FLOAT_VEC4:
            return glUniform4f(location, value.x, value.y, value.z, value.w);
        case GL_INT:
            return glUniform1i(location, ToInteger(value.x));
    }
}

}  // namespace

ShaderProgram::ShaderProgram() : ShaderProgram(kDefaultSource) {}

ShaderProgram::ShaderProgram(std::string_view source) : program_(glCreateProgram()) {
    const std::string fragmentShader = kFragmentPrelude + std::string(WithoutByteOrderMark(source));
    // The wrapper is a temporary. GL keeps an attached shader until the program lets go of it, so
    // linking still works.
    glAttachShader(program_, Compile(GL_VERTEX_SHADER, kVertexShader));
    glAttachShader(program_, Compile(GL_FRAGMENT_SHADER, fragmentShader.c_str()));
    glLinkProgram(program_);
    ThrowOnFailure(program_, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
    FindUniforms();
}

void ShaderProgram::FindUniforms() {
    screenSize_ = glGetUniformLocation(program_, "u_screenSize");
    screenToCanvas_ = glGetUniformLocation(program_, "u_screenToCanvas");

    GLint count = 0;
    glGetProgramiv(program_, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        std::array<char, 256> name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program_, index, name.size(), nullptr, &size, &type, name.data());
        const GLint location = glGetUniformLocation(program_, name.data());
        // Samplers are left at their initial value, texture unit 0. A uniform that the linker
        // dropped has location -1, which glUniform calls ignore.
        if (location != screenSize_ && location != screenToCanvas_ && type != GL_SAMPLER_2D)
            materialUniforms_.push_back({name.data(), location, type});
    }
}

void ShaderProgram::Use(Vec2 screenSize, const Mat4& screenToCanvas, const Material* material) const {
    glUseProgram(program_);
    glUniform2f(screenSize_, screenSize.x, screenSize.y);
    glUniformMatrix4fv(screenToCanvas_, 1, GL_FALSE, &screenToCanvas[0][0]);
    // Uniform values stay with the program, which several materials can share, so each one is set
    // every time. Without a material they become 0 rather than keep the last material's values.
    for (const Uniform& uniform : materialUniforms_)
        SetUniform(uniform.location, uniform.type, material ? material->GetVector(uniform.name) : Vec4(0));
}

}  // namespace engine
