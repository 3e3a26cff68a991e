#pragma once

#include "platform/base/Geometry.h"
#include "platform/scene/SceneObject.h"

namespace engine {

/// One finger at the moment of an event. Positions are screen pixels from the bottom left. It is a plain
/// value: a copy may be kept, and does not follow the finger.
struct PointerEventData {
    int finger = 0;
    Vec2 position{0};
    Vec2 delta{0};  ///< Since the frame before.
    Vec2 pressPosition{0};
    bool dragging = false;

    /// The objects of the graphics that the finger is on and that it came down on, if any.
    Ref<SceneObject> currentObject;
    Ref<SceneObject> pressObject;
};

}  // namespace engine
