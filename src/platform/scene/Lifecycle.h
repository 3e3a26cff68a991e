#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Component.h"

namespace engine {

/// The only caller of the components' hooks. Internal to the scene module.
class Lifecycle {
public:
    /// Runs whichever of Awake, OnEnable and OnDisable the component is owed for the state that it and its
    /// owner are in now. Going by the state rather than by the change is what makes re-entry harmless.
    static void Refresh(Component& component);

    /// Stops the component for good and runs its last hooks. May be repeated, also from those hooks.
    static void Finish(Component& component);
    static void MarkDestroyed(Component& component) { component.MarkDestroyed(); }

    static void RunStarts();
    static void RunUpdates();
    static void RunLateUpdates();

    static void AnnouncePause(bool paused);
    static void AnnounceQuit();

    /// Returns whether a component of the object knew the method.
    static bool Deliver(SceneObject& object, std::string_view method, const std::string& argument);

private:
    struct Schedule;
    struct Schedules;
};

}  // namespace engine
