#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/Material.h"
#include "platform/render/GlObject.h"

namespace engine {

/// A compiled shader. The source of a Shader asset is a GLSL ES 3.00 fragment shader without a #version line,
/// for which these are declared:
///
///     uniform sampler2D _MainTex;    the graphic's texture
///     in vec4 v_color;               the vertex colour
///     in vec2 v_uv0, v_uv1, v_uv2;   the three texture-coordinate sets
///     in vec2 v_canvasPosition;      the place in the local coordinates of the graphic's canvas
///     out vec4 fragColor;            the result, not premultiplied
///
/// Its own uniforms (float, vec2, vec3, vec4, int, bool) take the material's values of the same names.
class ShaderProgram {
public:
    enum Attribute : GLuint { kPosition, kColor, kUv0, kUv1, kUv2 };

    /// The texture times the vertex colour.
    ShaderProgram();

    /// Throws FormatError with the compiler's message.
    explicit ShaderProgram(std::string_view source);

    /// Makes it the current program. `material` may be null.
    void Use(Vec2 screenSize, const Mat4& screenToCanvas, const Material* material) const;

private:
    struct Uniform {
        std::string name;
        GLint location;
        GLenum type;
    };

    void FindUniforms();

    GlProgram program_;
    GLint screenSize_ = -1;
    GLint screenToCanvas_ = -1;
    std::vector<Uniform> materialUniforms_;
};

}  // namespace engine
