/*
 * Turns pointer clicks into calls and an event; an exception from one call skips the later calls
 * and the onClick listeners.
 */
#include "platform/toolkit/controls/Button.h"

#include "platform/scene/Fields.h"

namespace engine {

void Button::Click() {
    for (const ClickCall& call : clickCalls)
        call.Invoke();
    onClick.Raise();
}

void Button::OnPointerClick(const PointerEventData&) {
    if (interactable)
        Click();
}

void Button::DeclareFields(Fields& fields) {
    Component::DeclareFields(fields);
    fields("interactable", interactable);
    fields("onClick", clickCalls);
}

}  // namespace engine
