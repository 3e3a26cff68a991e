/*
 * Polls the touch list in Update and tests just its first entry, in the frame where that touch
 * begins, so holding or moving the finger reports nothing more.
 */
#include "ui/pointer/UIPointerOtherAreaCall.h"

#include "platform/scene/Input.h"
#include "platform/toolkit/events/HitTest.h"

using namespace engine;

void UIPointerOtherAreaCall::Update() {
    const std::vector<Touch>& touches = Input::Touches();
    if (!touches.empty() && touches.front().phase == TouchPhase::Began)
        OnPointer(touches.front().position);
}

void UIPointerOtherAreaCall::OnPointer(Vec2 screenPoint) {
    if (callback && !ContainsScreenPoint(*rectTransform, screenPoint))
        callback();
}
