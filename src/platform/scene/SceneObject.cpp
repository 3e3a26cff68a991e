/*
 * Holds an object's components and works out whether it is active in the scene. Components enter
 * through Adopt, which ties them to their object, and Add then lets Lifecycle react. Activity
 * flows from parent to child: RefreshActivity settles the flags of whole trees, collecting the
 * components of objects whose flag flipped, and hands those to Lifecycle afterwards.
 */
#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <utility>

#include "platform/base/Errors.h"
#include "platform/scene/Lifecycle.h"

namespace engine {
namespace {

// A parent comes before its descendants, and siblings keep their order.
void CollectTree(SceneObject& object, std::vector<SceneObject*>& tree) {
    tree.push_back(&object);
    for (const RectTransform* child : object.Transform().Children())
        CollectTree(child->Owner(), tree);
}

}  // namespace

// The transform has to be the first component, because Transform() casts the front of the list
// unchecked. Adopt is used directly since Add already needs a transform to compare with.
SceneObject::SceneObject(std::string name, bool dormant) : name_(std::move(name)), dormant_(dormant) {
    Component& transform =
        Adopt(std::unique_ptr<Component>(new RectTransform()), ComponentTypeOf<RectTransform>());
    // It would drop out of these lists after one call; this spares every new object the round trip.
    transform.start_.wanted = transform.update_.wanted = transform.lateUpdate_.wanted = false;
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(active_, active) != active)
        RefreshActivity({this});
}

Ref<Component> SceneObject::AddComponent(const ComponentType& type) {
    return Add(type);
}

Ref<Component> SceneObject::GetComponent(const ComponentType& type) const {
    for (const auto& component : components_) {
        if (type.matches(*component))
            return component.get();
    }
    return nullptr;
}

Ref<Component> SceneObject::GetComponentInChildren(const ComponentType& type, bool includeInactive) const {
    // Tests the object's own flag, so an inactive ancestor above the starting point does not
    // matter, while an inactive object hides everything below it.
    if (!active_ && !includeInactive)
        return nullptr;
    if (const auto found = GetComponent(type))
        return found;
    for (const RectTransform* child : Transform().Children()) {
        if (const auto found = child->Owner().GetComponentInChildren(type, includeInactive))
            return found;
    }
    return nullptr;
}

std::vector<SceneObject*> SceneObject::Tree() {
    std::vector<SceneObject*> tree;
    CollectTree(*this, tree);
    return tree;
}

Component& SceneObject::Add(const ComponentType& type) {
    if (dying_)
        ThrowNullReference(typeid(SceneObject), false);
    // Types are compared by address, and a match returns the existing transform, so an object
    // never gets a second one here.
    if (&type == &Transform().Type())
        return Transform();
    if (!type.create)
        throw ArgumentError("a " + type.name + " cannot be made");
    Component& component = Adopt(type.create(), type);
    Lifecycle::Refresh(component);
    return component;
}

Component& SceneObject::Adopt(std::unique_ptr<Component> component, const ComponentType& type) {
    component->owner_ = this;
    component->type_ = &type;
    return *components_.emplace_back(std::move(component));
}

// The component must belong to this object, as the search result is used unchecked. Ownership
// passes to the caller, who decides when the destructor runs.
std::unique_ptr<Component> SceneObject::Release(const Component& component) {
    const auto found = std::ranges::find(components_, &component, &std::unique_ptr<Component>::get);
    auto released = std::move(*found);
    components_.erase(found);
    return released;
}

void SceneObject::RefreshActivity(const std::vector<SceneObject*>& roots) {
    std::vector<Component*> affected;
    for (SceneObject* root : roots)
        root->UpdateActivityFlags(affected);
    // Hooks may destroy components that are still waiting here. The pointers stay valid because
    // World keeps destroyed components until EndFrame.
    for (Component* component : affected)
        Lifecycle::Refresh(*component);
}

void SceneObject::UpdateActivityFlags(std::vector<Component*>& affected) {
    const RectTransform* parent = Transform().parent_;
    const bool active = active_ && !dormant_ && !dying_ && (!parent || parent->Owner().activeInHierarchy_);
    // Without a flip here nothing below can flip either, so the walk stops. Switching on a child
    // of an inactive parent therefore reaches no component.
    if (std::exchange(activeInHierarchy_, active) == active)
        return;
    for (const auto& component : components_)
        affected.push_back(component.get());
    for (const RectTransform* child : Transform().Children())
        child->Owner().UpdateActivityFlags(affected);
}

}  // namespace engine
