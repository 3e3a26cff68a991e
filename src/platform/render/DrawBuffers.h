#pragma once

#include <cstdint>

#include "platform/render/GlObject.h"
#include "platform/toolkit/graphics/DrawList.h"

namespace engine {

/// The copy of a draw list's triangles on the graphics device.
class DrawBuffers {
public:
    DrawBuffers();

    /// Uploads the list unless this very build of it is here already.
    void Bind(const DrawList& list);

private:
    GlVertexArray layout_;
    GlBuffer vertices_;
    GlBuffer extras_;
    GlBuffer indices_;
    std::uint64_t revision_ = 0;
};

}  // namespace engine
