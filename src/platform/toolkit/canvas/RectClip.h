#pragma once

#include "platform/base/Geometry.h"
#include "platform/scene/Component.h"

namespace engine {

/// Confines the graphics on and below its object to its rectangle, for drawing and for touches alike.
class RectClip final : public Component {
public:
    /// In screen pixels. For a rotated object it is the upright box around it.
    Rect ScreenRect() const;
};

}  // namespace engine
