#pragma once

#include "platform/base/Event.h"
#include "platform/toolkit/events/Handlers.h"

namespace engine {

/// Reports clicks on the graphics of its object and below it.
class Button : public Component, public ClickHandler {
public:
    /// A clone starts without listeners.
    Event<> onClick;

    /// When false, the button still takes its clicks but reports none.
    bool interactable = true;

    void OnPointerClick(const PointerEventData& event) override;
    void DeclareFields(Fields& fields) override;
};

}  // namespace engine
