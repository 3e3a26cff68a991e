/*
 * Recolours the vertices of a text mesh by their height, mixing from bottomColor to topColor
 * between the lowest and the highest vertex of the whole mesh.
 */
#include "ui/text/FontGradient.h"

#include <algorithm>

#include "platform/scene/Fields.h"

void FontGradient::ModifyMesh(engine::Mesh& mesh) {
    // An empty mesh must leave here, since minmax needs at least one vertex.
    if (!IsActiveAndEnabled() || mesh.Vertices().empty())
        return;
    const auto [lowest, highest] = std::ranges::minmax(
        mesh.Vertices(), {}, [](const engine::Vertex& vertex) { return vertex.position.y; });
    const float height = highest.position.y - lowest.position.y;

    for (engine::Vertex& vertex : mesh.Vertices()) {
        const float share = (vertex.position.y - lowest.position.y) / height;
        const float t = share > 0 ? std::min(share, 1.0f) : 0;  // NaN becomes 0 too.
        // The fraction is cut off: from 0 to 255 at t = 0.5 gives 127.5, stored as 127.
        const auto mix = [t](int bottom, int top) {
            return static_cast<std::uint8_t>(bottom + t * (top - bottom));
        };
        vertex.color = {mix(bottomColor.r, topColor.r), mix(bottomColor.g, topColor.g),
                        mix(bottomColor.b, topColor.b), mix(bottomColor.a, topColor.a)};
    }
}

void FontGradient::DeclareFields(engine::Fields& fields) {
    MeshEffect::DeclareFields(fields);
    fields("topColor", topColor);
    fields("bottomColor", bottomColor);
    fields("useGraphicAlpha", useGraphicAlpha);
}
