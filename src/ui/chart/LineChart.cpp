/*
 * Builds a series as separate quads, one for a segment and one more at a bend, both offset from
 * the points by half the line width. A new width marks the vertices dirty, so that the mesh is
 * built again.
 */
#include "ui/chart/LineChart.h"

#include <optional>
#include <utility>

#include "platform/scene/Fields.h"

namespace Chart {

using namespace engine;

void LineChart::SetLineWidth(float width) {
    if (std::exchange(lineWidth_, width) != width)
        SetVerticesDirty();
}

void LineChart::DeclareFields(Fields& fields) {
    ChartBase::DeclareFields(fields);
    fields("lineWidth", lineWidth_);
}

void LineChart::AddToMesh(Mesh& mesh, const std::vector<Vec2>& points, Color32 color) const {
    const auto at = [color](Vec2 position) { return Vertex{.position{position, 0}, .color = color}; };
    std::optional<Vec2> sideBefore;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec2 from = points[i - 1];
        const Vec2 to = points[i];
        const float length = glm::distance(from, to);
        // Repeated points have no direction and would divide by zero; the negated test skips a NaN
        // length as well.
        if (!(length > 0))
            continue;
        // The segment turned by 90 degrees, at half the width: (0, 0) to (10, 0) with width 4
        // gives (0, 10) * 0.2 = (0, 2).
        const Vec2 side = Vec2(from.y - to.y, to.x - from.x) * (lineWidth_ / 2 / length);
        if (sideBefore)  // Closes the wedge that a bend leaves open.
            mesh.AddQuad(at(from + *sideBefore), at(from + side), at(from - *sideBefore), at(from - side));
        mesh.AddQuad(at(from + side), at(to + side), at(to - side), at(from - side));
        sideBefore = side;
    }
}

}  // namespace Chart
