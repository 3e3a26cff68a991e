#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/ComponentType.h"
#include "platform/scene/RectTransform.h"

namespace engine {

/// A named node of the scene that carries components. World makes and owns them.
///
/// A dormant object is not in the scene: it belongs to a template, or to a tree that is still being put
/// together. It can be read, changed and cloned, but never counts as active, so nothing on it wakes.
class SceneObject final : public Object {
public:
    const std::string& Name() const override { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    RectTransform& Transform() const { return static_cast<RectTransform&>(*components_.front()); }

    /// The object's own flag.
    bool IsActive() const { return active_; }

    /// Whether it and all its ancestors are active, in the scene.
    bool IsActiveInHierarchy() const { return activeInHierarchy_; }
    bool IsDormant() const { return dormant_; }

    /// The components here and below wake, are enabled or are disabled inside this call, parents first.
    void SetActive(bool active);

    /// On an active object the component wakes inside this call. Asking for a RectTransform gives the one
    /// that is there.
    Ref<Component> AddComponent(const ComponentType& type);

    template <std::derived_from<Component> T>
    Ref<T> AddComponent() {
        return static_cast<T&>(Add(ComponentTypeOf<T>()));
    }

    /// The first component of that class or of one derived from it, or nothing.
    Ref<Component> GetComponent(const ComponentType& type) const;

    template <std::derived_from<Component> T>
    Ref<T> GetComponent() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get()))
                return match;
        }
        return nullptr;
    }

    template <std::derived_from<Component> T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> found = GetComponent<T>();
        return found ? found : AddComponent<T>();
    }

    /// The first one here or below, depth first, or nothing.
    Ref<Component> GetComponentInChildren(const ComponentType& type, bool includeInactive = false) const;

    template <std::derived_from<Component> T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        return GetComponentInChildren(ComponentTypeOf<T>(), includeInactive).template As<T>();
    }

    /// The nearest one here or above, or nothing.
    template <std::derived_from<Component> T>
    Ref<T> GetComponentInParent() const {
        const Ref<T> found = GetComponent<T>();
        const Ref<RectTransform> parent = Transform().Parent();
        return found || !parent ? found : parent->Owner().GetComponentInParent<T>();
    }

    /// The live list, the transform first. Copy what you need if anything that you call could change it.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    /// This object and all below it, depth first, as of now.
    std::vector<SceneObject*> Tree();

private:
    friend class Lifecycle;
    friend class RectTransform;
    friend class World;

    SceneObject(std::string name, bool dormant);

    Component& Add(const ComponentType& type);
    Component& Adopt(std::unique_ptr<Component> component, const ComponentType& type);
    std::unique_ptr<Component> Release(const Component& component);

    /// Settles every activity flag in these trees first and only then tells their components, so that a
    /// waking component already finds the others active.
    static void RefreshActivity(const std::vector<SceneObject*>& roots);
    void UpdateActivityFlags(std::vector<Component*>& affected);

    std::string name_;
    std::vector<std::unique_ptr<Component>> components_;
    bool active_ = true;
    bool activeInHierarchy_ = false;
    bool dormant_;
    bool kept_ = false;
    bool dying_ = false;
};

}  // namespace engine
