#include "platform/toolkit/events/Pointer.h"

#include <algorithm>
#include <utility>

#include "platform/toolkit/events/Selection.h"

namespace engine {

void Pointer::Follow(const Touch& touch, Ref<SceneObject> hit) {
    event_.finger = touch.finger;
    event_.position = touch.position;
    event_.delta = touch.delta;
    event_.currentObject = hit;
    if (touch.phase == TouchPhase::Began) {
        event_.pressPosition = touch.position;
        event_.pressObject = hit;
    }

    Hover(hit);
    if (touch.phase == TouchPhase::Began)
        Press();
    else if (touch.delta != Vec2(0))
        Move();
    if (touch.phase == TouchPhase::Ended) {
        Release();
        Hover(nullptr);
    }
}

void Pointer::Hover(Ref<SceneObject> hit) {
    using Hovered = Receivers<HoverHandler>;
    std::vector<Hovered> now;
    for (RectTransform* node = hit ? &hit->Transform() : nullptr; node; node = node->Parent().Get()) {
        if (Hovered handlers(node->Owner()); !handlers.IsEmpty())
            now.push_back(std::move(handlers));
    }

    const std::vector<Hovered> before = std::exchange(hovered_, {});
    for (const Hovered& old : before) {
        if (std::ranges::count(now, old.Owner(), &Hovered::Owner))
            hovered_.push_back(old);
        else
            old.Send(&HoverHandler::OnPointerExit, event_);
    }
    for (const Hovered& entered : now) {
        if (!std::ranges::count(before, entered.Owner(), &Hovered::Owner))
            hovered_.emplace_back(entered).Send(&HoverHandler::OnPointerEnter, event_);
    }
}

void Pointer::Press() {
    const Ref<SceneObject> hit = event_.pressObject;
    Selection::Set(NearestWith<SelectionHandler>(hit));

    clickTarget_ = NearestWith<ClickHandler>(hit);
    dragTarget_ = NearestWith<DragHandler>(hit);
    pressed_ = Receivers<PressHandler>(NearestWith<PressHandler, ClickHandler>(hit));
    pressed_.Send(&PressHandler::OnPointerDown, event_);
    Receivers<DragHandler>(dragTarget_).Send(&DragHandler::OnDragPossible, event_);
}

void Pointer::Move() {
    if (!dragTarget_ || !dragTarget_->IsActiveInHierarchy())
        return;
    if (!event_.dragging) {
        if (glm::distance(event_.position, event_.pressPosition) < kDragThreshold)
            return;
        event_.dragging = true;
        if (clickTarget_ != dragTarget_)
            clickTarget_ = nullptr;
        if (pressed_.Owner() != dragTarget_)
            EndPress();
        dragged_ = Receivers<DragHandler>(dragTarget_);
        dragged_.Send(&DragHandler::OnBeginDrag, event_);
    }
    dragged_.Send(&DragHandler::OnDrag, event_);
}

void Pointer::Release() {
    EndPress();
    if (NearestWith<ClickHandler>(event_.currentObject) == clickTarget_)
        Receivers<ClickHandler>(clickTarget_).Send(&ClickHandler::OnPointerClick, event_);
    dragged_.Send(&DragHandler::OnEndDrag, event_);
}

void Pointer::EndPress() {
    std::exchange(pressed_, {}).Send(&PressHandler::OnPointerUp, event_);
}

}  // namespace engine
