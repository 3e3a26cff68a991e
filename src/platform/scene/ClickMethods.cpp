/*
 * Asks a component for its click methods, building a new list on each call, and searches that list
 * by name.
 */
#include "platform/scene/ClickMethods.h"

#include <algorithm>

#include "platform/scene/Component.h"

namespace engine {

ClickMethods ClickMethods::Of(Component& component) {
    ClickMethods methods;
    component.DeclareClickMethods(methods);
    return methods;
}

const ClickMethods::Method* ClickMethods::Find(std::string_view name) const {
    // The first of two equal names wins. The result points into this list, so it must not outlive
    // it.
    const auto found = std::ranges::find(methods_, name, &Method::name);
    return found != methods_.end() ? &*found : nullptr;
}

std::string ClickMethods::Names() const {
    if (methods_.empty())
        return "none";
    std::string names;
    for (const Method& method : methods_)
        names += (names.empty() ? "" : ", ") + std::string(method.name);
    return names;
}

}  // namespace engine
