#pragma once

#include <vector>

#include "platform/base/Event.h"
#include "platform/toolkit/controls/ClickCall.h"
#include "platform/toolkit/events/Handlers.h"

namespace engine {

/// Reports clicks on the graphics of its object and below it.
class Button : public Component, public ClickHandler {
public:
    /// A clone starts without listeners.
    Event<> onClick;

    /// The calls that the template set up, in the field "onClick". A clone has its own, to its own objects.
    std::vector<ClickCall> clickCalls;

    /// When false, the button still takes its clicks but reports none.
    bool interactable = true;

    /// What a click does, interactable or not: the template's calls, then the listeners.
    void Click();

    void OnPointerClick(const PointerEventData& event) override;
    void DeclareFields(Fields& fields) override;
};

}  // namespace engine
