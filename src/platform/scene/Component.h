#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/scene/TaskHandle.h"

namespace engine {

class ClickMethods;
class Fields;
class RectTransform;
class SceneObject;
struct ComponentType;

/// A piece of state and behaviour on a scene object, made by SceneObject::AddComponent. A constructor must
/// not touch the scene: that is what Awake is for.
///
/// The scene calls the hooks below, and logs what they throw. Any hook may destroy its own component.
class Component : public Object {
public:
    SceneObject& Owner() const { return *owner_; }
    RectTransform& Transform() const;
    const ComponentType& Type() const { return *type_; }

    /// The owner's name.
    const std::string& Name() const final;

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    /// True from OnEnable to OnDisable.
    bool IsActiveAndEnabled() const { return running_; }

    /// Runs the task's first step now and the others once per frame, until it ends or the owner is
    /// deactivated or this component destroyed. What the task throws is logged. Throws StateError while
    /// inactive.
    TaskHandle StartTask(FrameTask task);
    void StopAllTasks();

    /// Names what a template may set and a clone copies (Fields.h). An override calls its base class first.
    virtual void DeclareFields(Fields& fields);

    /// After the fields have been loaded or copied, before the component wakes.
    virtual void OnFieldsSet() {}

    /// Names what a button's click in a template may call (ClickMethods.h). Most components have nothing.
    virtual void DeclareClickMethods(ClickMethods& /*methods*/) {}

private:
    friend class Lifecycle;
    friend class SceneObject;

    /// Once, inside the call that first makes the component part of an active object, enabled or not.
    virtual void Awake() {}
    virtual void OnEnable() {}

    /// Once, at the beginning of the first frame that finds it active and enabled.
    virtual void Start() {}

    /// Every frame from Start on, while active and enabled. Unless overridden they cost nothing.
    virtual void Update() { update_.wanted = false; }

    /// Like Update, after frame tasks and tweens.
    virtual void LateUpdate() { lateUpdate_.wanted = false; }

    virtual void OnDisable() {}

    /// Only for a component that has woken. When a whole tree goes, its root has already left its parent.
    virtual void OnDestroy() {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    /// Returns whether the component knows the method (Messages.h).
    virtual bool OnMessage(std::string_view /*method*/, const std::string& /*argument*/) { return false; }

    struct Subscription {
        bool wanted = true;
        bool listed = false;
    };

    SceneObject* owner_ = nullptr;
    const ComponentType* type_ = nullptr;
    std::vector<TaskHandle> tasks_;
    Subscription start_, update_, lateUpdate_;
    bool enabled_ = true;
    bool awake_ = false;
    bool running_ = false;
    bool dying_ = false;
};

}  // namespace engine
