#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;

/// The methods of a component that a button in the same template may call when it is clicked, named once,
/// as fields are:
///
///     void Door::DeclareClickMethods(ClickMethods& methods) {
///         Component::DeclareClickMethods(methods);
///         methods("Open", [this] { Open(); });
///     }
///
/// Only these can be named: a template cannot call anything else on a component.
class ClickMethods {
public:
    struct Method {
        std::string_view name;
        std::function<void()> call;
    };

    static ClickMethods Of(Component& component);

    void operator()(std::string_view name, std::function<void()> call) {
        methods_.push_back({name, std::move(call)});
    }

    /// Null when the component declares no method of that name.
    const Method* Find(std::string_view name) const;

    /// "OpenURL, Close", or "none".
    std::string Names() const;

private:
    std::vector<Method> methods_;
};

}  // namespace engine
