/*
 * Collects vertices and the indices that join them into triangles. It also converts to and from a
 * flat stream, in which triangles share no vertices.
 */
#include "platform/toolkit/graphics/Mesh.h"

namespace engine {

void Mesh::Clear() {
    vertices_.clear();
    indices_.clear();
}

void Mesh::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    // Taken before the insertion, so that the indices start at the new vertices: after 4 existing
    // ones, the quad gets 4, 5, 6, 6, 7, 4.
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), {a, b, c, d});
    indices_.insert(indices_.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

void Mesh::AddRect(const Rect& rect, Color32 color, const Rect& uv) {
    const auto corner = [&](Vec2 at) {
        return Vertex{.position{rect.Min() + rect.Size() * at, 0},
                      .color = color,
                      .uv0{uv.Min() + uv.Size() * at, 0, 0}};
    };
    AddQuad(corner({0, 1}), corner({1, 1}), corner({1, 0}), corner({0, 0}));
}

void Mesh::AddTriangleStream(std::span<const Vertex> stream) {
    // Rounds down to whole triangles: 8 vertices give 8 / 3 * 3 = 6.
    for (const Vertex& vertex : stream.first(stream.size() / 3 * 3)) {
        indices_.push_back(static_cast<std::uint32_t>(vertices_.size()));
        vertices_.push_back(vertex);
    }
}

void Mesh::GetTriangleStream(std::vector<Vertex>& stream) const {
    stream.clear();
    for (const std::uint32_t index : indices_)
        stream.push_back(vertices_[index]);
}

}  // namespace engine
