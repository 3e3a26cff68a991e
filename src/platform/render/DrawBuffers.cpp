/*
 * Keeps a draw list in OpenGL buffers and uploads it only when its revision changes. The
 * constructor records the vertex layout once in a vertex array object, and Bind selects that
 * layout and refreshes the data behind it.
 */
#include "platform/render/DrawBuffers.h"

#include <cstddef>

#include "platform/render/ShaderProgram.h"

namespace engine {
namespace {

template <class Element>
void DescribeAttribute(GLuint attribute, GLint count, GLenum type, std::size_t offset) {
    // Integer types are normalised, so a colour byte of 255 reaches the shader as 1.0; floats pass
    // unchanged.
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Element),
                          reinterpret_cast<const void*>(offset));
    glEnableVertexAttribArray(attribute);
}

template <class Element>
void Upload(GLenum target, GLuint buffer, std::span<const Element> elements) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(elements.size_bytes()), elements.data(), GL_DYNAMIC_DRAW);
}

}  // namespace

DrawBuffers::DrawBuffers() {
    using Main = DrawList::ScreenVertex;
    using Extra = DrawList::ExtraChannels;
    glBindVertexArray(layout_);
    // Each attribute remembers the buffer that is bound when it is described, so the main vertices
    // and the extra channels are bound in turn.
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    DescribeAttribute<Main>(ShaderProgram::kPosition, 2, GL_FLOAT, offsetof(Main, position));
    DescribeAttribute<Main>(ShaderProgram::kUv0, 2, GL_FLOAT, offsetof(Main, uv0));
    DescribeAttribute<Main>(ShaderProgram::kColor, 4, GL_UNSIGNED_BYTE, offsetof(Main, color));
    glBindBuffer(GL_ARRAY_BUFFER, extras_);
    DescribeAttribute<Extra>(ShaderProgram::kUv1, 2, GL_FLOAT, offsetof(Extra, uv1));
    DescribeAttribute<Extra>(ShaderProgram::kUv2, 2, GL_FLOAT, offsetof(Extra, uv2));
}

void DrawBuffers::Bind(const DrawList& list) {
    // Comes before the early return because a draw needs the layout even if nothing is uploaded.
    // The index buffer's binding is also stored in it.
    glBindVertexArray(layout_);
    if (std::exchange(revision_, list.Revision()) == list.Revision())
        return;
    Upload(GL_ARRAY_BUFFER, vertices_, list.Vertices());
    Upload(GL_ARRAY_BUFFER, extras_, list.Extras());
    Upload(GL_ELEMENT_ARRAY_BUFFER, indices_, list.Indices());

    // An attribute that is switched off reads as zero.
    const auto switchAttribute =
        list.Extras().empty() ? glDisableVertexAttribArray : glEnableVertexAttribArray;
    switchAttribute(ShaderProgram::kUv1);
    switchAttribute(ShaderProgram::kUv2);
}

}  // namespace engine
