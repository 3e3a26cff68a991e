/*
 * Forwards pointer events to optional callbacks and keeps the timing state that turns presses into
 * clicks, double clicks and long presses. A press sets IsPress; either the release or a long press
 * in Update clears it, and whichever comes first decides between click and long press. The
 * callback for the raw event runs before the derived one.
 */
#include "ui/pointer/PointerHandler.h"

#include "platform/scene/Clock.h"
#include "platform/scene/Fields.h"

namespace QXGAME::QXBoard {

using namespace engine;

namespace {

template <class Function, class... Arguments>
void RunIfSet(const Function& callback, const Arguments&... arguments) {
    if (callback)
        callback(arguments...);
}

}  // namespace

void PointerHandler::OnPointerDown(const PointerEventData& event) {
    RunIfSet(OnPointerDownAction, event);
    SecondClickTime = static_cast<float>(Clock::RealTime());
    // With an interval of 0.5, presses at 10.0, 10.3 and 10.5 give one double click: the second
    // resets FirstClickTime to 0, so the third is stored as a new first press.
    const bool isDouble = FirstClickTime > 0 && SecondClickTime - FirstClickTime < DoubleInterval;
    FirstClickTime = isDouble ? 0 : SecondClickTime;
    if (isDouble)
        RunIfSet(OnPointerDoubleClick);
    PressTimer = 0;
    IsLongPress = false;
    IsPress = true;
}

void PointerHandler::OnPointerUp(const PointerEventData& event) {
    RunIfSet(OnPointerUpAction, event);
    // IsPress is already false after a long press, so its release gives no click.
    if (IsPress)
        RunIfSet(OnPointerClick);
    PressTimer = 0;
    IsPress = false;
}

void PointerHandler::Update() {
    // Without a long press callback the timer stands still and IsPress lasts until the release, so
    // even a long hold ends as a click.
    if (!IsPress || !OnPointerLongPress)
        return;
    PressTimer += Clock::DeltaTime();
    if (PressTimer > PressTimes) {
        // First, so that a callback that fails is not run again in every frame.
        IsLongPress = true;
        IsPress = false;
        PressTimer = 0;
        OnPointerLongPress();
    }
}

void PointerHandler::OnPointerEnter(const PointerEventData& event) {
    RunIfSet(OnPointerEnterAction, event);
    RunIfSet(onPointEnter);
}

void PointerHandler::OnPointerExit(const PointerEventData& event) {
    RunIfSet(OnPointerExitAction, event);
    RunIfSet(onPointExit);
}

void PointerHandler::OnSelect() {
    RunIfSet(onSelect);
}

void PointerHandler::OnDeselect() {
    RunIfSet(onDeslect);
}

void PointerHandler::OnBeginDrag(const PointerEventData& event) {
    RunIfSet(OnDragStartAction, event);
}

void PointerHandler::OnDrag(const PointerEventData& event) {
    RunIfSet(OnDragAction, event);
}

void PointerHandler::OnEndDrag(const PointerEventData& event) {
    RunIfSet(OnDragEndAction, event);
}

void PointerHandler::DeclareFields(Fields& fields) {
    Component::DeclareFields(fields);
    fields("PressTimes", PressTimes);
    fields("DoubleInterval", DoubleInterval);
}

}  // namespace QXGAME::QXBoard
