/*
 * Reduces the rectangle's world corners to their smallest and largest x and y, which also works
 * when the object is rotated or mirrored.
 */
#include "platform/toolkit/canvas/RectClip.h"

#include "platform/scene/RectTransform.h"

namespace engine {

Rect RectClip::ScreenRect() const {
    const auto corners = Transform().WorldCorners();
    Vec3 min = corners[0];
    Vec3 max = corners[0];
    for (const Vec3& corner : corners) {
        min = glm::min(min, corner);
        max = glm::max(max, corner);
    }
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

}  // namespace engine
