#pragma once

#include <vector>

#include "platform/scene/Input.h"
#include "platform/toolkit/events/Handlers.h"
#include "platform/toolkit/events/Receivers.h"

namespace engine {

/// One finger from touching the screen to leaving it, as the events that Handlers.h describes.
class Pointer {
public:
    /// How many pixels a finger must move before it drags.
    static constexpr float kDragThreshold = 10;

    /// Once per frame, with the object of the graphic that the finger is on.
    void Follow(const Touch& touch, Ref<SceneObject> hit);

private:
    void Hover(Ref<SceneObject> hit);
    void Press();
    void Move();
    void Release();
    void EndPress();

    PointerEventData event_;
    std::vector<Receivers<HoverHandler>> hovered_;
    Receivers<PressHandler> pressed_;
    Receivers<DragHandler> dragged_;
    Ref<SceneObject> clickTarget_;
    Ref<SceneObject> dragTarget_;
};

}  // namespace engine
