#include "platform/toolkit/controls/Button.h"

#include "platform/scene/Fields.h"

namespace engine {

void Button::OnPointerClick(const PointerEventData&) {
    if (interactable)
        onClick.Raise();
}

void Button::DeclareFields(Fields& fields) {
    Component::DeclareFields(fields);
    fields("interactable", interactable);
}

}  // namespace engine
