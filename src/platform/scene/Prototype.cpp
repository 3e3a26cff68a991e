/*
 * Instantiate copies a tree in two passes: first all objects and components, then their fields. A
 * field may refer to something later in the tree, so every copy must be in the map before
 * references are translated. The new tree stays dormant until World::Place, when its fields are
 * complete.
 */
#include "platform/scene/Prototype.h"

#include "platform/scene/Fields.h"
#include "platform/scene/World.h"

namespace engine {
namespace {

void CopyStructure(const SceneObject& original, SceneObject& copy, CloneMap& copies) {
    copy.SetActive(original.IsActive());
    copies.Add(original, copy);
    for (const auto& component : original.Components())
        copies.Add(*component, *copy.AddComponent(component->Type()));
    for (const RectTransform* child : original.Transform().Children())
        CopyStructure(child->Owner(), *World::Create(child->Name(), copy.Transform()), copies);
}

void CopyFields(SceneObject& original, const CloneMap& copies) {
    for (const SceneObject* object : original.Tree()) {
        for (const auto& component : object->Components()) {
            Component& copy = *copies.CopyOf(Ref<Component>(*component));
            Fields::Of(copy).CopyFrom(Fields::Of(*component), copies);
            // Lets the copy work out what depends on its fields, such as a transform's rectangle.
            copy.OnFieldsSet();
        }
    }
}

}  // namespace

Ref<SceneObject> Instantiate(const Prototype& original, Ref<RectTransform> parent) {
    SceneObject& source = *original.Root();
    const Ref<SceneObject> copy = World::CreateDormant(source.Name());
    try {
        CloneMap copies;
        CopyStructure(source, *copy, copies);
        CopyFields(source, copies);
        World::Place({copy}, parent);
    } catch (...) {
        // A failure at any step removes the half-made copy before the error goes on to the caller.
        World::DestroyImmediate(copy);
        throw;
    }
    return copy;
}

}  // namespace engine
