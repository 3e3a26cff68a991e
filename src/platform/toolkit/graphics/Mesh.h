#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/toolkit/graphics/Color32.h"

namespace engine {

struct Vertex {
    /// In the local coordinates of the graphic.
    Vec3 position{0};
    Color32 color;

    /// Where to sample the texture: (0, 0) is its lower left corner and (1, 1) its upper right one.
    Vec4 uv0{0};

    /// Free for a shader's own use. They reach it only on a canvas that passes them (Canvas::ShaderChannels).
    /// Of all three sets, shaders see x and y.
    Vec4 uv1{0};
    Vec4 uv2{0};
};

/// The triangles of one graphic. Both sides of a triangle are drawn.
class Mesh {
public:
    /// Keeps the memory for the next build.
    void Clear();

    /// Appends four vertices, which go round the quad, and the triangles (0, 1, 2) and (2, 3, 0) of them.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);

    /// An upright quad, clockwise from the top left, that shows the part `uv` of the texture.
    void AddRect(const Rect& rect, Color32 color, const Rect& uv = {0, 0, 1, 1});

    /// Appends a triangle for every three vertices. One or two that are left over are ignored.
    void AddTriangleStream(std::span<const Vertex> stream);

    /// Replaces the content of `stream` by three vertices for each triangle.
    void GetTriangleStream(std::vector<Vertex>& stream) const;

    std::span<Vertex> Vertices() { return vertices_; }
    std::span<const Vertex> Vertices() const { return vertices_; }
    std::span<const std::uint32_t> Indices() const { return indices_; }

private:
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace engine
