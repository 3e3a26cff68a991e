/*
 * Adds the component to ImmediateGui's list when enabled and removes it when disabled.
 */
#include "platform/render/gui/GuiComponent.h"

#include "platform/render/gui/ImmediateGui.h"

namespace engine {

void GuiComponent::OnEnable() {
    ImmediateGui::Add(*this);
}

void GuiComponent::OnDisable() {
    ImmediateGui::Remove(*this);
}

}  // namespace engine
