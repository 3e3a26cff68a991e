#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/SceneObject.h"

namespace engine {

/// Owns every scene object: those of all loaded scenes, which form one forest, and the dormant ones. Main
/// thread only. Wherever a parent is optional, a missing one means the top and a destroyed one is an error.
class World {
public:
    /// A new active object. Below a dormant parent it is dormant too.
    static Ref<SceneObject> Create(std::string name = "New Object", Ref<RectTransform> parent = nullptr);

    /// The root of a new dormant tree. Whoever makes one sees to it that it is placed or destroyed.
    static Ref<SceneObject> CreateDormant(std::string name);

    /// Moves dormant trees below `parent`, with their local values, and wakes them together.
    static void Place(const std::vector<Ref<SceneObject>>& roots, Ref<RectTransform> parent = nullptr);

    /// The live list of the objects at the top of the scene.
    static const std::vector<RectTransform*>& Roots() { return Tops(false); }

    /// The first active object of that name, or at that path of names ("FaceRoot/PanelRoot"), or nothing. A
    /// leading "/" holds the path to the top of the scene.
    static Ref<SceneObject> Find(std::string_view name);

    /// The first component of that class in the scene, or nothing.
    static Ref<Component> FindComponent(const ComponentType& type, bool includeInactive = false);

    template <std::derived_from<Component> T>
    static Ref<T> FindComponent(bool includeInactive = false) {
        return FindComponent(ComponentTypeOf<T>(), includeInactive).template As<T>();
    }

    /// Destroys a component, or an object with all below it, at the end of the frame. May be repeated, and
    /// takes a missing or destroyed object too. A transform goes only with its object: ArgumentError.
    static void Destroy(Ref<Object> object);

    /// The same, inside the call.
    static void DestroyImmediate(Ref<Object> object);

    /// Spares the tree that the object belongs to when scenes are unloaded.
    static void KeepAcrossScenes(SceneObject& object);

    /// Destroys everything in the scene that is not kept, inside the call.
    static void UnloadScenes();

private:
    friend class FrameLoop;
    friend class RectTransform;

    static std::vector<RectTransform*>& Tops(bool dormant);
    static void DestroyTree(SceneObject& root);
    static void DestroyComponent(Component& component);
    static void DestroyRoots(bool includeKept);

    /// Carries out the deferred destroys and frees what was destroyed. No hook or task may be running.
    static void EndFrame();
};

}  // namespace engine
