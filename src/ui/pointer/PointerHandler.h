#pragma once

#include "platform/base/Callback.h"
#include "platform/toolkit/events/Handlers.h"

namespace QXGAME::QXBoard {

/// Hands its object's pointer events to callbacks, and makes clicks, double clicks and long presses of them.
/// It takes the object's drags even without a drag callback, so a scroll view above it does not get them.
class PointerHandler : public engine::Component,
                       public engine::PressHandler,
                       public engine::HoverHandler,
                       public engine::SelectionHandler,
                       public engine::DragHandler {
public:
    using PointerAction = engine::Callback<void(const engine::PointerEventData&)>;

    PointerAction OnPointerDownAction;
    PointerAction OnPointerUpAction;
    PointerAction OnPointerEnterAction;
    PointerAction OnPointerExitAction;
    PointerAction OnDragEndAction;
    PointerAction OnDragStartAction;
    PointerAction OnDragAction;

    /// At the release of a press that did not become a long press, wherever the finger is by then.
    engine::Action OnPointerClick;

    /// At a second press within `DoubleInterval`. A third press begins a new pair.
    engine::Action OnPointerDoubleClick;

    /// When a press has lasted longer than `PressTimes`. Without this callback no press is a long one.
    engine::Action OnPointerLongPress;

    engine::Action onPointEnter;
    engine::Action onPointExit;
    engine::Action onSelect;
    engine::Action onDeslect;

    bool IsLongPress = false;
    bool IsPress = false;

    // Seconds of scaled time.
    float PressTimes = 0.8f;
    float PressTimer = 0;

    // Seconds of real time. `FirstClickTime` is 0 while no press waits for its second.
    float DoubleInterval = 0.5f;
    float FirstClickTime = 0;
    float SecondClickTime = 0;

    void OnPointerDown(const engine::PointerEventData& event) override;
    void OnPointerUp(const engine::PointerEventData& event) override;
    void OnPointerEnter(const engine::PointerEventData& event) override;
    void OnPointerExit(const engine::PointerEventData& event) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnBeginDrag(const engine::PointerEventData& event) override;
    void OnDrag(const engine::PointerEventData& event) override;
    void OnEndDrag(const engine::PointerEventData& event) override;
    void DeclareFields(engine::Fields& fields) override;

private:
    void Update() override;
};

}  // namespace QXGAME::QXBoard
