#pragma once

#include <glm/vec2.hpp>

#include "platform/assets/Picture.h"
#include "platform/render/GlObject.h"

namespace engine {

/// Pixels off the screen. For as long as it lives, OpenGL draws into it instead of the window.
class RenderTarget {
public:
    /// Throws IoError for a size that the graphics device cannot hold.
    explicit RenderTarget(glm::ivec2 size);

    Picture Read() const;

private:
    glm::ivec2 size_;
    GlRenderbuffer pixels_;
    GlFramebuffer framebuffer_;
};

}  // namespace engine
