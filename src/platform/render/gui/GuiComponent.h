#pragma once

#include "platform/scene/Component.h"

namespace engine {

/// A component that draws with Dear ImGui, in front of every canvas. The first touch works its widgets, and
/// still reaches the canvases beneath.
class GuiComponent : public Component {
public:
    /// Every frame while active and enabled. It must end the windows that it begins, also when it throws.
    virtual void OnGui() = 0;

private:
    void OnEnable() final;
    void OnDisable() final;
};

}  // namespace engine
