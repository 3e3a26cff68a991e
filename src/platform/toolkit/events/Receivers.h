#pragma once

#include <vector>

#include "platform/base/Log.h"
#include "platform/scene/SceneObject.h"

namespace engine {

/// Null when the component is no such handler, or is not active and enabled.
template <class Handler>
Handler* AsActive(Component& component) {
    return component.IsActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
}

/// The nearest object, at `start` or above it, that has an active handler of one of these kinds, or nothing.
template <class... Handlers>
Ref<SceneObject> NearestWith(Ref<SceneObject> start) {
    for (RectTransform* node = start ? &start->Transform() : nullptr; node; node = node->Parent().Get()) {
        for (const auto& component : node->Owner().Components()) {
            if ((AsActive<Handlers>(*component) || ...))
                return node->Owner();
        }
    }
    return nullptr;
}

/// The handlers of one kind that an object had active at one moment. It may be kept across frames.
template <class Handler>
class Receivers {
public:
    Receivers() = default;

    explicit Receivers(Ref<SceneObject> object) : object_(object) {
        if (!object)
            return;
        for (const auto& component : object->Components()) {
            if (AsActive<Handler>(*component))
                components_.emplace_back(*component);
        }
    }

    Ref<SceneObject> Owner() const { return object_; }
    bool IsEmpty() const { return components_.empty(); }

    /// Calls those that have not been destroyed, and logs what they throw. They must not replace this list.
    template <class Method, class... Arguments>
    void Send(Method method, const Arguments&... arguments) const {
        for (const Ref<Component>& component : components_) {
            if (auto* handler = dynamic_cast<Handler*>(component.Get()))
                RunLoggingErrors([&] { (handler->*method)(arguments...); });
        }
    }

private:
    Ref<SceneObject> object_;
    std::vector<Ref<Component>> components_;
};

}  // namespace engine
