/*
 * Turns a screen size into the canvas scale, from a fixed factor or from the ratio to a reference
 * resolution.
 */
#include "platform/toolkit/canvas/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Fields.h"

namespace engine {

float CanvasScaler::ScaleFor(Vec2 screenSize) const {
    float scale = scaleFactor;
    if (scaleMode == ScaleMode::ScaleWithScreenSize) {
        // The floor of 1 prevents division by zero. For 1080 by 1920, a 2160 by 1920 screen gives
        // ratios 2 and 1: Expand takes 1, matching the width takes 2.
        const Vec2 ratio = screenSize / glm::max(referenceResolution, 1.0f);
        // A geometric mean: twice the width and half the height cancel out.
        scale = screenMatchMode == ScreenMatchMode::Expand
                    ? std::min(ratio.x, ratio.y)
                    : std::pow(ratio.x, 1 - matchWidthOrHeight) * std::pow(ratio.y, matchWidthOrHeight);
    }
    // NaN is tested first because clamp would let it through.
    return std::isnan(scale) ? 1 : std::clamp(scale, 0.001f, 1000.0f);
}

void CanvasScaler::DeclareFields(Fields& fields) {
    Component::DeclareFields(fields);
    fields("scaleMode", scaleMode);
    fields("scaleFactor", scaleFactor);
    fields("referenceResolution", referenceResolution);
    fields("screenMatchMode", screenMatchMode);
    fields("matchWidthOrHeight", matchWidthOrHeight);
}

}  // namespace engine
