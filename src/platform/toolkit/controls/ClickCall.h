#pragma once

#include <string>

#include "platform/base/Ref.h"

namespace engine {

class FieldSource;
class Fields;
class SceneObject;

/// What a template makes a button's click do: call a method that a component of the same template declares
/// for clicks (ClickMethods.h). In a template:
///
///     {"type": "Button", "onClick": [{"target": "..", "component": "TestWebView", "method": "OpenURL"}]}
///
/// A clone's call goes to the clone's component.
struct ClickCall {
    /// The object that carries the component, by its path from the button.
    Ref<SceneObject> target;
    std::string component;
    std::string method;

    void DeclareFields(Fields& fields);

    /// Throws NullReferenceError when the object or its component has gone since.
    void Invoke() const;
};

/// Loads the call and checks it: the object, the component on it and the method that it declares for clicks
/// must all exist. Throws FormatError when one does not.
void LoadField(ClickCall& call, const FieldSource& source);

}  // namespace engine
