#pragma once

#include "ui/chart/ChartBase.h"

namespace Chart {

/// Draws each series as a line through its points, in the order in which they were added.
class LineChart final : public ChartBase {
public:
    float LineWidth() const { return lineWidth_; }
    void SetLineWidth(float width);

    void DeclareFields(engine::Fields& fields) override;

private:
    void AddToMesh(engine::Mesh& mesh, const std::vector<engine::Vec2>& points,
                   engine::Color32 color) const override;

    float lineWidth_ = 4;
};

}  // namespace Chart
