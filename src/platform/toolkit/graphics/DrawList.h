#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/toolkit/graphics/Mesh.h"

namespace engine {

class Material;
class Texture;

/// What all triangles of one draw call have in common.
struct DrawState {
    /// Null or destroyed: plain white.
    std::shared_ptr<Texture> texture;

    /// Null or destroyed: the texture times the vertex colour. Its properties are read when it is drawn.
    std::shared_ptr<Material> material;

    /// The part of the screen that may be drawn on, in pixels. Nothing: all of it.
    std::optional<Rect> clip;

    /// Lets the material's shader work in the coordinates of the canvas.
    Mat4 screenToCanvas{1};

    bool operator==(const DrawState&) const = default;
};

/// Triangles in screen pixels, back to front, in as few draw calls as their order allows. It is all that the
/// renderer knows of the scene.
class DrawList {
public:
    struct ScreenVertex {
        Vec2 position;
        Vec2 uv0;
        Color32 color;
    };

    struct ExtraChannels {
        Vec2 uv1{0};
        Vec2 uv2{0};
    };

    struct Batch {
        DrawState state;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    /// Keeps the memory for the next build.
    void Clear();

    /// Sets the state of the meshes that are added from now on. An equal state goes on with the same batch.
    void SetState(DrawState state);

    /// The state that was set last, or null.
    const DrawState* State() const { return batches_.empty() ? nullptr : &batches_.back().state; }

    /// Needs a state. The texture-coordinate sets 1 and 2 are zero unless they are asked for.
    void Add(const Mesh& mesh, const Mat4& toScreen, bool withUv1 = false, bool withUv2 = false);

    /// Needs a state. Three vertices for each triangle.
    void AddTriangles(std::span<const ScreenVertex> vertices);

    std::span<const ScreenVertex> Vertices() const { return vertices_; }
    std::span<const std::uint32_t> Indices() const { return indices_; }
    std::span<const Batch> Batches() const { return batches_; }

    /// One for each vertex, or none at all when no mesh brought any.
    std::span<const ExtraChannels> Extras() const { return extras_; }

    /// Tells this build from every other build of any list.
    std::uint64_t Revision() const { return revision_; }

private:
    /// Takes what was just appended into the last batch.
    void Extend();

    std::vector<ScreenVertex> vertices_;
    std::vector<ExtraChannels> extras_;
    std::vector<std::uint32_t> indices_;
    std::vector<Batch> batches_;
    std::uint64_t revision_ = 0;
};

}  // namespace engine
