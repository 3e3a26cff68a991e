/*
 * Refresh compares what a component should be with what it has been told, and calls the hooks that
 * make up the difference. A component that begins to run also joins three schedules, which
 * RunStarts, RunUpdates and RunLateUpdates walk. The flags are set before the hooks they stand
 * for, so a hook that leads back into Refresh or Finish finds them up to date. Announcements and
 * messages walk a list of components made beforehand instead.
 */
#include "platform/scene/Lifecycle.h"

#include <utility>

#include "platform/base/Log.h"
#include "platform/base/NeverDestroyed.h"
#include "platform/scene/World.h"

namespace engine {
namespace {

// The result is a list of its own, so hooks that add components do not disturb a walk over it.
std::vector<Component*> ComponentsOf(const std::vector<SceneObject*>& objects) {
    std::vector<Component*> components;
    for (const SceneObject* object : objects) {
        for (const auto& component : object->Components())
            components.push_back(component.get());
    }
    return components;
}

std::vector<Component*> AllComponents() {
    std::vector<Component*> all;
    for (const RectTransform* root : World::Roots()) {
        const auto components = ComponentsOf(root->Owner().Tree());
        all.insert(all.end(), components.begin(), components.end());
    }
    return all;
}

}  // namespace

/// The components that are due one hook. Leaving is lazy: an entry that is no longer due goes after the walk.
struct Lifecycle::Schedule {
    void Add(Component& component) {
        auto& own = component.*subscription;
        // A component that is switched off and on before the next clean-up is still listed, and
        // must not get a second entry.
        if (own.wanted && !std::exchange(own.listed, true))
            entries.emplace_back(component);
    }

    template <class Call>
    void Run(Call call) {
        // The index stays valid when the vector grows, and entries added during the walk still get
        // their turn in it.
        for (std::size_t i = 0; i < entries.size(); ++i) {  // A hook may add entries.
            Component* component = entries[i].Get();
            if (component && IsDue(*component))
                RunLoggingErrors([&] { call(*component); });
        }
        std::erase_if(entries, [this](const Ref<Component>& entry) {
            // The assignment is intended: the flag falls as the entry goes, so that Add can list
            // the component again later.
            return !entry || !(((*entry).*subscription).listed = IsDue(*entry));
        });
    }

    bool IsDue(const Component& component) const {
        return component.running_ && (component.*subscription).wanted;
    }

    // Selects which of a component's subscriptions this schedule reads.
    Component::Subscription Component::*subscription;
    std::vector<Ref<Component>> entries;
};

struct Lifecycle::Schedules {
    Schedule start{&Component::start_};
    Schedule update{&Component::update_};
    Schedule lateUpdate{&Component::lateUpdate_};
};

void Lifecycle::Refresh(Component& component) {
    const auto isActive = [&] { return !component.dying_ && component.Owner().IsActiveInHierarchy(); };

    // Being disabled does not stop tasks; only an inactive owner or the component's end does.
    if (!isActive())
        component.StopAllTasks();
    else if (!std::exchange(component.awake_, true))
        RunLoggingErrors([&] { component.Awake(); });

    // The state is asked for again because Awake may have disabled the component, deactivated its
    // owner or begun its end.
    const bool running = isActive() && component.enabled_;
    if (std::exchange(component.running_, running) == running)
        return;
    component.Transform().MarkStructureChanged();
    if (running) {
        auto& schedules = NeverDestroyed<Schedules>();
        schedules.start.Add(component);
        schedules.update.Add(component);
        schedules.lateUpdate.Add(component);
    }
    RunLoggingErrors([&] { running ? component.OnEnable() : component.OnDisable(); });
}

void Lifecycle::Finish(Component& component) {
    // With this flag set, Refresh sees an inactive component, so it stops the tasks and calls
    // OnDisable if the component was running. One that never woke gets no OnDestroy.
    if (std::exchange(component.dying_, true))
        return;
    Refresh(component);
    if (component.awake_)
        RunLoggingErrors([&] { component.OnDestroy(); });
}

void Lifecycle::RunStarts() {
    NeverDestroyed<Schedules>().start.Run([](Component& component) {
        // Cleared before the call, so a Start that throws is not repeated, and the clean-up after
        // the walk drops the entry.
        component.start_.wanted = false;
        component.Start();
    });
}

void Lifecycle::RunUpdates() {
    NeverDestroyed<Schedules>().update.Run([](Component& component) {
        // A component enabled during this walk is reached by it too, but gets no Update while its
        // Start is outstanding.
        if (!component.start_.wanted)
            component.Update();
    });
}

void Lifecycle::RunLateUpdates() {
    NeverDestroyed<Schedules>().lateUpdate.Run([](Component& component) {
        if (!component.start_.wanted)
            component.LateUpdate();
    });
}

void Lifecycle::AnnouncePause(bool paused) {
    for (Component* component : AllComponents()) {
        // Tested at each component's turn, since an earlier hook may have stopped it.
        if (component->running_)
            RunLoggingErrors([&] { component->OnApplicationPause(paused); });
    }
}

void Lifecycle::AnnounceQuit() {
    for (Component* component : AllComponents()) {
        if (component->awake_ && !component->dying_)
            RunLoggingErrors([&] { component->OnApplicationQuit(); });
    }
}

bool Lifecycle::Deliver(SceneObject& object, std::string_view method, const std::string& argument) {
    bool known = false;
    for (Component* component : ComponentsOf({&object})) {
        // Every component that is not dying gets the message, even after another took it. A
        // handler that throws counts as knowing the method, so the failure is not also reported as
        // an unknown message.
        if (!component->dying_ && !RunLoggingErrors([&] { known |= component->OnMessage(method, argument); }))
            known = true;
    }
    return known;
}

}  // namespace engine
