/*
 * Owns the scene objects and takes them from creation to destruction. New objects start dormant
 * and parentless; Place moves finished trees into the scene or into another dormant tree, and
 * waking follows from that. Destruction runs the last hooks and marks the objects destroyed, but
 * their memory goes to a graveyard that EndFrame empties, so references held further up the call
 * stack stay usable until then.
 */
#include "platform/scene/World.h"

#include <unordered_map>
#include <utility>

#include "platform/base/Errors.h"
#include "platform/base/NeverDestroyed.h"
#include "platform/scene/Lifecycle.h"

namespace engine {
namespace {

/// Cloning a tree into itself doubles it, so a short loop could otherwise use up all memory.
constexpr std::size_t kMaxObjects = 1'000'000;

// The map owns each object under its own address, so a plain pointer is enough to take it out. The
// two lists of tops own nothing, doomed waits for its hooks, and the graveyard has had them.
struct Holdings {
    std::unordered_map<const SceneObject*, std::unique_ptr<SceneObject>> objects;
    std::vector<RectTransform*> sceneTops;
    std::vector<RectTransform*> dormantTops;
    std::vector<Ref<Object>> doomed;
    std::vector<std::unique_ptr<Object>> graveyard;
};

Holdings& Held() {
    return NeverDestroyed<Holdings>();
}

void CheckDestroyable(Ref<Object> object) {
    // SceneObject relies on its transform being there as the first component.
    if (object.As<RectTransform>())
        throw ArgumentError("a transform cannot be destroyed; destroy its object");
}

Ref<SceneObject> FindAmong(const std::vector<RectTransform*>& siblings, std::string_view path,
                           bool atAnyDepth) {
    // For "Menu/Play" a candidate may carry the whole text as its name, or be "Menu" with "Play"
    // directly below. If that fails, the search goes deeper when allowed and then on to the next
    // sibling, so a first "Menu" without "Play" does not end it.
    const auto slash = path.find('/');
    for (const RectTransform* candidate : siblings) {
        if (!candidate->Owner().IsActive())
            continue;
        Ref<SceneObject> found;
        if (candidate->Name() == path)
            found = candidate->Owner();
        else if (slash != path.npos && candidate->Name() == path.substr(0, slash))
            found = FindAmong(candidate->Children(), path.substr(slash + 1), false);
        if (!found && atAnyDepth)
            found = FindAmong(candidate->Children(), path, true);
        if (found)
            return found;
    }
    return nullptr;
}

}  // namespace

Ref<SceneObject> World::Create(std::string name, Ref<RectTransform> parent) {
    const Ref<SceneObject> object = CreateDormant(std::move(name));
    try {
        Place({object}, parent);
    } catch (...) {
        // If the parent is refused, the new object would otherwise stay behind as a dormant top
        // that nobody refers to.
        DestroyImmediate(object);
        throw;
    }
    return object;
}

Ref<SceneObject> World::CreateDormant(std::string name) {
    if (Held().objects.size() >= kMaxObjects)
        throw RangeError("there cannot be more than " + std::to_string(kMaxObjects) + " scene objects");
    std::unique_ptr<SceneObject> owned(new SceneObject(std::move(name), true));
    SceneObject& object = *owned;
    // Only the pointer moves into the map, so the reference taken above stays valid.
    Held().objects.emplace(&object, std::move(owned));
    object.Transform().Attach(nullptr);
    return object;
}

void World::Place(const std::vector<Ref<SceneObject>>& roots, Ref<RectTransform> parent) {
    RectTransform* const target = parent.IsMissing() ? nullptr : &*parent;
    std::vector<SceneObject*> placed;
    // All roots are checked before the first one moves, so a refused root leaves the others where
    // they were.
    for (const auto& root : roots) {
        if (!root->dormant_ || root->Transform().parent_)
            throw ArgumentError("only the root of a dormant tree can be placed");
        root->Transform().CheckCanMoveTo(target);
        placed.push_back(root.Get());
    }
    for (SceneObject* root : placed) {
        // The dormant flag decides which list of tops a parentless transform belongs to, so it may
        // change only between Detach and Attach.
        root->Transform().Detach();
        for (SceneObject* object : root->Tree())
            object->dormant_ = target && target->Owner().dormant_;
        root->Transform().Attach(target);
    }
    // One refresh for all roots, so components that wake find every placed tree already attached.
    SceneObject::RefreshActivity(placed);
}

Ref<SceneObject> World::Find(std::string_view name) {
    // "/Menu" looks only among the top objects, "Menu" at any depth.
    const bool fromTop = name.starts_with('/');
    return FindAmong(Roots(), name.substr(fromTop ? 1 : 0), !fromTop);
}

Ref<Component> World::FindComponent(const ComponentType& type, bool includeInactive) {
    for (const RectTransform* root : Roots()) {
        if (const auto found = root->Owner().GetComponentInChildren(type, includeInactive))
            return found;
    }
    return nullptr;
}

void World::Destroy(Ref<Object> object) {
    CheckDestroyable(object);
    if (object)
        Held().doomed.push_back(object);
}

void World::DestroyImmediate(Ref<Object> object) {
    CheckDestroyable(object);
    if (const auto root = object.As<SceneObject>())
        DestroyTree(*root);
    else if (const auto component = object.As<Component>())
        DestroyComponent(*component);
}

void World::KeepAcrossScenes(SceneObject& object) {
    // The flag is kept on the root, so the whole tree around the object survives, not just the
    // object.
    object.Transform().Root().Owner().kept_ = true;
}

void World::UnloadScenes() {
    DestroyRoots(false);
}

std::vector<RectTransform*>& World::Tops(bool dormant) {
    return dormant ? Held().dormantTops : Held().sceneTops;
}

void World::DestroyTree(SceneObject& root) {
    if (root.dying_)
        return;
    // The tree is cut off and frozen before any hook runs, so no hook can add to it or take from it.
    root.Transform().Detach();
    const std::vector<SceneObject*> tree = root.Tree();
    std::vector<Component*> components;
    for (SceneObject* object : tree) {
        object->dying_ = true;
        for (const auto& component : object->components_)
            components.push_back(component.get());
    }

    // The dying flags now make the whole tree inactive. The root alone is enough, as the walk
    // carries the change downwards.
    SceneObject::RefreshActivity({&root});
    for (Component* component : components)
        Lifecycle::Finish(*component);

    // Starts only after the last Finish, so no hook run there finds a part of its own tree already
    // marked as destroyed.
    for (Component* component : components)
        Lifecycle::MarkDestroyed(*component);
    for (SceneObject* object : tree) {
        object->MarkDestroyed();
        // Taking the entry out of the map frees its place under the object limit at once, while
        // the memory waits for EndFrame.
        Held().graveyard.push_back(std::move(Held().objects.extract(object).mapped()));
    }
}

void World::DestroyComponent(Component& component) {
    Lifecycle::Finish(component);
    // Reading the component is still valid here, as a destroyed one stays in the graveyard until
    // EndFrame.
    if (component.IsDestroyed())  // One of its last hooks destroyed it, or its object.
        return;
    Lifecycle::MarkDestroyed(component);
    Held().graveyard.push_back(component.Owner().Release(component));
}

void World::DestroyRoots(bool includeKept) {
    // Walks a copy, because DestroyTree removes roots from the live list. A root that an earlier
    // hook destroyed is still in memory, and DestroyTree returns at once for it.
    for (const RectTransform* root : std::vector(Roots())) {
        // An earlier root's hooks may have moved this one into a kept tree.
        if (!root->parent_ && (includeKept || !root->Owner().kept_))
            DestroyTree(root->Owner());
    }
}

void World::EndFrame() {
    // Hooks and destructors may destroy further objects.
    Holdings& held = Held();
    while (!held.doomed.empty() || !held.graveyard.empty()) {
        // The batch is taken out first, since hooks may add to doomed during the loop and would
        // upset its iteration. Later additions are handled in the next round.
        for (const Ref<Object>& object : std::exchange(held.doomed, {}))
            DestroyImmediate(object);
        // Swapped out before clearing for the same reason: a destructor may add to the graveyard.
        std::exchange(held.graveyard, {}).clear();
    }
}

}  // namespace engine
