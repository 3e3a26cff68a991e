#pragma once

#include "bindings/Bind.h"
#include "platform/base/Event.h"

namespace bindings {

/// A component's event as scripts hold it: `button.onClick:AddListener(f)`. Using it once the component is
/// destroyed is an error.
template <class... Arguments>
class ScriptEvent {
public:
    using Event = engine::Event<Arguments...>;

    /// What `Invoke` does in place of raising the event, such as a button's whole click.
    using Invoker = void (*)(engine::Component& owner, Arguments... arguments);

    /// `event` is a member of `owner`.
    ScriptEvent(engine::Component& owner, Event& event, Invoker invoke = nullptr)
        : owner_(owner), event_(&event), invoke_(invoke) {}

    /// Once for each list of arguments.
    static void Bind(lua::State& state, std::string name) {
        using Listener = typename Event::Listener;
        lua::Class<ScriptEvent>(state, std::move(name))
            .Method("AddListener", [](ScriptEvent& self, Listener listener) { self.Get().Add(listener); })
            .Method("RemoveListener",
                    [](ScriptEvent& self, Listener listener) { self.Get().Remove(listener); })
            .Method("RemoveAllListeners", [](ScriptEvent& self) { self.Get().Clear(); })
            .Method("Invoke", [](ScriptEvent& self, Arguments... arguments) {
                Event& event = self.Get();
                if (self.invoke_)
                    self.invoke_(*self.owner_, arguments...);
                else
                    event.Raise(arguments...);
            });
    }

private:
    Event& Get() const {
        if (!owner_)
            throw engine::NullReferenceError("the event's component has been destroyed");
        return *event_;
    }

    engine::Ref<engine::Component> owner_;
    Event* event_;
    Invoker invoke_;
};

}  // namespace bindings
