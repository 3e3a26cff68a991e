#pragma once

#include <vector>

#include "platform/toolkit/graphics/Graphic.h"

namespace Chart {

/// Series of points, scaled so that together they fill the rectangle. Series count from 0; an index that does
/// not exist is a RangeError.
class ChartBase : public engine::Graphic {
public:
    struct Series {
        void DeclareFields(engine::Fields& fields);

        /// Multiplied with the graphic's colour.
        engine::Color color;
        std::vector<engine::Vec2> points;
    };

    /// Returns its index.
    int AddSeries(engine::Color color);
    void RemoveSeries(int series);
    int SeriesCount() const { return static_cast<int>(series_.size()); }

    /// Throws ArgumentError for a number that is not finite.
    void AddPoint(int series, float x, float y);
    void ClearPoints(int series);
    int PointCount(int series) const;

    void DeclareFields(engine::Fields& fields) override;

private:
    /// `points` are in local coordinates.
    virtual void AddToMesh(engine::Mesh& mesh, const std::vector<engine::Vec2>& points,
                           engine::Color32 color) const = 0;

    void OnPopulateMesh(engine::Mesh& mesh) final;
    std::size_t Checked(int series) const;

    std::vector<Series> series_;
};

}  // namespace Chart
