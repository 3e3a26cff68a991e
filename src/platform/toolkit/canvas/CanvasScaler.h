#pragma once

#include "platform/base/Geometry.h"
#include "platform/scene/Component.h"

namespace engine {

/// Says how many screen pixels a unit of the root canvas on its object takes. The canvas follows a change
/// within the frame.
class CanvasScaler final : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    /// What happens when the screen has another shape than the reference resolution.
    enum class ScreenMatchMode {
        MatchWidthOrHeight,
        Expand,  ///< The canvas grows in one direction, so that all of the reference area is seen.
    };

    /// Always positive and finite, whatever the fields hold.
    float ScaleFor(Vec2 screenSize) const;

    void DeclareFields(Fields& fields) override;

    ScaleMode scaleMode = ScaleMode::ConstantPixelSize;

    /// For ConstantPixelSize.
    float scaleFactor = 1;

    /// For ScaleWithScreenSize: the screen size that the content was made for.
    Vec2 referenceResolution{1080, 1920};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;

    /// 0 keeps the reference width, 1 the reference height.
    float matchWidthOrHeight = 0;
};

}  // namespace engine
