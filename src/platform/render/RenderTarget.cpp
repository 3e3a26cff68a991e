/*
 * Attaches a renderbuffer to a framebuffer that stays bound after construction, and reads back
 * from whichever framebuffer is bound when Read is called.
 */
#include "platform/render/RenderTarget.h"

#include <fmt/core.h>

#include "platform/base/Errors.h"

namespace engine {

RenderTarget::RenderTarget(glm::ivec2 size) : size_(size) {
    glBindRenderbuffer(GL_RENDERBUFFER, pixels_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    // Deleting the framebuffer binds the window's again.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, pixels_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw IoError(fmt::format("the graphics device cannot draw a picture of {}x{}", size.x, size.y));
}

Picture RenderTarget::Read() const {
    Picture picture = Picture::Blank(size_.x, size_.y);
    // GL starts at the bottom row. Four bytes a pixel fit its default row alignment, so the rows
    // arrive without padding.
    glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    return picture;
}

}  // namespace engine
