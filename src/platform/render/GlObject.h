#pragma once

#include <utility>

#include <GLES3/gl3.h>

namespace engine {

/// Owns the name of an OpenGL object. For the renderer's own source files.
template <void (*Delete)(GLuint)>
class GlObject {
public:
    explicit GlObject(GLuint name) : name_(name) {}
    GlObject(GlObject&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
    ~GlObject() { Delete(name_); }

    operator GLuint() const { return name_; }

private:
    GLuint name_;
};

template <void (*DeleteMany)(GLsizei, const GLuint*)>
void DeleteOneGlObject(GLuint name) {
    DeleteMany(1, &name);
}

/// A new object of a kind that OpenGL makes and deletes by the array.
template <void (*Generate)(GLsizei, GLuint*), void (*DeleteMany)(GLsizei, const GLuint*)>
class GeneratedGlObject : public GlObject<DeleteOneGlObject<DeleteMany>> {
public:
    GeneratedGlObject() : GlObject<DeleteOneGlObject<DeleteMany>>(GenerateOne()) {}

private:
    static GLuint GenerateOne() {
        GLuint name = 0;
        Generate(1, &name);
        return name;
    }
};

using GlBuffer = GeneratedGlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GeneratedGlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GeneratedGlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTexture = GeneratedGlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GeneratedGlObject<glGenVertexArrays, glDeleteVertexArrays>;
using GlProgram = GlObject<glDeleteProgram>;
using GlShader = GlObject<glDeleteShader>;

}  // namespace engine
