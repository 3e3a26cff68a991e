/*
 * Binds a click to a component's method by name. LoadField fills the fields and checks them while
 * the template loads, and Invoke resolves them again on each click, since the object or component
 * may have gone in between. Both take the same path: the type by its name, the component on the
 * target, then the method among those declared for clicks.
 */
#include "platform/toolkit/controls/ClickCall.h"

#include <fmt/core.h>

#include "platform/scene/ClickMethods.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"

namespace engine {
namespace {

// An unknown name ends in FormatError, also when it comes from Invoke after code has changed the
// component's name.
const ComponentType& TypeNamed(const std::string& name) {
    const ComponentType* type = FindComponentType(name);
    if (!type)
        throw FormatError(fmt::format("unknown component \"{}\"", name));
    return *type;
}

}  // namespace

void ClickCall::DeclareFields(Fields& fields) {
    fields("target", target);
    fields("component", component);
    fields("method", method);
}

void ClickCall::Invoke() const {
    if (!target)
        throw NullReferenceError(
            fmt::format("the object whose {}.{} a click calls has been destroyed", component, method));
    const Ref<Component> found = target->GetComponent(TypeNamed(component));
    if (!found)
        throw NullReferenceError(fmt::format("\"{}\" has no {} any more, whose {} a click calls",
                                             target->Name(), component, method));
    // Declared methods are few and clicks rare, so the method is looked up on each click.
    const ClickMethods methods = ClickMethods::Of(*found);
    const ClickMethods::Method* declared = methods.Find(method);
    if (!declared)
        throw StateError(fmt::format("{} has no method \"{}\" for clicks", component, method));
    declared->call();
}

void LoadField(ClickCall& call, const FieldSource& source) {
    source.Fill(Fields::Of(call));
    // All three are needed below, where the target is dereferenced, so this check has to come
    // first. The error names the first one that is not set, in this order.
    for (const auto& [key, set] :
         {std::pair{"target", static_cast<bool>(call.target)},
          std::pair{"component", !call.component.empty()}, std::pair{"method", !call.method.empty()}}) {
        if (!set)
            throw FormatError(fmt::format("a click call needs a \"{}\"", key));
    }
    // The type is resolved before the object is searched, so a misspelt component is reported as
    // unknown, not as absent from the object.
    const Ref<Component> found = call.target->GetComponent(TypeNamed(call.component));
    if (!found)
        throw FormatError(fmt::format("\"{}\" has no {}", call.target->Name(), call.component));
    const ClickMethods methods = ClickMethods::Of(*found);
    if (!methods.Find(call.method))
        throw FormatError(fmt::format("{} has no method \"{}\" for clicks (there are: {})", call.component,
                                      call.method, methods.Names()));
}

}  // namespace engine
