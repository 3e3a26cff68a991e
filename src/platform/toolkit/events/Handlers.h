#pragma once

#include "platform/toolkit/events/PointerEventData.h"

// A component takes part in pointer events by also deriving, publicly, from some of these. An event starts at
// the graphic under the finger and goes to the nearest object, there or above, that has an active and enabled
// handler for it, and to every such handler of that object.
//
// A handler that is told of a beginning is also told of its end, even if it has been disabled since. Handlers
// may change or destroy anything; what they throw is logged.

namespace engine {

class PressHandler {
public:
    /// A press does not travel beyond an object that handles clicks.
    virtual void OnPointerDown(const PointerEventData& event) = 0;

    /// When the finger leaves the screen, or starts to drag another object.
    virtual void OnPointerUp(const PointerEventData& event) = 0;

protected:
    ~PressHandler() = default;
};

class ClickHandler {
public:
    /// The finger came down on this object and left from it, without having dragged another one.
    virtual void OnPointerClick(const PointerEventData& event) = 0;

protected:
    ~ClickHandler() = default;
};

class DragHandler {
public:
    /// A finger has come down that would drag this object if it moved.
    virtual void OnDragPossible(const PointerEventData& /*event*/) {}

    virtual void OnBeginDrag(const PointerEventData& event) = 0;

    /// In every frame in which the finger has moved, the one of OnBeginDrag included.
    virtual void OnDrag(const PointerEventData& event) = 0;
    virtual void OnEndDrag(const PointerEventData& event) = 0;

protected:
    ~DragHandler() = default;
};

/// Unlike the others, these events go to every object from the graphic up to the root.
class HoverHandler {
public:
    virtual void OnPointerEnter(const PointerEventData& event) = 0;
    virtual void OnPointerExit(const PointerEventData& event) = 0;

protected:
    ~HoverHandler() = default;
};

/// A press selects the nearest object with such a handler, or else nothing (Selection.h).
class SelectionHandler {
public:
    virtual void OnSelect() = 0;
    virtual void OnDeselect() = 0;

protected:
    ~SelectionHandler() = default;
};

}  // namespace engine
