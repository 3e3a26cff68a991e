#pragma once

#include <span>
#include <vector>

#include "platform/render/DrawBuffers.h"
#include "platform/render/ProgramCache.h"
#include "platform/render/TextureCache.h"

namespace engine {

/// Draws lists of triangles with OpenGL. It needs a GlContext for all its life.
class Renderer {
public:
    /// Clears the bound framebuffer, of that size in pixels, to black and draws the lists over one another.
    /// Returns the number of draw calls.
    int Draw(std::span<const DrawList* const> lists, glm::ivec2 size);

private:
    void DrawBatch(const DrawList::Batch& batch, glm::ivec2 size);

    ProgramCache programs_;
    TextureCache textures_;

    /// One for each place in the order of lists, which seldom changes.
    std::vector<DrawBuffers> buffers_;
};

}  // namespace engine
