#pragma once

#include "platform/toolkit/graphics/Graphic.h"

namespace engine {

/// Lets the graphics of the canvas on its object be touched, and those of the canvases below it that have no
/// raycaster of their own. From the first one that is enabled, touches become pointer events in every frame.
class GraphicRaycaster : public Component {
public:
    /// The frontmost graphic, of all canvases, that takes a touch at that point of the screen, or nothing.
    static Ref<Graphic> Raycast(Vec2 screenPoint);

private:
    void OnEnable() override;
};

}  // namespace engine
