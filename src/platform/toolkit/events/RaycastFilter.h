#pragma once

#include "platform/base/Geometry.h"

namespace engine {

/// A second base class for a component that decides where the graphics on its object and below it can be
/// touched. It is asked only while it is active and enabled.
class RaycastFilter {
public:
    /// False passes the touch on to whatever lies beneath. Must not change the scene.
    virtual bool IsRaycastLocationValid(Vec2 screenPoint) const = 0;

protected:
    ~RaycastFilter() = default;
};

}  // namespace engine
