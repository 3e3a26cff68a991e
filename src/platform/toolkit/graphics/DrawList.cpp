#include "platform/toolkit/graphics/DrawList.h"

namespace engine {

void DrawList::Clear() {
    static std::uint64_t lastRevision = 0;
    revision_ = ++lastRevision;
    vertices_.clear();
    extras_.clear();
    indices_.clear();
    batches_.clear();
}

void DrawList::SetState(DrawState state) {
    if (batches_.empty() || batches_.back().state != state)
        batches_.push_back({std::move(state), static_cast<std::uint32_t>(indices_.size())});
}

void DrawList::Add(const Mesh& mesh, const Mat4& toScreen, bool withUv1, bool withUv2) {
    const std::size_t first = vertices_.size();
    const Vec2 xAxis(toScreen[0]), yAxis(toScreen[1]), zAxis(toScreen[2]), origin(toScreen[3]);
    for (const Vertex& vertex : mesh.Vertices()) {
        const Vec3& at = vertex.position;
        vertices_.push_back({origin + xAxis * at.x + yAxis * at.y + zAxis * at.z, vertex.uv0, vertex.color});
    }
    if (withUv1 || withUv2) {
        extras_.resize(first);
        for (const Vertex& vertex : mesh.Vertices())
            extras_.push_back({withUv1 ? Vec2(vertex.uv1) : Vec2(0), withUv2 ? Vec2(vertex.uv2) : Vec2(0)});
    }
    for (const std::uint32_t index : mesh.Indices())
        indices_.push_back(static_cast<std::uint32_t>(first + index));
    Extend();
}

void DrawList::AddTriangles(std::span<const ScreenVertex> vertices) {
    for (const ScreenVertex& vertex : vertices) {
        indices_.push_back(static_cast<std::uint32_t>(vertices_.size()));
        vertices_.push_back(vertex);
    }
    Extend();
}

void DrawList::Extend() {
    Batch& batch = batches_.back();
    batch.indexCount = static_cast<std::uint32_t>(indices_.size()) - batch.firstIndex;
    if (!extras_.empty())
        extras_.resize(vertices_.size());
}

}  // namespace engine
