#pragma once

#include "platform/scene/RectTransform.h"

namespace engine {

/// Whether the transform's rectangle, as it lies on the screen, contains the point. One that is scaled flat
/// contains none.
inline bool ContainsScreenPoint(const RectTransform& transform, Vec2 screenPoint) {
    const Vec3 scale = transform.WorldScale();
    return scale.x != 0 && scale.y != 0 &&
           transform.LocalRect().Contains(transform.InverseTransformPoint(Vec3(screenPoint, 0)));
}

}  // namespace engine
