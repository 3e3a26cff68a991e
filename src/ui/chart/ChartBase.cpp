/*
 * Stores a chart's series and, when the mesh is rebuilt, scales their points into the component's
 * rectangle. One pass over all series finds the common bounds, a second places each series and
 * hands it to AddToMesh for drawing. All series thus share one scale, and a single far-off point
 * squeezes the others.
 */
#include "ui/chart/ChartBase.h"

#include <cmath>
#include <limits>

#include <fmt/core.h>

#include "platform/scene/Fields.h"

namespace Chart {

using namespace engine;

namespace {

/// In doubles, where the distance between any two floats has room.
struct Bounds {
    void Include(glm::dvec2 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }

    /// From 0 to 1. Along an axis on which all points agree, they lie in the middle.
    Vec2 Fraction(glm::dvec2 point) const {
        // With x running from 10 to 30, a point at 15 gets 0.25. An axis without extent keeps 0.5,
        // which also avoids dividing by zero.
        Vec2 fraction(0.5f);
        for (int axis = 0; axis < 2; ++axis) {
            if (max[axis] > min[axis])
                fraction[axis] = static_cast<float>((point[axis] - min[axis]) / (max[axis] - min[axis]));
        }
        return fraction;
    }

    // Starts inside out, so that the first point included sets both ends.
    glm::dvec2 min{std::numeric_limits<double>::infinity()};
    glm::dvec2 max{-std::numeric_limits<double>::infinity()};
};

Color32 Tint(Color a, Color b) {
    return ToColor32({a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a});
}

}  // namespace

void ChartBase::Series::DeclareFields(Fields& fields) {
    fields("color", color);
    fields("points", points);
}

// Returns the new series' index, which holds only until a series before it is removed.
int ChartBase::AddSeries(Color color) {
    series_.push_back({color});
    return SeriesCount() - 1;
}

// Later series move down by one: after removing 0, the former 1 is 0.
void ChartBase::RemoveSeries(int series) {
    series_.erase(series_.begin() + Checked(series));
    SetVerticesDirty();
}

void ChartBase::AddPoint(int series, float x, float y) {
    // A single NaN or infinity would spoil the bounds that all series share.
    if (!std::isfinite(x) || !std::isfinite(y))
        throw ArgumentError("a chart takes only finite numbers");
    series_[Checked(series)].points.emplace_back(x, y);
    SetVerticesDirty();
}

void ChartBase::ClearPoints(int series) {
    series_[Checked(series)].points.clear();
    SetVerticesDirty();
}

int ChartBase::PointCount(int series) const {
    return static_cast<int>(series_[Checked(series)].points.size());
}

void ChartBase::DeclareFields(Fields& fields) {
    Graphic::DeclareFields(fields);
    fields("series", series_);
}

void ChartBase::OnPopulateMesh(Mesh& mesh) {
    Bounds bounds;
    for (const Series& series : series_) {
        for (const Vec2 point : series.points)
            bounds.Include(point);
    }
    const Rect& rect = Transform().LocalRect();
    std::vector<Vec2> placed;
    for (const Series& series : series_) {
        placed.clear();
        for (const Vec2 point : series.points)
            placed.push_back(rect.Min() + rect.Size() * bounds.Fraction(point));
        // The component's own colour multiplies each series' colour, so white leaves it unchanged.
        // A series without points arrives as an empty list, which AddToMesh must accept.
        AddToMesh(mesh, placed, Tint(series.color, GetColor()));
    }
}

// Guards the indexes from callers: with two series, 0 and 1 pass, while -1 and 2 throw before
// anything is changed.
std::size_t ChartBase::Checked(int series) const {
    if (series < 0 || series >= SeriesCount())
        throw RangeError(fmt::format("the chart has {} series and none at index {}", SeriesCount(), series));
    return static_cast<std::size_t>(series);
}

}  // namespace Chart
