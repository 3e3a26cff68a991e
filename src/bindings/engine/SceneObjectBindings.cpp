/*
 * Gives scripts the means to find, create, copy and destroy scene objects and to reach their
 * components. Scripts name a component type by a string, and each such name goes through
 * TypeNamed, so a misspelt one fails alike everywhere. Calls on a component that concern its
 * object are passed on to the owner. Destroying and null tests take the raw Lua argument, since
 * they have to accept values that no longer stand for a living object.
 */
#include "bindings/Bind.h"
#include "bindings/engine/EngineBindings.h"
#include "platform/lua/Registry.h"
#include "platform/scene/World.h"

namespace bindings {
namespace {

using namespace engine;

// Throws for an unknown name instead of returning null, so a typing error cannot be mistaken for a
// component that is merely absent.
const ComponentType& TypeNamed(std::string_view name) {
    if (const ComponentType* type = FindComponentType(name))
        return *type;
    throw ArgumentError("there is no component type '" + std::string(name) + "'");
}

/// Scripts add only the components whose class they can reach. The host's own (the script engine, the
/// start-up components, the managers that nothing exposes) come from the host or from content.
Ref<Component> AddComponent(const lua::Registry& classes, SceneObject& object, std::string_view name) {
    const ComponentType& type = TypeNamed(name);
    // A component type may carry no C++ type, so the pointer is tested before it is dereferenced.
    // Either failure gives the script the same error.
    if (!type.type || !classes.HasClass(*type.type))
        throw ArgumentError("scripts cannot add the component type '" + std::string(name) + "'");
    return object.AddComponent(type);
}

Ref<Component> GetComponent(const SceneObject& object, std::string_view type) {
    return object.GetComponent(TypeNamed(type));
}

Ref<Component> GetComponentInChildren(const SceneObject& object, std::string_view type,
                                      bool includeInactive) {
    return object.GetComponentInChildren(TypeNamed(type), includeInactive);
}

// True for nil and also for a handle whose object has been destroyed, which Lua itself would not
// regard as nil.
bool IsNull(lua::Argument value) {
    return lua_isnil(value.lua, value.index) || lua::IsDestroyed(value.lua, value.index);
}

/// Destroying may be repeated, so what is gone already is no error here.
Ref<Object> Doomed(lua::Argument value) {
    // A null from Borrow does not tell why there is no object. IsNull separates the harmless
    // cases, nil and an object already destroyed, from a value of the wrong kind such as a number,
    // which is an error.
    Object* object = lua::Borrow<Object>(value.lua, value.index);
    if (!object && !IsNull(value))
        throw ArgumentError("expected a scene object or a component, got " +
                            lua::DescribeValue(value.lua, value.index));
    return object;
}

}  // namespace

void BindSceneObjects(lua::State& state) {
    // Instantiate and KeepAcrossScenes are registered twice, as overloads. The second forms accept
    // a scene object as the parent, where the engine wants its transform, and a component in place
    // of the object that owns it.
    lua::Namespace(state, "Engine")
        .Static("Find", &World::Find)
        .Static("FindComponent", [](std::string_view type) { return World::FindComponent(TypeNamed(type)); })
        .Static("Instantiate", &Instantiate)
        .Defaults(nullptr)
        .Static("Instantiate", [](const Prototype& original,
                                  SceneObject& parent) { return Instantiate(original, parent.Transform()); })
        .Static("Destroy", [](lua::Argument object) { World::Destroy(Doomed(object)); })
        .Static("DestroyImmediate", [](lua::Argument object) { World::DestroyImmediate(Doomed(object)); })
        .Static("IsNull", &IsNull)
        .Static("KeepAcrossScenes", &World::KeepAcrossScenes)
        .Static("KeepAcrossScenes", [](Component& component) { World::KeepAcrossScenes(component.Owner()); });

    // A script that constructs an object without arguments gets one called "New Object", with null
    // as the second argument.
    lua::Class<SceneObject>(state, "Engine.SceneObject")
        .Constructor(&World::Create)
        .Defaults("New Object", nullptr)
        .Property("name", &SceneObject::Name, &SceneObject::SetName)
        .Property("active", &SceneObject::IsActive, &SceneObject::SetActive)
        .ReadOnly("activeInHierarchy", &SceneObject::IsActiveInHierarchy)
        .ReadOnly("transform", &SceneObject::Transform)
        .Method("SetActive", &SceneObject::SetActive)
        .Method("AddComponent",
                [&classes = state.Classes()](SceneObject& object, std::string_view type) {
                    // The registry is captured by reference and has to outlive the binding. It is
                    // asked at each call, so classes registered after this one count too.
                    return AddComponent(classes, object, type);
                })
        .Method("GetComponent", &GetComponent)
        .Method("GetComponentInChildren", &GetComponentInChildren)
        .Defaults(false);

    // A component has no name of its own to set: assigning one renames the scene object that owns
    // it.
    lua::Class<Component>(state, "Engine.Component")
        .Property("name", &Component::Name,
                  [](Component& component, std::string name) { component.Owner().SetName(std::move(name)); })
        .Property("enabled", &Component::IsEnabled, &Component::SetEnabled)
        .ReadOnly("owner", &Component::Owner)
        .ReadOnly("transform", &Component::Transform)
        .Method("GetComponent", [](Component& component,
                                   std::string_view type) { return GetComponent(component.Owner(), type); })
        .Method("GetComponentInChildren",
                [](Component& component, std::string_view type, bool includeInactive) {
                    return GetComponentInChildren(component.Owner(), type, includeInactive);
                })
        .Defaults(false);
}

}  // namespace bindings
