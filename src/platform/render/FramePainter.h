#pragma once

#include "platform/assets/Picture.h"
#include "platform/render/Renderer.h"

namespace engine {

/// Draws the frame that was stepped last, at the size of Screen. It needs a GlContext for all its life.
class FramePainter {
public:
    /// Into the bound framebuffer. Returns the number of draw calls.
    int Paint();

    /// Into a picture. Throws IoError.
    Picture Capture();

private:
    Renderer renderer_;
};

}  // namespace engine
